# Five gifts a day: a player with six friends sends five, and the sixth friend's gift button is greyed until the next
# UTC day. The next day each simulated friend has left a gift, and collect-all drops one gift object per gift into the
# camp.
set -euo pipefail
drive=$1
source "$(dirname "$0")/../camp_visit.bash"
play() { "$drive" --data-dir "$work/game" --backend "$work/backend.db" --now 2026-03-10T09:00:00Z; }
db() { sqlite3 "$work/backend.db" "$1"; }
gifts='["Life_Orb_1_Root","Dreamflower_3","Magic_Coin_1_Root","Dreamflower_1","Dragon_Friend_0_Fragment","Dragon_Friend_0"]'
# How many of the six gift objects stand in the camp, from a state line.
gift_objects() { jq --argjson names "$gifts" '[.objects[] | select(.name as $n | $names | index($n))] | length'; }

ready_for_visit

# Two waiting requests accepted and four suggested players invited, who accept a minute later: six friends.
out=$(play <<<"$to_friends
$accept_two_requests"'
press Tab2
wait 2
press AddFriend
wait 2
press AddFriend
wait 2
press AddFriend
wait 2
press AddFriend
wait 2
shot '"${SHOTS:-$work}"'/friends_four_invited.png
press Tab0
wait 65
press Tab1
press Tab0
wait 2
shot '"${SHOTS:-$work}"'/friends_six.png
press Gift
wait 2
press Gift
wait 2
press Gift
wait 2
press Gift
wait 2
press Gift
wait 2
settle
shot '"${SHOTS:-$work}"'/friends_five_gifts_sent.png
wheel -10
wait 1
shot '"${SHOTS:-$work}"'/friends_sixth_greyed.png
show /pressable
show /panels')
friend_uids=$(db "SELECT friend FROM social_friends WHERE player NOT LIKE 'npc_%'")
[[ $(wc -l <<<"$friend_uids") == 6 ]]
[[ $(db "SELECT COUNT(*) FROM social_sends") == 5 ]]
pressable=$(sed -n 1p <<<"$out")
[[ $(sed -n 2p <<<"$out") == *UIPanel_Friends* ]]
# The one friend without a gift today, at the bottom of the list, can be visited but given nothing: the day's five
# are gone.
unsent=$(db "SELECT friend FROM social_friends WHERE player NOT LIKE 'npc_%' AND friend NOT IN
    (SELECT receiver FROM social_sends)")
[[ $(wc -l <<<"$unsent") == 1 ]]
[[ $pressable == *"$unsent/Line/FriendAction/Enter"* && $pressable != */Gift* ]]
# Nor can any gift button be found in the whole list later that day.
refused=$(play <<<"$to_friends"'
press Gift' 2>&1 || true)
[[ $refused == *'nothing named "Gift" can be pressed'* ]]

# The next day: six gifts wait, and collect-all drops six gift objects into the camp. The tab, read again once the
# accepts are answered, shows none of them left to collect.
out=$(play <<<'away 86400
'"$to_friends"'
press Tab1
wait 2
shot '"${SHOTS:-$work}"'/friends_six_gifts.png
state
press CollectAll
wait 5
settle
shot '"${SHOTS:-$work}"'/friends_gifts_collected.png
show /pressable
press Close
settle
wait 3
shot '"${SHOTS:-$work}"'/friends_gifts_in_camp.png
state')
before=$(sed -n 1p <<<"$out" | gift_objects)
after=$(sed -n 3p <<<"$out" | gift_objects)
echo "gift objects in the camp: $before before, $after after"
[[ $(db "SELECT COUNT(*) FROM social_taken") == 6 ]]
((after == before + 6))
collected_tab=$(sed -n 2p <<<"$out")
[[ $collected_tab == *UIPanel_Friends/* && $collected_tab != */MessageAction/Accept* && $collected_tab != */CollectAll* ]]
