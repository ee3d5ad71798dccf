"""Reads a catalogue and checks what a single row cannot show."""

from types import SimpleNamespace

from common.lists import SourceList
from compiler import layouts

TOP_BLOCK = "1"


def read_catalogue(folder):
    """The checked lists, each under its name."""
    catalogue = SimpleNamespace(**{each.name: SourceList(folder, each) for each in layouts.ALL})
    _check_forms(catalogue)
    _check_blocks(catalogue)
    _check_block_texts(catalogue)
    _check_fields(catalogue)
    _check_field_texts(catalogue)
    _check_key_figures(catalogue)
    _check_offices(catalogue)
    return catalogue


def _follow(source, row, target, *key):
    """The row of `target` to which a row of `source` refers."""
    found = target.by_key.get(key if len(key) > 1 else key[0])
    if found is None:
        source.refuse(row, f"{target.path.name} has no row {' '.join(map(str, key))}")
    return found


def _check_forms(catalogue):
    forms = catalogue.formulare
    by_sort_id = {}
    for form in forms:
        first = by_sort_id.setdefault((form.jahr, form.sortId), form)
        if first is not form:
            forms.refuse(form, f"the same jahr, sortId as in line {first.line}")


def _check_blocks(catalogue):
    blocks = catalogue.bloecke
    for block in blocks:
        _follow(blocks, block, catalogue.formulare, block.jahr, block.vordruck)
        _follow(blocks, block, blocks, block.jahr, block.vordruck, block.oberBlockNr)
        if block.blockNr == TOP_BLOCK and block.oberBlockNr != TOP_BLOCK:
            blocks.refuse(block, f"block {TOP_BLOCK} must enclose itself")
    for block in blocks:
        visited = set()
        outer = block
        while outer.blockNr != TOP_BLOCK:
            if outer.blockNr in visited:
                blocks.refuse(block, "the enclosing blocks form a circle")
            visited.add(outer.blockNr)
            outer = blocks.by_key[block.jahr, block.vordruck, outer.oberBlockNr]


def _check_block_texts(catalogue):
    texts = catalogue.blocktexte
    for text in texts:
        block = _follow(texts, text, catalogue.bloecke, text.jahr, text.vordruck, text.blockNr)
        _follow(texts, text, catalogue.zeichenformate, text.vpeDfId)
        if text.zeile > block.zeilen:
            texts.refuse(text, f"block {block.blockNr} has no line {text.zeile}")


def _check_fields(catalogue):
    fields = catalogue.felder
    list_names = set()
    for field in fields:
        _follow(fields, field, catalogue.formulare, field.jahr, field.vordruck)
        _follow(fields, field, catalogue.bloecke, field.jahr, field.vordruck, field.blockNr)
        _follow(fields, field, catalogue.feldkennungen, field.feldkennung)
        if field.vpeDfId != 0:
            _follow(fields, field, catalogue.zeichenformate, field.vpeDfId)
        list_names.update(field.listen.split())
        if len(list_names) > layouts.MAX_FIELD_LISTS:
            fields.refuse(field, f"more than {layouts.MAX_FIELD_LISTS} field lists")


def _check_field_texts(catalogue):
    texts = catalogue.feldtexte
    for text in texts:
        _follow(texts, text, catalogue.felder, text.jahr, text.feldkennung)
        _follow(texts, text, catalogue.zeichenformate, text.vpeDfId)


def _check_key_figures(catalogue):
    figures = catalogue.kennzahlen
    copies = {(row.jahr, row.lfdNrVordruck) for row in figures}
    in_first_copy = {(row.jahr, row.feldkennung) for row in figures if row.lfdNrVordruck == 1}
    for row in figures:
        _follow(figures, row, catalogue.felder, row.jahr, row.feldkennung)
        if (row.jahr, row.feldkennung) not in in_first_copy:
            figures.refuse(row, "the field has no key figure for copy 1")
        if row.lfdNrVordruck > 1 and (row.jahr, row.lfdNrVordruck - 1) not in copies:
            figures.refuse(row, f"the year has no key figures for copy {row.lfdNrVordruck - 1}")


def _check_offices(catalogue):
    offices = catalogue.finanzaemter
    for office in offices:
        for other in filter(None, (office.HauptBufaNr, office.KontoBufaNr1, office.KontoBufaNr2)):
            _follow(offices, office, offices, int(other))
