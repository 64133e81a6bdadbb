#!/usr/bin/env bash
# The cycle gifts, open from the second level won in a camp of 26 Tumlin Power. The lucky row takes a free card, an ad
# card after the ad and a paid card after the store, slides the row on and keeps its card over a restart; a card out
# of turn explains the order. The registry's row and the card row open themselves once a UTC day, as soon as no other
# panel stands in the way. The countdown closes the panel at the window's end, and the lucky row stays hidden until a
# start-up in the next window begins it again. A row whose value has no end stays hidden.
. "$(dirname "$0")/../first_level.bash"
. "$(dirname "$0")/../second_level.bash"
drive=$1
shots=${CYCLE_SHOTS:-$work}

"$drive" --developer --seed 7 --data-dir "$work/game" <<END
$win_first_level
$then_level_1_2
expect /gifts/cycle/three/open true
expect /gifts/cycle/shown None
fill Dragon_Grass_3_Root 4
wait 3
press CycleGift2
wait 1.5
expect /gifts/cycle/shown Cycle3
expect /panels ["Kivo/FollowArrow","Kivo/UIPanel_CycleGift"]
press Card3/Place/Buy
wait 1.5
expect /panels/2 Kivo/UIPanel_CommonPopupSmall
press UIPanel_CommonPopupSmall/Container/Sheet/Close
wait 1
press Card0/Place/Buy
wait 1.5
expect /panels/2 Kivo/UIPanel_RewardsPanel
expect /balances/gems 115
touch 640 360
wait 3
expect /gifts/cycle/three/index 1
shot $shots/cycle_gift_3_slid.png
sdk ad finish
press Card1/Place/Buy
wait 3
touch 640 360
wait 3
expect /gifts/cycle/three/index 2
sdk payment buy
press Card2/Place/Buy
wait 3
settle
touch 640 360
wait 3
expect /gifts/cycle/three/index 3
expect /balances/gems 265
shot $shots/cycle_gift_3_paid.png
press UIPanel_CycleGift/Container/Sheet/Close
wait 1.5
# With the arrow to the fog gone, the rows that waited open: the registry's row, then the card row.
unfog
wait 3
settle
expect /panels ["Kivo/UIPanel_CycleGift"]
expect /gifts/cycle/shown Cycle2
shot $shots/cycle_gift_2.png
$close_cycle_gift
expect /panels ["Kivo/UIPanel_CycleGift_Special"]
shot $shots/cycle_gift_special.png
$close_cycle_gift_special
shot $shots/cycle_gift_hud.png
END

# The card is kept over a restart, the registry's row does not open again the same day, and the panel closes itself
# at the window's end, on Friday at midnight; the lucky row then waits for the next start-up.
"$drive" --developer --seed 7 --data-dir "$work/game" <<END
wait 3
settle
expect /gifts/cycle/three/index 3
# The first week's tasks and the strong camp's step packs open first; the opened fog brought the live event's island,
# which is announced next, and then the camp's welcome sale.
$close_seven_day
$close_step_packs
$close_island_and_sale
expect /panels []
press CycleGift2
wait 1.5
expect /panels ["Kivo/UIPanel_CycleGift"]
away 140000
wait 3
expect /panels []
expect /gifts/cycle/three/open false
expect /gifts/cycle/three/state NeedRefresh
expect /gifts/cycle/two/state Closed
END

# A start-up in the next window, from its notice on Sunday, begins the rows again at their first cards.
"$drive" --developer --seed 7 --data-dir "$work/game" --now 2026-06-14T10:00:00Z <<END
wait 3
settle
expect /gifts/cycle/three/state Success
expect /gifts/cycle/three/index 0
expect /gifts/cycle/three/end 2026-06-19T00:00:00
END
