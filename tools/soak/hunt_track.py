#!/usr/bin/env python3
"""Finds the tiers of the treasure hunt's track in a picture of its panel at 1280x720, for the scripts that play it by
mouse.

  hunt_track.py PICTURE

Prints "TIER X Y" for each tier whose free reward stands wholly in the track's view, the middle of its card. The track
scrolls with the tier reached, a fifth of its width a tier from the third to the eighth, so that fixed places would
land on the edges of the cards or on other tiers: the cards' left edges are found in the picture (the darker gold line
of their frames) and matched against those of each scroll that the track can stand at.
"""
import subprocess
import sys

WIDTH = 1280
# The free rewards' row, the track's view and its cards, as the panel lays them out at 1280x720 with no scroll.
ROW_TOP, ROW_BOTTOM = 505, 558
VIEW_LEFT, VIEW_RIGHT = 401, 877
FIRST_EDGE, PITCH, CARD, ROW_Y = 409, 64.67, 51, 531
TIERS = 10
# How far the track moves at its furthest scroll, and the scrolls it stands at: none up to the third tier, then a fifth
# more each tier up to the eighth.
TRAVEL = 172
SCROLLS = [0, 0.2, 0.4, 0.6, 0.8, 1]


def edges(picture):
    """The columns of the row where a card's frame stands, the gold line down most of its height."""
    raw = subprocess.run(["convert", picture, "-depth", "8", "rgb:-"], capture_output=True, check=True).stdout
    found = []
    for x in range(VIEW_LEFT, VIEW_RIGHT):
        lit = 0
        for y in range(ROW_TOP, ROW_BOTTOM):
            i = (y * WIDTH + x) * 3
            r, g, b = raw[i], raw[i + 1], raw[i + 2]
            lit += abs(r - 213) < 22 and abs(g - 178) < 22 and abs(b - 122) < 26
        if lit >= 25:
            found.append(x)
    return found


def cards(found, scroll):
    """The left edges of the tiers' cards at that scroll."""
    return [FIRST_EDGE + PITCH * (tier - 1) - TRAVEL * scroll for tier in range(1, TIERS + 1)]


def main():
    found = edges(sys.argv[1])
    if not found:
        return

    def fit(scroll):
        lefts = [left for left in cards(found, scroll) if VIEW_LEFT <= left and left + CARD <= VIEW_RIGHT]
        # Each card in view shows its two sides; a side that is not found, or a line where no card has its side, counts
        # against the scroll.
        sides = [side for left in lefts for side in (left, left + CARD)]
        missed = sum(min(abs(side - x) for x in found) > 2 for side in sides)
        stray = sum(min((abs(side - x) for side in sides), default=99) > 2 for x in found)
        return missed + stray

    scroll = min(SCROLLS, key=fit)
    for tier, left in enumerate(cards(found, scroll), 1):
        if VIEW_LEFT <= left and left + CARD <= VIEW_RIGHT:
            print(tier, round(left + CARD / 2), ROW_Y)


main()
