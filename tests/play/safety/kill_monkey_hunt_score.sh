#!/usr/bin/env bash
# The kill monkey's oracle on the treasure hunt's score on the stand-in server's board: play sends the points at most
# once a while and a start sends those its saves hold, so the server lags behind the saves, and a board row of the
# saves' run at or below the saves' points (a first row, or a row raised toward them) is taken as equal. A row beyond
# the saves' points, a first row among them, holds what no save holds and is refused, and so is a row of another run.
# Each case is a moment of play and a start, checked with `--check`.
set -eu
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
oracle="$(dirname "$0")/../../../tools/soak/kill_monkey.sh"

PYTHONPATH="$(dirname "$0")/.." PYTHONDONTWRITEBYTECODE=1 python3 - "$work" <<'PYTHON'
import json, os, sys
from kept_folders import write_kept_folder

work = sys.argv[1]
PLAYER = "6667dc72603f8f6225ead46bef45"
# The run that began on 2027-01-18, in ticks.
STARTED = "639358272000000000"


def row(score, run="point_20270118"):
    return [f"point_{run}_0", PLAYER, "point", run, "49", "0", str(score)]


def holdings(clock, points, rows=()):
    parties = {"backend.db/event_board_rows": [row(*entry) for entry in rows]} if rows else {}
    return {"clock": clock, "stamp": 307, "stamp_stored": {"saveSetStamp": "307"}, "mirror": {}, "parties": parties,
            "stored": {}, "files": {"_campKeys": {"FT_StartDate": STARTED, "FT_Points": str(points)},
                                    "_playerData": {"10": 2951}}}


MOMENT, START = "2027-01-19T00:14:28.3697344Z", "2027-01-19T00:14:31.1530732Z"
# Each case: its name, the moment of play, the start, whether the start is equal.
cases = [
    ("a first row at the saves' points", holdings(MOMENT, 44), holdings(START, 44, [(44,)]), True),
    ("a row raised toward the saves' points", holdings(MOMENT, 44, [(30,)]), holdings(START, 44, [(40,)]), True),
    ("a first row beyond the saves' points", holdings(MOMENT, 44), holdings(START, 44, [(45,)]), False),
    ("a row raised beyond the saves' points", holdings(MOMENT, 44, [(30,)]), holdings(START, 44, [(45,)]), False),
    ("a first row of another run", holdings(MOMENT, 44), holdings(START, 44, [(44, "point_20270111")]), False),
]
for index, (name, moment, start, equal) in enumerate(cases):
    write_kept_folder(work, index, name, [{"pressed": [], **moment}], start, equal, "2027-01-19T00:14:29.553070Z")
PYTHON

. "$(dirname "$0")/../kept_folders.bash"
check_kept_folders "$oracle" "$work"
