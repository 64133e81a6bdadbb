#!/usr/bin/env python3
"""Plans merges of one kind in a camp, for the scripts that play it by mouse.

  plan_merges.py KIND MOST < STATE

STATE is the driver's state line (its "objects" and "free_cells"). Prints up to MOST lines "X Y X2 Y2": a drag of
one piece of that kind from its cell to a free cell beside two others that touch each other, which makes three
together; each planned on the camp as the drags before it leave it.
"""
import json
import sys


def main():
    kind, most = sys.argv[1], int(sys.argv[2])
    state = json.loads(sys.stdin.read())
    pieces = {tuple(o["cell"]) for o in state.get("objects", []) if o.get("name") == kind and not o.get("dead")}
    free = {tuple(c) for c in state.get("free_cells", [])}
    near = lambda c: [(c[0] + 1, c[1]), (c[0] - 1, c[1]), (c[0], c[1] + 1), (c[0], c[1] - 1)]
    for _ in range(most):
        plan = None
        for a in sorted(pieces):
            for b in near(a):
                if b not in pieces:
                    continue
                for target in near(a) + near(b):
                    if target not in free:
                        continue
                    # The piece that moves must not be one of the pair, nor touch the target already.
                    movers = sorted(p for p in pieces if p not in (a, b))
                    if movers:
                        plan = (movers[-1], target, a, b)
                        break
                if plan:
                    break
            if plan:
                break
        if not plan:
            # No two touch: bring one beside another first, and the third after it, as two drags.
            # On a crowded board the first piece may have no free cell beside it: the first one that has is taken,
            # one whose pair then has a free cell beside it for the third before the others.
            ordered = sorted(pieces)
            if len(ordered) < 3:
                return
            beside = [(a, c) for a in ordered for c in near(a) if c in free]
            if not beside:
                return
            room = lambda a, c: any(t in free and t != c for t in near(a) + near(c))
            a, spot = sorted(beside, key=lambda pair: not room(*pair))[0]
            mover = next(p for p in reversed(ordered) if p != a)
            print(*mover, *spot)
            pieces = (pieces - {mover}) | {spot}
            free = (free - {spot}) | {mover}
            continue
        mover, target, a, b = plan
        print(*mover, *target)
        # The three merge into one, which stays where the drag ended.
        pieces -= {mover, a, b}
        free |= {mover, a, b}
        free.discard(target)


if __name__ == "__main__":
    main()
