"""Ways to arrive at an exact count."""

from common.lists import grouped


def spread(items, count):
    """`count` of the items, evenly spaced and in their order."""
    if not 0 <= count <= len(items):
        raise ValueError(f"cannot pick {count} of {len(items)}")
    return [items[i * len(items) // count] for i in range(count)]


def apportion(total, weights, fixed):
    """Splits the total among the keys of `weights`; those in `fixed` get the share given there."""
    shares = {key: fixed[key] for key in weights if key in fixed}
    free = {key: weight for key, weight in weights.items() if key not in fixed}
    total -= sum(shares.values())
    weight_left = sum(free.values())
    for key, weight in free.items():
        shares[key] = total * weight // weight_left
        total -= shares[key]
        weight_left -= weight
    return shares


def diversify(rows, record_of, target, revise):
    """Changes made-up rows until the rows hold exactly `target` different records.

    Among the rows with one record, later ones get revision 1, 2, ..., the way a form changes over
    the years. revise(row, revision) must give a record that is new for each revision.
    """
    groups = grouped(rows, record_of).values()
    repeats = [[row for row in group[1:] if not row.known] for group in groups]
    candidates = [row for group in repeats for row in group]
    turning_points = set(map(id, spread(candidates, target - len(groups))))
    for group in repeats:
        revision = 0
        for row in group:
            revision += id(row) in turning_points
            if revision:
                revise(row, revision)
    if len(set(map(record_of, rows))) != target:
        raise ValueError("a revision gave a record that existed already")
