"""The source lists of a catalogue; docs/catalogue.md explains their columns."""

from common.lists import Layout, number, text

YEARS = range(1998, 2009)

# The values of VordruckEnum, in their order.
FORM_NAMES = """
    34a A AE AUS AUS_EF_R AUS_EF_V AUS_EM_R AUS_EM_V AV ESt1A ESt1A_U EUER Forstwirt FW G GewSt1A
    GewSt1D_A GewSt1D_B GewSt1D_G GewSt1D_S GSE KAP Kinder KSO KSt1A KSt1F KSt1F2728 L LW N
    N_GRE_EF N_GRE_EM ORG R S SO St UN UR USt2A V V_Z VA WA WB
""".split()

# The room in t_feld_jahr_index.
MAX_FIELD_LISTS = 51


def _form_name(cell):
    if cell not in FORM_NAMES:
        raise ValueError(f"'{cell}' is not a form of VordruckEnum")
    return cell


_YEAR = number(YEARS[0], YEARS[-1])
_FIELD_CODE = number(100000, 9999999)
_BLOCK_NUMBER = text(31, "[0-9]+")
_OFFICE_OR_NONE = text(4, "([0-9]{4})?")

ZEICHENFORMATE = Layout(
    "zeichenformate",
    key=("id",),
    columns={
        "id": number(1),
        "schriftart": text(20),
        "textausrichtung": text(2),
        "fettdruck": text(2),
        "unterstrichen": text(2),
        "schriftgroesse": text(10),
        "farbe": text(10),
    },
)

FORMULARE = Layout(
    "formulare",
    key=("jahr", "vordruck"),
    columns={
        "jahr": _YEAR,
        "vordruck": _form_name,
        "unterfallArt": number(10, 99),
        "sortId": number(1, 32767),
    },
)

BLOECKE = Layout(
    "bloecke",
    key=("jahr", "vordruck", "blockNr"),
    columns={
        "jahr": _YEAR,
        "vordruck": _form_name,
        "blockNr": _BLOCK_NUMBER,
        "oberBlockNr": _BLOCK_NUMBER,
        "zeilen": number(1, 99),
    },
)

BLOCKTEXTE = Layout(
    "blocktexte",
    key=("jahr", "vordruck", "blockNr", "zeile", "sort"),
    columns={
        "jahr": _YEAR,
        "vordruck": _form_name,
        "blockNr": _BLOCK_NUMBER,
        "zeile": number(1, 99),
        "sort": number(0),
        "vpeDfId": number(1),
        "text": text(),
    },
)

FELDKENNUNGEN = Layout(
    "feldkennungen",
    key=("feldkennung",),
    columns={"feldkennung": _FIELD_CODE, "beschreibung": text(pattern=".+")},
)

FELDER = Layout(
    "felder",
    key=("jahr", "feldkennung"),
    columns={
        "jahr": _YEAR,
        "feldkennung": _FIELD_CODE,
        "vordruck": _form_name,
        "listen": text(pattern=r"(?a)\w{1,15}( \w{1,15})*"),
        "blockNr": _BLOCK_NUMBER,
        "zeile": number(0),
        "feld": number(0),
        "sonderzeile": text(3),
        "vpeDfId": number(0),
        "sort": number(0),
    },
)

FELDTEXTE = Layout(
    "feldtexte",
    key=("jahr", "feldkennung"),
    columns={
        "jahr": _YEAR,
        "feldkennung": _FIELD_CODE,
        "druckwert": text(1, "[JN]"),
        "sort": number(0),
        "vpeDfId": number(1),
        "text": text(),
    },
)

KENNZAHLEN = Layout(
    "kennzahlen",
    key=("jahr", "lfdNrVordruck", "feldkennung", "zeilenindex"),
    columns={
        "jahr": _YEAR,
        "lfdNrVordruck": number(1, 99999),
        "feldkennung": _FIELD_CODE,
        "zeilenindex": number(0),
        "sachbereich": text(3),
        "untersachbereich": text(6),
        "kennzahl": text(3),
        "format": text(1, "[%A-Z]"),
        "fuehrende0": number(0, 1),
        "sonderDruck": text(10),
        "maxLaenge": text(4, "[0-9]*"),
        "eingefKZ": text(1, "[PSJE]?"),
        "MZI": text(6, "[0-9]+"),
    },
)

FEHLERTEXTE = Layout(
    "fehlertexte",
    key=("code",),
    columns={"code": number(1), "formal": number(0, 1), "text": text(pattern=".+")},
)

# The texts stand in the order of t_finanzamt.
FINANZAEMTER = Layout(
    "finanzaemter",
    key=("bufaNr",),
    columns={
        "bufaNr": number(1000, 9999),
        "Name": text(100),
        "NamensErgaenzung": text(30),
        "Strasse": text(30),
        "PLZ": text(5),
        "Ort": text(24),
        "Telefon": text(20),
        "Telefax": text(20),
        "PLZGrosskunde": text(5),
        "PLZPostfach": text(5),
        "Postfach": text(10),
        "BLZ1": text(8),
        "Konto1": text(15),
        "Bank1": text(30),
        "IBAN1": text(22),
        "BIC1": text(11),
        "KontoBufaNr1": _OFFICE_OR_NONE,
        "BLZ2": text(8),
        "Konto2": text(15),
        "Bank2": text(30),
        "IBAN2": text(22),
        "BIC2": text(11),
        "KontoBufaNr2": _OFFICE_OR_NONE,
        "Oeffnungszeiten": text(100),
        "EMail": text(50),
        "EMail2": text(70),
        "Internet": text(60),
        "Internet2": text(70),
        "Hinweis": text(180),
        "HauptBufaNr": _OFFICE_OR_NONE,
        "AussenstelleHinweis": text(60),
    },
)

ALL = (
    ZEICHENFORMATE,
    FORMULARE,
    BLOECKE,
    BLOCKTEXTE,
    FELDKENNUNGEN,
    FELDER,
    FELDTEXTE,
    KENNZAHLEN,
    FEHLERTEXTE,
    FINANZAEMTER,
)
