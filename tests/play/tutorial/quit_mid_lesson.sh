# A new player who closes the game during the egg lesson, while its tip shows or under its mask, is taught the lesson
# again at the next start, from its tip, and the road goes on from there to the fog tip.
set -euo pipefail
drive=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

next_tip=$'press TipNext\nwait 2'
to_the_lesson=$'wait 3\n'"$next_tip"$'\n'"$next_tip"$'\nexpect /tutorial SD_DragonEggs'

# Where the first run closes the game: the lesson's tip, or the mask with the hand over the eggs.
declare -A quit_at=(
    [tip]="$to_the_lesson"
    [mask]="$to_the_lesson"$'\n'"$next_tip"$'\nwait 3\nexpect /pressable []\nexpect /tutorial SD_DragonEggs'
)

for point in "${!quit_at[@]}"; do
    data=$work/$point
    "$drive" --data-dir "$data" <<<"${quit_at[$point]}" || { echo "the first run failed when quitting at the $point"; exit 1; }
    "$drive" --data-dir "$data" <<PLAY || { echo "the lesson did not come back after quitting at the $point"; exit 1; }
wait 3
expect /tutorial SD_DragonEggs
$next_tip
wait 3
expect /tutorial SD_DragonEggs
drag 6 25 7 25
settle
wait 3
expect /power 1
expect /counts/Dragon_Grass_0 0
expect /tutorial Tip_EvilFog
PLAY
done
