#!/usr/bin/env python3
"""Holds the includes of src/game to its floors (tools/game_floors.txt, docs/architecture.md).

An include breaks the floors when it runs
  - from the bottom to anything above it (bottom up),
  - from a rule to a panel (rule to panel),
  - from anything below start-up to start-up (feature to start-up),
  - from the rules of one feature to those of a feature later in the order (rule to rule).
A forward declaration (`class Level;`) of a class that a header of src/game defines ties the declaring file to that
header as an include does, and counts as one.

A panel is a file on floor 3: one in a folder of that floor, or one in a folder named `panels` among the rules, which
stands beside the rules it shows (game/economy/shop/panels beside game/economy/shop). A file among the rules outside
such a folder that defines a panel class (one derived from `UIBase`), builds a panel template or carries on the
functions of a panel's class in a file of its own is a panel among the rules: it counts as a panel, and the check
fails on it, as no exception lists one.

The rule-to-rule includes that stand today are listed in tools/game_floor_exceptions.txt, one a line with its reason;
the check fails on any other break, on a listed line of another kind and on a listed one that is gone, so that the list
only shrinks and stays true.

A rule also calls a panel's code, with no include, when a panel hands its own code down to it: a hook of a class below
the panels set to the panel's code (as the program starts, `AT_START_UP`, or as the HUD stands up), a tap function
registered, a hand of the purchase's delivery given, the delivery's event heard. A panel never gives a hand of the
delivery nor hears its `OnDelivering`: what a purchase gives and marks is its rules' work, so that a purchase walks
panel, rule, wallet, save and never climbs back into a panel. The other answers that stand are those that show or find
something on the rules' behalf (open a board, make a widget, find a button of the HUD), listed in
tools/game_panel_answers.txt, one a line with its reason; the check fails on any other and on a listed one that is gone.

  tools/check_floors.py            check: fails on each new break, on each listed one that is gone and on each panel
                                   among the rules
  tools/check_floors.py --counts   the breaks by kind, the rule-to-rule ones by pair of features, and the panels among
                                   the rules
  tools/check_floors.py --list     every break in the form of the exception list, with a reason of its kind
  tools/check_floors.py --prune    takes the listed breaks that are gone out of the exception list
"""

import collections
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
GAME = ROOT / "src" / "game"
TABLE = ROOT / "tools" / "game_floors.txt"
EXCEPTIONS = ROOT / "tools" / "game_floor_exceptions.txt"
ANSWERS = ROOT / "tools" / "game_panel_answers.txt"

BOTTOM, RULES, PANELS, START = 1, 2, 3, 4
KINDS = ("bottom up", "rule to panel", "feature to start-up", "rule to rule")
STRAY = "panel among the rules"
INCLUDE = re.compile(r'^\s*#\s*include\s+"(game/[^"]+)"', re.M)
CLASS = re.compile(r"^\s*(?:class|struct)\s+(\w+)(?:\s+final)?\s*:\s*([^{;]+)\{", re.M)
DEFINED = re.compile(r"^\s*(?:class|struct)\s+(\w+)(?:\s+final)?\s*[:{]", re.M)
DECLARED = re.compile(r"^\s*(?:class|struct)\s+(\w+)\s*;", re.M)
# What a panel hands down at start-up: a hook of a class set, or a function of its own registered with a rule.
START_UP = re.compile(r"\bAT_START_UP\s*\(")
HOOK_SET = re.compile(r"\b((?:\w+::)+\w+)\s*=(?![=])")
# A hook set to code anywhere in a panel's file (the HUD sets its answers as it stands up): a lambda, a function's
# address, a bound member or a record of them.
HOOK_HANDED = re.compile(r"\b((?:\w+::)+\w+)\s*=(?![=])\s*(?:\[|&\s*\w|Bind\s*\(|\{)")
REGISTERED = re.compile(r"\b((?:\w+::)*(GiveHand|RegisterTapFunction))\s*\(")
COMMENT = re.compile(r"//[^\n]*|/\*.*?\*/", re.S)
# The registrations that only rules may make: a hand gives the goods of a purchase, and what hears an order as it is
# delivered marks it in the grant that saves it.
RULES_ONLY = {"GiveHand"}
# The delivery's event named at all in a panel's code: heard at once, or through a reference or a pointer to it.
HEARS_DELIVERY = re.compile(r"\bOnDelivering\b")
PANEL_ROOTS = {"UIBase"}
PANEL_FOLDER = "panels"


def read_table():
    folders = {}
    for line in TABLE.read_text().splitlines():
        line = line.split("#", 1)[0].split()
        if not line:
            continue
        folder, floor = line[0], int(line[1])
        if not (GAME / folder).is_dir():
            sys.exit(f"{TABLE.name}: no folder src/game/{folder}")
        folders[folder] = (floor, int(line[2]) if len(line) > 2 else 0)
    return folders


def place(path, folders):
    """The table's folder of a path relative to src/game: the longest one that holds it."""
    parts = path.split("/")
    for n in range(len(parts) - 1, 0, -1):
        folder = "/".join(parts[:n])
        if folder in folders:
            return folder
    return None


def panel_files(texts):
    bases = {}
    for text in texts.values():
        for name, parents in CLASS.findall(text):
            bases.setdefault(name, set()).update(re.findall(r"(\w+)\s*(?:<[^>]*>)?\s*(?:,|$)", parents.strip()))
    panels = set(PANEL_ROOTS)
    grown = True
    while grown:
        grown = False
        for name, parents in bases.items():
            if name not in panels and parents & panels:
                panels.add(name)
                grown = True
    found = set()
    for path, text in texts.items():
        defined = {name for name, _ in CLASS.findall(text)}
        if defined & (panels - PANEL_ROOTS) or "REGISTER_PANEL(" in text or "PanelBuilder<" in text:
            found.add(path)
    stems = {p.rsplit(".", 1)[0] for p in found}
    for path in texts:
        stem = path.rsplit(".", 1)[0]
        if stem in stems or any(stem.startswith(s + "_") for s in stems if path.startswith(s.rsplit("/", 1)[0] + "/")):
            found.add(path)
    return found


def sources():
    """The table, and the text of each header and source of src/game by its path relative to src/game."""
    folders = read_table()
    texts = {}
    for file in sorted(GAME.rglob("*")):
        if file.suffix in (".h", ".cpp"):
            texts[file.relative_to(GAME).as_posix()] = file.read_text(errors="replace")
    unplaced = sorted(p for p in texts if place(p, folders) is None)
    if unplaced:
        sys.exit(f"{TABLE.name} places no folder of: " + ", ".join(unplaced))
    return folders, texts


def in_panel_folder(path):
    return PANEL_FOLDER in path.split("/")[:-1]


def strays(folders, texts):
    """The panels among the rules that stand outside a `panels` folder."""
    return sorted(p for p in panel_files(texts) if folders[place(p, folders)][0] == RULES and not in_panel_folder(p))


def breaks(folders, texts):
    panels = panel_files(texts)
    homes = {}
    for path, text in texts.items():
        if path.endswith(".h"):
            for name in DEFINED.findall(text):
                homes.setdefault(name, set()).add(path)

    def floor(path):
        folder = place(path, folders)
        level, order = folders[folder]
        top = folder.split("/")[0]
        if level == RULES and (in_panel_folder(path) or path in panels):
            return PANELS, order, top
        return level, order, top

    found = []
    for path, text in texts.items():
        source = floor(path)
        targets = {t[len("game/"):]: None for t in INCLUDE.findall(text)}
        for name in DECLARED.findall(text):
            home = homes.get(name, set())
            if len(home) == 1 and path not in home:
                targets.setdefault(next(iter(home)), name)
        for target, declared in targets.items():
            if target not in texts:
                continue
            aim = floor(target)
            kind = None
            if source[0] == BOTTOM and aim[0] > BOTTOM:
                kind = KINDS[0]
            elif source[0] < START and aim[0] == START:
                kind = KINDS[2]
            elif source[0] == RULES and aim[0] == PANELS:
                kind = KINDS[1]
            elif source[0] == RULES and aim[0] == RULES and source[2] != aim[2] and aim[1] > source[1]:
                kind = KINDS[3]
            if kind:
                found.append((kind, "game/" + path, "game/" + target, source[2], aim[2], declared))
    return found


def start_up_blocks(text):
    """The text inside each `AT_START_UP(...)` of a file, without its comments."""
    text = COMMENT.sub(" ", text)
    for match in START_UP.finditer(text):
        depth, end = 1, match.end()
        while depth and end < len(text):
            depth += {"(": 1, ")": -1}.get(text[end], 0)
            end += 1
        yield text[match.end() : end - 1]


def answers(folders, texts):
    """What each panel hands down to the floors below it at start-up: (path, name, whether only rules may)."""
    panels = panel_files(texts)
    homes = {}
    for path, text in texts.items():
        if path.endswith(".h"):
            for name in DEFINED.findall(text):
                homes.setdefault(name, set()).add(path)

    def level(path):
        folder = place(path, folders)
        floor = folders[folder][0]
        return PANELS if floor == RULES and (in_panel_folder(path) or path in panels) else floor

    found = set()
    for path, text in texts.items():
        if level(path) != PANELS:
            continue
        blocks = list(start_up_blocks(text))
        hooks = [name for block in blocks for name in HOOK_SET.findall(block)]
        hooks += HOOK_HANDED.findall(COMMENT.sub(" ", text))
        for name in hooks:
            owner = name.split("::")[-2]
            if any(level(home) < PANELS for home in homes.get(owner, ())):
                found.add((path, name, False))
        for block in blocks:
            for name, function in REGISTERED.findall(block):
                found.add((path, name, function in RULES_ONLY))
        if HEARS_DELIVERY.search(COMMENT.sub(" ", text)):
            found.add((path, "PurchaseDelivery::OnDelivering", True))
    return sorted(found)


def answer_breaks(folders, texts):
    listed = {}
    for text in ANSWERS.read_text().splitlines():
        if text.strip() and not text.startswith("#"):
            path, name, _ = (part.strip() for part in text.split(" | ", 2))
            listed[(path, name)] = True
    failures = []
    present = set()
    for path, name, rules_only in answers(folders, texts):
        present.add(("game/" + path, name))
        if rules_only:
            how = "hears" if name.endswith("OnDelivering") else "gives"
            failures.append(f"src/game/{path}: {how} {name}, the rules' own work, rule to panel")
        elif ("game/" + path, name) not in listed:
            failures.append(f"src/game/{path}: answers {name} of the floors below it, rule to panel")
    for path, name in sorted(set(listed) - present):
        failures.append(f"{ANSWERS.relative_to(ROOT)}: {path} | {name} is gone; take its line out")
    return failures


def reason(kind, source, target, declared=None):
    if declared:
        return f"declares {declared} ahead, which ties it to the header as an include does"
    if target == "game/app/Game.h":
        return "asks Game for the state of play, which has no low file of its own yet"
    if target.startswith("game/world/globals/"):
        return "reads values that still live with the world's globals"
    if target.startswith("game/devtools/DebugSetting"):
        return "reads flags that still live with the developer tools"
    if kind == KINDS[1] and target.startswith("game/hud/"):
        return "reaches the HUD by its classes"
    if kind == KINDS[1]:
        return "reaches a panel by its class instead of opening it by template name"
    if kind == KINDS[3]:
        return "reads rules of a feature later in the order"
    if kind == KINDS[2]:
        return "reaches start-up directly"
    return "the bottom reaches a feature directly"


def line(kind, source, target, declared=None):
    return f"{source} -> {target} | {kind}: {reason(kind, source, target, declared)}"


def main(args):
    if "--help" in args or "-h" in args:
        print(__doc__)
        return 0
    if any(arg != "--counts" for arg in args):
        print(__doc__, file=sys.stderr)
        return 2
    folders, texts = sources()
    found = breaks(folders, texts)
    stray = strays(folders, texts)
    if "--counts" in args:
        kinds = collections.Counter(b[0] for b in found)
        for kind in KINDS:
            print(f"{kind:21} {kinds[kind]:5}")
        print(f"{'all':21} {len(found):5}")
        print(f"{STRAY:21} {len(stray):5}")
        pairs = collections.Counter((b[3], b[4]) for b in found if b[0] == KINDS[3])
        for (source, target), count in sorted(pairs.items(), key=lambda p: -p[1]):
            print(f"  {source} -> {target}: {count}")
        return 0
    if "--list" in args:
        for kind, source, target, _, _, declared in sorted(found, key=lambda b: (b[1], b[2])):
            print(line(kind, source, target, declared))
        for path in stray:
            print(f"game/{path} | {STRAY}: stands outside a {PANEL_FOLDER} folder")
        return 0
    if "--prune" in args:
        present = {(b[1], b[2]) for b in found}
        kept = []
        for text in EXCEPTIONS.read_text().splitlines(keepends=True):
            if text.strip() and not text.startswith("#"):
                if tuple(text.split(" | ", 1)[0].split(" -> ")) not in present:
                    continue
            kept.append(text)
        EXCEPTIONS.write_text("".join(kept))
        return 0
    listed = set()
    status = 0
    for text in EXCEPTIONS.read_text().splitlines():
        if text.strip() and not text.startswith("#"):
            pair, _, why = text.partition(" | ")
            if not why.startswith(KINDS[3] + ":"):
                print(f"{EXCEPTIONS.relative_to(ROOT)}: {pair} may not be listed: only rule-to-rule includes may stand")
                status = 1
                continue
            listed.add(tuple(pair.split(" -> ")))
    for path in stray:
        print(f"src/game/{path}: a {STRAY}, outside a {PANEL_FOLDER} folder beside them")
        status = 1
    for kind, source, target, _, _, declared in found:
        if (source, target) not in listed:
            how = f"declares {declared} of {target}" if declared else f"includes {target}"
            print(f"src/{source}: {how}, {kind}")
            status = 1
    for failure in answer_breaks(folders, texts):
        print(failure)
        status = 1
    gone = listed - {(b[1], b[2]) for b in found}
    for source, target in sorted(gone):
        print(f"{EXCEPTIONS.relative_to(ROOT)}: {source} -> {target} is gone; take its line out (--prune)")
        status = 1
    if status:
        print("The files above break the game's floors (docs/architecture.md).", file=sys.stderr)
    return status


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
