# The holiday party on a device nine hours ahead of UTC: its button once Level_1_2 is won, goals that count merges and
# the level won, a claim that adds its points; a restart the same local day keeps goals, progress and claim; a start
# after local midnight (the same UTC day) draws the day's goals anew and keeps the points. Objects that a start loads
# from the save count nothing towards a goal of making them; new ones do.
set -euo pipefail
. "$(dirname "$0")/../camp_popups.bash"
. "$(dirname "$0")/../second_level.bash"
drive=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
pictures=${SHOTS:-$work}

# play GAME NOW [OPTIONS...]: a run of the game kept in $work/GAME.
play() {
    local game=$1 now=$2
    shift 2
    "$drive" --data-dir "$work/$game" --zone 9 --now "$now" "$@"
}
goals() { grep -o '"id":"[^"]*"' <<<"$1" | tr '\n' ' '; }

# 19:00 local time: the first level won and merges made, the level's goal claimed for its 15 points; with this
# seed one merge also drew its chance of a point.
first=$(play party 2026-12-17T10:00:00Z <<SCRIPT
$second_level_first
$close_newcomer_gift
fill PlainGrass 6
merge-all PlainGrass 3
wait 2
expect /holiday_party/open true
expect /holiday_party/goals/0/id Xmas_Merge
expect /holiday_party/goals/0/progress 5
expect /holiday_party/goals/1/id Xmas_Level
expect /holiday_party/goals/1/progress 1
press ChristmasParty
wait 1
shot $pictures/holiday_party_goals.png
press Claim
wait 1
expect /holiday_party/score 16
expect /holiday_party/goals/1/claimed true
shot $pictures/holiday_party_claimed.png
touch 640 600
wait 1
press UIPanel_ChristmasParty/Container/Sheet/Close
wait 1
show /holiday_party/goals
SCRIPT
)
first=$(tail -1 <<<"$first")

# 22:00 local time: the same day's goals, progress and claim.
again=$(play party 2026-12-17T13:00:00Z <<SCRIPT | tail -1
wait 3
expect /holiday_party/score 16
show /holiday_party/goals
SCRIPT
)
if [[ $again != "$first" ]]; then
    echo "A restart the same local day changed the goals: $first, then $again"
    exit 1
fi

# 00:30 local time, still 17 December in UTC: a new day's goals, none begun or claimed; the points stay.
next=$(play party 2026-12-17T15:30:00Z <<SCRIPT | tail -2
wait 3
expect /holiday_party/score 16
show /holiday_party/refreshed
press ChristmasParty
wait 1
shot $pictures/holiday_party_next_day.png
press UIPanel_ChristmasParty/Container/Sheet/Close
wait 1
show /holiday_party/goals
SCRIPT
)
refreshed=$(head -1 <<<"$next")
next=$(tail -1 <<<"$next")
if [[ $refreshed != '"2026-12-17T15:30:'* || $next == *'"progress":'[1-9]* || $next == *'"claimed":true'* ]]; then
    echo "The next local day (goals drawn $refreshed) kept progress or claims: $next"
    exit 1
fi
echo "goals on the first day: $(goals "$first"); on the next: $(goals "$next")"

# A goal of making five-tier grass creatures and one of making anything: six put in the camp count six (the second
# also what opening the fog drops); after a restart the objects that the save brings back count nothing, and two more
# creatures count two. The fog, titles and chest plinth that the camp lays anew at each start, some 640 objects, count
# nothing either: what the second goal gains over the restart is the two creatures and what play makes (a tree's seed).
making='event_holidayparty={"Xmas_Goals":{"goals_random_count":0,"goals_definite":[{"GoalID":"Xmas_Make","Objective_Type":"Create","Target_Prefab":"Dragon_Grass_3_Root","Target_Category":"NONE","Count":"10","Reward":"Xmas_Score,10","Desc":"Obj/EventXmas/Goal_Merge","Icon":"Xmas_Score"},{"GoalID":"Xmas_MakeAny","Objective_Type":"Create","Target_Category":"NONE","Count":"50","Reward":"Xmas_Score,10","Desc":"Obj/EventXmas/Goal_Merge","Icon":"Xmas_Score"}],"exchange_store":[{"Item":"Dreamflower_3,1","Score_Count":"20","Limit":"3"}]}}'
before=$(play making 2026-12-17T10:00:00Z --remote "$making" <<SCRIPT | tail -1
skip-tutorial
unfog
fill Dragon_Grass_3_Root 6
wait 3
expect /holiday_party/goals/0/id Xmas_Make
expect /holiday_party/goals/0/progress 6
show /holiday_party/goals/1/progress
SCRIPT
)
after=$(play making 2026-12-17T11:00:00Z --remote "$making" <<SCRIPT | tail -1
wait 3
expect /counts/Dragon_Grass_3_Root 6
expect /holiday_party/goals/0/progress 6
fill Dragon_Grass_3_Root 2
wait 2
expect /holiday_party/goals/0/progress 8
show /holiday_party/goals/1/progress
SCRIPT
)
if ((before < 6 || before > 30 || after - before < 2 || after - before > 6)); then
    echo "Making anything counted $before in the first run and $after after a restart and two more creatures"
    exit 1
fi
