# The merge garden's board as a player meets it: a merge beside a box breaks the box open, a claimed task takes its
# item off the board and pays into the reward box, the energy button opens the shop with its two tabs, an item's tip
# opens from a task card, and the pass shows its levels.
. "$(dirname "$0")/pot.bash"

"$1" --data-dir "$work" --now 2026-12-22T10:00:00Z <<END
skip-tutorial
$strong_garden_camp
press RightActiveGrid/VorivTwo
settle
expect /panels/0 Vgui/UIPanel_VorivTwo
mg-drag 3 8 2 8
wait 1
expect /minigame/board/items/2,8/name Bloom_1
expect /minigame/board/items/2,7/box true
# The sprout made beside the box breaks it open.
mg-drag 4 8 2 8
wait 0.3
shot $shots/garden_box_breaks.png
wait 1
expect /minigame/board/items/2,8/name Bloom_2
expect /minigame/board/items/2,7 {"name":"Bloom_1"}
# The first task wants a sprout: its claim takes it and pays a drop into the reward box.
press Claim
wait 0.6
shot $shots/garden_claim.png
wait 4
expect /minigame/board/items/2,8/name null
expect /minigame/board/reward_box ["Dew_Drop"]
expect /minigame/host/open_tasks ["T1_2","T1_3"]
shot $shots/garden_claimed.png
# A task card's question button explains the item the task needs.
press Need1/Question
wait 1
expect /panels/1 Vgui/UIPanel_VorivTwo_ShowTip
shot $shots/garden_task_tip.png
back
wait 1
press TopBar/Energy
wait 1
expect /panels/1 Vgui/UIPanel_VorivTwo_EnergyShop
shot $shots/garden_shop_energy.png
press Tab1
wait 1
shot $shots/garden_shop_items.png
back
wait 1
press TopBar/Pass
wait 1
expect /panels/1 Vgui/UIPanel_NewYearPass
shot $shots/garden_pass.png
END
