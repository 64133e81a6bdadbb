#!/usr/bin/env python3
"""Reads the mini-game's board in a picture of the game's 1280x720 window, for the scripts that play it by mouse.

  garden_board.py PICTURE

Prints a line "COLUMN ROW KIND" for each cell that shows one of the items pictured in tools/soak/icons/garden/ (the
file's name is the kind; pictures named with a leading "_" are of empty cells), counted from (1, 1) at the top left as the driver's mg- commands count them, and a line
"claim X Y" for each task card whose green claim button shows. Only an item's own pixels are compared, those that
differ from the corner of its picture, so that a cell's highlight or a task's ring around it does not hide it; an item
under a lock or in a box is not taken for a free one.
"""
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
# The mean difference per channel of an item's own pixels, out of 255, above which a cell does not show it.
MOST = 34
# How much better than an empty cell an item must explain its own pixels.
EMPTIER = 0.6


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


def difference(window, own, cx, cy, grass=None):
    """The mean difference of the item's own pixels from the window's at that place; with grass, that of the grass's
    pixels at the same places instead, which tells how well an empty cell would explain them."""
    width, _, raw = window
    total = 0
    for n, (dx, dy, r, g, b) in enumerate(own):
        if grass:
            r, g, b = grass[n]
        i = ((cy + dy) * width + cx + dx) * 3
        total += abs(raw[i] - r) + abs(raw[i + 1] - g) + abs(raw[i + 2] - b)
    return total / (3 * len(own))


def main():
    window = pixels(sys.argv[1])
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "icons", "garden")
    names = sorted(name for name in os.listdir(folder) if name.endswith(".png"))
    icons = {name[:-4]: icon(os.path.join(folder, name), False) for name in names if not name.startswith("_")}
    # Pictures whose names begin with "_" are of empty cells: an item is taken as there only when it explains its own
    # pixels much better than an empty cell does.
    grasses = [icon(os.path.join(folder, name), True) for name in names if name.startswith("_")]
    for row in range(1, ROWS + 1):
        for column in range(1, COLUMNS + 1):
            cx, cy = round(LEFT + (column - 1) * STEP), round(TOP + (row - 1) * STEP) + DOWN
            best = (MOST, None, 0, 0)
            for name, own in icons.items():
                # A few pixels either way, for an item that has not quite landed.
                for dy in (-2, 0, 2):
                    for dx in (-2, 0, 2):
                        seen = difference(window, own, cx + dx, cy + dy)
                        if seen < best[0]:
                            best = (seen, name, dx, dy)
            seen, name, dx, dy = best
            if not name:
                continue
            own = icons[name]
            empty = min(difference(window, own, cx + dx, cy + dy, [lookup(grass, x, y) for x, y, *_ in own])
                        for grass in grasses) if grasses else 255
            if seen < EMPTIER * empty:
                print(column, row, name)
    width, _, raw = window
    for x, y, beside in CLAIMS:
        # The button's green on both sides of its text, which the hills' paler green behind an empty place is not.
        def green(at):
            i = (y * width + at) * 3
            r, g, b = raw[i], raw[i + 1], raw[i + 2]
            return g > 170 and g > r + 50 and b < 95
        if green(beside) and green(2 * x - beside):
            print("claim", x, y)


if __name__ == "__main__":
    main()
