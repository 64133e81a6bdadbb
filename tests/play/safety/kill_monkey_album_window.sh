#!/usr/bin/env bash
# The kill monkey's oracle on the card album's window after the camp's power fell below the album's threshold: the
# album that opened in play runs on to the end of the run, while a start below the threshold finds it closed and
# writes the minimum date-time as both ends of its window. A start below the threshold that holds that window is taken
# as equal, after a season's window read from its stored progress or one counted from the minimum date-time where none
# was stored; the same window at a start that reaches the threshold, or another window below it, is refused. Each case
# is a moment of play and a start, checked with `--check`.
set -eu
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
oracle="$(dirname "$0")/../../../tools/soak/kill_monkey.sh"

PYTHONPATH="$(dirname "$0")/.." PYTHONDONTWRITEBYTECODE=1 python3 - "$work" <<'PYTHON'
import sys
from kept_folders import write_kept_folder

work = sys.argv[1]
NONE = "1/1/0001 12:00:00 AM +00:00"
SEASON = ("12/3/2026 12:00:00 AM +00:00", "1/28/2027 12:00:00 AM +00:00")
EARLIER = ("10/8/2026 12:00:00 AM +00:00", "12/3/2026 12:00:00 AM +00:00")
# The end of a season that runs with no progress stored: its length after the minimum date-time.
FRESH_END = "2/26/0001 12:00:00 AM +00:00"


def holdings(clock, power, window):
    keys = {"CollectCardStartTime": window[0], "CollectCardEndTime": window[1], "CollectCardStartLv": "15"}
    return {"clock": clock, "stamp": 410, "stamp_stored": {"saveSetStamp": "410"}, "mirror": {}, "parties": {},
            "stored": {}, "files": {"_campKeys": keys, "_homeStats": {"0": power}}}


MOMENT, START = "2027-01-02T00:49:59.1021336Z", "2027-01-02T00:50:00.6854695Z"
# Each case: its name, the moment of play, the start, whether the start is equal.
cases = [
    ("a season with stored progress, closed by a start below the threshold",
     holdings(MOMENT, 14, SEASON), holdings(START, 14, (NONE, NONE)), True),
    ("a season with no progress stored, closed by a start below the threshold",
     holdings(MOMENT, 14, (NONE, FRESH_END)), holdings(START, 14, (NONE, NONE)), True),
    ("a season with stored progress, closed by a start at the threshold",
     holdings(MOMENT, 15, SEASON), holdings(START, 15, (NONE, NONE)), False),
    ("a start below the threshold that holds another season's window",
     holdings(MOMENT, 14, SEASON), holdings(START, 14, EARLIER), False),
    ("a start below the threshold that closes only the window's end",
     holdings(MOMENT, 14, SEASON), holdings(START, 14, (SEASON[0], NONE)), False),
]
for index, (name, moment, start, equal) in enumerate(cases):
    write_kept_folder(work, index, name, [{"pressed": [], **moment}], start, equal, "2027-01-02T00:49:59.102133Z")
PYTHON

. "$(dirname "$0")/../kept_folders.bash"
check_kept_folders "$oracle" "$work"
