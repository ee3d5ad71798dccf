"""The rows of the stand-in: reading the known ones, marking the made-up ones, writing both."""

import itertools
import re
from types import SimpleNamespace

from common.lists import ListError, read_cells

_UNKNOWN = "?"


class Row(SimpleNamespace):
    """The cells of one row, as attributes."""

    known = False


def placeholder(text):
    return f"[Platzhalter] {text}"


def read_known(folder, layout):
    """The hand-kept rows of a list, each without the cells that are not known.

    Such a list may leave columns out, and a key cell may be a range like "1998-2008".
    """
    path = layout.path_in(folder)
    lines = read_cells(path)
    line, header = next(lines)
    if not set(layout.key) <= set(header) <= set(layout.columns):
        raise ListError(path, line, "a key column is missing, or a column is unknown")

    def values(name, cell):
        bounds = name in layout.key and re.fullmatch(r"(\d+)-(\d+)", cell)
        cells = map(str, range(int(bounds[1]), int(bounds[2]) + 1)) if bounds else [cell]
        return [(name, layout.columns[name](each)) for each in cells]

    rows = []
    for line, cells in lines:
        try:
            columns = [values(name, cell) for name, cell in zip(header, cells) if cell != _UNKNOWN]
        except ValueError as error:
            raise ListError(path, line, error) from None
        rows += (Row(known=True, **dict(each)) for each in itertools.product(*columns))
    return rows


def overlay(layout, rows, known):
    """Puts the known cells in place of the made-up ones; every known row must be among the rows."""
    by_key = {layout.key_of(row): row for row in rows}
    for row in known:
        vars(by_key[layout.key_of(row)]).update(vars(row))


def format_list(layout, rows):
    lines = ["# Stand-in data, not for real filings.", "\t".join(layout.columns)]
    for row in sorted(rows, key=layout.key_of):
        lines.append("\t".join([str(getattr(row, name)) for name in layout.columns]))
    return "\n".join(lines) + "\n"
