#!/usr/bin/env python3
"""Reads the mini-game's board in a picture of the game's 1280x720 window, for the scripts that play it by mouse.

  garden_board.py PICTURE [LEVEL [TAKEN]]
  garden_board.py --top PICTURE
  garden_board.py --claimed LEVEL OPEN_TASKS

Prints a line "COLUMN ROW KIND" for each cell that shows one of the items pictured in tools/soak/icons/garden/ (the
file's name is the kind; pictures named with a leading "_" are of empty cells), counted from (1, 1) at the top left as
the driver's mg- commands count them, and a line "claim X Y" for each task card whose green claim button shows.
With the task level that is played, a last line tells the next move towards its tasks (the task table's, less the items
TAKEN, a list with commas, that its claims have taken already): "claim X Y",
"merge COLUMN ROW COLUMN2 ROW2" (the first dragged onto the second), or "tap COLUMN ROW" of a drop or seed that pays
when used, else of the producer that makes what they lack most.
With --top, prints "home X Y", "pack X Y" and "pass X Y": where the top bar's home, pack and pass buttons stand, found
by their pictures (tools/soak/icons/GardenHome.png and the like), as the bar's width changes with what it shows, such
as the energy's countdown.
With --claimed, prints how many tasks of the task level are claimed, by the task table and the open tasks (their ids,
a list with commas) that the driver reads, and what they asked for, a list with commas: the TAKEN of a later play of
that level, each item as many times as its task asked for it. Only an item's own pixels are compared, those that
differ from the corner of its picture, so that a cell's highlight or a task's ring around it does not hide it; an item
under a lock or in a box is not taken for a free one.
A bubble that floats over the board, which a merge may bring, is printed as "bubble X Y", its middle's pixel: the cells
that it hides are neither read nor moved on, and where the producer to tap may stand under it, the move is "wait".
"""
import json
import math
import os
import subprocess
import sys

COLUMNS, ROWS = 7, 9
# The middle of cell (1, 1) and the step between cells.
LEFT, TOP, STEP = 464.3, 197.5, 58.33
# The item's picture stands a little below the middle of its cell.
DOWN = 2
# The claim buttons of the first and second task cards, and a place on each left of its text.
CLAIMS = [(142, 286, 108), (142, 492, 108)]
SHIFTS = [(0, 0)] + [(dx, dy) for dy in (-2, -1, 0, 1, 2) for dx in (-2, -1, 0, 1, 2) if dx or dy]
# An item that is dropped or selected bounces lower in its cell a moment, where it is looked for as well when it
# matches no better than this.
DROPPED = [(dx, dy) for dy in (3, 4, 5, 6) for dx in (-1, 0, 1)]
LOWER = 15
# The mean difference per channel of an item's own pixels, out of 255, above which a cell does not show it.
MOST = 34
# The mean difference from a picture of an empty cell below which a cell is taken for empty.
BARE = 5
# How much better than an empty cell an item must explain its own pixels.
EMPTIER = 0.6
# A bubble that a merge may bring floats over the board for some minutes: a ring of this blue, of this radius, around
# a copy of the merged item. A click within it takes the bubble, not the cell below, and the item in it is no item of
# a cell. Each pixel of the ring's colour votes for the middles on a circle around it; a bubble's middle gets this many
# votes at least, where the blue of a watering can's or a tide pool's pictures gets less than half as many.
RIM, RIM_NEAR, RADIUS, RING_VOTES = (91, 180, 232), 40, 50, 220
# A cell whose middle stands this near a bubble's is hidden by it: its item is not read nor clicked.
HIDDEN = RADIUS + 16


def lookup(whole, x, y):
    """The colour of a whole picture's pixel by its offset from the middle, the nearest one at its edge."""
    size = round(len(whole) ** 0.5)
    x = min(max(x + size // 2, 0), size - 1)
    y = min(max(y + size // 2, 0), size - 1)
    return whole[y * size + x][2:]


def pixels(picture):
    size = subprocess.run(["identify", "-format", "%w %h", picture], capture_output=True, text=True, check=True)
    width, height = map(int, size.stdout.split())
    raw = subprocess.run(["convert", picture, "-depth", "8", "rgb:-"], capture_output=True, check=True).stdout
    return width, height, raw


def icon(path, whole):
    w, h, raw = pixels(path)
    corner = raw[0:3]
    own = []
    for y in range(h):
        for x in range(w):
            i = (y * w + x) * 3
            if whole or sum(abs(raw[i + k] - corner[k]) for k in range(3)) > 90:
                own.append((x - w // 2, y - h // 2, raw[i], raw[i + 1], raw[i + 2]))
    return own


def difference(window, own, cx, cy, grass=None, most=255):
    """The mean difference of the item's own pixels from the window's at that place; with grass, that of the grass's
    pixels at the same places instead, which tells how well an empty cell would explain them. Counting stops once the
    mean is sure to pass `most`."""
    width, _, raw = window
    total, limit = 0, most * 3 * len(own)
    for n, (dx, dy, r, g, b) in enumerate(own):
        if grass:
            r, g, b = grass[n]
        i = ((cy + dy) * width + cx + dx) * 3
        total += abs(raw[i] - r) + abs(raw[i + 1] - g) + abs(raw[i + 2] - b)
        if total > limit:
            return most
    return total / (3 * len(own))


def bubbles(window):
    """The middles (x, y) of the bubbles that float over the board and just above it."""
    width, height, raw = window
    votes = {}
    steps = [(math.cos(2 * math.pi * k / 48), math.sin(2 * math.pi * k / 48)) for k in range(48)]
    for y in range(90, min(height, 710)):
        for x in range(400, min(width, 880)):
            i = (y * width + x) * 3
            if abs(raw[i] - RIM[0]) + abs(raw[i + 1] - RIM[1]) + abs(raw[i + 2] - RIM[2]) >= RIM_NEAR:
                continue
            for cos, sin in steps:
                key = (round((x - RADIUS * cos) / 4), round((y - RADIUS * sin) / 4))
                votes[key] = votes.get(key, 0) + 1
    found = []
    for count, bx, by in sorted(((v, k[0] * 4, k[1] * 4) for k, v in votes.items()), reverse=True):
        if count < RING_VOTES:
            break
        if all((bx - x) ** 2 + (by - y) ** 2 > RADIUS ** 2 for x, y in found):
            found.append((bx, by))
    return found


def cells():
    """The cells of the garden's layout, as (column, row)."""
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "data", "VorivTwo_Map_1.json")
    with open(path) as layout:
        return {(cell["X"], cell["Y"]) for cell in json.load(layout)["Layout"]["Map"]}


# The producers of the first layout by the chain they make, and where they first stand: the pot makes seeds and
# berries. A producer may be dragged elsewhere, so it is looked for by its picture first (Pot.png and the like).
PRODUCERS = {"Shell": ("Tide_Pool", (2, 2)), "Bloom": ("Pot", (4, 5)), "Berry": ("Pot", (4, 5)),
             "Acorn": ("Acorn_Tree", (6, 8))}
# The items that pay when a tap uses them.
USED = ("Dew_Drop", "Gem_Seed")
# The chains that merge, and their top tier, above which two do not merge.
TOPS = {"Bloom": 8, "Berry": 7, "Shell": 6, "Acorn": 6}


def needs(level):
    """What the tasks of a task level ask for, by item, from the task table."""
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "data",
                        "VorivTwo_Tasks_1.json")
    with open(path) as table:
        tasks = json.load(table)["VorivTwo_Tasks_1"].values()
    wanted = {}
    for task in tasks:
        if int(task["Level"]) != level:
            continue
        for need in task["Task"].split(","):
            name, count = need.split(":")
            wanted[name] = wanted.get(name, 0) + int(count)
    return wanted


def tier(name):
    chain, _, number = name.rpartition("_")
    return (chain, int(number)) if chain in TOPS and number.isdigit() else (None, 0)


def next_move(items, claims, level, taken=(), hidden=()):
    """The next move towards the level's tasks: a claim that shows, else a merge of two of a kind that leaves what the
    tasks of this level and the next ask for on the board (but for a merge that makes what this level asks for), those
    that make what it asks for first, then the chains that they ask for and low tiers first, else a tap on the producer of
    the chain that lacks the most, counted in first tiers (two of a tier make one of the next), once what pays when used
is used."""
    if claims:
        return "claim %d %d" % claims[0]
    wanted = needs(level)
    for name in taken:
        if wanted.get(name, 0) > 0:
            wanted[name] -= 1
    wanted = {name: count for name, count in wanted.items() if count > 0}
    cells = {}
    for column, row, name in items:
        cells.setdefault(name, []).append((column, row))
    asked = {tier(name)[0] for name in wanted}
    # What the next level asks for is kept as well, so that it is not merged away before its tasks open.
    kept = dict(needs(level + 1))
    for name, count in wanted.items():
        kept[name] = kept.get(name, 0) + count
    pairs = []
    for name, where in cells.items():
        chain, number = tier(name)
        if not chain or number >= TOPS[chain] or len(where) < 2:
            continue
        # The tasks' own items stay, but for a pair beyond them. A pair that makes what this level's tasks still ask for
        # keeps only what they ask for themselves: what the next level keeps must not stand in the way of this one.
        makes = "%s_%d" % (chain, number + 1)
        keep = wanted.get(name, 0) if makes in wanted else kept.get(name, 0)
        if len(where) < keep + 2:
            continue
        pairs.append((makes not in wanted, chain not in asked, number, name))
    if pairs:
        _, _, _, name = min(pairs)
        (c1, r1), (c2, r2) = sorted(cells[name])[:2]
        return "merge %d %d %d %d" % (c1, r1, c2, r2)
    # What pays when used, a drop of energy or a seed of gems, is used before the producers are tapped.
    for name in USED:
        if name in cells:
            return "tap %d %d" % sorted(cells[name])[0]
    lack = {}
    for name, count in wanted.items():
        chain, number = tier(name)
        if not chain:
            continue
        lack[chain] = lack.get(chain, 0) + count * 2 ** (number - 1)
    for name, where in cells.items():
        chain, number = tier(name)
        if chain in lack:
            lack[chain] -= len(where) * 2 ** (number - 1)
    chain = max(lack, key=lambda c: lack[c]) if lack and max(lack.values()) > 0 else "Bloom"
    producer, first = PRODUCERS[chain]
    if producer not in cells and first in hidden:
        # The producer may stand under a bubble, which drifts on: the move waits for it.
        return "wait"
    return "tap %d %d" % (sorted(cells[producer])[0] if producer in cells else first)


def top_bar(picture):
    window = pixels(picture)
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "icons")
    for name in ("home", "pack", "pass"):
        own = icon(os.path.join(folder, "Garden" + name.capitalize() + ".png"), True)
        best = (MOST, 0, 0)
        for y in range(22, 58, 2):
            for x in range(150, 1130, 2):
                seen = difference(window, own, x, y, most=best[0])
                if seen < best[0]:
                    best = (seen, x, y)
        # The best place, then a pixel either way of it.
        _, bx, by = best
        for y in (by - 1, by, by + 1):
            for x in (bx - 1, bx, bx + 1):
                seen = difference(window, own, x, y, most=best[0])
                if seen < best[0]:
                    best = (seen, x, y)
        if best[1]:
            print(name, best[1], best[2])


def claimed_in(level, still_open):
    """The tasks of the task level that are claimed: those not open that were opened, from the start ("x") or by a
    claimed task that names them next, once the task that they wait for (StartUnlock) is claimed. The tasks of the
    levels before are all claimed."""
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "data",
                        "VorivTwo_Tasks_1.json")
    with open(path) as file:
        table = json.load(file)["VorivTwo_Tasks_1"]
    table = {task["ID"]: task for task in (table.values() if isinstance(table, dict) else table)}

    def claimed(task):
        if int(task["Level"]) < level:
            return True
        if int(task["Level"]) > level or task["ID"] in still_open:
            return False
        if task["StartUnlock"] == "x":
            return True
        waits = task["StartUnlock"]
        if waits and not (waits in table and claimed(table[waits])):
            return False
        return any(task["ID"] in other["Next"].split(";") and claimed(other) for other in table.values()
                   if other is not task)

    return [task for task in table.values() if int(task["Level"]) == level and claimed(task)]


def main():
    if sys.argv[1] == "--top":
        return top_bar(sys.argv[2])
    if sys.argv[1] == "--claimed":
        done = claimed_in(int(sys.argv[2]), set(filter(None, sys.argv[3].split(","))) if len(sys.argv) > 3 else set())
        # Each item as many times as the task took it, as a claim's items are counted.
        print(len(done), "".join((need.split(":")[0] + ",") * int(need.split(":")[1])
                                 for task in done for need in task["Task"].split(",")))
        return None
    window = pixels(sys.argv[1])
    level = int(sys.argv[2]) if len(sys.argv) > 2 else 0
    taken = [name for name in sys.argv[3].split(",") if name] if len(sys.argv) > 3 else []
    items, claims = [], []
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "icons", "garden")
    names = sorted(name for name in os.listdir(folder) if name.endswith(".png"))
    icons = {name[:-4]: icon(os.path.join(folder, name), False) for name in names if not name.startswith("_")}
    # Pictures whose names begin with "_" are of empty cells: an item is taken as there only when it explains its own
    # pixels much better than an empty cell does.
    grasses = [icon(os.path.join(folder, name), True) for name in names if name.startswith("_")]
    board = cells()
    floating = bubbles(window)
    hidden = set()
    for x, y in floating:
        print("bubble", x, y)
    for row in range(1, ROWS + 1):
        for column in range(1, COLUMNS + 1):
            if (column, row) not in board:
                continue
            cx, cy = round(LEFT + (column - 1) * STEP), round(TOP + (row - 1) * STEP) + DOWN
            if any((cx - x) ** 2 + (cy - y) ** 2 < HIDDEN ** 2 for x, y in floating):
                hidden.add((column, row))
                continue
            # A cell that shows a picture of an empty one nearly as it is holds nothing, and is not searched.
            if any(difference(window, grass, cx, cy, most=BARE) < BARE for grass in grasses):
                continue
            best = (MOST, None, 0, 0)
            # A few pixels either way, for an item that has not quite landed; the middle first, which most often
            # matches best and so cuts the counting of the others short.
            for dx, dy in SHIFTS:
                for name, own in icons.items():
                    seen = difference(window, own, cx + dx, cy + dy, most=best[0])
                    if seen < best[0]:
                        best = (seen, name, dx, dy)
            if best[0] > LOWER:
                for dx, dy in DROPPED:
                    for name, own in icons.items():
                        seen = difference(window, own, cx + dx, cy + dy, most=best[0])
                        if seen < best[0]:
                            best = (seen, name, dx, dy)
            seen, name, dx, dy = best
            if not name:
                continue
            own = icons[name]
            empty = min(difference(window, own, cx + dx, cy + dy, [lookup(grass, x, y) for x, y, *_ in own])
                        for grass in grasses) if grasses else 255
            if seen < EMPTIER * empty:
                items.append((column, row, name))
                print(column, row, name)
    width, _, raw = window
    for x, y, beside in CLAIMS:
        # The button's green on both sides of its text, which the hills' paler green behind an empty place is not.
        def green(at):
            i = (y * width + at) * 3
            r, g, b = raw[i], raw[i + 1], raw[i + 2]
            return g > 170 and g > r + 50 and b < 95
        if green(beside) and green(2 * x - beside):
            claims.append((x, y))
            print("claim", x, y)
    if level:
        print(next_move(items, claims, level, taken, hidden))


if __name__ == "__main__":
    main()
