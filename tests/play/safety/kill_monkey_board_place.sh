#!/usr/bin/env bash
# The kill monkey's oracle on the place on an event's board that the stand-in server last told the player of: its poll
# writes it into the entrant's row of a dated boards' family whenever the game asks, so a start that holds another
# place, or another time of telling, is equal; a claim of the key's reward that differs, an entrant's row gone, and a
# change in another table of players (a club's player record) are refused. Each case is a moment of play and a start,
# checked with `--check`.
set -eu
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
oracle="$(dirname "$0")/../../../tools/soak/kill_monkey.sh"

PYTHONPATH="$(dirname "$0")/.." PYTHONDONTWRITEBYTECODE=1 python3 - "$work" <<'PYTHON'
import json, os, sys
from kept_folders import write_kept_folder

work = sys.argv[1]
PLAYER = "cac01e44a61359c86537bb18770c"


def holdings(clock, entrants=(), club=None):
    parties = {"backend.db/point_players": [list(row) for row in entrants]}
    if club:
        parties["backend.db/club_players"] = [[PLAYER, "0", "0", "0", club]]
    return {"clock": clock, "stamp": 261, "stamp_stored": {"saveSetStamp": "261"}, "mirror": {}, "parties": parties,
            "stored": {}, "files": {"_playerData": {"10": 2951}}}


def entrant(place, claimed="0", noticed="0", key="point_20270111"):
    return [key, PLAYER, claimed, place, noticed]


MOMENT, START, KILL = "2027-01-22T00:11:09.0129295Z", "2027-01-22T00:11:12.3795000Z", "2027-01-22T00:11:10.779599Z"
# Each case: its name, the moment of play, the start, whether the start is equal.
cases = [
    ("a place told by the poll", holdings(MOMENT, [entrant("-1")]), holdings(START, [entrant("46")]), True),
    ("a fall told at another time", holdings(MOMENT, [entrant("12", noticed="1800000000000")]),
     holdings(START, [entrant("14", noticed="1800000060000")]), True),
    ("the key's reward claimed", holdings(MOMENT, [entrant("3")]), holdings(START, [entrant("3", claimed="1")]),
     False),
    ("the entrant's row gone", holdings(MOMENT, [entrant("3")]), holdings(START), False),
    ("a club's player record changed", holdings(MOMENT, [entrant("3")], club="100"),
     holdings(START, [entrant("3")], club="200"), False),
]
for index, (name, moment, start, equal) in enumerate(cases):
    write_kept_folder(work, index, name, [{"pressed": [], **moment}], start, equal, KILL)
PYTHON

. "$(dirname "$0")/../kept_folders.bash"
check_kept_folders "$oracle" "$work"
