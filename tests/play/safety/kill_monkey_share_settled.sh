#!/usr/bin/env bash
# The kill monkey's oracle on a share's confirmation that a start settles. A share is saved as asked before the server
# hears of it; a kill between the ask's save and the server's count leaves the ask to the next start, which asks the
# server again under the same id: the server counts the share once and records the request with the count it reached,
# and the start clears the ask. Those starts are equal; a request that was not asked, a share counted twice, a request
# recorded with another count, the ask kept once its share is counted, and a share counted with no ask at the moment
# are refused. Each case is a moment of play and a start, checked with `--check`.
set -eu
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
oracle="$(dirname "$0")/../../../tools/soak/kill_monkey.sh"

PYTHONPATH="$(dirname "$0")/.." PYTHONDONTWRITEBYTECODE=1 python3 - "$work" <<'PYTHON'
import sys
from kept_folders import write_kept_folder

work = sys.argv[1]
PLAYER = "e3dc5ae6106972f02f26a1ae41cd"
MOMENT, START, KILL = "2027-01-04T01:50:00.6673855Z", "2027-01-04T01:50:02.2507212Z", "2027-01-04T01:50:00.650718Z"
SHARE, OTHER = "share#85b9658b-5330-4651-8baa-61bf81fb1c6c", "share#0d3c8a51-8f1e-4a44-a0a7-0c8e1d1f2b3a"


def holdings(clock, asked=None, confirmed=None, requests=(), others=()):
    """A moment or a start with the shares asked in the saves, the player's count at the server (and other players'),
    and the requests that the server recorded (each its id and the count it reached), as given."""
    camp = {"_game_guide_step": "1000"}
    if asked:
        camp["FriendSystem_AskedShares"] = asked
    parties = {}
    if confirmed is not None or others:
        parties["backend.db/social_invites"] = ([[PLAYER, str(confirmed)]] if confirmed is not None else []) + [
            list(row) for row in others]
    if requests:
        parties["backend.db/social_share_requests"] = [[PLAYER, request, str(count)] for request, count in requests]
    return {"clock": clock, "stamp": 164, "stamp_stored": {"saveSetStamp": "164"}, "mirror": {}, "stored": {},
            "parties": parties, "files": {"_campKeys": camp}}


# Each case: its name, the moment of play, the start, whether the start is equal.
cases = [
    ("the player's first share counted by the start", holdings(MOMENT, asked=SHARE),
     holdings(START, confirmed=1, requests=[(SHARE, 1)]), True),
    ("a share counted on top of four", holdings(MOMENT, asked=SHARE, confirmed=4, requests=[(OTHER, 4)]),
     holdings(START, confirmed=5, requests=[(OTHER, 4), (SHARE, 5)]), True),
    ("a request that was not asked", holdings(MOMENT, asked=SHARE),
     holdings(START, asked=SHARE, confirmed=1, requests=[(OTHER, 1)]), False),
    ("a share counted twice", holdings(MOMENT, asked=SHARE), holdings(START, confirmed=2, requests=[(SHARE, 2)]),
     False),
    ("a request recorded with another count", holdings(MOMENT, asked=SHARE),
     holdings(START, confirmed=1, requests=[(SHARE, 5)]), False),
    ("the ask kept once its share is counted", holdings(MOMENT, asked=SHARE),
     holdings(START, asked=SHARE, confirmed=1, requests=[(SHARE, 1)]), False),
    ("a share counted with no ask at the moment", holdings(MOMENT),
     holdings(START, confirmed=1, requests=[(SHARE, 1)]), False),
    ("a share that the server counted before the kill, its ask cleared",
     holdings(MOMENT, asked=SHARE, confirmed=1, requests=[(SHARE, 1)]),
     holdings(START, confirmed=1, requests=[(SHARE, 1)]), True),
    ("a share at the server's most", holdings(MOMENT, asked=SHARE, confirmed=40),
     holdings(START, confirmed=40, requests=[(SHARE, 40)]), True),
    ("the count raised past the requests", holdings(MOMENT, asked=SHARE),
     holdings(START, confirmed=2, requests=[(SHARE, 1)]), False),
    ("another player's count changed", holdings(MOMENT, asked=SHARE, others=[("npc_1", "2")]),
     holdings(START, confirmed=1, requests=[(SHARE, 1)], others=[("npc_1", "3")]), False),
    ("a request of the moment gone", holdings(MOMENT, asked=SHARE, confirmed=1, requests=[(OTHER, 1)]),
     holdings(START, confirmed=2, requests=[(SHARE, 2)]), False),
    # The fourth share pays its reward, which this rule does not explain.
    ("a share whose count pays the reward", holdings(MOMENT, asked=SHARE, confirmed=3),
     holdings(START, confirmed=4, requests=[(SHARE, 4)]), False),
]
for index, (name, moment, start, equal) in enumerate(cases):
    write_kept_folder(work, index, name, [{"pressed": [], **moment}], start, equal, KILL)
PYTHON

. "$(dirname "$0")/../kept_folders.bash"
check_kept_folders "$oracle" "$work"
