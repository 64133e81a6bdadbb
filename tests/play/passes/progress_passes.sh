# The power pass and the level pass: their entries show at their thresholds, their free rows pay, a failed or cancelled
# purchase changes nothing, the gold pass bought through the store opens the gold rows, and every claim stays claimed
# after a restart.
. "$(dirname "$0")/../first_level.bash"
drive=$1
shots=${PASS_SHOTS:-$work}

win_first_level+='
fill Dragon_Grass_3_Root 6
fill Dragon_Grass_4_Root 10
wait 3'

# The power pass shows at 400 power. Its first row pays 10 gems, and the gold pass bought from the row's offer opens the
# gold row.
"$drive" --data-dir "$work/power" <<END
$win_first_level
settle
expect /balances/gems 100
press PowerPass
wait 2
shot $shots/power_pass.png
press Slot0/Card/Free/Slot
wait 2
expect /balances/gems 110
sdk payment cancel
press Pay
wait 3
sdk payment fail
press Pay
wait 3
expect /balances/gems 110
press Slot0/Card/Gold/Slot
wait 1
shot $shots/power_pass_offer.png
sdk payment buy
press Main
wait 3
settle
press Slot0/Card/Gold/Slot
wait 2
shot $shots/power_pass_gold.png
END

# After a restart the claimed row pays nothing more and the gold pass is still owned.
"$drive" --data-dir "$work/power" <<END
wait 2
$close_seven_day
press PowerPass
wait 2
press Slot0/Card/Free/Slot
press Slot0/Card/Gold/Slot
wait 2
expect /balances/gems 110
shot $shots/power_pass_restart.png
END

# The level pass shows once its first level is won; a row is reached by a level beyond it.
levels='{\"unlock\": 1, \"payid\": \"705\", \"text_1\": \"t\", \"rewards\": [{\"lv\": 1, \"free\": \"gems,7\", \"gold\": \"gems,30\"}, {\"lv\": 2, \"free\": \"gems,9\", \"gold\": \"Treasure_Chest_2,1\"}]}'
"$drive" --data-dir "$work/level" <<END
sdk remote levelpass_reward "$levels"
$win_first_level
settle
press LevelPass
wait 2
shot $shots/level_pass.png
press Slot1/Card/Free/Slot
wait 1
expect /balances/gems 100
press Slot0/Card/Free/Slot
wait 2
expect /balances/gems 107
sdk payment buy
press Pay
wait 3
settle
press Slot0/Card/Gold/Slot
wait 2
expect /balances/gems 137
shot $shots/level_pass_gold.png
END
