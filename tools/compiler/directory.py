"""The tax-office directory of the foreign interface, which is no part of the catalogue."""

from common.cpp import Source, braces, character, string
from common.lists import Layout, SourceList, grouped, number, text

STATES = "Land"
TEST_OFFICES = "Testfinanzaemter"

_LAYOUT = Layout(
    "finanzaemter",
    key=("liste", "nummer"),
    columns={
        "liste": text(pattern=f"ListOf(?:{STATES}|{TEST_OFFICES}|[1-9][0-9])"),
        "nummer": number(1, 9999),
        "name": text(pattern=".+"),
        "kennzeichen": text(1, "."),
    },
)
_END_ROW = braces(0, string("-"), character("-"))


def _list_name(row):
    return row.liste.removeprefix("ListOf")


def read_directory(folder):
    """{list name: rows}, both in file order. The list of a state is named by the state's code."""
    rows = SourceList(folder, _LAYOUT)
    for row in rows:
        name = _list_name(row)
        if name.isdigit() and row.nummer // 100 != int(name):
            rows.refuse(row, f"office {row.nummer} does not belong to state {name}")
    return {STATES: [], TEST_OFFICES: [], **grouped(rows, _list_name)}


def write_directory(lists):
    """{file name: content} for the constants that FinanzamtListen.h declares."""
    source = Source("tamo/wrapper/foreign/FinanzamtListen.h", "tamo::directory")
    for name, rows in lists.items():
        records = [braces(row.nummer, string(row.name), character(row.kennzeichen)) for row in rows]
        source.array("FinanzamtEintrag", f"ListOf{name}", [*records, _END_ROW])
    by_code = (f"ListOf{code}" if str(code) in lists else "nullptr" for code in range(100))
    source.publish("FinanzamtEintrag* const", "kStates", f"ListOf{STATES}")
    source.publish("FinanzamtEintrag* const", "kTestOffices", f"ListOf{TEST_OFFICES}")
    source.publish("OfficesByState", "kOfficesByState", braces(*by_code))
    return {"FinanzamtListen.cpp": str(source)}
