# A new player's friends panel: two waiting requests, suggestions, an invite that a simulated player accepts a minute
# later, five gifts a day, and the next day's gifts that collect-all grants.
set -euo pipefail
drive=$1
source "$(dirname "$0")/../camp_visit.bash"
friends() { sqlite3 "$work/backend.db" "SELECT COUNT(*) FROM social_friends WHERE player NOT LIKE 'npc_%'"; }
play() { "$drive" --data-dir "$work/game" --backend "$work/backend.db" --now 2026-03-10T09:00:00Z; }

ready_for_visit

out=$(play <<<"$to_friends"'
wait 2
shot '"${SHOTS:-$work}"'/friends_own_row.png
press Tab1
wait 2
shot '"${SHOTS:-$work}"'/friends_requests.png
press Accept
wait 2
settle
press Tab2
wait 2
press AddFriend
wait 2
shot '"${SHOTS:-$work}"'/friends_invited.png
press Tab0
wait 65
press Tab1
press Tab0
wait 2
press Gift
wait 2
settle
shot '"${SHOTS:-$work}"'/friends_gift_sent.png
show /panels')
[[ $out == *UIPanel_Friends* ]]
[[ $(friends) == 2 ]]
[[ $(sqlite3 "$work/backend.db" "SELECT COUNT(*) FROM social_sends") == 1 ]]

# The next day each simulated friend has left a gift; collect-all takes both.
out=$(play <<<'away 86400
'"$to_friends"'
press Tab1
wait 2
shot '"${SHOTS:-$work}"'/friends_gifts.png
press CollectAll
wait 3
settle
show /panels')
[[ $(sqlite3 "$work/backend.db" "SELECT COUNT(*) FROM social_taken") == 2 ]]
