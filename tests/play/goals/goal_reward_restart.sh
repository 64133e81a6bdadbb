# A camp goal's fallen star drops a moment after the goal is done. A game closed in between keeps the star owed to the
# camp: it drops once the camp is played again, and only once.
set -eu
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
. "$(dirname "$0")/goal_camp.bash"
# The fallen stars and the purple stars that may take their place, in the counts that a run printed.
stars() { grep -o '"\(Fallen_Star_0\|Purple_Star_1\)": *[0-9]*' "$1" | awk -F: '{n += $2} END {print n + 0}'; }

"$1" --data-dir "$folder" > "$folder/closed" <<SCRIPT
$goal_camp
put Dreamflower_1 7 24
put Dreamflower_1 8 24
put Dreamflower_1 9 22
drag 9 22 9 24
# The merge makes the goal's flower; the game closes before the star drops.
wait 2
expect /counts/Dreamflower_2 1
show /counts
SCRIPT
(($(stars "$folder/closed") == 0))

"$1" --data-dir "$folder" > "$folder/again" <<'SCRIPT'
wait 2
show /counts
save
SCRIPT
(($(stars "$folder/again") == 1))

"$1" --data-dir "$folder" > "$folder/later" <<'SCRIPT'
wait 5
show /counts
SCRIPT
(($(stars "$folder/later") == 1))
