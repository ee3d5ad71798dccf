"""Turns a checked catalogue into the constants that Tables.h declares.

Members are written in the order of the records in source/tamo/master/data/catalogue.
"""

from operator import attrgetter

from common.cpp import Source, braces, character, string
from common.lists import grouped
from compiler import layouts
from compiler.layouts import FORM_NAMES, YEARS

_ZERO_RECORD = "{}"
_year_of = attrgetter("jahr")


def write_tables(catalogue):
    """{file name: content}; several files, so that they compile side by side."""
    writers = {
        "Zeichenformate.cpp": _write_character_formats,
        "Formulare.cpp": _write_forms,
        "Bloecke.cpp": _write_blocks,
        "Feldkennungen.cpp": _write_descriptions,
        "Felder.cpp": _write_fields,
        "Feldtexte.cpp": _write_field_texts,
        "Kennzahlen.cpp": _write_key_figures,
        "Fehlertexte.cpp": _write_error_texts,
        "Finanzaemter.cpp": _write_offices,
    }
    files = {}
    for name, write in writers.items():
        source = Source("tamo/master/data/catalogue/Tables.h", "tamo::catalogue")
        write(source, catalogue)
        files[name] = str(source)
    return files


def _publish(source, constant, record_type, name, records, trailer=()):
    source.array(record_type, name, [*records, *trailer])
    source.publish(f"CatalogueContainer<{record_type}>", constant, braces(len(records), name))


def _year_record(year, *members):
    return braces(string(str(year)), year, *members)


def _texts_after_key(layout, row):
    return (string(getattr(row, name)) for name in layout.columns if name not in layout.key)


def _sort_id(catalogue, year, form_name):
    form = catalogue.formulare.by_key.get((year, form_name))
    return form.sortId if form else 0


def _form_name_of(catalogue, row):
    return catalogue.felder.by_key[row.jahr, row.feldkennung].vordruck


def _write_character_formats(source, catalogue):
    records = [
        braces(row.id, *_texts_after_key(layouts.ZEICHENFORMATE, row))
        for row in catalogue.zeichenformate.sorted()
    ]
    _publish(source, "kZeichenformate", "t_zeichenformat", "zeichenformate", records)


def _write_forms(source, catalogue):
    records = [
        braces(row.jahr, string(row.vordruck), row.unterfallArt, row.sortId)
        for row in sorted(catalogue.formulare, key=lambda row: (row.jahr, row.vordruck.lower()))
    ]
    _publish(source, "kFormulare", "t_formular", "formulare", records)


def _write_blocks(source, catalogue):
    numbers = source.text_pool("blockNummern")
    texts = source.text_pool("blockTexte")
    blocks = source.record_pool("t_block", "blockValues")

    def block_pointer(row):
        record = braces(
            numbers.pointer_to(row.blockNr), numbers.pointer_to(row.oberBlockNr), row.zeilen
        )
        return blocks.pointer_to(record)

    def text_record(row):
        number, line = numbers.pointer_to(row.blockNr), string(f"{row.zeile:02}")
        return braces(number, line, row.sort, row.vpeDfId, texts.pointer_to(row.text))

    pointers = {row: block_pointer(row) for row in catalogue.bloecke.sorted()}
    _write_block_index(source, catalogue, "kBloecke", "blockJahrIndex", "block", pointers)

    # Block texts are not shared: readers of the containers find them stored in list order.
    rows = sorted(catalogue.blocktexte.sorted(), key=lambda row: (row.jahr, row.vordruck.lower()))
    if rows:
        source.array("t_blocktext", "blocktextValues", [text_record(row) for row in rows])
    pointers = {row: f"blocktextValues + {position}" for position, row in enumerate(rows)}
    _write_block_index(
        source, catalogue, "kBlocktexte", "blocktextJahrIndex", "blocktext", pointers
    )


def _write_block_index(source, catalogue, constant, index, kind, pointers):
    """`pointers` maps the rows, in list order, to their records."""
    by_form = grouped(pointers, attrgetter("jahr", "vordruck"))

    def form_entry(year, name):
        entries = [pointers[row] for row in by_form.get((year, name), [])]
        address = source.pointer_list(f"t_{kind}", f"{kind}_index_{year}_{name}", entries)
        return braces(string(name), _sort_id(catalogue, year, name), len(entries), address)

    years = [
        _year_record(year, len(FORM_NAMES), braces(*(form_entry(year, n) for n in FORM_NAMES)))
        for year in YEARS
    ]
    _publish(source, constant, f"t_block_jahr_index<t_{kind}>", index, years)


def _write_descriptions(source, catalogue):
    texts = source.text_pool("feldbeschreibungen")
    records = [
        braces(row.feldkennung, texts.pointer_to(row.beschreibung))
        for row in catalogue.feldkennungen.sorted()
    ]
    _publish(source, "kFeldkennungen", "t_feldkennung", "feldkennungen", records, [_ZERO_RECORD])


def _write_fields(source, catalogue):
    pool = source.record_pool("t_feld", "felder")
    by_year = grouped(catalogue.felder.sorted(), _year_of)
    names = {name for row in catalogue.felder for name in row.listen.split()}
    names = sorted(names, key=lambda name: (name.lower(), name))

    def sort_id(row):
        return _sort_id(catalogue, row.jahr, row.vordruck)

    def record(row):
        place = (string(row.blockNr), row.zeile, row.feld, string(row.sonderzeile))
        return braces(sort_id(row), row.feldkennung, *place, row.vpeDfId, row.sort)

    years = []
    start = 0
    for year in YEARS:
        rows = by_year.get(year, [])
        pointers = [pool.pointer_to(record(row)) for row in rows]
        all_fields = source.array("const t_feld*", f"index_felder_{year}", [*pointers, "nullptr"])

        members = {name: [] for name in names}
        for position in sorted(range(len(rows)), key=lambda position: sort_id(rows[position])):
            for name in set(rows[position].listen.split()):
                members[name].append(position)
        lists = [
            braces(string(name), len(each), _field_list(source, all_fields, name, pointers, each))
            for name, each in members.items()
        ]
        years.append(_year_record(year, len(lists), start, len(rows), all_fields, braces(*lists)))
        start += len(rows)
    _publish(source, "kFelder", "t_feld_jahr_index", "indicesJahre", years)


def _field_list(source, all_fields, name, pointers, positions):
    """Most lists are a run of the year's fields and need no pointers of their own."""
    first = positions[0] if positions else len(pointers)
    if positions == list(range(first, first + len(positions))):
        return f"{all_fields} + {first}"
    return source.pointer_list("t_feld", f"{all_fields}_{name}", [pointers[i] for i in positions])


def _write_field_texts(source, catalogue):
    texts = source.text_pool("feldtexte")
    by_year = grouped(catalogue.feldtexte.sorted(), _year_of)

    def record(row):
        sort_id = _sort_id(catalogue, row.jahr, _form_name_of(catalogue, row))
        style = (character(row.druckwert), row.sort, row.vpeDfId)
        return braces(row.feldkennung, sort_id, *style, texts.pointer_to(row.text))

    records = []
    ranges = []
    for year in YEARS:
        first = len(records)
        records += map(record, by_year.get(year, []))
        ranges.append(_year_record(year, first, len(records) - 1, len(records) - first))
    source.publish(
        "FeldtextContainer",
        "kFeldtexte",
        braces(
            len(ranges),
            source.array("t_feldtext_jahr_index", "feldtextIndices", [*ranges, _ZERO_RECORD]),
            source.array("t_feldtext", "feldtextList", [*records, _ZERO_RECORD]),
        ),
    )


def _write_key_figures(source, catalogue):
    pool = source.record_pool("t_kennzahl", "kennzahlen")
    by_year = grouped(catalogue.kennzahlen.sorted(), _year_of)

    def record(row):
        return braces(
            row.feldkennung,
            row.zeilenindex,
            string(row.sachbereich),
            string(row.untersachbereich),
            string(row.kennzahl),
            character(row.format),
            row.fuehrende0,
            string(row.sonderDruck),
            string(row.maxLaenge),
            character(row.eingefKZ or " "),
            string(row.MZI),
            f"VordruckEnum::k{_form_name_of(catalogue, row)}",
        )

    def copy_index(year, copy, rows):
        name = f"{year}_{copy:05}"
        pointers = [pool.pointer_to(record(row)) for row in rows]
        address = source.pointer_list("t_kennzahl", f"list_kennzahl_indices_{name}", pointers)
        index = braces(string(name), copy, len(rows), address)
        return "&" + source.constant("t_kennzahl_index", f"index_kennzahlen_{name}", index)

    def year_index(year):
        by_copy = grouped(by_year.get(year, []), attrgetter("lfdNrVordruck"))
        copies = [copy_index(year, copy, rows) for copy, rows in by_copy.items()]
        name = f"list_lfd_nr_vordruck_indices_{year}"
        address = source.pointer_list("t_kennzahl_index", name, copies)
        index = braces(string(str(year)), len(copies), address)
        name = f"index_lfd_nr_vordruck_{year}"
        return "&" + source.constant("t_lfd_nr_vordruck_index", name, index)

    years = [_year_record(year, year_index(year)) for year in YEARS]
    _publish(source, "kKennzahlen", "t_kennzahl_jahr_index", "indicesKennzahlJahre", years)


def _write_error_texts(source, catalogue):
    texts = source.text_pool("error_text_strings")
    records = [
        braces(row.code, texts.pointer_to(row.text), row.formal)
        for row in catalogue.fehlertexte.sorted()
    ]
    _publish(source, "kFehlertexte", "t_error_text", "error_texte", records)


def _write_offices(source, catalogue):
    records = [
        braces(row.bufaNr, string(str(row.bufaNr)), *_texts_after_key(layouts.FINANZAEMTER, row))
        for row in catalogue.finanzaemter.sorted()
    ]
    _publish(source, "kFinanzaemter", "t_finanzamt", "finanzaemter", records)
