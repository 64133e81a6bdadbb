# A new player who closes the game during the egg lesson goes on at the next start. Quitting while its tip shows or
# under its mask, before the eggs have merged, the lesson is taught again from its tip: a lesson counts as done with the
# camp that it changed, never ahead of it. The eggs merge, and the road goes on from there to the fog tip.
set -euo pipefail
drive=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

next_tip=$'press TipNext\nwait 2'
to_the_lesson=$'wait 3\n'"$next_tip"$'\n'"$next_tip"$'\nexpect /tutorial SD_DragonEggs'

# Where the first run closes the game, and what the next start shows before the merge.
declare -A quit_at=(
    [tip]="$to_the_lesson"
    [mask]="$to_the_lesson"$'\n'"$next_tip"$'\nwait 3\nexpect /pressable []\nexpect /tutorial SD_DragonEggs'
)
taught_again=$'expect /tutorial SD_DragonEggs\n'"$next_tip"$'\nwait 3\nexpect /tutorial SD_DragonEggs'
declare -A comes_back=([tip]="$taught_again" [mask]="$taught_again")

for point in "${!quit_at[@]}"; do
    data=$work/$point
    "$drive" --data-dir "$data" <<<"${quit_at[$point]}" || { echo "the first run failed when quitting at the $point"; exit 1; }
    "$drive" --data-dir "$data" <<PLAY || { echo "the road did not go on after quitting at the $point"; exit 1; }
wait 3
${comes_back[$point]}
drag 6 25 7 25
settle
wait 3
expect /power 1
expect /counts/Dragon_Grass_0 0
expect /tutorial Tip_EvilFog
PLAY
done
