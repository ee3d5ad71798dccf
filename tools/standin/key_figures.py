"""Key figures: one for each field, and further ones for extra rows and later form copies."""

from operator import attrgetter

from common.lists import grouped
from compiler import layouts
from standin import sizes
from standin.counting import diversify, spread
from standin.fields import CODE_STEP
from standin.rows import Row, overlay

_FORMS_OF_LATER_COPIES = {"Kinder", "AUS_EM_V", "AUS_EF_V", "V"}
_FORMS_OF_SECOND_COPY = _FORMS_OF_LATER_COPIES | {"N", "AUS", "GSE", "G", "S", "AV", "R", "34a"}

# The insertion marks take turns; the blank one and "P" make a field printable.
_MARKS = 16 * [""] + ["P", "S", "E", "J"]


def _key_figure(field, line):
    return Row(
        jahr=field.jahr,
        lfdNrVordruck=1,
        feldkennung=field.feldkennung,
        vordruck=field.vordruck,
        zeilenindex=line,
        sachbereich="10",
        untersachbereich="0",
        kennzahl=str(1 + field.feldkennung // CODE_STEP % 800),
        format="C",
        fuehrende0=0,
        sonderDruck="",
        maxLaenge="25",
        eingefKZ="" if field.known else _MARKS[field.feldkennung // CODE_STEP % len(_MARKS)],
        MZI="99",
    )


def _first_copy(known, fields, count):
    by_code = {field.feldkennung: field for field in fields}
    rows = [_key_figure(field, 1) for field in fields]
    further = [row for row in known if row.zeilenindex != 1]
    rows += (_key_figure(by_code[row.feldkennung], row.zeilenindex) for row in further)
    made_up = [field for field in fields if not field.known]
    rows += [_key_figure(field, 2) for field in spread(made_up, count - len(rows))]
    overlay(layouts.KENNZAHLEN, rows, known)
    return rows


def make_key_figures(known, fields):
    known_by_year = grouped(known, attrgetter("jahr"))
    rows = []
    for year, of_year in grouped(fields, attrgetter("jahr")).items():
        first_count, *later_counts = sizes.KEY_FIGURES[year]
        chosen = _first_copy(known_by_year.get(year, []), of_year, first_count)
        rows += chosen
        for copy, count in enumerate(later_counts, 2):
            forms = _FORMS_OF_SECOND_COPY if copy == 2 else _FORMS_OF_LATER_COPIES
            chosen = spread([row for row in chosen if row.vordruck in forms], count)
            rows += (Row(**vars(row) | {"lfdNrVordruck": copy}) for row in chosen)

    def revise(row, revision):
        row.kennzahl = str(int(row.kennzahl) + revision)

    stored = [name for name in layouts.KENNZAHLEN.columns if name not in ("jahr", "lfdNrVordruck")]
    diversify(rows, attrgetter(*stored), sizes.KEY_FIGURE_RECORDS, revise)
    return rows
