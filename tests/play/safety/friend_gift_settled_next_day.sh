# A gift to a friend whose answer and whose settling never came, the game killed before either, is settled by its id at
# the next start, on the next day: the server holds it once, on the day it took it, and the new day's gifts are the new
# day's own: that friend's gift button is free again, the day's gift to them goes and is held once, and a later start
# of that day changes none of it.
set -euo pipefail
drive=$1
source "$(dirname "$0")/../camp_visit.bash"
moment=2026-03-10T09:00:00Z
play() { "$drive" --data-dir "$work/game" --backend "$work/backend.db" --now "$moment"; }
db() { sqlite3 "$work/backend.db" "$1"; }
fail() {
    echo "$*" >&2
    exit 1
}
sent() { db "SELECT receiver || ' ' || day FROM social_sends ORDER BY day, receiver" | tr '\n' ';'; }

# Two friends, from the requests that wait for a new player.
ready_for_visit
play <<<"$to_friends
$accept_two_requests"'
press Close
settle
wait 3
save' >/dev/null
friend=$(db "SELECT friend FROM social_friends WHERE player NOT LIKE 'npc_%' ORDER BY friend LIMIT 1")
other=$(db "SELECT friend FROM social_friends WHERE player NOT LIKE 'npc_%' ORDER BY friend LIMIT 1 OFFSET 1")
[[ -n $friend && -n $other ]] || fail "two friends were not made"
gift="$friend/Line/FriendAction/Gift"

# Late that evening the gift goes, its answer and its settling's are lost, and the game is killed.
moment=2026-03-10T23:40:00Z
coproc game { exec "$drive" --data-dir "$work/game" --backend "$work/backend.db" --now "$moment"; }
printf '%s\n' "$to_friends" "press Tab0" "wait 2" "sdk lose social-send_gift" "sdk lose social-send_gift" \
    "press $gift" "wait 3" "show /area" >&"${game[1]}"
read -r _ <&"${game[0]}"
{
    kill -9 "$game_PID"
    wait "$game_PID" || true
} 2>/dev/null
[[ $(sent) == "$friend 2026-03-10;" ]] || fail "the server holds $(sent) after the kill"

# The next morning's start settles the gift by its id: the server still holds it once, and the friend can be given
# the new day's gift, which goes.
moment=2026-03-11T09:00:00Z
out=$(play <<<"wait 5
$to_friends
press Tab0
wait 2
show /pressable
press $gift
wait 3
show /pressable")
before=$(sed -n 1p <<<"$out")
after=$(sed -n 2p <<<"$out")
[[ $before == *"$gift"* ]] || fail "the new day's start left the friend's gift button spent: $before"
[[ $after != *"$gift"* ]] || fail "the new day's gift left the friend's button pressable"
expected="$friend 2026-03-10;$friend 2026-03-11;"
[[ $(sent) == "$expected" ]] || fail "the server holds $(sent), not $expected"

# A later start of that day: the same gifts, the friend's button spent for the day, the other friend's free.
moment=2026-03-11T10:00:00Z
pressable=$(play <<<"wait 5
$to_friends
press Tab0
wait 2
show /pressable")
[[ $pressable != *"$gift"* && $pressable == *"$other/Line/FriendAction/Gift"* ]] ||
    fail "a later start of the day shows: $pressable"
[[ $(sent) == "$expected" ]] || fail "a later start of the day: the server holds $(sent), not $expected"
asks=$(db "SELECT COUNT(*) FROM answered_asks WHERE function = 'social-send_gift'")
((asks == 2)) || fail "the server answered $asks asks of a gift, not 2"
