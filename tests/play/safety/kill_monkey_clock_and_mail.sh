#!/usr/bin/env bash
# The kill monkey's oracle on two things that a start holds beside a moment of play without a fault: a timed level's
# clock run on by the frames that the start plays (lower by no more than its time in play added since, and a frame),
# and a mail gone with a delete that the server took at once while an earlier step of play waited for its save (the
# mail held deleted by a later moment, otherwise as the moment compared holds it). A clock run back or on too far, a
# mail that no moment held deleted, one whose gift was claimed in between, and another mail gone are refused. Each
# case is the moments of play and a start, checked with `--check`.
set -eu
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
oracle="$(dirname "$0")/../../../tools/soak/kill_monkey.sh"

PYTHONPATH="$(dirname "$0")/.." PYTHONDONTWRITEBYTECODE=1 python3 - "$work" <<'PYTHON'
import copy, json, os, sys
from kept_folders import write_kept_folder

work = sys.argv[1]
LEVEL = "Level_1_4_Challenge"


def moment(clock, left=None, played=None, prefer=True, mails=(), deleted=(), claimed=True):
    files = {"_Settings": {"13": prefer}, "_playerData": {"10": 2951}}
    if left is not None:
        files[LEVEL] = {"2": {}, "5": {"0": played, "1": 0}, "10": left}
    box = {"lastReadTime": "2027-01-04 14:10:43Z", "systems": []}
    for number in mails:
        mail = {"type": "system", "id": number, "record_time": "1799070962553",
                "expired_time": "0" if number in deleted else "4102444800000", "received": claimed,
                "gift": [{"name": "gems", "num": 20, "target": ""}], "title": "Mail/Welcome_Title"}
        box[str(number)] = mail
        box["systems"].append(mail)
    documents = [["system_mails", "player", json.dumps(box)]]
    return {"pressed": [], "clock": clock, "stamp": 274, "stamp_stored": {"saveSetStamp": "274"}, "mirror": {},
            "parties": {"backend.db/documents": documents}, "stored": {}, "files": files}


def start(clock, **parts):
    held = moment(clock, **parts)
    del held["pressed"]
    return held


EARLIER, LATER, KILL = "2026-12-29T13:24:32.9180673Z", "2026-12-29T13:24:33.9180693Z", "2026-12-29T13:24:34.301403Z"
BEGUN = "2026-12-29T13:24:36.2343000Z"
MAIL, OTHER = 1735689600000, 1735689600001
# Each case: its name, the moments of play, the start, whether the start is equal.
cases = [
    ("the clock run on two frames beside one of time in play",
     [moment(LATER, 108.43257, 3.5499973)], start(BEGUN, left=108.39923, played=3.566664), True),
    ("the clock run on for as long as the start played",
     [moment(LATER, 108.43257, 3.5499973)], start(BEGUN, left=107.41, played=4.5666), True),
    ("the clock run back to its full time",
     [moment(LATER, 108.43257, 3.5499973)], start(BEGUN, left=112.0, played=3.566664), False),
    ("the clock run on past the start's time in play",
     [moment(LATER, 108.43257, 3.5499973)], start(BEGUN, left=108.0, played=3.566664), False),
    ("the clock run on with no time in play",
     [moment(LATER, 108.43257, 3.5499973)], start(BEGUN, left=108.39923, played=3.5499973), False),
    ("an option unsaved beside a mail deleted after it",
     [moment(EARLIER, prefer=False, mails=[MAIL]), moment(LATER, mails=[MAIL], deleted=[MAIL])],
     start(BEGUN, prefer=False), True),
    ("a mail gone that no moment held deleted",
     [moment(EARLIER, prefer=False, mails=[MAIL]), moment(LATER, mails=[MAIL])], start(BEGUN, prefer=False), False),
    ("a mail whose gift was claimed before its delete",
     [moment(EARLIER, prefer=False, mails=[MAIL], claimed=False), moment(LATER, mails=[MAIL], deleted=[MAIL])],
     start(BEGUN, prefer=False), False),
    ("another mail gone beside the one deleted",
     [moment(EARLIER, prefer=False, mails=[MAIL, OTHER]), moment(LATER, mails=[MAIL, OTHER], deleted=[MAIL])],
     start(BEGUN, prefer=False), False),
]
for index, (name, moments, begun, equal) in enumerate(cases):
    write_kept_folder(work, index, name, moments, begun, equal, KILL)
PYTHON

. "$(dirname "$0")/../kept_folders.bash"
check_kept_folders "$oracle" "$work"
