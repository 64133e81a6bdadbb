# A new player's camp, played through its lessons with playing commands only until the map of the levels opens, is
# kept for the first level's script.
# bash camp_road.bash DRIVER CAMP
set -u
drive=$1 camp=$2
work=$(mktemp -d)
trap 'end_game; rm -rf "$work"' EXIT
. "$(dirname "$0")/../camp_popups.bash"
. "$(dirname "$0")/../tutorial/road.bash"
new_turn() { :; }

RANDOM=1
rm -rf "$camp"
start "$work/data"
follow_the_road
play back 'wait 2'
stop
mkdir -p "$(dirname "$camp")"
cp -r "$work/data" "$camp"
