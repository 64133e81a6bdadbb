# Two games on one backend file meet in one club: one founds it, the other finds and joins it, they chat, and the
# leader removes the other member, who is told so.
. "$(dirname "$0")/clubs.bash"
chat() { sqlite3 "$work/backend.db" "SELECT json_extract(body, '$.type') || ':' || json_extract(body, '$.name') || ':' || ifnull(json_extract(body, '$.content'), '') FROM chat ORDER BY id"; }

play a <<<"$club_camp"
play b <<<"$club_camp"

coproc leader { play a; }
running=$leader_PID
send() { echo "$1" >&"${leader[1]}"; }
ask() {
    echo "$1" >&"${leader[1]}"
    read -r answer <&"${leader[0]}"
    echo "$answer"
}

send $'wait 5\n'"$close_seven_day"$'\ngive emblems 600\npress League\nsettle\npress FinderTabs/Tab1\npress CreateName\ntype "Night Owls"\npress CreateButton\nwait 2\nsettle'
[[ $(ask 'show /panels') == *UIPanel_LeagueJoined* ]]
[[ $(ask 'show /balances/emblems') == 195 ]]
send $'press Okay\nsettle\npress Tab0\nsettle'

play b <<<$'wait 5\n'"$close_seven_day"$'
press League
settle
press FinderTabs/Tab0
press SearchKey
type night
press SearchButton
wait 2
'"$join_first_club"$'
press ChatText
type "Hello from the other camp"
press Send
wait 2' >/dev/null

[[ $(chat) == *"join:"*"text:"*"Hello from the other camp"* ]]
# The leader's game hears the new member through the stand-in's poll.
send $'wait 10\nshot '"${SHOTS:-$work}/leader_chat.png"
# The member keeps its league window open while the leader removes it, and the window turns to finding a club.
mkfifo "$work/member.in" "$work/member.out"
play b <"$work/member.in" >"$work/member.out" &
member_running=$!
exec {member_in}>"$work/member.in" {member_out}<"$work/member.out"
echo $'wait 5\n'"$close_seven_day"$'\npress League\nsettle\nshow /area' >&"$member_in"
read -r <&"$member_out"
send $'press Tab1\nwait 2\nsettle\npress Info\nsettle\npress More\npress Remove\nwait 2\nsettle'
[[ $(ask 'show /panels') != *UIPanel_LeagueMemberInfo* ]]
exec {leader[1]}>&-
wait "$running"
[[ $(sqlite3 "$work/backend.db" "SELECT count(*) FROM club_members m JOIN clubs c ON c.id = m.club WHERE c.name = 'Night Owls'") == 1 ]]

# The removal reaches the member through the stand-in's poll: the window turns to finding a club and its top tip tells
# why, for a few seconds.
removed=
for _ in $(seq 60); do
    echo $'wait 0.25\nshow /pressable' >&"$member_in"
    read -r removed <&"$member_out"
    [[ $removed == *TopTip/TipClose* ]] && break
done
echo $'shot '"${SHOTS:-$work}/member_removed.png" >&"$member_in"
exec {member_in}>&-
wait "$member_running"
[[ $removed == *TopTip/TipClose* && $removed == *FinderTabs* ]]
