# A start builds the fog, its signs and the camp's fixtures (the ship, the daily chest's plinth, the season island's
# markers) afresh each time; none of them is an object that the player made. The task pass's tasks stand after a start
# as the last run saved them, in a new player's first lesson and in a camp past its lessons with its fog opened.
set -euo pipefail
drive=$1
folders=$(mktemp -d)
trap 'rm -rf "$folders"' EXIT
camp=0
for setup in 'wait 2' $'skip-tutorial\nwait 3' $'skip-tutorial\nunfog\nwait 3'; do
    camp=$((camp + 1))
    folder=$folders/$camp
    before=$(printf '%s\nsave\nshow /task_pass/tasks\n' "$setup" |
        "$drive" --data-dir "$folder" --now 2026-12-30T10:00:00Z | tail -n 1)
    after=$(printf 'show /task_pass/tasks\n' | "$drive" --data-dir "$folder" | tail -n 1)
    if [[ $before != "$after" ]]; then
        echo "camp $camp: the task pass's tasks were $before, and after a start $after"
        exit 1
    fi
done
# The first week's tasks alike: a camp whose week is open, started on the week's second day, when its task of making
# objects first counts, holds that task as the day before left it.
folder=$folders/week
made() {
    tail -n 1 | grep -o '"SeventDayTaskSave_Task": *"[^"]*"' | grep -o 'd2_create;[0-9]*'
}
before=$(printf 'skip-tutorial\nunfog\nfill Dragon_Grass_3_Root 3\nwait 3\nheld\n' |
    "$drive" --data-dir "$folder" --now 2026-12-30T10:00:00Z | made)
after=$(printf 'held\n' | "$drive" --data-dir "$folder" --now 2026-12-31T10:00:00Z | made)
if [[ -z $before || $before != "$after" ]]; then
    echo "the first week's task of making objects was ${before:-none}, and after a start on its day ${after:-none}"
    exit 1
fi
# Starts of that day that play on a while, as the wind blows a seed or an orb of life across the camp soon after each
# (a kind that is never saved), count nothing either.
for start in 1 2 3; do
    later=$(printf 'wait 6\nheld\n' | "$drive" --data-dir "$folder" --now 2026-12-31T10:00:00Z | made)
    if [[ $later != "$after" ]]; then
        echo "start $start of the week's second day counted objects made: $after before, ${later:-none} after"
        exit 1
    fi
done
