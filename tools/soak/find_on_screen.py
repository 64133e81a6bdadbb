#!/usr/bin/env python3
"""Finds things in a picture of the game's window by their colours, for the scripts that play it by mouse.

  find_on_screen.py KIND PICTURE...

Prints one line per thing found, "X Y PIXELS", the largest first, in the picture's pixels:
  hand    the lesson's pointing hand: the tip of its finger, one line for each picture that shows it
  pointer what a lesson points at: the hand's finger tip, or else the point under the largest orange arrow
  arrows  the point under each orange arrow, such as a lesson's over a chest and a drifting gift's of its own
  travel  from pictures taken one after the other while a lesson's hand travels from what to move to where: one line
          "X Y X2 Y2", the drag that it shows (the same point twice when it stays put), nothing without a hand;
          "travel:KIND" (such as travel:ember) takes the end at which a thing of that kind lies for where it sets out
  drops   glimmer drops
  eggs    clover eggs
  ember   Ember eggs
  acorns  Acorn eggs
  sign    the "Tap to open!" line of a patch of fog that can be opened now: the middle of its text
  moved   "moved THEN NOW X Y X2 Y2": a drag made at the pixels of a picture of the same view taken elsewhere (THEN,
          such as the driver's as its trace's drag took hold), to be made on the window as it is NOW; when what the
          drag takes at X Y then is not there now, but lies nearby, in a place that showed otherwise then, the drag
          starts there (the things that merges and chests drop, which fall where they will); one line "X Y X2 Y2",
          the same as given where nothing moved; it exits with 3 when the drag was moved, 4 when what it takes was
          not found. What a lesson's hand and arrows and the banners that come and go cover in either picture is
          left out of it and of differs, and so is what sways where it stands, such as a flower.
  differs "differs THEN NOW [X Y]...": the largest part of the board, in pixels at half size, that shows otherwise
          NOW than THEN (a picture of the same view taken elsewhere), leaving out the sky and what is as pale, such as
          the points that float up from a merge; with points, such as where a drag ends, only of the parts that come
          near one of them; it exits with 5 when that is as large as a thing
Only the part of the window above a lesson's note and below the currency bars is searched, where the board lies; a
fog's sign is looked for in the whole window, as it may stand beside the HUD's buttons.
"""
import colorsys
import subprocess
import sys

# The board's part of a 1280x720 window, between the HUD's bars and columns; other sizes are scaled.
TOP, BOTTOM = 70 / 720, 600 / 720
LEFT, RIGHT = 110 / 1280, 1170 / 1280
# Pictures are searched at half size.
STEP = 2


def read(picture):
    size = subprocess.run(["identify", "-format", "%w %h", picture], capture_output=True, text=True, check=True)
    width, height = map(int, size.stdout.split())
    raw = subprocess.run(["convert", picture, "-sample", f"{100 // STEP}%", "-depth", "8", "rgb:-"],
                         capture_output=True, check=True).stdout
    return width, height, width // STEP, height // STEP, raw


def mask(picture, wanted):
    width, height, w, h, raw = read(picture)
    return width, height, mask_of(raw, w, h, wanted)


def blobs(cells):
    """Groups touching cells; yields the list of cells of each group."""
    cells = set(cells)
    while cells:
        start = cells.pop()
        group, todo = [start], [start]
        while todo:
            x, y = todo.pop()
            for dx in (-1, 0, 1):
                for dy in (-1, 0, 1):
                    near = (x + dx, y + dy)
                    if near in cells:
                        cells.remove(near)
                        group.append(near)
                        todo.append(near)
        yield group


def hsv(r, g, b):
    h, s, v = colorsys.rgb_to_hsv(r / 255, g / 255, b / 255)
    return h * 360, s, v


def is_drop(r, g, b):
    if not (g > r and b > r):
        return False
    h, s, v = hsv(r, g, b)
    return 150 <= h <= 176 and 0.25 <= s <= 0.62 and v >= 0.8


def is_clover_egg(r, g, b):
    h, s, v = hsv(r, g, b)
    return 62 <= h <= 80 and 0.18 <= s <= 0.45 and v >= 0.86


def is_ember_egg(r, g, b):
    h, s, v = hsv(r, g, b)
    return (h <= 22 or h >= 350) and s >= 0.55 and v >= 0.75


def is_acorn_egg(r, g, b):
    h, s, v = hsv(r, g, b)
    return 24 <= h <= 36 and 0.42 <= s <= 0.6 and 0.68 <= v <= 0.93


def is_cuff(r, g, b):
    h, s, v = hsv(r, g, b)
    return 20 <= h <= 34 and s >= 0.7 and v >= 0.85


def is_glove(r, g, b):
    # White to a cool grey; the fog's white leans to red over green.
    return r >= 215 and g >= r - 1 and b >= g and b - r <= 14


def is_sign_text(r, g, b):
    # The warm yellow of a fog sign's words, brighter and less orange than the coin's and the stars' gold.
    return r >= 240 and 195 <= g <= 235 and 40 <= b <= 110 and r - b >= 140


def is_outline(r, g, b):
    # The dark plum that rims the sign's letters.
    return r <= 80 and g <= 60 and b <= 90 and b >= g


def sign(picture):
    """The middle of a fog sign's yellow line of words, rimmed in dark plum, as wide as a short line and one letter
    high; of several, the widest."""
    width, height, w, h, raw = read(picture)
    scale = width / w
    size = width / 1280
    at = lambda x, y: raw[(y * w + x) * 3:(y * w + x) * 3 + 3]
    letters = {(x, y) for y in range(h) for x in range(w) if is_sign_text(*at(x, y))}
    # Letters of a line, and the words of it, lie a few pixels apart: each is widened until they touch.
    reach = max(2, round(4 * size))
    line = {(x + dx, y) for x, y in letters for dx in range(-reach, reach + 1)}
    best = None
    for group in blobs(line):
        lit = [c for c in group if c in letters]
        xs, ys = [c[0] for c in group], [c[1] for c in group]
        wide, high = (max(xs) - min(xs)) * scale, (max(ys) - min(ys) + 1) * scale
        if not (90 * size <= wide <= 300 * size and 14 * size <= high <= 36 * size and wide >= 4 * high):
            continue
        rim = sum(is_outline(*at(x, y)) for x, y in group if (x, y) not in letters)
        if rim < len(lit) / 4:
            continue
        if not best or wide > best[3]:
            best = (round(sum(c[0] for c in lit) / len(lit) * scale), round(sum(c[1] for c in lit) / len(lit) * scale),
                    len(lit) * STEP * STEP, wide)
    return best[:3] if best else None


def things(picture, wanted, smallest, largest=None):
    width, height, cells = mask(picture, wanted)
    scale = width / (width // STEP)
    found = []
    for group in blobs(cells):
        if len(group) >= smallest * (width / 1280) ** 2 and (not largest or len(group) <= largest * (width / 1280) ** 2):
            x = sum(c[0] for c in group) / len(group)
            y = sum(c[1] for c in group) / len(group)
            found.append((round(x * scale), round(y * scale), len(group) * STEP * STEP))
    return sorted(found, key=lambda thing: -thing[2])


def hand(picture):
    """The finger's tip: of the white glove beside the orange cuff, the point farthest from the cuff."""
    width, height, w, h, raw = read(picture)
    scale = width / w
    cuffs = [group for group in blobs(mask_of(raw, w, h, is_cuff)) if len(group) >= 25 * (width / 1280) ** 2]
    best = None
    for cuff in cuffs:
        cx = round(sum(c[0] for c in cuff) / len(cuff) * scale)
        cy = round(sum(c[1] for c in cuff) / len(cuff) * scale)
        # At full size, round the cuff.
        reach = round(90 * width / 1280)
        left, top = max(cx - reach, 0), max(cy - reach, 0)
        side = 2 * reach
        crop = subprocess.run(["convert", picture, "-crop", f"{side}x{side}+{left}+{top}", "+repage", "-depth", "8",
                               "rgb:-"], capture_output=True, check=True).stdout
        cw = ch = side
        if len(crop) < cw * ch * 3:
            continue
        at = lambda x, y: crop[(y * cw + x) * 3:(y * cw + x) * 3 + 3]
        glove = {(x, y) for y in range(ch) for x in range(cw) if is_glove(*at(x, y))}
        near_cuff = {(x, y) for y in range(ch) for x in range(cw) if is_cuff(*at(x, y))}
        # The glove is the white that its outline parts from the cuff: near the cuff, and whole within reach of it,
        # where white fog or a note would run on beyond.
        for group in blobs(glove):
            if len(group) < 800 * (width / 1280) ** 2 or (best and len(group) <= best[2]):
                continue
            if any(x < 1 or y < 1 or x > cw - 2 or y > ch - 2 for x, y in group):
                continue
            edge = group[::7]
            if min(abs(g[0] - k[0]) + abs(g[1] - k[1]) for g in edge for k in list(near_cuff)[::7]) > 14:
                continue
            kx, ky = cx - left, cy - top
            tip = max(group, key=lambda c: (c[0] - kx) ** 2 + (c[1] - ky) ** 2)
            best = (tip[0] + left, tip[1] + top, len(group))
    return best


def arrows(picture):
    """The point under each orange arrow, where what it points at stands, the largest arrow first."""
    width, height, w, h, raw = read(picture)
    scale = width / w
    groups = [group for group in blobs(mask_of(raw, w, h, is_cuff)) if len(group) >= 20 * (width / 1280) ** 2]
    points = []
    for group in sorted(groups, key=len, reverse=True):
        x = sum(c[0] for c in group) / len(group)
        bottom = max(c[1] for c in group)
        points.append((round(x * scale), round(bottom * scale + 30 * width / 1280), len(group)))
    return points


def arrow(picture):
    """The point under the largest orange arrow, where what it points at stands."""
    found = arrows(picture)
    return found[0] if found else None


def under_the_tip(picture, x, y, wanted):
    """How much of a kind shows about a point that a finger touches: the thing it takes lies there or a little lower."""
    width, height, w, h, raw = read(picture)
    reach = round(16 * width / 1280)
    count = 0
    for py in range(max(0, y // STEP), min(h, (y + 2 * reach) // STEP)):
        for px in range(max(0, (x - reach) // STEP), min(w, (x + reach) // STEP)):
            i = (py * w + px) * 3
            count += wanted(raw[i], raw[i + 1], raw[i + 2])
    return count


def travel(tips, pictures=(), wanted=None):
    """The drag that a hand's positions over time show: from where it sets out to where it goes, both as found."""
    if not tips:
        return None
    far = max(((a, b) for a in tips for b in tips), key=lambda p: (p[0][0] - p[1][0]) ** 2 + (p[0][1] - p[1][1]) ** 2)
    (ax, ay), (bx, by) = far
    length2 = (bx - ax) ** 2 + (by - ay) ** 2
    if length2 < 20 ** 2:
        return ax, ay, ax, ay
    if wanted:
        # What to move lies at one end: seen from the picture in which the hand stands farthest from that end, where
        # the hand covers it least.
        def seen_at(x, y):
            picture = max(zip(tips, pictures), key=lambda t: (t[0][0] - x) ** 2 + (t[0][1] - y) ** 2)[1]
            return under_the_tip(picture, x, y, wanted)
        at_a, at_b = seen_at(ax, ay), seen_at(bx, by)
        if at_a != at_b:
            return (ax, ay, bx, by) if at_a > at_b else (bx, by, ax, ay)
    # It moves in small steps on its way and jumps back to begin again: the small steps point the way.
    forward = 0
    for (x1, y1), (x2, y2) in zip(tips, tips[1:]):
        step = ((x2 - x1) * (bx - ax) + (y2 - y1) * (by - ay)) / length2
        if abs(step) < 0.6:
            forward += step
    return (ax, ay, bx, by) if forward >= 0 else (bx, by, ax, ay)


def mask_of(raw, w, h, wanted):
    top, bottom = int(h * TOP), int(h * BOTTOM)
    cells = set()
    for y in range(top, bottom):
        row = y * w * 3
        for x in range(int(w * LEFT), int(w * RIGHT)):
            i = row + x * 3
            if wanted(raw[i], raw[i + 1], raw[i + 2]):
                cells.add((x, y))
    return cells


# A moved thing is looked for within this many pixels of where it lay (of a picture at half size), by the pixels of
# a square of this half side around the end that show otherwise now than then: its own, without the ground.
SEARCH, PATCH = 160, 18
# A pixel shows otherwise when its channels differ by more than CHANGED together; an end whose square has fewer than
# FEW such pixels shows the same. A match found elsewhere differs by under MATCH a channel on the thing's pixels, and
# by under half of what the end shows now.
CHANGED, FEW, MATCH = 60, 120, 22
# What sways, such as a bud, and the shade of the tile it fell on, can keep the best match just above MATCH: one under
# LOOSE is taken where nothing else matched and the place showed otherwise by as much then.
LOOSE = 28
# How far, at half size, what still lies where it lay may have shifted, and how far a pixel of what sways may lie off.
NEAR, SWAY = 4, 3


def is_pale_glove(r, g, b):
    # The glove in its light and in its shade: white to a cool grey, never warmer than it is blue.
    return r >= 190 and g >= r - 1 and b >= g and b - r <= 16


def lesson_marks(raw, w, h):
    """The cells, at half size, that a lesson's hand and arrows cover, and their rims: the orange of an arrow or of the
    hand's cuff, and the white glove that touches a cuff. They move on their own and come and go, so that a picture of
    the same board taken at another instant shows them elsewhere."""
    orange = [group for group in blobs(mask_of(raw, w, h, is_cuff)) if len(group) >= 12]
    cells = {cell for group in orange for cell in group}
    rim = {(x + dx, y + dy) for x, y in cells for dx in range(-3, 4) for dy in range(-3, 4)}
    for group in blobs(mask_of(raw, w, h, is_pale_glove)):
        if len(group) >= 40 and any(cell in rim for cell in group):
            cells.update(group)
    reach = 3
    return {(x + dx, y + dy) for x, y in cells for dx in range(-reach, reach + 1) for dy in range(-reach, reach + 1)}


def is_banner_shade(r, g, b):
    # The dark, half-clear plate of a banner or a short note over the board, such as "Discovered: ..." or
    # "Goal complete!", over grass, stone or sky alike, and the dark rim of its words.
    return max(r, g, b) <= 125 and max(r, g, b) - min(r, g, b) <= 60


def banner_marks(raw, w, h):
    """The cells, at half size, of the banners and short notes that come up over the board for a few seconds: a wide,
    filled plate of dark shade, one or two lines high. The dark rims of things on the board are thin and fill little of
    their bounds."""
    cells = set()
    for group in blobs(mask_of(raw, w, h, is_banner_shade)):
        xs, ys = [c[0] for c in group], [c[1] for c in group]
        wide, high = max(xs) - min(xs) + 1, max(ys) - min(ys) + 1
        if wide >= 50 and 10 <= high <= 40 and len(group) >= 0.5 * wide * high:
            cells.update((x, y) for y in range(min(ys) - 3, max(ys) + 4) for x in range(min(xs) - 3, max(xs) + 4))
    return cells


def passing_marks(raw, w, h):
    """What lies over the board only for a while, and is no part of it: a lesson's hand and arrows, and banners."""
    return lesson_marks(raw, w, h) | banner_marks(raw, w, h)


def pixel(raw, w, x, y):
    i = (y * w + x) * 3
    return raw[i], raw[i + 1], raw[i + 2]


def apart(a, b):
    return abs(a[0] - b[0]) + abs(a[1] - b[1]) + abs(a[2] - b[2])


# How "moved" exits: what the drag takes lies where it lay, elsewhere, or nowhere near.
SAME_PLACE, MOVED, MISSING = 0, 3, 4


def moved(then, now, points):
    """The drag's ends, each moved to where what lay there in the picture THEN lies NOW (see the module's text)."""
    width, height, w, h, before = read(then)
    _, _, _, _, after = read(now)
    # A lesson's hand and arrows and the banners are no part of the board: what they cover in either picture is left
    # out.
    marked = {id(before): passing_marks(before, w, h), id(after): passing_marks(after, w, h)}
    hidden = marked[id(before)] | marked[id(after)]
    ends, status = [], SAME_PLACE
    # Only the thing that the hand takes is looked for: where it is set down may be free ground, like any other.
    for x, y in zip(points[:2:2], points[1:2:2]):
        px, py = min(max(x // STEP, PATCH), w - PATCH - 1), min(max(y // STEP, PATCH), h - PATCH - 1)
        thing = []
        for dy in range(-PATCH, PATCH + 1):
            for dx in range(-PATCH, PATCH + 1):
                if (px + dx, py + dy) in hidden:
                    continue
                seen = pixel(before, w, px + dx, py + dy)
                if apart(seen, pixel(after, w, px + dx, py + dy)) > CHANGED:
                    thing.append((dx, dy, seen))
        # What sways where it stands, such as a flower, shows its own colours a few pixels off.
        swaying = sum(1 for dx, dy, seen in thing if any(
            apart(seen, pixel(after, w, min(max(px + dx + ox, 0), w - 1), min(max(py + dy + oy, 0), h - 1))) <= CHANGED
            for oy in range(-SWAY, SWAY + 1) for ox in range(-SWAY, SWAY + 1)))
        if len(thing) - swaying < FEW:
            ends += [x, y]
            continue

        def score(raw, qx, qy, of=thing):
            covered = marked[id(raw)]
            seen = [apart(seen, pixel(raw, w, qx + dx, qy + dy)) for dx, dy, seen in of if (qx + dx, qy + dy) not in covered]
            # Where a lesson's mark covers most of it, nothing can be told.
            return sum(seen) / (3 * len(seen)) if len(seen) * 2 >= len(of) else 255

        # What bobs, or was caught a little later in its fall, lies close by.
        here = min(score(after, qx, qy) for qy in range(py - NEAR, py + NEAR + 1) for qx in range(px - NEAR, px + NEAR + 1))
        if here < MATCH:
            ends += [x, y]
            continue
        sparse = thing[:: max(1, len(thing) // 60)]
        scored = sorted((score(after, qx, qy, sparse), qx, qy)
                        for qy in range(max(PATCH, py - SEARCH), min(h - PATCH, py + SEARCH + 1), 3)
                        for qx in range(max(PATCH, px - SEARCH), min(w - PATCH, px + SEARCH + 1), 3))
        best = None
        for _, cx, cy in scored[:30]:
            for qy in range(max(PATCH, cy - 1), min(h - PATCH, cy + 2)):
                for qx in range(max(PATCH, cx - 1), min(w - PATCH, cx + 2)):
                    found = score(after, qx, qy)
                    # What showed there then as well is not what moved.
                    if (best is None or found < best[0]) and score(before, qx, qy) >= MATCH:
                        best = (found, qx, qy)
        near_miss = best and best[0] < min(LOOSE, here / 2) and score(before, best[1], best[2]) >= LOOSE
        if best and best[0] < min(MATCH, here / 2) or near_miss:
            ends += [x + (best[1] - px) * STEP, y + (best[2] - py) * STEP]
            status = MOVED
        else:
            ends += [x, y]
            status = MISSING
    return ends + points[2:], status


def is_sky(r, g, b):
    """The sky and its clouds, which lie behind the board and drift: blue, or pale and grey."""
    return (b > r + 30 and b >= g) or (min(r, g, b) > 200 and max(r, g, b) - min(r, g, b) < 40)


# A part of the board that shows otherwise now than then is a thing that lies elsewhere when it has this many pixels.
THING = 250


# A part that shows otherwise counts near a drag's end, where the drag sets its thing down and merges it with those
# beside it, when it comes this near, in pixels of a 1280x720 window: what lies on the cell itself and on the cells
# around it, which the merge takes along with it, so that three broken statues set side by side do not make one mended
# statue where five made two for the driver. What lies otherwise farther off shows at a later drag.
NEAR_END = 80


def differs(then, now, points=()):
    """The largest part of the board, in pixels at half size, that shows otherwise now than then, but for the sky and
    what is as pale; with points "X Y ...", of the parts that come near one of them only."""
    width, height, w, h, before = read(then)
    _, _, _, _, after = read(now)
    hidden = passing_marks(before, w, h) | passing_marks(after, w, h)
    cells = set()
    for y in range(int(h * TOP), int(h * BOTTOM)):
        for x in range(int(w * LEFT), int(w * RIGHT)):
            if (x, y) in hidden:
                continue
            seen, shown = pixel(before, w, x, y), pixel(after, w, x, y)
            # What floats over the board, such as the points of a merge, is as pale as the clouds.
            if apart(seen, shown) > CHANGED and not is_sky(*seen) and not is_sky(*shown):
                cells.add((x, y))
    reach = (NEAR_END * width / 1280 / STEP) ** 2
    ends = [(x / STEP, y / STEP) for x, y in zip(points[::2], points[1::2])]
    near = lambda group: not ends or any((x - ex) ** 2 + (y - ey) ** 2 <= reach for x, y in group for ex, ey in ends)
    return max((len(group) for group in blobs(cells) if near(group)), default=0)


KINDS = {"drops": (is_drop, 60), "eggs": (is_clover_egg, 90), "ember": (is_ember_egg, 90), "acorns": (is_acorn_egg, 300, 640)}


def main():
    kind, pictures = sys.argv[1], sys.argv[2:]
    if kind == "hand":
        for picture in pictures:
            tip = hand(picture)
            if tip:
                print(*tip)
        return
    if kind == "sign":
        found = sign(pictures[0])
        if found:
            print(*found)
        return
    if kind == "pointer":
        tip = hand(pictures[0]) or arrow(pictures[0])
        if tip:
            print(*tip)
        return
    if kind == "arrows":
        for point in arrows(pictures[0]):
            print(*point)
        return
    if kind == "differs":
        largest = differs(pictures[0], pictures[1], [int(value) for value in pictures[2:]])
        print(largest)
        sys.exit(0 if largest < THING else 5)
    if kind == "moved":
        ends, status = moved(pictures[0], pictures[1], [int(value) for value in pictures[2:]])
        print(*ends)
        sys.exit(status)
    if kind.startswith("travel"):
        seen = [(tip[:2], picture) for tip, picture in ((hand(picture), picture) for picture in pictures) if tip]
        wanted = KINDS[kind.split(":")[1]][0] if ":" in kind else None
        drag = travel([tip for tip, _ in seen], [picture for _, picture in seen], wanted)
        if drag:
            print(*drag)
        return
    wanted, *sizes = KINDS[kind]
    for thing in things(pictures[0], wanted, *(size / (STEP * STEP) for size in sizes)):
        print(*thing)


if __name__ == "__main__":
    main()
