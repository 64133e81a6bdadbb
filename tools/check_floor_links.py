#!/usr/bin/env python3
"""Holds the built game to its floors, as tools/check_floors.py holds its includes.

An include is not the only tie: a function declared on a low floor and defined on a higher one ties the low floor to
the higher one all the same, and the low floor would not link without it. Each folder of src/game compiles as one
object (cmake/Targets.cmake), so the symbols that an object needs and the objects that define them tell which floor
leans on which. A folder's object may need no symbol that only objects above it define:
  - the bottom nothing of the floors above it (bottom up),
  - a rule nothing of a panel or the HUD (rule to panel), nothing below start-up anything of start-up
    (feature to start-up),
  - a rule nothing of a feature later in the order (rule to rule), but for the pairs of features whose includes
    tools/game_floor_exceptions.txt lists.
Inline functions and templates, which every object that uses them defines, tie nothing.

  tools/check_floor_links.py BUILD            check the game's objects under the build folder BUILD
  tools/check_floor_links.py BUILD --counts   the ties by kind and the rule-to-rule ones by pair of features
"""

import collections
import pathlib
import re
import subprocess
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import check_floors as floors  # noqa: E402

UNITY = re.compile(r"unity_(\w+)_cxx\.cxx\.o$")
STRONG = set("TDBR")


def objects(build, folders):
    """The object of each folder of src/game that holds sources of its own, by that folder relative to src/game."""
    names = {}
    for folder in [floors.GAME, *sorted(p for p in floors.GAME.rglob("*") if p.is_dir())]:
        if any(f.suffix == ".cpp" for f in folder.iterdir()):
            relative = folder.relative_to(floors.ROOT).as_posix()
            names[re.sub(r"\W", "_", relative)] = folder.relative_to(floors.GAME).as_posix()
    found = {}
    for path in sorted(pathlib.Path(build).rglob("unity_src_game_*_cxx.cxx.o")):
        match = UNITY.search(path.name)
        # An object left by a folder that has since moved has no sources behind it.
        if match and match[1] in names and "game.dir" in path.parts:
            found[names[match[1]]] = path
    return found


def symbols(path, which):
    out = subprocess.run(["nm", "-P", which, str(path)], capture_output=True, text=True, check=True).stdout
    return [line.split()[:2] for line in out.splitlines() if len(line.split()) >= 2]


def floor(folder, folders):
    level, order = folders[floors.place(folder + "/x", folders)]
    if level == floors.RULES and floors.PANEL_FOLDER in folder.split("/"):
        return floors.PANELS, order, folder.split("/")[0]
    return level, order, folder.split("/")[0]


def kind(user, home):
    if user[0] == floors.BOTTOM and home[0] > floors.BOTTOM:
        return floors.KINDS[0]
    if user[0] < floors.START and home[0] == floors.START:
        return floors.KINDS[2]
    if user[0] == floors.RULES and home[0] == floors.PANELS:
        return floors.KINDS[1]
    if user[0] == floors.RULES and home[0] == floors.RULES and user[2] != home[2] and home[1] > user[1]:
        return floors.KINDS[3]
    return None


def listed_pairs():
    pairs = set()
    for text in floors.EXCEPTIONS.read_text().splitlines():
        if text.strip() and not text.startswith("#"):
            source, _, target = text.split(" | ", 1)[0].partition(" -> ")
            pairs.add((source.split("/")[1], target.split("/")[1]))
    return pairs


def ties(build):
    folders = floors.read_table()
    found = objects(build, folders)
    if not found:
        sys.exit(f"no objects of src/game under {build}: build the game first")
    homes = collections.defaultdict(set)
    needs = {}
    for folder, path in found.items():
        for name, type_ in symbols(path, "--defined-only"):
            if type_ in STRONG:
                homes[name].add(folder)
        needs[folder] = {name for name, _ in symbols(path, "--undefined-only")}
    result = []
    for folder, names in sorted(needs.items()):
        user = floor(folder, folders)
        for name in sorted(names):
            if not homes.get(name):
                continue
            # A symbol that a folder on or below the user's floor defines ties it to nothing above.
            kinds = {kind(user, floor(home, folders)) for home in homes[name]}
            if None in kinds:
                continue
            home = sorted(homes[name])[0]
            result.append((min(kinds, key=floors.KINDS.index), folder, home, name, user[2], floor(home, folders)[2]))
    return result


def readable(name):
    out = subprocess.run(["c++filt", name], capture_output=True, text=True).stdout.strip()
    return out or name


def main(args):
    if args and args[0] in ("--help", "-h"):
        print(__doc__)
        return 0
    if not args or args[0].startswith("-"):
        sys.exit(__doc__)
    found = ties(args[0])
    allowed = listed_pairs()
    if "--counts" in args[1:]:
        kinds = collections.Counter(t[0] for t in found)
        for name in floors.KINDS:
            print(f"{name:21} {kinds[name]:5}")
        pairs = collections.Counter((t[4], t[5]) for t in found if t[0] == floors.KINDS[3])
        for (source, target), count in sorted(pairs.items(), key=lambda p: -p[1]):
            print(f"  {source} -> {target}: {count}{'' if (source, target) in allowed else '  (not listed)'}")
        return 0
    status = 0
    for name, folder, home, symbol, source, target in found:
        if name == floors.KINDS[3] and (source, target) in allowed:
            continue
        print(f"src/game/{folder}: needs {readable(symbol)} of src/game/{home}, {name}")
        status = 1
    if status:
        print("The folders above lean on floors above them in the built game (docs/architecture.md).", file=sys.stderr)
    return status


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
