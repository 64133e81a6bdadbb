#!/usr/bin/env bash
# The kill monkey's oracle on a restore of the cloud's game that a kill cut short (docs/kill-checks.md). The player
# confirmed the restore, the device holds its mark (LOCAL_DATA_NEED_DOWNLOAD) at the last record, and the saves were
# not yet replaced: the next start restores the cloud's documents and reloads the game from them. A start that holds
# the game of those documents (the backup's files, the lessons and the tree of "otherdata", the options of
# "increament_data"), with the login calendar untouched where the backup holds none and the ad shop's day drawn with
# nothing watched, is equal. A start that differs from that game in one held value is refused, and so is one that
# equals it where the last record holds no mark, where the backup is another player's, or where a lesson, an option,
# the calendar or the ad shop (a task of no pool's, a day not the start's) is not as the restore writes it. An order
# bought after the backup was made and consumed is taken back by the restore; it is refused by name where the last
# record holds no mark, and so is a consumed order that no record holds granted, or one that the backup holds granted
# and the start lost. Each case is a run's records and a start, checked with `--check`.
set -eu
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
oracle="$(dirname "$0")/../../../tools/soak/kill_monkey.sh"

PYTHONPATH="$(dirname "$0")/.." PYTHONDONTWRITEBYTECODE=1 python3 - "$work" <<'PYTHON'
import base64, copy, gzip, json, sys
from kept_folders import write_kept_folder

work = sys.argv[1]
PLAYER, OTHER = "ab87786cfa639063aa74246cb8d2", "5d1e0c9b7a3f4e2d8c6b1a0f9e8d"
KILL, START = "2026-12-30T23:58:18.4841730Z", "2026-12-30T23:58:22.2841806Z"
# The ad shop's day as the start draws it, at 2026-12-30T23:58:20.2Z in ticks.
DRAWN = "639342719002000000"
# The camp as the backup holds it (save 4, before the lessons were played and the options turned off) and as play
# holds it at the kill (save 100).
BACKUP = {"_playerData": {"10": 100, "11": 15}, "_campKeys": {"_game_guide_step": "1000", "_game_guide_substep": "0"},
          "_Settings": {"0": True, "1": True, "2": True, "3": False, "5": False, "6": True, "14": True, "15": False}}
PLAYED = {"_playerData": {"10": 120, "11": 15},
          "_campKeys": {"_game_guide_step": "1000", "_game_guide_substep": "0", "Tutor_Tip_EvilFog": "0",
                        "Tutor_Tome_Essence": "0", "granted:mail_system_mails_1735689600000": "1"},
          "_Settings": {"0": False, "1": False, "2": True, "3": False, "5": False, "6": True, "14": True, "15": False}}
LESSONS = {"new_player": True, "Tip_EvilFog": True, "Tome_Essence": True, "Tip_TapCoin": False}
OPTIONS = {"sound": False, "music": False, "notify": True, "tutorial": True, "autonomy": True, "confirm": False,
           "no_purchase": False, "decorate": False, "whitehighlight": True}
CALENDAR = {"0": "621355968000000000", "1": {str(day): False for day in range(30)},
            "2": {str(day): False for day in range(30)}}


def packed(body):
    return base64.b64encode(gzip.compress(json.dumps(body).encode())).decode()


def backup(files, stamp=4):
    return json.dumps({"files": json.dumps({**{name: packed(body) for name, body in files.items()},
                                            "_saveStamp": packed({"saveSetStamp": str(stamp)})})})


def record(clock, files, stamp, marked=False, owner=PLAYER, stored=None, backed=BACKUP, bills=(), step=1000):
    entries = [["", "LOCAL_DATA_FIREBASE_ID", PLAYER, "0"]] + ([["", "LOCAL_DATA_NEED_DOWNLOAD", "True", "0"]]
                                                               if marked else [])
    documents = [["player_backup", owner, backup(backed)],
                 ["otherdata", PLAYER, json.dumps({"keys": {}, "marks": {}, "Tree_CurrentTier": 1,
                                                   "Tree_EventTier": 1, "Tree_TotalScore": 0,
                                                   "tutorials": {"lessons": LESSONS, "guide_step": step}})],
                 ["increament_data", PLAYER, json.dumps(OPTIONS)]]
    if bills:
        documents.append(["billings", PLAYER, json.dumps({token: bill(token) for token in bills})])
    return {"pressed": [], "clock": clock, "stamp": stamp, "stamp_stored": {"saveSetStamp": str(stamp)},
            "mirror": {}, "stored": dict(stored or {}), "files": copy.deepcopy(files),
            "parties": {"device.db/entries": entries, "device.db/identity": [["1", "device", PLAYER]],
                        "backend.db/documents": documents}}


def bill(token):
    """The store's record of an order delivered and consumed."""
    return {"payID": 11, "orderID": "TEST.11", "purchaseToken": token, "payload": "{}",
            "purchaseDate": "12/30/2026 11:55:02 PM +00:00", "consumeDate": "12/30/2026 11:55:02 PM +00:00"}


def restored(change=lambda files, stored: None, bills=()):
    """The start that took the restore up: the backup's camp with the documents' lessons, tree and options, the
    calendar untouched and the ad shop's day drawn; `change` plants a variant in its files and its store's others."""
    files = copy.deepcopy(BACKUP)
    files["_campKeys"].update(Tutor_Tip_EvilFog="1", Tutor_Tome_Essence="1", Tutor_Tip_TapCoin="0",
                              SK_Tree_CurrentTier="1", SK_Tree_TotalScoreCurrentTier="0")
    files["_Settings"].update({"0": False, "1": False})
    files["SignInReward"] = copy.deepcopy(CALENDAR)
    stored = {"ADShop": {"0": DRAWN, "1": {"0": {"0": "item6", "1": 0, "2": 0}, "1": {"0": "item3", "1": 0, "2": 0}}}}
    change(files, stored)
    start = record(START, files, 6, stored=stored, bills=bills)
    start["parties"]["device.db/entries"].append(["", "LOCAL_DATA_NEED_DOWNLOAD", "False", "0"])
    return start


def run(marked=(False, False, True), files=PLAYED, **change):
    """Three records of play before the kill, the last at the confirmed restore, each marked as `marked` asks."""
    clocks = ["2026-12-30T23:58:12.6508284Z", "2026-12-30T23:58:17.7508386Z", "2026-12-30T23:58:18.5008401Z"]
    return [record(clock, files, 100, mark, **change) for clock, mark in zip(clocks, marked)]


# An order bought after the backup was made: granted in the saves of play and consumed by the store, and in no
# backup.
BOUGHT = "3e5b7c1d-9f2a-4b6e-8d0c-7a1f2e3d4c5b"
BOUGHT_PLAYED = copy.deepcopy(PLAYED)
BOUGHT_PLAYED["_campKeys"][f"granted:order_{BOUGHT}"] = "1"
# The backup made after that order was granted, which a restore gives back with its goods.
BOUGHT_BACKUP = copy.deepcopy(BACKUP)
BOUGHT_BACKUP["_campKeys"][f"granted:order_{BOUGHT}"] = "1"


def setting(place, value):
    return lambda files, stored: files["_Settings"].update({place: value})


def ad_shop(drawn=DRAWN, task="item6"):
    return lambda files, stored: stored.update(ADShop={"0": drawn, "1": {"0": {"0": task, "1": 0, "2": 0}}})


# The backup's own login calendar, with its first day collected.
COLLECTED = copy.deepcopy(CALENDAR)
COLLECTED["1"]["0"] = True


cases = [
    ("a restore cut short and taken up by the start", run(), restored(), True),
    ("the ad shop's day kept where the record holds it of that day",
     run(stored={"ADShop": {"0": "639342718000000000", "1": {"0": {"0": "item2", "1": 1, "2": 1}}}}),
     restored(lambda files, stored: stored.update(ADShop={"0": "639342718000000000",
                                                          "1": {"0": {"0": "item2", "1": 1, "2": 1}}})), True),
    ("the start differs from the cloud's copy in one held value", run(),
     restored(lambda files, stored: files["_playerData"].update({"10": 101})), False),
    ("the mark only in a record before the last", run(marked=(False, True, False)), restored(), False),
    ("the backup another player's", run(owner=OTHER), restored(), False),
    ("a lesson not as the cloud's document holds it", run(),
     restored(lambda files, stored: files["_campKeys"].update(Tutor_Tip_TapCoin="1")), False),
    ("an option not as the cloud's document holds it", run(), restored(setting("1", True)), False),
    ("the login calendar with a day collected", run(),
     restored(lambda files, stored: files["SignInReward"]["1"].update({"0": True})), False),
    ("the ad shop's day with an ad watched", run(),
     restored(lambda files, stored: stored["ADShop"]["1"]["0"].update({"2": 1})), False),
    ("the ad shop's day drawn after the start's clock", run(),
     restored(lambda files, stored: stored["ADShop"].update({"0": str(int(DRAWN) + 30 * 10 ** 7)})), False),
    ("an order bought after the backup and consumed, taken back by the restore",
     run(files=BOUGHT_PLAYED, bills=[BOUGHT]), restored(bills=[BOUGHT]), True),
    ("an order bought after the backup and consumed, with no mark of a restore",
     run(marked=(False, False, False), files=BOUGHT_PLAYED, bills=[BOUGHT]), restored(bills=[BOUGHT]), False),
    ("an order consumed and granted in no record, with the restore taken up",
     run(bills=[BOUGHT]), restored(bills=[BOUGHT]), False),
    ("an order in the backup and consumed, lost by the start that took the restore up",
     run(files=BOUGHT_PLAYED, bills=[BOUGHT], backed=BOUGHT_BACKUP), restored(bills=[BOUGHT]), False),
    ("the backup's own login calendar kept", run(backed={**BACKUP, "SignInReward": COLLECTED}),
     restored(lambda files, stored: files.update(SignInReward=copy.deepcopy(COLLECTED))), True),
    ("the guide's step as the cloud's document holds it, not the backup", run(step=1200),
     restored(lambda files, stored: files["_campKeys"].update(_game_guide_step="1200")), True),
    ("the ad shop's day with a task of no pool's", run(), restored(ad_shop(task="item99")), False),
    ("the ad shop's day drawn the day before the start", run(),
     restored(ad_shop(drawn=str(int(DRAWN) - 864 * 10 ** 9))), False),
]
for index, (name, records, start, equal) in enumerate(cases):
    write_kept_folder(work, index, name, records, start, equal, KILL)
PYTHON

. "$(dirname "$0")/../kept_folders.bash"
check_kept_folders "$oracle" "$work"
# A consumed order that no restore took back is refused by name: the backup that holds an order granted gives it
# back, and takes back nothing of it.
for name in "with no mark of a restore" "granted in no record" "lost by the start"; do
    folder=$(dirname "$(grep -l "$name" "$work"/*/name)")
    if ! grep -q "the order 3e5b7c1d-9f2a-4b6e-8d0c-7a1f2e3d4c5b is consumed" "$folder/verdict"; then
        echo "FAIL: $(cat "$folder/name"): the consumed order without its goods is not named" >&2
        cat "$folder/verdict" >&2
        exit 1
    fi
done
