#!/usr/bin/env bash
# The kill monkey's oracle on what a start hears from its clock and from the race's server at once. A home's sleepers
# whose appointment the start's clock has passed wake, the appointment moved on by exactly their sleeps, so a start
# with one sleeper fewer and the appointment one sleep on is equal, as is the last sleeper woken with the appointment
# gone; a sleeper gone before its time, or with the appointment kept, is refused. The race's marks of the event's first
# match (its event, its start in ticks) that the start writes from the server's match are equal; marks that name no
# match of the server's are refused. Each case is a moment of play and a start, checked with `--check`.
set -eu
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
oracle="$(dirname "$0")/../../../tools/soak/kill_monkey.sh"

PYTHONPATH="$(dirname "$0")/.." PYTHONDONTWRITEBYTECODE=1 python3 - "$work" <<'PYTHON'
import json, os, sys
from kept_folders import write_kept_folder

work = sys.argv[1]
PLAYER = "fc0c9d517c8681c8b9c0c2719419"
# The appointment's end, in seconds: 2027-01-06T00:16:00Z, the moment of the kill; a sleep is 90 s.
DUE, SLEEP = 1799194560, 90
MOMENT, START, KILL = "2027-01-06T00:15:59.8951557Z", "2027-01-06T00:16:01.6284925Z", "2027-01-06T00:16:00.045156Z"
# The server's first match of the race, begun at 2027-01-06T00:11:33.324Z, in ms and in ticks.
MATCH_MS = 1799194293324
MATCH_TICKS = str(MATCH_MS * 10 ** 4 + 621355968000000000)
MATCH = [f"pk_20270105-{PLAYER}-1", "pk", "pk_20270105", str(MATCH_MS), "[]", f'["{PLAYER}"]', "npc_1676", "2",
         "0", "", ""]


def holdings(clock, sleepers=(), due=None, marks=None):
    home = {"0": {str(index): guid for index, guid in enumerate(sleepers)}, "1": {}}
    if due is not None:
        home["2"] = {"0": str(due)}
    board = {"20042": {"0": "20042", "1": "MonsterHouse_3", "2": {"x": -2.2, "y": 15.6, "z": 15.6}, "5": False,
                       "17": home}}
    return {"clock": clock, "stamp": 261, "stamp_stored": {"saveSetStamp": "261"}, "mirror": {},
            "parties": {"backend.db/versus_matches": [MATCH]}, "stored": {},
            "files": {"_playerData": {"10": 2951}, "_campKeys": {"Competition_TabTips1": "1", **(marks or {})},
                      "Level_Home": {"2": board}}}


def marks(event="pk_20270105", ticks=MATCH_TICKS):
    return {"MM_CurrentMatchEventKey": event, "MM_CurrentMatchTaskDate": ticks}


both = ["23292", "18030"]
# Each case: its name, the moment of play, the start, whether the start is equal.
cases = [
    ("a sleeper woken by the appointment's end", holdings(MOMENT, both, DUE),
     holdings(START, ["18030"], DUE + SLEEP), True),
    ("the last sleeper woken", holdings(MOMENT, ["18030"], DUE), holdings(START), True),
    ("a sleeper gone before the appointment's end", holdings(MOMENT, both, DUE + 60),
     holdings(START, ["18030"], DUE + 60 + SLEEP), False),
    ("a sleeper gone with the appointment kept", holdings(MOMENT, both, DUE), holdings(START, ["18030"], DUE),
     False),
    ("two sleepers gone for one sleep passed", holdings(MOMENT, both + ["9466"], DUE),
     holdings(START, ["9466"], DUE + SLEEP), False),
    ("the race's first match heard", holdings(MOMENT), holdings(START, marks=marks()), True),
    ("a match's start that the server does not hold", holdings(MOMENT),
     holdings(START, marks=marks(ticks=str(int(MATCH_TICKS) + 10 ** 7))), False),
    ("an event that the server holds no match of", holdings(MOMENT), holdings(START, marks=marks("pk_20270112")),
     False),
]
for index, (name, moment, start, equal) in enumerate(cases):
    write_kept_folder(work, index, name, [{"pressed": [], **moment}], start, equal, KILL)
PYTHON

. "$(dirname "$0")/../kept_folders.bash"
check_kept_folders "$oracle" "$work"
