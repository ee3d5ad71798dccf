"""Blocks and block texts. All forms take their blocks from one large tree."""

import itertools
from operator import attrgetter

from common.lists import grouped
from compiler import layouts
from compiler.checks import TOP_BLOCK
from standin import sizes
from standin.counting import apportion, diversify, spread
from standin.forms import share_among_forms
from standin.rows import Row, overlay, placeholder

_LEVEL_WIDTH = 3
# The blocks of one branch below the top block, as endings of the branch's number.
_BRANCH = ["010" * depth for depth in range(7)] + ["020", "020010", "030"]
_MAIN_FORM = "ESt1A"

form_of = attrgetter("jahr", "vordruck")


def _tree(known):
    """The numbers below the top block, ascending. The known ones come first."""
    numbers = sorted({row.blockNr for row in known} - {TOP_BLOCK})
    branches = itertools.count(int(numbers[-1][: 1 + _LEVEL_WIDTH]) + 10, 5)
    made_up = (f"{branch}{ending}" for branch in branches for ending in _BRANCH)
    return numbers + list(itertools.islice(made_up, sizes.BLOCK_NUMBERS - 1 - len(numbers)))


def _enclosing(number):
    return number[:-_LEVEL_WIDTH] or TOP_BLOCK


def _starts(tree, counts):
    """Where each form's run of the tree begins: at a branch, and so that no number is left out."""
    longest = {_MAIN_FORM: 0}
    for (_, name), count in counts.items():
        longest[name] = max(longest.get(name, 0), count - 1)
    starts = {}
    position = 0
    for name, length in longest.items():
        while _enclosing(tree[position]) != TOP_BLOCK:
            position -= 1
        starts[name] = position
        position = (position + length) % len(tree)
    return starts


def make_blocks(known, forms):
    tree = _tree(known)
    counts = share_among_forms(forms, sizes.BLOCKS, sizes.BLOCKS_OF_FORM)
    starts = _starts(tree, counts)
    lines = {TOP_BLOCK: 1} | {number: 1 + i % 3 for i, number in enumerate(tree)}
    rows = [
        Row(jahr=year, vordruck=name, blockNr=nr, oberBlockNr=_enclosing(nr), zeilen=lines[nr])
        for (year, name), count in counts.items()
        for nr in [TOP_BLOCK, *(tree + tree)[starts[name] : starts[name] + count - 1]]
    ]
    overlay(layouts.BLOECKE, rows, known)

    def revise(row, revision):
        row.zeilen += revision

    diversify(rows, attrgetter("blockNr", "oberBlockNr", "zeilen"), sizes.BLOCK_RECORDS, revise)
    return rows


def make_block_texts(known, blocks):
    """A text on the first line of each block without known texts, and on some second lines."""
    known_by_form = grouped(known, form_of)
    rows = list(known)
    for year, of_year in grouped(blocks, attrgetter("jahr")).items():
        by_form = grouped(of_year, form_of)
        weights = {form: len(each) for form, each in by_form.items()}
        counts = apportion(sizes.BLOCK_TEXTS[year], weights, sizes.BLOCK_TEXTS_OF_FORM)
        for form, count in counts.items():
            given = known_by_form.get(form, [])
            taken = {text.blockNr for text in given}
            free = [block for block in by_form[form] if block.blockNr not in taken]
            longer = [block for block in free if block.zeilen > 1]
            rows += (_text(block, 1) for block in free)
            rows += (_text(block, 2) for block in spread(longer, count - len(given) - len(free)))
    return rows


def _text(block, line):
    return Row(
        jahr=block.jahr,
        vordruck=block.vordruck,
        blockNr=block.blockNr,
        zeile=line,
        # In the longer blocks, the order by sort number differs from the order by line.
        sort=0 if line > 1 and block.zeilen > 2 else 1,
        vpeDfId=3 if line == 1 else 15,
        text=placeholder(f"Block {block.blockNr}" if line == 1 else "Beträge\\nin €"),
    )
