"""The forms: all are known, but not all of their sort numbers and few of their sizes."""

import itertools
from operator import attrgetter

from common.lists import grouped
from standin import sizes
from standin.counting import apportion

# By case kind.
_FIRST_FREE_SORT_ID = {10: 4, 13: 23, 30: 802}

# How large a form is beside the others.
_USUAL_WEIGHT = 3
_WEIGHTS = {"ESt1A": 9, "AUS": 8, "L": 8, "N": 8, "V": 7, "GSE": 6, "Kinder": 6, "KSt1A": 6}


def make_forms(known):
    """A form without a known sort number keeps the one it last had, as long as that is free."""
    forms = sorted(known, key=attrgetter("jahr"))
    last_id = {}
    for of_year in grouped(forms, attrgetter("jahr")).values():
        taken = {form.sortId for form in of_year if hasattr(form, "sortId")}
        for form in sorted(of_year, key=lambda form: form.vordruck not in last_id):
            if not hasattr(form, "sortId"):
                first = _FIRST_FREE_SORT_ID[form.unterfallArt]
                last = last_id.get(form.vordruck, first)
                wishes = itertools.chain([last], itertools.count(first))
                form.sortId = next(wish for wish in wishes if wish not in taken)
                taken.add(form.sortId)
                last_id[form.vordruck] = form.sortId
    return forms


def share_among_forms(forms, totals, fixed):
    """{(year, form name): count}, so that each year has its total."""
    shares = {}
    for year, of_year in grouped(forms, attrgetter("jahr")).items():
        weights = {
            (year, form.vordruck): _WEIGHTS.get(form.vordruck, _USUAL_WEIGHT)
            for form in of_year
            if (year, form.vordruck) not in sizes.EMPTY_FORMS
        }
        shares |= apportion(totals[year], weights, fixed)
    return dict(sorted(shares.items()))
