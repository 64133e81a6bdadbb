# A restore of the cloud's game keeps the ledger of the store's orders. Gems bought after the cloud's backup was
# uploaded go with the replaced game when the player restores that backup, and the ledger still holds their order as
# delivered, though the cloud's copy of the ledger cannot be read then, also after a restart, so that the next order's
# record keeps it, locally and in the cloud's copy. An order that another device of the account recorded, which only
# the cloud's copy holds, joins the ledger at the next restore.
set -euo pipefail
drive=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$(dirname "$0")/../cloud.bash"

play() { "$drive" --data-dir "$work/game" --backend "$work/backend.db" --now "2026-12-27T02:$1:00Z"; }
buy=$'sdk payment buy\npress UberShopButton\nwait 1\npress Container/Corner/Gems\nwait 1\npress gems_1/Foot/Buy\nwait 5\nback\nwait 1\nsettle'
gems=$'show /balances/gems'
ledger() { sqlite3 "$work/game/device.db" "SELECT value FROM entries WHERE collection = '' AND key = 'billings_purchase_token'"; }
cloud() { sqlite3 "$work/backend.db" "SELECT body FROM documents WHERE collection = 'billings'"; }
tokens() { { grep -o '"[0-9a-f-]\{36\}":' || true; } | sort -u | tr -d '":'; }
fail() {
    echo "FAIL: $*"
    exit 1
}

# Each run's output is kept in a variable, so that a driver's failure or logged error ends the script.
camp=$(play 20 <<PLAY
skip-tutorial
unfog
give gems 3000
wait 3
$sign_in
press Upload
wait 2
$gems
PLAY
)
[[ $camp == 3100 ]] || fail "the camp holds $camp gems, not 3100"

bought=$(play 25 <<PLAY
wait 3
settle
$buy
$gems
open Kivo/UIPanel_AccountLogin
settle
press Restore
wait 1
settle
sdk fail billings
sdk fail billings
$retrieve
wait 3
$gems
PLAY
)
[[ $bought == $'3140\n3100' ]] || fail "the gems bought and restored away read $(echo $bought)"
first=$(ledger | tokens)
[[ -n $first && $(cloud | tokens) == "$first" ]] || fail "the ledger after the restore holds '$first', the cloud's '$(cloud | tokens)'"

after=$(play 30 <<PLAY
wait 5
settle
$gems
$buy
$gems
PLAY
)
[[ $after == $'3100\n3140' ]] || fail "the start after the restore, and an order after it, read $(echo $after) gems"
[[ $(ledger | tokens | grep -c .) == 2 && $(ledger | tokens | grep -cx "$first") == 1 ]] ||
    fail "the ledger after the next order holds $(ledger | tokens | tr '\n' ' '), not $first and the new order"
[[ $(cloud | tokens) == "$(ledger | tokens)" ]] || fail "the cloud's ledger holds $(cloud | tokens | tr '\n' ' ')"
ours=$(ledger | tokens)

# Another device signs in to the account, keeps its own game and buys: its order is in the cloud's ledger only.
"$drive" --data-dir "$work/other" --backend "$work/backend.db" --now 2026-12-27T02:40:00Z >/dev/null <<PLAY
skip-tutorial
$sign_in
PLAY
other=$("$drive" --data-dir "$work/other" --backend "$work/backend.db" --now 2026-12-27T02:41:00Z <<PLAY
wait 3
settle
press Keep
wait 2
settle
$buy
$gems
PLAY
)
theirs=$(cloud | tokens)
[[ $other == 140 && -n $theirs ]] || fail "the other device reads $other gems and its order '$theirs'"
restored=$(play 45 <<PLAY
wait 3
settle
open Kivo/UIPanel_AccountLogin
settle
press Restore
wait 1
settle
$retrieve
wait 3
$gems
PLAY
)
[[ $restored == 140 ]] || fail "the restore of the other device's game reads $restored gems"
[[ $(ledger | tokens) == "$(printf '%s\n' $ours $theirs | sort -u)" ]] ||
    fail "the ledger after the restore holds $(ledger | tokens | tr '\n' ' '), not $(echo $ours $theirs)"
echo "the restored game lacks the gems bought after its backup, and the ledger keeps every order"
