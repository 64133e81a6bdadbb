#!/usr/bin/env bash
# The kill monkey's oracle on a mail's claim that a start settles. A claim is saved as asked before the box's document
# hears of it; a kill after the server recorded it and before its answer leaves the ask to the next start, which grants
# the claim once by its mark, with its gems, and clears the ask, or drops the ask of a claim that the server does not
# hold, and clears the ask of a mail that the saves granted before with nothing more. Those starts are equal; a claim
# granted twice, granted with no record of it at the server (no claim of it there, or the mail not claimed in the box),
# granted with its ask kept, credited without its mark, dropped though the server holds it, with the gems' cap left
# below the new balance, or with a gift that is no currency, is refused. Each case is a moment of play and a start,
# checked with `--check`.
set -eu
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
oracle="$(dirname "$0")/../../../tools/soak/kill_monkey.sh"

PYTHONPATH="$(dirname "$0")/.." PYTHONDONTWRITEBYTECODE=1 python3 - "$work" <<'PYTHON'
import json, sys
from kept_folders import write_kept_folder

work = sys.argv[1]
PLAYER = "357b2e19889d3815bd1913580ea2"
MOMENT, START, KILL = "2026-12-29T16:30:16.3010827Z", "2026-12-29T16:30:17.8844185Z", "2026-12-29T16:30:16.301082Z"
WELCOME, SURVEY = "1735689600000", "1798561800000"


GEMS = [{"name": "gems", "num": 20, "target": ""}]


def mail(key, received, gifts):
    return {"type": "system", "id": int(key), "record_time": key, "expired_time": "4102444800000", "is_read": True,
            "received": received, "gift": gifts, "para1": "", "para2": ""}


def holdings(clock, gems, cap, asked=None, claimed=False, granted=False, box="system_mails", key=WELCOME, row=None,
             received=None, gifts=GEMS):
    """A moment or a start with one mail of `gifts` (20 gems) in `box`: the ask of its claim in the saves, the
    server's record of the claim (its row and the mail received, or each as `row` and `received` give), and the saves'
    mark of its grant, as given."""
    row = claimed if row is None else row
    received = claimed if received is None else received
    camp = {"_game_guide_step": "1000"}
    if asked:
        camp[f"MailClaimsAsked_{box}"] = asked
    if granted:
        camp[f"granted:mail_{box}_{key}"] = "1"
    one = mail(key, received, gifts)
    document = {"lastReadTime": "2026-12-29 16:29:50Z", key: one, "systems": [one]} if box == "system_mails" else \
        {"users": [dict(one, type="questionnaire", link="https://voriv-tumlins.example/survey")]}
    parties = {"backend.db/documents": [[box, PLAYER, json.dumps(document)]]}
    if row:
        parties["backend.db/mail_claims"] = [[PLAYER, box, key]]
    return {"clock": clock, "stamp": 155, "stamp_stored": {"saveSetStamp": "155"}, "mirror": {}, "stored": {},
            "parties": parties, "files": {"_playerData": {"6": cap, "10": gems}, "_campKeys": camp}}


asked = holdings(MOMENT, 220, 220, asked=WELCOME, claimed=True)
# Each case: its name, the moment of play, the start, whether the start is equal.
cases = [
    ("the claim granted once by the start", asked, holdings(START, 240, 240, claimed=True, granted=True), True),
    ("the claim granted below the gems' cap", holdings(MOMENT, 220, 500, asked=WELCOME, claimed=True),
     holdings(START, 240, 500, claimed=True, granted=True), True),
    ("a user mail's claim granted", holdings(MOMENT, 220, 220, asked=SURVEY, claimed=True, box="user_mails",
                                             key=SURVEY),
     holdings(START, 240, 240, claimed=True, granted=True, box="user_mails", key=SURVEY), True),
    ("the ask dropped that the server never heard", holdings(MOMENT, 220, 220, asked=WELCOME),
     holdings(START, 220, 220), True),
    ("the claim granted twice", asked, holdings(START, 260, 260, claimed=True, granted=True), False),
    ("the claim granted with no record of it at the server", holdings(MOMENT, 220, 220, asked=WELCOME),
     holdings(START, 240, 240, granted=True), False),
    ("the claim granted with its ask kept", asked,
     holdings(START, 240, 240, asked=WELCOME, claimed=True, granted=True), False),
    ("the gems credited without the grant's mark", asked, holdings(START, 240, 240, claimed=True), False),
    ("the ask dropped of a claim that the server holds", asked, holdings(START, 220, 220, claimed=True), False),
    ("the gems' cap left below the new balance", asked, holdings(START, 240, 220, claimed=True, granted=True), False),
    ("the claim granted where the box holds the mail claimed and the server no claim of it",
     holdings(MOMENT, 220, 220, asked=WELCOME, received=True), holdings(START, 240, 240, received=True, granted=True),
     False),
    ("the claim granted where the server's claim has the mail unclaimed in the box",
     holdings(MOMENT, 220, 220, asked=WELCOME, row=True), holdings(START, 240, 240, row=True, granted=True), False),
    # As a claim made again of a mail that its answer granted leaves it.
    ("the ask cleared of a mail granted before, with nothing more paid",
     holdings(MOMENT, 240, 240, asked=WELCOME, claimed=True, granted=True),
     holdings(START, 240, 240, claimed=True, granted=True), True),
    ("a claim whose gifts are gems and an object granted with the gems alone",
     holdings(MOMENT, 220, 220, asked=WELCOME, claimed=True, gifts=GEMS + [{"name": "Wood_3", "num": 1, "target": ""}]),
     holdings(START, 240, 240, claimed=True, granted=True, gifts=GEMS + [{"name": "Wood_3", "num": 1, "target": ""}]),
     False),
]
for index, (name, moment, start, equal) in enumerate(cases):
    write_kept_folder(work, index, name, [{"pressed": [], **moment}], start, equal, KILL)
PYTHON

. "$(dirname "$0")/../kept_folders.bash"
check_kept_folders "$oracle" "$work"
