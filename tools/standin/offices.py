"""Tax offices: numbers and names from the directory. Nothing is made up; the rest stays empty."""

import re

from compiler import layouts
from compiler.directory import TEST_OFFICES
from standin import sizes
from standin.rows import Row, overlay

# The name and its addition have 30 characters each in the callers' records. The first pattern
# that fits splits a directory name: before a branch's own name, not at all, at a blank or hyphen.
_NAME_SPLITS = (
    r"(.{1,30}?) (?:- )?(?=-?(?:Au(?:ß|ss)enst|Verwaltungsst))(.{1,30})",
    r"(.{1,30})()",
    r"(.{1,30}) (.{1,30})",
    r"(.{1,29}-)(.{1,30})",
)


def _office(entry):
    """None if the name does not fit."""
    name = entry.name.removeprefix("Finanzamt ")
    for pattern in _NAME_SPLITS:
        if parts := re.fullmatch(pattern, name):
            cells = dict.fromkeys(layouts.FINANZAEMTER.columns, "")
            cells.update(bufaNr=entry.nummer, Name=parts[1], NamensErgaenzung=parts[2])
            return Row(**cells)
    return None


def make_offices(known, directory):
    """The offices of all states, and their test offices until the count is reached."""
    entries = [entry for name, each in directory.items() if name.isdigit() for entry in each]
    entries += (entry for entry in directory[TEST_OFFICES] if str(entry.nummer // 100) in directory)
    rows = list(filter(None, map(_office, entries)))[: sizes.OFFICES]
    overlay(layouts.FINANZAEMTER, rows, known)
    return rows
