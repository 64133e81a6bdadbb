# A new player who lets the orb lesson's mask go by without tapping the orb must still be taught to merge on withered
# land. That lesson's eggs stand on withered land until the orb heals it, so it waits for them: in the same run, and
# after the game has been closed and started again while they were withered.
set -euo pipefail
drive=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$(dirname "$0")/../camp_popups.bash"

to_the_orb_lesson='wait 3
press TipNext
wait 1
press TipNext
wait 3
press TipNext
wait 3
drag 6 25 7 25
settle
wait 3
press TipNext
wait 2
press TipNext
wait 3
tap 5 28
wait 7
press TipNext
wait 3
drag 6 26 6 27
settle
wait 3
press TipNext
wait 3
drag 6 27 6 28
settle
wait 3
expect /tutorial Tome_Essence
press TipNext
wait 3
doubletap 6 28
wait 6
expect /tutorial Tome_DeadLand
press TipNext
wait 12
tap-each Life_Essence_Root 1
wait 3
expect /tutorial SD_TapBall
press TipNext
wait 25
expect /tutorial null'

heal_and_merge='wait 3
tap 4 27
wait 8
expect /tutorial SD_VorivStep3
press TipNext
wait 3
drag 4 28 4 29
settle
wait 3
expect /counts/Dragon_Crimson_0 0
expect /power 2'

declare -A runs=(
    [straight]="$to_the_orb_lesson"$'\n'"$heal_and_merge"
    [restarted]="$to_the_orb_lesson"
)
for way in "${!runs[@]}"; do
    data=$work/$way
    "$drive" --data-dir "$data" <<<"${runs[$way]}" || { echo "the lesson was lost ($way)"; exit 1; }
    if [[ $way == restarted ]]; then
        # No pushed pack comes up over the lessons after the restart.
        "$drive" --data-dir "$data" <<<"wait 3"$'\n'"$heal_and_merge" ||
            { echo "the lesson was lost ($way)"; exit 1; }
    fi
done
