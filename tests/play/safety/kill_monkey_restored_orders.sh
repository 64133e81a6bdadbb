# The kill monkey's check of a restore of an older copy of the game, and of the store's orders beside it
# (tools/soak/kill_monkey.sh, docs/kill-checks.md). The player buys two orders, both granted in the saves and
# consumed, then restores the cloud's backup of an older save, which holds neither: every start after that holds the
# orders consumed and their goods in no save, as the restore left them, and is taken as equal, in the kept folder of
# the restore's run and in one of a later run of the same chain. An order consumed with no goods beside them is still
# refused, and so are the two orders where no restore took them back: the saves losing their marks with no fall of
# the save's number, a restore of a backup that holds their marks, and a later run's folder checked without the
# restore's. A saved game of the platform's service loaded the same way, and the game killed after the saves on disk
# were replaced and before the reload read them: the start holds the saved game, which is taken as equal, and one
# that holds another game is refused.
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
monkey="$(dirname "$0")/../../../tools/soak/kill_monkey.sh"
PYTHONDONTWRITEBYTECODE=1 python3 - "$work" <<'PYTHON'
import base64, copy, gzip, json, os, sys

work = sys.argv[1]
UID = "40270600d6d61f1e8e7a13703b50"
GEMS, BASKET, STRAY = ("cbebb181-314e-4f97-b415-0f2b957ffe2d", "56ca652a-d4aa-43d2-8b5e-58cb24abe106",
                       "0f0e0d0c-0b0a-4009-8807-060504030201")


def bill(token, pay_id):
    return {"payID": pay_id, "orderID": f"TEST.{pay_id}", "purchaseToken": token, "payload": "{}",
            "purchaseDate": "12/27/2026 2:29:41 AM +00:00", "consumeDate": "12/27/2026 2:29:41 AM +00:00"}


def game_copy(stamp, granted, gems=3100):
    """A copy of the whole game as the cloud's backup and the platform's saved games hold it."""
    def packed(body):
        return base64.b64encode(gzip.compress(json.dumps(body).encode())).decode()
    return {"_playerData": packed({"10": gems}), "_saveStamp": packed({"saveSetStamp": str(stamp)}),
            "_campKeys": packed({f"granted:order_{token}": True for token in granted})}


def held(second, stamp, gems, granted, backed=(13, ()), bills=(GEMS, BASKET), saved=(130, ()), on_disk=None):
    return {"pressed": [], "clock": f"2026-12-27T02:32:{second:02}.0000000Z", "stamp": stamp,
            "stamp_stored": {"saveSetStamp": str(stamp if on_disk is None else on_disk)}, "mirror": {}, "stored": {},
            "files": {"_playerData": {"10": gems}, "_campKeys": {f"granted:order_{token}": True for token in granted}},
            "parties": {"device.db/orders": [], "backend.db/documents": [
                ["billings", UID, json.dumps({token: bill(token, 11 + index * 10) for index, token in
                                              enumerate(bills)})],
                ["player_backup", UID, json.dumps({"files": json.dumps(game_copy(*backed))})]],
                "backend.db/saved_games": [[UID, "SaveVorivGame_20261227", "1798338000",
                                            json.dumps(game_copy(*saved, gems=3090))]]}}


def keep(name, records, start, killed):
    folder = os.path.join(work, name)
    os.makedirs(folder)
    for index, record in enumerate(records):
        json.dump(record, open(os.path.join(folder, f"held-{index:03}.json"), "w"))
    json.dump(start, open(os.path.join(folder, "start.json"), "w"))
    open(os.path.join(folder, "killed"), "w").write(f"2026-12-27T02:32:{killed:02}.000000Z\n")


def restore_run(name, **change):
    """Two orders granted in save 139, then the restore of save 13, played on to save 15, and the start after the kill."""
    before = held(8, 139, 3148, (GEMS, BASKET), **change.get("before", {}))
    restored = held(14, change.get("restored_stamp", 13), 3100, (), **change.get("after", {}))
    played = held(18, 15, 3100, (), **change.get("after", {}))
    start = copy.deepcopy(played)
    start["stamp"] += 1
    start.update(change.get("start", {}))
    keep(name, [before, restored, played], start, 20)


def loaded_run(name, start_gems=3090):
    """The two orders granted in save 139, then a saved game of save 130 loaded, the game killed after the saves on
    disk were replaced and before the reload read them, and the start, which holds the saved game."""
    before = held(8, 139, 3148, (GEMS, BASKET))
    replaced = held(12, 0, 3148, (GEMS, BASKET), on_disk=130)
    start = held(16, 130, start_gems, ())
    keep(name, [before, replaced], start, 13)


# The restore's run, and a later run of the same chain.
restore_run("rich-2026-12-27T02-24")
keep("rich-2026-12-27T02-25", [held(40, 18, 3100, ()), held(44, 19, 3100, ())], held(46, 20, 3100, ()), 45)
# A third order consumed in the restore's run, granted in no record.
restore_run("stray-2026-12-27T02-24", after={"bills": (GEMS, BASKET, STRAY)})
# The marks lost with the save's number still rising.
restore_run("risen-2026-12-27T02-24", restored_stamp=140)
# The backup that the restore took holds both marks.
restore_run("marked-2026-12-27T02-24", before={"backed": (13, (GEMS, BASKET))})
# A saved game loaded, killed before the reload; and a start that holds another game than the saved one.
loaded_run("loaded-2026-12-27T02-24")
loaded_run("other-2026-12-27T02-24", start_gems=3091)
PYTHON

check() {
    local expected=$1
    shift
    local output status=0
    output=$("$monkey" --check "$@" 2>&1) || status=$?
    printf '%s\n' "$output"
    if [ "$expected" = equal ] && [ "$status" -ne 0 ]; then
        echo "FAIL: expected every folder equal"
        exit 1
    fi
    if [ "$expected" != equal ] && { [ "$status" -eq 0 ] || ! grep -q "$expected" <<<"$output"; }; then
        echo "FAIL: expected a refusal naming $expected"
        exit 1
    fi
}

# The restore's run and the later run's folder, checked together in either order.
check equal "$work/rich-2026-12-27T02-25" "$work/rich-2026-12-27T02-24"
# The later run's folder alone holds no restore.
check "the order cbebb181-314e-4f97-b415-0f2b957ffe2d is consumed" "$work/rich-2026-12-27T02-25"
output=$("$monkey" --check "$work/stray-2026-12-27T02-24" 2>&1 || true)
printf '%s\n' "$output"
if ! grep -q "the order 0f0e0d0c-0b0a-4009-8807-060504030201 is consumed" <<<"$output" ||
    grep -q "cbebb181\|56ca652a" <<<"$output"; then
    echo "FAIL: expected the stray order refused, and only it"
    exit 1
fi
check "the order 56ca652a-d4aa-43d2-8b5e-58cb24abe106 is consumed" "$work/risen-2026-12-27T02-24"
check "the order 56ca652a-d4aa-43d2-8b5e-58cb24abe106 is consumed" "$work/marked-2026-12-27T02-24"
check equal "$work/loaded-2026-12-27T02-24"
check "_playerData/10: 3090 -> 3091" "$work/other-2026-12-27T02-24"
echo "the orders that a restore took back are followed; every other consumed order without its goods is refused"
