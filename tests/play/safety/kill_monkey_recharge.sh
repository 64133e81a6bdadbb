#!/usr/bin/env bash
# The kill monkey's oracle on the charges that a recharge gives as it runs out. A statue whose recharge had no more
# time left than the 1.58 s between the moment and the start's clock (and a frame) holds a charge more at the start,
# its recharge restarted, and that is equal, each statue matched by its id (two statues each a charge up is, as a
# multiset, one statue two charges up); a recharge short enough to run out twice gives two. A charge more where the
# recharge had more time left, two where one ran out, more than the most, a recharge not restarted, a charge fewer,
# and one statue's run-out for another's charge, restarted or not, are refused. Each case is a moment of play and a
# start, checked with `--check`.
set -eu
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
oracle="$(dirname "$0")/../../../tools/soak/kill_monkey.sh"

PYTHONPATH="$(dirname "$0")/.." PYTHONDONTWRITEBYTECODE=1 python3 - "$work" <<'PYTHON'
import sys
from kept_folders import write_kept_folder

work = sys.argv[1]
MOMENT, START, KILL = "2027-01-06T00:15:59.8951557Z", "2027-01-06T00:16:01.4784913Z", "2027-01-06T00:15:59.8951557Z"
# A recharge that the start's first frames end, and one that they only count down.
RUNS_OUT, LONG = 0.0555, 60.0
# A recharge that runs out after the 1.5833 s between the moment and the start's clock, within the frame after them.
IN_THE_FRAME = 1.5913


def statue(guid, charges, left, period=120, most=3):
    return {"0": guid, "1": "HealingStatue_2", "2": {"x": -6.9, "y": 19.6, "z": 19.6}, "3": charges, "4": most,
            "5": False, "6": {"0": left, "1": period}, "23": 1, "24": 1, "25": True, "27": 6}


def holdings(clock, *statues):
    return {"clock": clock, "stamp": 261, "stamp_stored": {"saveSetStamp": "261"}, "mirror": {}, "parties": {},
            "stored": {}, "files": {"_playerData": {"10": 2951},
                                    "Level_Home": {"2": {item["0"]: item for item in statues}}}}


FULL = statue("45139", 3, 115.77)
FULL_ON = statue("45139", 3, 115.68)
# Each case: its name, the moment of play, the start, whether the start is equal.
cases = [
    ("two statues a charge up as their recharges ran out",
     holdings(MOMENT, statue("28040", 1, RUNS_OUT), statue("28052", 0, RUNS_OUT), FULL),
     holdings(START, statue("28040", 2, 119.98), statue("28052", 1, 119.98), FULL_ON), True),
    ("two charges for a recharge that ran out twice", holdings(MOMENT, statue("28040", 0, RUNS_OUT, period=0.7)),
     holdings(START, statue("28040", 2, 0.62, period=0.7)), True),
    ("a charge more where the recharge had time left", holdings(MOMENT, statue("28040", 1, LONG)),
     holdings(START, statue("28040", 2, 119.98)), False),
    ("two charges more where one ran out", holdings(MOMENT, statue("28040", 0, RUNS_OUT)),
     holdings(START, statue("28040", 2, 119.98)), False),
    ("a charge beyond the most", holdings(MOMENT, statue("28040", 3, RUNS_OUT)),
     holdings(START, statue("28040", 4, 119.98)), False),
    ("a charge more with the recharge not restarted", holdings(MOMENT, statue("28040", 1, RUNS_OUT)),
     holdings(START, statue("28040", 2, 0.01)), False),
    ("a charge fewer", holdings(MOMENT, statue("28040", 2, RUNS_OUT)), holdings(START, statue("28040", 1, 119.98)),
     False),
    ("one statue's run-out for another's charge",
     holdings(MOMENT, statue("28040", 0, RUNS_OUT), statue("28052", 0, LONG)),
     holdings(START, statue("28040", 0, 119.98), statue("28052", 1, LONG - 1.5)), False),
    ("one statue's run-out for another's charge, that one's recharge restarted",
     holdings(MOMENT, statue("28040", 0, RUNS_OUT), statue("28052", 0, LONG)),
     holdings(START, statue("28040", 0, 119.98), statue("28052", 1, 119.98)), False),
    ("a recharge that runs out in the start's first frame", holdings(MOMENT, statue("28040", 1, IN_THE_FRAME)),
     holdings(START, statue("28040", 2, 119.996)), True),
]
for index, (name, moment, start, equal) in enumerate(cases):
    write_kept_folder(work, index, name, [{"pressed": [], **moment}], start, equal, KILL)
PYTHON

. "$(dirname "$0")/../kept_folders.bash"
check_kept_folders "$oracle" "$work"
