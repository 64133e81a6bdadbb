# A mail's claim that the mail document stores, whose answer never comes back (as when the game is killed in between),
# grants the mail's gifts at the next start, once: the claim is in the saves before the document is told.
set -euo pipefail
drive=$1
source "$(dirname "$0")/../first_level.bash"
play() { "$drive" --data-dir "$work/game" --backend "$work/backend.db"; }
received() {
    sqlite3 "$work/backend.db" "SELECT json_extract(value, '$.received') FROM documents,
        json_each(json_extract(body, '$.systems')) WHERE collection = 'system_mails'
        AND json_extract(value, '$.id') = 1735689600000"
}

play <<<"$saved_camp_with_a_tumlin" >/dev/null

out=$(play <<<'wait 5
'"$close_seven_day"'
press Settings
settle
press Mail
settle
wait 2
press Mail_1735689600000
wait 1
sdk lose updateFirestore
press Claim
wait 3
settle
show /balances/gems')
[[ $out == 100 ]]
[[ $(received) == 1 ]]

# The next start grants the 20 gems; the one after grants nothing more.
for gems in 120 120; do
    [[ $(play <<<$'wait 8\nshow /balances/gems') == "$gems" ]]
done
