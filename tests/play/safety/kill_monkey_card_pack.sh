#!/usr/bin/env bash
# The kill monkey's oracle on a start that hands out a card pack waiting in the camp's reward pack, as play's next
# entry into the camp does: the pack's panel draws one pack's cards at once into the album's record. The pack's going
# with the album's cards risen by exactly the pack's count (content/tables/CollectCards.csv), its new cards named and
# nothing else of the record changed is taken as equal; a card more or fewer than the pack's, a count that falls, a new
# card left unnamed or a score that moves are refused. Each case is a moment of play and a start, checked with
# `--check`.
set -eu
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
oracle="$(dirname "$0")/../../../tools/soak/kill_monkey.sh"

PYTHONPATH="$(dirname "$0")/.." PYTHONDONTWRITEBYTECODE=1 python3 - "$work" <<'PYTHON'
import json, os, sys
from kept_folders import write_kept_folder

work = sys.argv[1]


def album(cards, new=(), score=0):
    return json.dumps({"startTime": "12/3/2026 12:00:00 AM +00:00", "season": "Season1",
                       "totalCards": json.dumps(cards), "lastSendTime": "1/1/0001 12:00:00 AM +00:00",
                       "sendCountToday": 0, "isShowDontHave": True, "claimProgress": "{}", "claimFinal": False,
                       "newCard": json.dumps(list(new)), "score": score})


def holdings(clock, pack=None, record=None):
    keys = {"CollectCardStartLv": "15"}
    if pack:
        keys["RewardPackSave_Level_Home"] = pack
    if record:
        keys["SaveKey_CollectCard"] = record
    return {"clock": clock, "stamp": 412, "stamp_stored": {"saveSetStamp": "412"}, "mirror": {}, "parties": {},
            "stored": {}, "files": {"_campKeys": keys, "_playerData": {"10": 2951},
                                    "Level_Home": {"2": {"6001": {"0": "6001", "1": "Bush_1", "5": True}}}}}


MOMENT, START = "2027-01-16T00:09:36.9985519Z", "2027-01-16T00:09:39.1530732Z"
held = album({"Season1_G1_1": 2}, ["Season1_G1_1"], score=30)
# Each case: its name, the moment of play, the start, whether the start is equal.
cases = [
    ("a one-card pack opened into a season not yet recorded",
     holdings(MOMENT, "Season_Pack1,1"), holdings(START, record=album({"Season1_G3_4": 1}, ["Season1_G3_4"])), True),
    ("a three-card pack opened into a held album, one card a second copy",
     holdings(MOMENT, "Season_Pack3,1", held),
     holdings(START, record=album({"Season1_G1_1": 3, "Season1_G2_1": 1, "Season1_G4_2": 1},
                                  ["Season1_G1_1", "Season1_G2_1", "Season1_G4_2"], score=30)), True),
    ("two cards for a one-card pack",
     holdings(MOMENT, "Season_Pack1,1"),
     holdings(START, record=album({"Season1_G3_4": 1, "Season1_G1_2": 1}, ["Season1_G3_4", "Season1_G1_2"])), False),
    ("the pack gone and no card drawn",
     holdings(MOMENT, "Season_Pack1,1", held), holdings(START, record=held), False),
    ("a held card's count fallen beside the new ones",
     holdings(MOMENT, "Season_Pack3,1", held),
     holdings(START, record=album({"Season1_G1_1": 1, "Season1_G2_1": 2, "Season1_G4_2": 2},
                                  ["Season1_G1_1", "Season1_G2_1", "Season1_G4_2"], score=30)), False),
    ("a new card left out of the new cards",
     holdings(MOMENT, "Season_Pack1,1", held),
     holdings(START, record=album({"Season1_G1_1": 2, "Season1_G3_4": 1}, ["Season1_G1_1"], score=30)), False),
    ("the album's score moved with the pack",
     holdings(MOMENT, "Season_Pack1,1", held),
     holdings(START, record=album({"Season1_G1_1": 2, "Season1_G3_4": 1}, ["Season1_G1_1", "Season1_G3_4"],
                                  score=40)), False),
]
for index, (name, moment, start, equal) in enumerate(cases):
    write_kept_folder(work, index, name, [{"pressed": [], **moment}], start, equal, "2027-01-16T00:09:37.553070Z")
PYTHON

. "$(dirname "$0")/../kept_folders.bash"
check_kept_folders "$oracle" "$work"
