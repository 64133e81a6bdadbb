# The ledger of the store's delivered orders outlives the loss of device.db, whatever took it: the save set keeps it
# too, so the start writes it back to the new store, pays nothing again, and the next order's record keeps the orders
# before it. Each fault is met at two starts: the one that finds it, and the next, which buys again.
set -euo pipefail
drive=$1
work=$(mktemp -d)
chmod 755 "$work"
trap 'rm -rf "$work"' EXIT

buy='sdk payment buy
press UberShopButton
wait 1
press Container/Corner/Gems
wait 1
press gems_1/Foot/Buy
wait 5
back
wait 1
settle'
"$drive" --data-dir "$work/made" --now 2026-12-27T02:20:00Z >/dev/null <<END
skip-tutorial
unfog
wait 3
$buy
expect /balances/gems 140
save
END
ledger() { sqlite3 "$1/device.db" "SELECT value FROM entries WHERE collection = '' AND key = 'billings_purchase_token'"; }
tokens() { { grep -o '"[0-9a-f-]\{36\}":' || true; } | sort -u | tr -d '":'; }
bought=$(ledger "$work/made" | tokens)
[[ $(grep -c . <<<"$bought") == 1 ]] || { echo "the made game's ledger holds '$bought', not one order" && exit 1; }

spoil() {
    local file=$1/device.db
    case $2 in
    cut) truncate -s $(($(stat -c %s "$file") / 8192 * 4096)) "$file" ;;
    empty) truncate -s 0 "$file" ;;
    removed) rm "$file" ;;
    unreadable) chmod 000 "$file" && chown -R nobody "$1" ;;
    unwritable) chmod 444 "$file" && chown -R nobody "$1" ;;
    folder) rm "$file" && mkdir "$file" && touch "$file/inside" ;;
    fifo) rm "$file" && mkfifo "$file" ;;
    link) mv "$file" "$1.target" && ln -s "$1.target" "$file" ;;
    esac
}

failures=0
fail() {
    echo "device.db $fault: $1"
    failures=$((failures + 1))
}
# fault, and what the first start logs of it.
while read -r fault said; do
    folder=$work/$fault
    cp -r "$work/made" "$folder"
    spoil "$folder" "$fault"
    as=(timeout 120)
    [[ $fault == un* ]] && as+=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    "${as[@]}" "$drive" --data-dir "$folder" >"$folder.out" 2>&1 <<END || fail "$(cat "$folder.out")"
expect-error "$said"
wait 3
settle
expect /balances/gems 140
END
    [[ -f $folder/device.db ]] || { fail "the start made no new device.db" && continue; }
    [[ $(ledger "$folder" | tokens) == "$bought" ]] ||
        fail "the first start's ledger holds '$(ledger "$folder" | tokens | tr '\n' ' ')', not $bought"
    "${as[@]}" "$drive" --data-dir "$folder" >"$folder.again" 2>&1 <<END || fail "at the second start: $(cat "$folder.again")"
wait 3
settle
expect /balances/gems 140
$buy
expect /balances/gems 180
END
    held=$(ledger "$folder" | tokens)
    [[ $(grep -c . <<<"$held") == 2 && $(grep -cx "$bought" <<<"$held") == 1 ]] ||
        fail "after the next order the ledger holds '$(tr '\n' ' ' <<<"$held")', not $bought and the new order"
done <<'TABLE'
cut        The store device.db is damaged
empty      The store device.db is damaged
removed    The store device.db is missing
unreadable The store device.db is damaged
unwritable device.db is damaged (it cannot be written
folder     device.db is damaged (it is a folder, not a file)
fifo       device.db is damaged (it is a FIFO, not a file)
link       device.db is damaged (it is a link, not a file)
TABLE
((failures == 0)) || exit 1
echo "the ledger of orders outlives every loss of device.db"
