# A friend's gift that the server takes, whose answer never comes back (as when the game is killed in between), is
# granted once: at once when the call times out and the message list no longer holds it, or at the next start when
# that list cannot be read either. Collect-all's several accepts each grant their own gift.
set -euo pipefail
drive=$1
source "$(dirname "$0")/../camp_visit.bash"
day=2026-03-10
play() { "$drive" --data-dir "$work/game" --backend "$work/backend.db" --now "${day}T09:00:00Z"; }
taken() { sqlite3 "$work/backend.db" "SELECT COUNT(*) FROM social_taken"; }
gifts='["Life_Orb_1_Root","Dreamflower_3","Magic_Coin_1_Root","Dreamflower_1","Dragon_Friend_0_Fragment","Dragon_Friend_0"]'
gift_objects() {
    jq --argjson names "$gifts" '[.objects[] | select(.name as $n | $names | index($n))] | length'
}
states() { grep '^{' | while read -r line; do gift_objects <<<"$line"; done; }
fail() {
    echo "$*" >&2
    exit 1
}

# Two simulated friends, from their requests; each leaves a gift on every day after.
ready_for_visit
play <<<"$to_friends
$accept_two_requests"'
press Close
settle
wait 3
save' >/dev/null

# Collects both gifts of the day, after the lines $1: sets the camp's gift objects before and after, and the server's
# count of gifts taken.
collect() {
    local out
    out=$(play <<<'wait 5
'"$close_seven_day"'
state
press Friends
settle
press Tab1
wait 2
'"$1"'
'"$collect_all_gifts"'
state')
    before=$(states <<<"$out" | sed -n 1p)
    after=$(states <<<"$out" | sed -n 2p)
    server=$(taken)
}

# The next day one accept's answer is lost: the message list read on the timeout shows its gift gone.
day=2026-03-11
collect 'sdk lose social-accept_gift'
((server == 2)) || fail "the server took $server gifts, not 2"
((after == before + 2)) || fail "a lost answer: $before gift objects before, $after after, 2 taken"

# The day after, the list cannot be read either: the gift waits in the saves, and the next start grants it, once.
day=2026-03-12
collect 'sdk lose social-accept_gift
sdk fail social-friend_messages
sdk fail social-friend_messages'
((server == 4)) || fail "the server took $server gifts, not 4"
((after == before + 1)) || fail "before the next start: $before gift objects before, $after after"
for restart in 1 2; do
    now=$(play <<<'wait 10
'"$close_seven_day"'
state' | states)
    ((now == before + 2)) || fail "restart $restart: $now gift objects, $((before + 2)) expected"
done

# A request that never reached the server, whose gift is gone by the next start with its day: the start asks the server
# again under the same request, and grants only what the server takes then (the friend's gift of the new day), not a gift
# that it never took.
day=2026-03-13
collect 'sdk fail social-accept_gift
sdk fail social-friend_messages
sdk fail social-friend_messages'
((server == 5)) || fail "the server took $server gifts, not 5"
((after == before + 1)) || fail "a request refused on its way: $before gift objects before, $after after"
day=2026-03-14
now=$(play <<<'wait 10
'"$close_seven_day"'
state' | states)
server=$(taken)
((server == 6)) || fail "the next day's start: the server took $server gifts, not 6"
((now == after + 1)) || fail "the next day's start: $now gift objects, $((after + 1)) expected, as many as taken"
