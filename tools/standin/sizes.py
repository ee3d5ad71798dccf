"""The sizes of the official catalogue, which the stand-in keeps."""

from compiler.layouts import YEARS


def _by_year(*counts):
    return dict(zip(YEARS, counts, strict=True))


FIELDS = _by_year(2550, 2627, 2951, 3116, 3614, 3566, 3614, 4250, 4853, 5732, 4805)
FIELD_TEXTS = _by_year(2002, 2205, 2488, 2618, 3119, 3069, 3101, 3676, 4241, 5094, 4749)
BLOCKS = _by_year(992, 1080, 1184, 1269, 1379, 1374, 1383, 1523, 1889, 2109, 2060)
BLOCK_TEXTS = _by_year(1059, 1171, 1288, 1386, 1528, 1616, 1651, 1853, 2284, 2514, 2461)

# The length of the list of each form copy.
KEY_FIGURES = _by_year(
    [2550, 800],
    [2627, 808],
    [2951, 615] + 10 * [2],
    [3116, 648] + 10 * [2],
    [3614, 709] + 12 * [9],
    [3570, 466] + 7 * [20] + 5 * [10],
    [3618, 498] + 12 * [30] + 6 * [20],
    [4254, 891] + 12 * [30] + 6 * [20],
    [4862, 1114] + 5 * [57] + 7 * [26] + 6 * [20],
    [5751, 1088] + 5 * [62] + 7 * [30] + 6 * [24],
    [4824, 963] + 5 * [62] + 7 * [30] + 6 * [24],
)

# The single forms whose sizes are known.
EMPTY_FORMS = {(2002, "St"), (2003, "St")}
FIELDS_OF_FORM = {
    (2003, "AUS_EM_V"): 19,
    (2003, "AUS_EM_R"): 80,
    (2003, "AUS_EF_V"): 19,
    (2003, "AUS_EF_R"): 80,
    (2008, "ESt1A"): 366,
}
BLOCKS_OF_FORM = {(1998, "AUS"): 112, (2007, "ESt1A"): 217, (2008, "ESt1A"): 211}
BLOCK_TEXTS_OF_FORM = {(1998, "AUS"): 147, (2007, "ESt1A"): 219, (2008, "ESt1A"): 214}

# Over all years, equal ones counted once.
FIELD_RECORDS = 26902
FIELD_CODES = 8390
DESCRIPTIONS = 8905
BLOCK_RECORDS = 1892
BLOCK_NUMBERS = 1855
KEY_FIGURE_RECORDS = 13305
ERROR_TEXTS = 10957
OFFICES = 658
