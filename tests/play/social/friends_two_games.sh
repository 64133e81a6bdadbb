# Two games on one backend file: A finds B by tag and asks, B accepts and sends A a gift that A's collect-all takes,
# a mail that B sends to A's tag reaches A's mail box with B's camp name as its sender, and A visits B's camp.
set -euo pipefail
drive=$1
source "$(dirname "$0")/../camp_visit.bash"
play() { "$drive" --data-dir "$work/$1" --backend "$work/backend.db"; }
db() { sqlite3 "$work/backend.db" "$1"; }

play b <<<"$visit_camp" >/dev/null
tag_b=$(db "SELECT tag FROM player_tags WHERE player NOT LIKE 'npc_%'")
[[ $tag_b =~ ^[A-Z0-9]{8}$ ]]
play a <<<"$visit_camp" >/dev/null
tag_a=$(db "SELECT tag FROM player_tags WHERE player NOT LIKE 'npc_%' AND tag != '$tag_b'")
id_a=$(db "SELECT player FROM player_tags WHERE tag = '$tag_a'")

play a <<<"$(find_by_tag "$tag_b")
shot ${SHOTS:-$work}/friends_found_by_tag.png
press AddFriend
wait 2" >/dev/null
[[ $(db "SELECT COUNT(*) FROM social_inbox WHERE kind = 'invite' AND sender NOT LIKE 'npc_%'") == 1 ]]

# B's requests are listed oldest first: the two of simulated players, then A's.
play b <<<"$to_friends"'
press Tab1
wait 2
shot '"${SHOTS:-$work}"'/friends_request_from_a.png
press Accept
wait 2
press Accept
wait 2
press Accept
wait 2
settle
press Tab0
wait 2
press '"$id_a"'/Gift
wait 2
sdk mail to '"$tag_a"' "{\"title\":\"Hello neighbour\",\"content\":\"Come and see my camp\"}"
wait 1' >/dev/null
[[ $(db "SELECT COUNT(*) FROM social_friends WHERE player NOT LIKE 'npc_%' AND friend NOT LIKE 'npc_%'") == 2 ]]
[[ $(db "SELECT COUNT(*) FROM social_inbox WHERE kind = 'gift' AND receiver = '$id_a'") == 1 ]]
camp_b=$(db "SELECT json_extract(body, '$.camp_name') FROM documents WHERE collection = 'play_baseinfo' AND
    id IN (SELECT player FROM player_tags WHERE tag = '$tag_b')")
[[ $(db "SELECT json_extract(value, '$.subtype') FROM documents, json_each(json_extract(body, '$.users'))
    WHERE collection = 'user_mails' AND json_extract(value, '$.title') = 'Hello neighbour'") == "$camp_b" ]]

# A takes B's gift, then visits B's camp from the friends list: B's own camp, with its two creatures strolling.
id_b=$(db "SELECT player FROM player_tags WHERE tag = '$tag_b'")
out=$(play a <<<"$to_friends"'
press Tab1
wait 2
shot '"${SHOTS:-$work}"'/friends_gift_from_b.png
press CollectAll
wait 3
settle
press Tab0
wait 2
press '"$id_b"'/Enter
wait 3
settle
wait 5
shot '"${SHOTS:-$work}"'/friends_visit_b.png
show /visit/name
show /visit/creatures
press FriendCampExit
wait 3
settle
show /visit
show /area')
echo "$out"
[[ $(db "SELECT COUNT(*) FROM social_inbox WHERE kind = 'gift' AND sender NOT LIKE 'npc_%'") == 0 ]]
[[ $(sed -n 1p <<<"$out") == "\"$camp_b\"" ]]
[[ $(sed -n 2p <<<"$out") == 2 ]]
[[ $(sed -n 3p <<<"$out") == null && $(sed -n 4p <<<"$out") == '"Level_Home"' ]]
