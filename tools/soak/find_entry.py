#!/usr/bin/env python3
"""Finds an entry of the HUD in a picture of the game's window by its icon, for the scripts that play it by mouse.

  find_entry.py PICTURE ICON...

Prints "X Y" for each icon found, the middle of its entry, in the order given; an icon that no place shows prints
"- -". An icon is a small picture of the middle of an entry's button (tools/soak/icons/), cut from a 1280x720 window.
The HUD lays its entries out on grids, so only the places of those grids at 1280x720 are searched, each a few pixels
either way: the columns at the right, the row above the bottom buttons and the row at the bottom left, in the camp and in an
event's area.
"""
import subprocess
import sys

# The middles of the buttons that the HUD's grids can hold at 1280x720.
PLACES = ([(x, y) for y in (143, 221, 299, 377, 455) for x in (902, 980, 1058, 1136)] +
          [(x, 552) for x in (572, 668, 764, 860, 956, 1052)] + [(x, 655) for x in (57, 157, 257, 357, 457, 557)] +
          [(1224, y) for y in (43, 124, 212, 298)] +
          # An event's own area, with fewer bars above.
          [(x, y) for y in (134, 231, 328, 426) for x in (1029, 1126)])
# How far off a grid's place an entry may stand, while it slides in or a neighbour goes.
SLACK = 6
# The mean difference per channel, out of 255, above which an icon is not taken for the one looked for.
MOST = 28


def pixels(picture):
    size = subprocess.run(["identify", "-format", "%w %h", picture], capture_output=True, text=True, check=True)
    width, height = map(int, size.stdout.split())
    raw = subprocess.run(["convert", picture, "-depth", "8", "rgb:-"], capture_output=True, check=True).stdout
    return width, height, raw


def difference(window, icon, left, top):
    width, height, raw = window
    w, h, ico = icon
    if left < 0 or top < 0 or left + w > width or top + h > height:
        return 255
    total = 0
    # Every second pixel of every second row is enough to tell icons apart.
    for y in range(0, h, 2):
        row, irow = ((top + y) * width + left) * 3, y * w * 3
        for x in range(0, w * 3, 6):
            total += abs(raw[row + x] - ico[irow + x]) + abs(raw[row + x + 1] - ico[irow + x + 1]) + \
                abs(raw[row + x + 2] - ico[irow + x + 2])
    return total / (3 * ((h + 1) // 2) * ((w + 1) // 2))


def find(window, icon):
    w, h, _ = icon
    best = (MOST, None)
    for px, py in PLACES:
        # The icon was cut around the middle of its button.
        for dy in range(-SLACK, SLACK + 1, 2):
            for dx in range(-SLACK, SLACK + 1, 2):
                seen = difference(window, icon, px + dx - w // 2, py + dy - h // 2)
                if seen < best[0]:
                    best = (seen, (px + dx, py + dy))
    return best[1]


def main():
    window = pixels(sys.argv[1])
    for name in sys.argv[2:]:
        where = find(window, pixels(name))
        print(*(where or ("-", "-")))


if __name__ == "__main__":
    main()
