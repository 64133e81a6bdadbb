#!/usr/bin/env bash
# Chests won in levels go into the chest room, unlock one at a time over restarts, speed up by an ad, open at once for
# gems, and land in the camp with their tap already paid for; a full room offers the chest for its take-home price.
set -eu
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$(dirname "$0")/../camp_popups.bash"

win_level_2_7='enter Level_2_7
press ToWinPanel/Card
merge-all Green_Tree_1 3
merge-all PlainGrass 3
merge-all Dreamflower_1 3
merge-all Green_Tree_2 3
merge-all ElderStatue_Rubble_Root 3
merge-all ElderStatue_Broken_Root 3
merge-all ElderStatue_Fixed_Root 3
expect /level_state Complete
wait 20
touch 640 500
wait 3
settle'
leave='press Done
wait 5
settle
back
settle
expect /area Level_Home'

# The rewards of the levels open with Level_2_3; Level_2_7 gives a chest, which fills the first slot.
# The seed fixes the draws of play that the counts below follow.
"$1" --seed 5 --data-dir "$work" <<END
skip-tutorial
enter Level_2_3
press ToWinPanel/Card
merge-all Dragon_Grass_0 3
merge-all Dreamflower_1 3
merge-all ElderStatue_Rubble_Root 3
doubletap-each Boulder 20
doubletap-each Dreamflower_2 12
wait 60
merge-all ElderStatue_Broken_Root 3
wait 30
touch 640 500
wait 3
settle
press Item0
$leave
$win_level_2_7
$leave
# The level pass shows what the stars bought.
back
settle
press VictoryChests
wait 1
press Chest0/Slot/Actions/StartUnlock
wait 1
press Close
wait 1
END
grep -q 'pushLocalMessage \["boxhome_timeover"' "$work/notifications.log"

# After a restart the chest goes on unlocking: an ad takes two hours off its three, and an hour later it is ready.
# Collected, it stands in the camp and opens on a tap without asking for gems.
"$1" --seed 5 --data-dir "$work" <<END
settle
# The start of a run beyond level 3 on a Wednesday offers the newcomer and bundle gifts.
$close_newcomer_gift
$close_three_for_two
$close_three_in_one
$close_double_tip
$close_seven_day
press VictoryChests
wait 1
sdk ad finish
press Chest0/Slot/Ad/Watch
wait 1
press Watch
wait 3
settle
press Close
wait 1
away 3700
settle
press VictoryChests
wait 1
press Chest0/Slot/Actions/Collect
wait 3
settle
expect /counts/Victory_Chest_T1 1
expect /balances/gems 100
tap-object Victory_Chest_T1
wait 3
expect /counts/Victory_Chest_T1 0
expect /balances/gems 100
END

# Three more wins fill the room; the fourth chest is then offered for gems in the bring-home menu.
"$1" --seed 5 --data-dir "$work" <<END
give energy 20
$win_level_2_7
$leave
$win_level_2_7
$leave
$win_level_2_7
$leave
press VictoryChests
wait 1
press Chest0/Slot/Actions/StartUnlock
wait 1
press Chest1/Slot/Stage
wait 1
press UIPanel_VictoryChestRoom_Purchase/Container/Sheet/Body/Actions/Buy
wait 3
settle
expect /balances/gems 82
expect /counts/Victory_Chest_T1 1
$win_level_2_7
$leave
$win_level_2_7
press Item0
press Done
wait 5
settle
expect /balances/gems 64
END
