# The holiday party's exchange store, played through its panel: a claimed goal's points buy a row, which takes its
# price off the points and puts its item in the camp; once bought as often as its limit allows, the row is greyed and
# a press on it buys nothing, and so it stays after a restart.
set -euo pipefail
. "$(dirname "$0")/../camp_popups.bash"
. "$(dirname "$0")/../second_level.bash"
drive=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
pictures=${SHOTS:-$work}
# A press on the sold-out row, which buys nothing more, and the panel closed.
press_sold_out='press Disabled
wait 1
expect /holiday_party/score 2
expect /holiday_party/bought/Dreamflower_3,1 2
press UIPanel_ChristmasParty/Container/Sheet/Close
wait 2'

# A goal of making two five-tier grass creatures, worth 10 points, and one row: a four-tier flower for 4 points,
# twice at most.
party='event_holidayparty={"Xmas_Goals":{"goals_random_count":0,"goals_definite":[{"GoalID":"Xmas_Make","Objective_Type":"Create","Target_Prefab":"Dragon_Grass_3_Root","Target_Category":"NONE","Count":"2","Reward":"Xmas_Score,10","Desc":"Obj/EventXmas/Goal_Merge","Icon":"Xmas_Score"}],"exchange_store":[{"Item":"Dreamflower_3,1","Score_Count":"4","Limit":"2"}]}}'
play() {
    local now=$1
    shift
    "$drive" --data-dir "$work/game" --zone 9 --now "$now" --remote "$party" "$@"
}

play 2026-12-17T10:00:00Z <<SCRIPT
$second_level_first
$close_newcomer_gift
fill Dragon_Grass_3_Root 2
wait 3
expect /holiday_party/goals/0/progress 2
expect /counts/Dreamflower_3 0
expect /counts/Loot_Orb_1_Root 0
press ChristmasParty
wait 1
press Claim
wait 1
expect /holiday_party/score 10
touch 640 600
wait 1
press Tab1
wait 1
shot $pictures/holiday_party_store.png
press Exchange
wait 1
shot $pictures/holiday_party_bought.png
touch 640 600
wait 1
expect /holiday_party/score 6
expect /holiday_party/bought/Dreamflower_3,1 1
press Exchange
wait 1
touch 640 600
wait 1
expect /holiday_party/score 2
expect /holiday_party/bought/Dreamflower_3,1 2
shot $pictures/holiday_party_sold_out.png
$press_sold_out
settle
expect /counts/Loot_Orb_1_Root 2
tap-object Loot_Orb_1_Root
wait 3
settle
tap-object Loot_Orb_1_Root
wait 3
settle
expect /counts/Loot_Orb_1_Root 0
expect /counts/Dreamflower_3 2
shot $pictures/holiday_party_flowers.png
SCRIPT

# A restart: the row stays sold out, the points stay spent, and a press on the greyed row buys nothing.
play 2026-12-17T11:00:00Z <<SCRIPT
wait 3
$close_seven_day
expect /holiday_party/score 2
expect /holiday_party/bought/Dreamflower_3,1 2
expect /counts/Dreamflower_3 2
press ChristmasParty
wait 1
press Tab1
wait 1
shot $pictures/holiday_party_sold_out_later.png
$press_sold_out
expect /counts/Loot_Orb_1_Root 0
expect /counts/Dreamflower_3 2
SCRIPT
