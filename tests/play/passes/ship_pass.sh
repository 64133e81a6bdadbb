# The ship pass over the daily ship: the ship moors in a strong camp, an exchange unlocks a row and pays it, the ship
# then rests for nine hours, a failed or cancelled purchase changes nothing, the gold pass pays every unlocked gold
# row, all of it is kept over a restart, and past the cycle's end the ended cycle's missed rows sell for gems.
set -eu
. "$(dirname "$0")/../camp_popups.bash"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
drive=$1
shots=${PASS_SHOTS:-$work}

# The ship is not scheduled in the game's own content yet: its rest and its end-of-cycle screen would stand in the way
# of the other scripts. This content is the game's with the ship pass's remote values added.
content=$(cd "$(dirname "$0")/../../../content" && pwd)
mkdir -p "$work/content/remote/values"
for entry in "$content"/*; do
    [[ ${entry##*/} == remote ]] || ln -s "$entry" "$work/content/"
done
for entry in "$content"/remote/*; do
    [[ ${entry##*/} == values ]] || ln -s "$entry" "$work/content/remote/"
done
for entry in "$content"/remote/values/*; do
    ln -s "$entry" "$work/content/remote/values/"
done
ln -s "$(cd "$(dirname "$0")" && pwd)/ship_pass_values.json" "$work/content/remote/values/ship_pass.json"
drive() { "$1" --content "$work/content" "${@:2}"; }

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
$close_seven_day
$goods
expect /counts/Divo_Ship 1
expect /ship_pass/open true
expect /ship_pass/rows 0
tap-object Divo_Ship
wait 1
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
tap-object Divo_Ship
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
END

# The end-of-cycle screen lives in memory only: a restart shows the new cycle.
drive "$drive" --data-dir "$work/ship" <<END
wait 3
expect /ship_pass/end_screen false
expect /ship_pass/rows 0
expect /ship_pass/open true
END
