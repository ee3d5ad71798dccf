"""The catalogue compiler: checked source lists in, constant C++ tables out."""
