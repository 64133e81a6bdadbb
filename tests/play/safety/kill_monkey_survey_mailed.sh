#!/usr/bin/env bash
# The kill monkey's oracle on the camp's survey that a start mails and marks. A camp whose power reaches the survey's
# is mailed the survey once, and the camp's keys mark it sent; a survey whose mail the box holds already is marked with
# no mail. A kill before the mark's save leaves both to the start, which is equal: a start that mails and marks it,
# and one that marks the survey that play had mailed. A mark with no mail of the survey in the box, a survey mailed
# and marked below the survey's power, mailed twice, or mailed again where the moment held its mark, and a mark set
# to something else are refused. Each case is a moment of play and a start, checked with `--check`.
set -eu
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
oracle="$(dirname "$0")/../../../tools/soak/kill_monkey.sh"

PYTHONPATH="$(dirname "$0")/.." PYTHONDONTWRITEBYTECODE=1 python3 - "$work" <<'PYTHON'
import json, sys
from kept_folders import write_kept_folder

work = sys.argv[1]
PLAYER = "eda70ca8728793008af03b9089d5"
MOMENT, START, KILL = "2027-01-13T00:19:27.1272987Z", "2027-01-13T00:19:28.9439682Z", "2027-01-13T00:19:27.343965Z"
MARK = "Questionnaire_2025_Camp"


def survey(key):
    return {"type": "questionnaire", "id": int(key), "record_time": key, "expired_time": "1800404368893",
            "is_read": False, "subtype": "Voriv Tumlins Team", "title": "Tell us what you think!",
            "content": "Answer a short survey about the camp and receive 10 gems as thanks.", "received": False,
            "gift": [{"name": "gems", "num": 10, "target": ""}], "link": "https://voriv-tumlins.example/survey",
            "para1": key, "para2": ""}


def holdings(clock, power=27, mails=(), mark=None):
    """A moment or a start of a camp of `power` whose box holds the survey mails of the keys `mails`, with the
    survey's mark as given."""
    camp = {"_game_guide_step": "1000"}
    if mark is not None:
        camp[MARK] = mark
    parties = {"backend.db/documents": [["user_mails", PLAYER, json.dumps({"users": [survey(key) for key in mails]})]]
               } if mails else {}
    return {"clock": clock, "stamp": 262, "stamp_stored": {"saveSetStamp": "262"}, "mirror": {}, "stored": {},
            "parties": parties, "files": {"_homeStats": {"0": power}, "_campKeys": camp}}


ONE, TWO = "1799799568893", "1799799568894"
# Each case: its name, the moment of play, the start, whether the start is equal.
cases = [
    ("the survey mailed and marked by the start", holdings(MOMENT), holdings(START, mails=[ONE], mark="1"), True),
    ("the survey that play mailed marked by the start", holdings(MOMENT, mails=[ONE]),
     holdings(START, mails=[ONE], mark="1"), True),
    ("the survey marked with no mail of it in the box", holdings(MOMENT), holdings(START, mark="1"), False),
    ("the survey mailed and marked below its power", holdings(MOMENT, power=25),
     holdings(START, power=25, mails=[ONE], mark="1"), False),
    ("the survey mailed twice", holdings(MOMENT), holdings(START, mails=[ONE, TWO], mark="1"), False),
    ("the survey mailed again where the moment held its mark", holdings(MOMENT, mark="1"),
     holdings(START, mails=[ONE], mark="1"), False),
    ("the survey's mark set to something else", holdings(MOMENT), holdings(START, mails=[ONE], mark="2"), False),
]
for index, (name, moment, start, equal) in enumerate(cases):
    write_kept_folder(work, index, name, [{"pressed": [], **moment}], start, equal, KILL)
PYTHON

. "$(dirname "$0")/../kept_folders.bash"
check_kept_folders "$oracle" "$work"
