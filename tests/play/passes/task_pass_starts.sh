# Plain starts of a played camp make nothing: the task pass's count of objects made stays as the camp saved it,
# though the wind brings a seed or an orb of life soon after each start (one that is caught makes what it holds,
# which counts), and no start reports a rise of the player's stars from none.
. "$(dirname "$0")/../first_level.bash"
drive=$1
run() { printf '%s\n' "$@" | "$drive" --data-dir "$work"; }

run "$win_first_level" unfog 'fill Dragon_Grass_1_Root 8' 'fill Dreamflower_2 12' 'wait 3' save >/dev/null
made=$(run 'wait 6' 'show /task_pass/tasks/create')
rises=$(grep -c '"level_up"' "$work/analytics.log" || true)
carried=0
for start in 1 2 3; do
    shown=($(run 'wait 6' 'show /task_pass/tasks/create' 'show /counts/Dreamflower_Seed' 'show /counts/Tree_Seed' \
        'show /counts/Floating_Life_Orb'))
    [[ ${shown[0]} == "$made" ]] || {
        echo "start $start counted objects made: $made before, ${shown[0]} after"
        exit 1
    }
    for count in "${shown[@]:1}"; do
        [[ $count == null ]] || carried=$((carried + count))
    done
done
((carried > 0)) || {
    echo "the wind brought nothing after the starts, so they proved nothing"
    exit 1
}
[[ $(grep -c '"level_up"' "$work/analytics.log") == "$rises" ]] || {
    grep '"level_up"' "$work/analytics.log" | tail -3
    echo "a start reported a rise of the stars"
    exit 1
}
