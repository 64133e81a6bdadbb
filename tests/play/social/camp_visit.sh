# A visit to a suggested player's camp builds the camp's ground, objects and strolling creatures with its owner's
# card, counts the day's visit goal, and the exit button leads home.
set -euo pipefail
drive=$1
source "$(dirname "$0")/../first_level.bash"
play() { "$drive" --data-dir "$work/game" --backend "$work/backend.db"; }

play <<<"$win_first_level
put Dragon_Rock_4_Root 7 25
put Dragon_Cosmos_3_Root 8 25
wait 2
save" >/dev/null

out=$(play <<<'wait 5
press Friends
settle
press Tab2
wait 2
press Visit
wait 3
settle
wait 5
shot '"${SHOTS:-$work}"'/camp_visit.png
show /visit/creatures
show /visit/objects
press FriendCampExit
wait 3
settle
show /visit
show /area')
echo "$out"
[[ $(sed -n 1p <<<"$out") == 2 ]]
(($(sed -n 2p <<<"$out") > 5))
[[ $(sed -n 3p <<<"$out") == null ]]
[[ $(sed -n 4p <<<"$out") == '"Level_Home"' ]]
