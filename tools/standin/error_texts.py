"""Error texts. All formal errors are among the known rows."""

from standin import sizes
from standin.counting import spread
from standin.rows import Row, placeholder

# Between the formal errors and the last known code.
_FREE_CODES = range(100000, 8990000, 10)


def make_error_texts(known):
    return known + [
        Row(code=code, formal=0, text=placeholder(f"Fehler {code}."))
        for code in spread(_FREE_CODES, sizes.ERROR_TEXTS - len(known))
    ]
