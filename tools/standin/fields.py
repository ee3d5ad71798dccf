"""Fields, their descriptions and their print texts."""

import itertools
from operator import attrgetter

from common.lists import grouped
from compiler import layouts
from standin import sizes
from standin.blocks import form_of
from standin.counting import diversify, spread
from standin.forms import share_among_forms
from standin.rows import Row, overlay, placeholder

# Made-up codes lie this far apart, which leaves room for a revision in each year.
CODE_STEP = 20

# Where the made-up codes of a form begin: within the range that raises its content flag.
_FIRST_CODE = {
    # Income tax.
    "ESt1A": 100100,
    "ESt1A_U": 150000,
    "N": 200000,
    "N_GRE_EM": 250000,
    "N_GRE_EF": 270000,
    "Kinder": 300000,
    "KSO": 400000,
    "KAP": 430000,
    "SO": 460000,
    "AUS": 500000,
    "AUS_EM_V": 600100,
    "AUS_EF_V": 620000,
    "AUS_EM_R": 640000,
    "AUS_EF_R": 660000,
    "V": 700000,
    "V_Z": 750000,
    "GSE": 800000,
    "G": 830000,
    "S": 860000,
    "L": 900000,
    "LW": 930000,
    "Forstwirt": 960000,
    "FW": 1000000,
    "St": 1100000,
    "VA": 1200000,
    "WB": 1300000,
    "AV": 1400000,
    "R": 1500000,
    # Retained profits.
    "34a": 2910000,
    # VAT.
    "USt2A": 3000100,
    "UR": 3100000,
    "UN": 3200000,
    # Trade tax, and its apportionment.
    "GewSt1A": 4000100,
    "GewSt1D_A": 4100100,
    "GewSt1D_G": 4120000,
    "GewSt1D_B": 4140000,
    "GewSt1D_S": 4160000,
    # Cash-basis accounts.
    "EUER": 6000100,
    # Corporation tax.
    "KSt1A": 8000100,
    "A": 8040000,
    "AE": 8080000,
    "ORG": 8120000,
    "WA": 8160000,
    "KSt1F": 8200000,
    "KSt1F2728": 8240000,
}
_FIRST_CODE_WITHOUT_FIELD = 2800000
_KNOWN_TO_HAVE_NO_TEXT = {(2008, 3000013)}


def _lists(year, name, position):
    """The field lists that hold the field at this position of its form."""
    lists = [name]
    if name.startswith("AUS_"):
        lists += ["AUS", name.rpartition("_")[0]]
    elif name == "KSO":
        lists.append("KSO_S2" if position % 2 else "KSO_S1")
    elif name == "ESt1A_U" and position % 2:
        lists.append("ESt1A_U_OB")
    elif name == "Kinder" and position % 2 and year >= 2000:
        lists.append("Kinder_Neu")
    return " ".join(lists)


def _field(year, name, code, position, blocks):
    line, column = divmod(position, 2)
    return Row(
        jahr=year,
        feldkennung=code,
        vordruck=name,
        listen=_lists(year, name, position),
        blockNr=blocks[line % len(blocks)].blockNr,
        zeile=line % 150,
        feld=1 + 2 * column,
        sonderzeile="a" if line % 25 == 24 else "",
        vpeDfId=4,
        sort=1 + column,
    )


def make_fields(known, forms, blocks):
    known_by_form = grouped(known, form_of)
    blocks_by_form = grouped(blocks, form_of)
    occupied = {row.feldkennung // CODE_STEP for row in known}
    rows = []
    for form, count in share_among_forms(forms, sizes.FIELDS, sizes.FIELDS_OF_FORM).items():
        year, name = form
        steps = itertools.count(_FIRST_CODE[name], CODE_STEP)
        codes = itertools.chain(
            (row.feldkennung for row in known_by_form.get(form, [])),
            (code for code in steps if code // CODE_STEP not in occupied),
        )
        below_top = blocks_by_form[form][1:]
        rows += (_field(year, name, code, i, below_top) for i, code in zip(range(count), codes))
    overlay(layouts.FELDER, rows, known)

    def renumber(row, revision):
        row.feldkennung += revision

    def move(row, revision):
        row.zeile += revision

    sort_ids = {form_of(form): form.sortId for form in forms}
    place = attrgetter("feldkennung", "blockNr", "zeile", "feld", "sonderzeile", "vpeDfId", "sort")
    diversify(rows, attrgetter("feldkennung"), sizes.FIELD_CODES, renumber)
    diversify(rows, lambda row: (sort_ids[form_of(row)], place(row)), sizes.FIELD_RECORDS, move)
    return rows


def make_descriptions(known, fields):
    codes = {row.feldkennung for row in [*fields, *known]}
    spare = itertools.islice(
        itertools.count(_FIRST_CODE_WITHOUT_FIELD), sizes.DESCRIPTIONS - len(codes)
    )
    rows = [
        Row(feldkennung=code, beschreibung=placeholder(f"Beschreibung des Feldes {code:07}"))
        for code in [*codes, *spare]
    ]
    overlay(layouts.FELDKENNUNGEN, rows, known)
    return rows


def make_field_texts(known, fields):
    """The known fields have a text, and as many others as the year's count allows."""
    rows = []
    for year, of_year in grouped(fields, attrgetter("jahr")).items():
        eligible = [row for row in of_year if (year, row.feldkennung) not in _KNOWN_TO_HAVE_NO_TEXT]
        chosen = [row for row in eligible if row.known]
        others = [row for row in eligible if not row.known]
        rows += map(_text, chosen + spread(others, sizes.FIELD_TEXTS[year] - len(chosen)))
    overlay(layouts.FELDTEXTE, rows, known)
    return rows


def _text(field):
    second_line = "\\nBetrag in €" if field.feldkennung // CODE_STEP % 25 == 24 else ""
    return Row(
        jahr=field.jahr,
        feldkennung=field.feldkennung,
        druckwert="J",
        sort=1 if second_line else 0,
        vpeDfId=5,
        text=placeholder(f"Feld {field.feldkennung:07}{second_line}"),
    )
