# The ship pass over the daily ship: the ship moors in a strong camp, an exchange unlocks a row and pays it, the ship
# then rests for nine hours, a failed or cancelled purchase changes nothing, the gold pass pays every unlocked gold
# row, all of it is kept over a restart, and past the cycle's end the ended cycle's missed rows sell for gems. The
# calendar schedules it in fortnights, so that it moors on any date.
set -eu
. "$(dirname "$0")/../camp_popups.bash"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
drive=$1
shots=${PASS_SHOTS:-$work}

drive() { "$@"; }

# Every item that the ship's quest table can ask for, so that whichever it picks is in the camp.
goods='fill Dreamflower_2 5
fill Life_Orb_1_Root 5
fill Meadow_2 5
fill Wood_2 5
fill Stone_2_Root 5
fill Dreamflower_3 5
fill Fruit_2 5
fill Life_Orb_2_Root 5
fill Green_Tree_3 3
fill Living_Stone_3 3'

# The first row pays 5 gems, its gold reward 10.
drive "$drive" --data-dir "$work/ship" <<END
skip-tutorial
unfog
fill Dragon_Grass_3_Root 12
wait 5
press TipNext
wait 1
press TipNext
$close_seven_day
$goods
expect /counts/Divo_Ship 1
expect /ship_pass/open true
expect /ship_pass/rows 0
shot $shots/ship_pass_camp.png
tap-object Divo_Ship
wait 2
expect /panels/0 KIVO/UIPanel_DivoShipBattlePassPanel
shot $shots/ship_pass.png
expect /balances/gems 100
press ExchangeBtn
wait 6
expect /ship_pass/rows 1
expect /balances/gems 105
touch 640 600
wait 2
expect /ship_pass/allowed false
tap-object Divo_Ship
wait 1
tap-object Divo_Ship
wait 2
shot $shots/ship_pass_resting.png
sdk payment fail
press PayBtn
wait 3
sdk payment cancel
press PayBtn
wait 3
expect /balances/gems 105
expect /ship_pass/gold_pass false
sdk payment buy
press PayBtn
wait 4
expect /ship_pass/gold_pass true
expect /balances/gems 115
touch 640 600
wait 2
press ExchangeBtn
wait 3
expect /ship_pass/rows 1
END

# After a restart the row and the gold pass stay, and the ship still rests. Nine hours on it takes the next exchange,
# which pays the free and the gold reward of the second row.
drive "$drive" --data-dir "$work/ship" <<END
wait 3
$close_seven_day
expect /ship_pass/rows 1
expect /ship_pass/gold_pass true
expect /ship_pass/allowed false
away 32500
wait 3
expect /ship_pass/allowed true
shot $shots/ship_pass_tip.png
press TipNext
wait 1
tap-object Divo_Ship
wait 2
press ExchangeBtn
wait 6
expect /ship_pass/rows 2
expect /balances/gems 115
touch 640 600
wait 2
END

# Past the cycle's end the end-of-cycle screen opens by itself over a fresh cycle. Each press buys the next missed row
# of the ended cycle with its free and, as the pass was bought for that cycle, its gold reward: the third costs 30 gems.
drive "$drive" --data-dir "$work/ship" <<END
wait 2
$close_seven_day
away 1209600
wait 5
expect /ship_pass/end_screen true
expect /ship_pass/ended_rows 2
expect /ship_pass/rows 0
expect /ship_pass/gold_pass false
expect /panels/0 Kivo/UIPanel_DivoShipBattlePassPanel
shot $shots/ship_pass_ended.png
expect /balances/gems 115
press PayLastBtn
wait 3
expect /balances/gems 85
expect /ship_pass/end_index 3
touch 640 600
wait 2
press UIPanel_DivoShipBattlePassPanel/Container/Sheet/Close
wait 2
expect /ship_pass/end_screen false
# The new cycle's gold rows hold creatures of the game: the templates' places filled with the shared creature words,
# two words on from the cycle before.
expect /ship_pass/golds/0 Dragon_Rock_1_Root,1
expect /ship_pass/golds/1 Dragon_Grass_1_Root,1
shot $shots/ship_pass_tip2.png
press TipNext
wait 1
tap-object Divo_Ship
wait 2
expect /panels/0 KIVO/UIPanel_DivoShipBattlePassPanel
shot $shots/ship_pass_next_cycle.png
press UIPanel_DivoShipBattlePassPanel/Container/Sheet/Close
wait 1
END

# The end-of-cycle screen lives in memory only: a restart shows the new cycle.
drive "$drive" --data-dir "$work/ship" <<END
wait 3
expect /ship_pass/end_screen false
expect /ship_pass/rows 0
expect /ship_pass/open true
END
