# A visit to a suggested player's camp builds the camp's ground, objects and strolling creatures with its owner's
# card, counts the day's visit goal, and the exit button leads home.
set -euo pipefail
drive=$1
source "$(dirname "$0")/../camp_visit.bash"
play() { "$drive" --data-dir "$work/game" --backend "$work/backend.db"; }

ready_for_visit

# Today's one goal asks for a visit: it pays 5 gems once the visit is made.
visit_goal='sdk remote daily_goals_v2 [{"GoalID":"Daily_Visit","Difficulty":1,"Objective_Type":"VisitOthers","Target_Category":"ANY","Count":1,"Reward":"gems,5","Desc":"Dialogs/Clan_Main_UI_Visit","Icon":"gems"}]
sdk remote daily_goals_override_v2 {"Difficult_Count":[1,0,0],"Goals":[]}
away 86400
wait 3
'
out=$(play <<<"$visit_goal$visit_suggested_camp"'wait 5
shot '"${SHOTS:-$work}"'/camp_visit.png
show /visit/creatures
show /visit/objects
press FriendCampExit
wait 3
settle
show /visit
show /area
show /balances/gems
press DailyTask
wait 2
shot '"${SHOTS:-$work}"'/camp_visit_goal.png
press Claim
wait 3
settle
show /balances/gems')
echo "$out"
[[ $(sed -n 1p <<<"$out") == 2 ]]
(($(sed -n 2p <<<"$out") > 5))
[[ $(sed -n 3p <<<"$out") == null ]]
[[ $(sed -n 4p <<<"$out") == '"Level_Home"' ]]
(($(sed -n 6p <<<"$out") == $(sed -n 5p <<<"$out") + 5))
