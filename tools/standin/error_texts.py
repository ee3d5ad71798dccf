"""Error texts. All formal errors are among the known rows."""

from standin import sizes
from standin.counting import spread
from standin.rows import Row, placeholder

# Between the formal errors and the last known code.
_FREE_CODES = range(100000, 8990000, 10)


def make_error_texts(known):
    codes = spread(_FREE_CODES, sizes.ERROR_TEXTS - len(known))
    return known + [_error_text(code, position) for position, code in enumerate(codes)]


def _error_text(code, position):
    further_lines = "<br>Betrag in €<br>Ende" if position % 100 == 99 else ""
    return Row(code=code, formal=0, text=placeholder(f"Fehler {code}.{further_lines}"))
