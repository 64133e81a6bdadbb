# A camp goal pays a star and a fallen star, makes way for the next of its chain, and stays done after a restart.
set -eu
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
. "$(dirname "$0")/goal_camp.bash"

"$1" --data-dir "$folder" > "$folder/counts" <<SCRIPT
$goal_camp
# The fog's land has completed "Heal 5 tiles".
expect /stars 1
put Dreamflower_1 7 24
put Dreamflower_1 8 24
put Dreamflower_1 9 22
drag 9 22 9 24
wait 5
expect /stars 2
show /counts
SCRIPT
grep -q 'Fallen_Star_0\|Purple_Star_1' "$folder/counts"

"$1" --data-dir "$folder" <<'SCRIPT'
wait 3
expect /stars 2
press Goal1
wait 1
press GoalInfo/Card/Footer/Skip
wait 4
expect /stars 3
expect /balances/gems 95
SCRIPT
