#!/usr/bin/env bash
# The kill monkey's oracle on a start that grants the lucky draw's pending rewards, as the HUD's next check does in
# play: the list's going, its gems credited, its objects in one orb and one object made for the task pass are taken
# as equal to the moment that held the list; a count of objects made that the grant does not give, gems or objects
# other than the list's, are refused. Each case is a moment of play and a start, checked with `--check`.
set -eu
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
oracle="$(dirname "$0")/../../../tools/soak/kill_monkey.sh"

PYTHONPATH="$(dirname "$0")/.." PYTHONDONTWRITEBYTECODE=1 python3 - "$work" <<'PYTHON'
import copy, json, os, sys
from kept_folders import write_kept_folder

work = sys.argv[1]


def tasks(made):
    return json.dumps([{"id": "merge", "progress": 17, "star": 0}] +
                      ([{"id": "create", "progress": made, "star": 0}] if made is not None else []))


def thing(guid, name, **parts):
    return {"0": guid, "1": name, "2": {"x": 1.5, "y": 2.5, "z": 0}, "5": True, **parts}


def orb(guid, *inside):
    return thing(guid, "Loot_Orb_1_Root", **{"11": {"0": {}, "1": {str(i): item for i, item in enumerate(inside)}}})


def holdings(clock, made, pending=None, gems=2951, cap=3186, objects=()):
    keys = {"A_TaskPass_TaskDatas": tasks(made), "MysteryBox_TicketAmount": "1"}
    if pending:
        keys["MysteryBox_TempSaveReward"] = pending
    board = {"6001": thing("6001", "Bush_1")}
    board.update({item["0"]: item for item in objects})
    return {"pressed": [], "clock": clock, "stamp": 191, "stamp_stored": {"saveSetStamp": "191"}, "mirror": {},
            "parties": {}, "stored": {},
            "files": {"_campKeys": keys, "_playerData": {"3": "6430", "6": cap, "10": gems},
                      "Level_Home": {"2": board}}}


MOMENT, START = "2026-12-29T04:17:25.1508683Z", "2026-12-29T04:17:27.7008732Z"
nest = orb("6429", thing("6428", "Dragon_Grass_Nest"))
grass = [thing(str(6440 + i), "PlainGrass") for i in range(5)]
# Each case: its name, the moment of play, the start, whether the start is equal.
cases = [
    ("an orb of the drawn object, one object made",
     holdings(MOMENT, 179, "Dragon_Grass_Nest,1"), holdings(START, 180, objects=[nest]), True),
    ("gems credited beside an orb of several objects",
     holdings(MOMENT, 179, "gems,10;PlainGrass,5", gems=3180), holdings(START, 180, gems=3190, cap=3190,
                                                                        objects=[orb("6450", *grass)]), True),
    ("the task's first count",
     holdings(MOMENT, None, "Dragon_Grass_Nest,1"), holdings(START, 1, objects=[nest]), True),
    ("two objects made for one orb",
     holdings(MOMENT, 179, "Dragon_Grass_Nest,1"), holdings(START, 181, objects=[nest]), False),
    ("one object made and no box opened",
     holdings(MOMENT, 179), holdings(START, 180), False),
    ("an orb short of the list",
     holdings(MOMENT, 179, "PlainGrass,5"), holdings(START, 180, objects=[orb("6450", *grass[:4])]), False),
    ("more gems than the list's",
     holdings(MOMENT, 179, "gems,10"), holdings(START, 179, gems=2971), False),
    ("an object made for a list of gems",
     holdings(MOMENT, 179, "gems,10"), holdings(START, 180, gems=2961), False),
]
for index, (name, moment, start, equal) in enumerate(cases):
    begun = {key: value for key, value in start.items() if key != "pressed"}
    write_kept_folder(work, index, name, [moment], begun, equal, "2026-12-29T04:17:26.100870Z")
PYTHON

. "$(dirname "$0")/../kept_folders.bash"
check_kept_folders "$oracle" "$work"
