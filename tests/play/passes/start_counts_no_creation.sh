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
