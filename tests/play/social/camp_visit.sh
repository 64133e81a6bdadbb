# A visit to a suggested player's camp builds the camp's ground, objects and strolling creatures with its owner's
# card, counts the day's visit goal, and the exit button leads home.
set -euo pipefail
drive=$1
source "$(dirname "$0")/../camp_visit.bash"
play() { "$drive" --data-dir "$work/game" --backend "$work/backend.db"; }

ready_for_visit

out=$(play <<<"$visit_suggested_camp"'wait 5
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
