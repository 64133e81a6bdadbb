# The first premium land bought through the store opens once and for good: killed a second after the purchase, the next
# start shows the land open with its objects, the store's order consumed and the day of payment counted once; after a
# clean quit the same, and the land is not bought twice.
set -euo pipefail
drive=$1
. "$(dirname "$0")/../first_level.bash"
fail() {
    echo "$*" >&2
    exit 1
}
orders() { sqlite3 "$work/device.db" "SELECT COUNT(*) FROM orders"; }
ledger() { sqlite3 "$work/device.db" "SELECT value FROM entries WHERE key = 'billings_purchase_token'" | grep '^{' | jq -c 'keys'; }
look=$(printf '%s\n' "show /fogged/M3" "show /gifts/payments/pay_days" "show /counts")

# A camp strong enough for the first land, saved with the popups of its start closed.
"$drive" --data-dir "$work" >/dev/null <<END
skip-tutorial
fill Dragon_Grass_3_Root 2
wait 2
tap 5 31
wait 5
$close_seven_day
press TipNext
save
END
cp -r "$work" "$work.camp"
trap 'rm -rf "$work" "$work.camp"' EXIT

buy="wait 2
$close_seven_day
press TipNext
expect /gifts/payments/pay_days 0
sdk payment buy
tap -2 17
settle
press Buy"
# What a start shows: right away, and 20 s later.
started() {
    "$drive" --data-dir "$work" <<END
wait 2
$close_seven_day
press TipNext
$look
wait 20
$look
END
}

# Killed a second after the purchase.
coproc game { exec "$drive" --data-dir "$work"; }
printf '%s\nwait 1\n%s\n' "$buy" "$look" >&"${game[1]}"
read -r fogged <&"${game[0]}"
read -r days <&"${game[0]}"
read -r counts <&"${game[0]}"
{
    kill -9 "$game_PID"
    wait "$game_PID" || true
} 2>/dev/null
[[ $fogged == false && $days == 1 ]] || fail "at the kill: the land fogged $fogged, $days days of payment"
(($(orders) == 0)) || fail "the order is still open after the kill"
[[ -n $(ledger) ]] || fail "no order in the ledger after the kill"
mapfile -t after < <(started)
for at in 0 3; do
    [[ ${after[at]} == false ]] || fail "the start $((at * 20 / 3)) s on shows the bought land fogged"
    [[ ${after[at + 1]} == 1 ]] || fail "the start $((at * 20 / 3)) s on counts ${after[at + 1]} days of payment"
done
# The land's objects stand at the start as at the kill.
for kind in $(jq -r 'keys[]' <<<"$counts"); do
    (($(jq --arg k "$kind" '.[$k]' <<<"${after[2]}") >= $(jq --arg k "$kind" '.[$k]' <<<"$counts"))) ||
        fail "the start has fewer $kind than the kill: $(jq --arg k "$kind" '.[$k]' <<<"${after[2]}")"
done
(($(orders) == 0)) || fail "the start left an order open"

# A clean quit after the purchase: the land open, the day counted once, the order consumed once.
rm -rf "$work"
cp -r "$work.camp" "$work"
"$drive" --data-dir "$work" >/dev/null <<<"$buy
wait 1
expect /fogged/M3 false"
mapfile -t after < <(started)
[[ ${after[0]} == false && ${after[1]} == 1 && ${after[3]} == false && ${after[4]} == 1 ]] ||
    fail "after a clean quit: the land fogged ${after[0]}, ${after[1]} days of payment"
(($(orders) == 0)) || fail "an order is open after a clean quit"
[[ $(ledger | jq length) == 1 ]] || fail "the ledger holds $(ledger) after a clean quit"
