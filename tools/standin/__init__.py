"""The stand-in catalogue: the known rows, filled up to the full size with placeholders."""
