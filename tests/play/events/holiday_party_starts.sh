# Plain starts of a played camp count no object made: the holiday party, served a goal of making any object, and the
# task pass keep their counts as the camp saved them over three starts that play on a while, though the wind blows a
# seed or an orb of life across the camp soon after each (a kind that is never saved). Objects made in play count.
set -euo pipefail
. "$(dirname "$0")/../camp_popups.bash"
. "$(dirname "$0")/../second_level.bash"
drive=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
goal='{"GoalID":"Xmas_Make","Objective_Type":"Create","Target_Category":"ANY","Count":"500","Reward":"Xmas_Score,10",
"Desc":"Obj/EventXmas/Goal_Merge","Icon":"Goal_Merge"}'
party="{\"Xmas_Goals\":{\"OutputProbability\":0,\"goals_definite_count\":1,\"goals_definite\":[$goal],
\"goals_random_count\":0,\"goals_random\":[]}}"
run() { printf '%s\n' "$@" | "$drive" --data-dir "$work" --now 2026-12-17T10:00:00Z --remote "event_holidayparty=$party"; }
counts='show /holiday_party/goals/0/progress
show /task_pass/tasks/create'

made=$(run "$strong_camp_lines" "$close_newcomer_gift" 'wait 3' save "$counts" | tail -n 2)
(($(head -n 1 <<<"$made") > 0)) || {
    echo "the holiday party counted none of the objects that play made"
    exit 1
}
carried=0
for start in 1 2 3; do
    shown=$(run 'wait 6' "$counts" 'show /counts/Dreamflower_Seed' 'show /counts/Tree_Seed' \
        'show /counts/Floating_Life_Orb' | tail -n 5)
    [[ $(head -n 2 <<<"$shown") == "$made" ]] || {
        echo "start $start counted objects made: $(tr '\n' ' ' <<<"$made")before, $(head -n 2 <<<"$shown" | tr '\n' ' ')after"
        exit 1
    }
    for count in $(tail -n 3 <<<"$shown"); do
        [[ $count == null ]] || carried=$((carried + count))
    done
done
((carried > 0)) || {
    echo "the wind brought nothing after the starts, so they proved nothing"
    exit 1
}
