#!/usr/bin/env python3
"""Lays out the camp race's merges on free cells, for the scripts that play it by mouse.

  plan_race.py < PLAN

PLAN is a JSON object: "free", the free cells that stand in clear view ([X, Y] each), and "make", a list of
[KIND, COUNT]: COUNT merges of three pieces of KIND each. Prints for each merge that finds room, the kinds in the order
given, three lines "put KIND X Y" and one line "drag X Y X2 Y2": two pieces stand side by side, the third on the free
cell nearest to them, and the drag sets it down on the second of the two, which merges the three there (pieces that
touch merge only when one is set down among them, and one set down on a piece of its kind joins it). So each merge is
one short drag and wants only two free cells side by side. A lone free cell is taken for the third before one that
could hold a pair. A merge's cells do not touch another's of the same kind, which would make a larger group than
planned.
"""
import json
import sys

STEPS = [(1, 0), (0, 1), (-1, 0), (0, -1)]


def near(cell):
    return [(cell[0] + dx, cell[1] + dy) for dx, dy in STEPS]


def distance(a, b):
    return abs(a[0] - b[0]) + abs(a[1] - b[1])


def best_merge(free, used, apart):
    """The merge whose drag is shortest, a lone cell counted as nearer: (first, second, third), or None."""
    open_cells = free - used
    lone = lambda cell: not any(n in open_cells for n in near(cell))
    best = None
    for first in sorted(open_cells - apart):
        for second in near(first):
            if second not in open_cells or second in apart or second < first:
                continue
            for third in sorted(open_cells - apart - {first, second}):
                cost = distance(third, second) + (0 if lone(third) else 3)
                if not best or cost < best[0]:
                    best = (cost, (first, second, third))
    return best[1] if best else None


def main():
    plan = json.loads(sys.stdin.read())
    free = {tuple(cell) for cell in plan.get("free", []) if len(cell) == 2}
    used = set()
    # The cells around each kind's merges, where another merge of that kind must not stand.
    apart = {}
    for kind, count in plan.get("make", []):
        for _ in range(int(count)):
            merge = best_merge(free, used, apart.setdefault(kind, set()))
            if not merge:
                return
            first, second, third = merge
            for cell in merge:
                print("put", kind, *cell)
            print("drag", *third, *second)
            used.update(merge)
            for cell in merge:
                apart[kind].update(near(cell))


if __name__ == "__main__":
    main()
