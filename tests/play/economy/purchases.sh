# However a purchase ends, its goods are given exactly once or it is not paid for.
set -eu
drive=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$drive" --data-dir "$work/outcomes" <<'END'
skip-tutorial
press PremiumButton
wait 1
sdk payment cancel
press gems_1/Foot/Buy
wait 2
sdk payment fail
press gems_1/Foot/Buy
wait 2
expect /balances/gems 100
# An order that could not be consumed is reported again at the next start.
sdk payment buy
sdk fail consumePurchase
press gems_2/Foot/Buy
wait 2
expect /balances/gems 210
END
# A kill after the goods were saved and before the order reached the ledger, here and in the cloud: the saves know the
# order, and the store's report of it at the next start delivers nothing again.
cp -r "$work/outcomes" "$work/unledgered"
python3 - "$work/unledgered" <<'PYTHON'
import sqlite3, sys
with sqlite3.connect(f"{sys.argv[1]}/device.db") as device:
    device.execute("DELETE FROM entries WHERE collection = '' AND key = 'billings_purchase_token'")
with sqlite3.connect(f"{sys.argv[1]}/backend.db") as backend:
    backend.execute("DELETE FROM documents WHERE collection = 'billings'")
PYTHON
for folder in unledgered outcomes; do
    "$drive" --data-dir "$work/$folder" <<'END'
wait 10
expect /balances/gems 210
expect /counts/Mystery_Egg_1 1
END
done

for seconds in 0 0.05 0.1 0.15 0.3; do
    coproc { exec "$drive" --data-dir "$work/$seconds"; }
    game=$COPROC_PID
    printf '%s\n' skip-tutorial save 'press PremiumButton' 'wait 1' 'press gems_2/Foot/Buy' 'wait 1' 'press SdkBuy' \
        "wait $seconds" 'show /frame' >&"${COPROC[1]}"
    read -r <&"${COPROC[0]}"
    kill -KILL "$game"
    wait "$game" 2>/dev/null || true
    "$drive" --data-dir "$work/$seconds" <<'END'
wait 10
expect /balances/gems 210
expect /counts/Mystery_Egg_1 1
END
done
