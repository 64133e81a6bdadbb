# A camp strong enough for clubs finds the league button, joins a club after a refused try, chats within the send
# throttle, is muted, claims a member's gift, and still has its club after a restart.
. "$(dirname "$0")/clubs.bash"
said() { sqlite3 "$work/backend.db" "SELECT group_concat(json_extract(body, '$.type') || '=' || ifnull(json_extract(body, '$.content'), ''), ' ') FROM chat"; }

play <<<$'skip-tutorial\nput Dragon_Rock_4_Root 7 25\nput Dragon_Cosmos_3_Root 8 25\nput Dragon_Grass_1_Root 8 22\nwait 2\nsave'
weak=$(play <<<$'wait 5\nshow /power\nshow /pressable')
[[ $(head -1 <<<"$weak") == 75 ]]
[[ $weak != *RightPin/SettingGroup/League* ]]

play <<<$'put Dragon_Grass_1_Root 8 23\nwait 2\nsave' >/dev/null
out=$(play <<<$'wait 5\n'"$close_seven_day"$'
expect /power 76
press League
settle
press View
settle
sdk fail club-join
press Join
wait 2
settle
expect-error "[League][Join]result is not ok!"
sdk offline
press Join
wait 2
settle
expect-error "[League][Join]result is not ok!"
show /panels
sdk online
press Join
wait 2
settle
press Okay
settle
press ChatText
type "one"
press Send
press ChatText
type "two"
press Send
wait 2
sdk club mute 5
wait 6
press ChatText
type "three"
press Send
show /pressable
wait 1
sdk club gift
wait 6
press Claim
wait 2
settle
touch 640 600
wait 2
settle
expect /balances/emblems 145')

[[ $(said) == "join= text=one reward=" ]]
# Offline, the join fails like a refused one: the club's details stay open and the progress bar is gone.
[[ $(sed -n 1p <<<"$out") == *'"Kivo/UIPanel_LeagueInfo"]' ]]
# The muted player's text goes nowhere, and the window's top tip tells so.
[[ $(sed -n 2p <<<"$out") == *TopTip/TipClose* ]]

# After a restart the player is still in the club and the league window opens on its chat.
after=$(play <<<$'wait 5\n'"$close_seven_day"$'\npress League\nsettle\nshow /pressable')
[[ $after == *ChatPage/Say/Send* ]]
