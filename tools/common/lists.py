"""Source lists: UTF-8, tab-separated, one header row; empty lines and "#" lines are skipped."""

import functools
import re
from collections import namedtuple
from dataclasses import dataclass
from operator import attrgetter

STORED_ENCODING = "iso8859-15"
INT32_MAX = 2**31 - 1


class ListError(Exception):
    """A fault in a source list, worded the way compilers report theirs."""

    def __init__(self, path, line, reason):
        super().__init__(f"{path}:{line}: error: {reason}")


@dataclass(frozen=True)
class Layout:
    """One kind of list. A column is a function that converts a cell or raises ValueError."""

    name: str
    key: tuple
    columns: dict

    def path_in(self, folder):
        return folder / f"{self.name}.tsv"

    def key_of(self, row):
        return attrgetter(*self.key)(row)


def number(low, high=INT32_MAX):
    """A column of decimal numbers."""

    def convert(cell):
        if not re.fullmatch("[0-9]+", cell) or not low <= int(cell) <= high:
            raise ValueError(f"'{cell}' is not a number from {low} to {high}")
        return int(cell)

    return convert


def text(max_length=None, pattern=".*"):
    """A column of texts that can be stored."""

    def convert(cell):
        try:
            cell.encode(STORED_ENCODING)
        except UnicodeEncodeError as error:
            raise ValueError(f"U+{ord(cell[error.start]):04X} is not in ISO 8859-15") from None
        if re.search(r"[\x00-\x1f\x7f-\x9f]", cell):
            raise ValueError("the text holds a control character")
        if max_length is not None and len(cell) > max_length:
            raise ValueError(f"the text is longer than {max_length} characters")
        if not re.fullmatch(pattern, cell):
            raise ValueError(f"'{cell}' does not match {pattern}")
        return cell

    return convert


def read_cells(path):
    """Yields (line number, cells) for the header and then for each row."""
    try:
        content = path.read_bytes().decode("utf-8-sig")
    except OSError as error:
        raise ListError(path, 1, error.strerror) from None
    except UnicodeDecodeError as error:
        raise ListError(path, error.object.count(b"\n", 0, error.start) + 1, "not UTF-8") from None

    width = None
    for line, row in enumerate(content.replace("\r\n", "\n").split("\n"), 1):
        if not row or row.startswith("#"):
            continue
        cells = row.split("\t")
        width = width or len(cells)
        if len(cells) != width:
            raise ListError(path, line, f"{len(cells)} cells, but the header has {width}")
        yield line, cells
    if width is None:
        raise ListError(path, 1, "the header row is missing")


class SourceList:
    """The converted rows of one file, unique by key. Each row also knows its `line`."""

    def __init__(self, folder, layout):
        self.path = layout.path_in(folder)
        self.by_key = {}

        lines = read_cells(self.path)
        line, header = next(lines)
        if sorted(header) != sorted(layout.columns):
            raise ListError(self.path, line, f"the columns must be {', '.join(layout.columns)}")
        row_type = namedtuple(layout.name, [*header, "line"])
        columns = [(name, functools.cache(layout.columns[name])) for name in header]

        for line, cells in lines:
            row = row_type(*self._convert(columns, cells, line), line)
            first = self.by_key.setdefault(layout.key_of(row), row)
            if first is not row:
                self.refuse(row, f"the same {', '.join(layout.key)} as in line {first.line}")

    def _convert(self, columns, cells, line):
        for (name, convert), cell in zip(columns, cells):
            try:
                yield convert(cell)
            except ValueError as error:
                raise ListError(self.path, line, f"{name}: {error}") from None

    def __iter__(self):
        """The rows in file order."""
        return iter(self.by_key.values())

    def sorted(self):
        """The rows in key order."""
        return [self.by_key[key] for key in sorted(self.by_key)]

    def refuse(self, row, reason):
        raise ListError(self.path, row.line, reason)


def grouped(rows, key):
    """The rows in lists by key(row), both in the order in which they come."""
    groups = {}
    for row in rows:
        groups.setdefault(key(row), []).append(row)
    return groups
