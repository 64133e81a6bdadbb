# Two games on one backend file: A finds B by tag and asks, and B accepts, which makes them friends both ways.
set -euo pipefail
drive=$1
source "$(dirname "$0")/../first_level.bash"
play() { "$drive" --data-dir "$work/$1" --backend "$work/backend.db"; }
db() { sqlite3 "$work/backend.db" "$1"; }
setup="$win_first_level
put Dragon_Rock_4_Root 7 25
put Dragon_Cosmos_3_Root 8 25
wait 2
save"

play b <<<"$setup" >/dev/null
tag=$(db "SELECT tag FROM player_tags WHERE player NOT LIKE 'npc_%'")
[[ $tag =~ ^[A-Z0-9]{8}$ ]]
play a <<<"$setup" >/dev/null

play a <<<"wait 5
press Friends
settle
press Tab2
wait 2
press SearchInput
type $tag
press SearchButton
wait 2
shot ${SHOTS:-$work}/friends_found_by_tag.png
press AddFriend
wait 2" >/dev/null
[[ $(db "SELECT COUNT(*) FROM social_inbox WHERE kind = 'invite' AND sender NOT LIKE 'npc_%'") == 1 ]]

play b <<<'wait 5
press Friends
settle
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
wait 1' >/dev/null
[[ $(db "SELECT COUNT(*) FROM social_friends WHERE player NOT LIKE 'npc_%' AND friend NOT LIKE 'npc_%'") == 2 ]]
