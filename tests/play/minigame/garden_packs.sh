# The merge garden's paid offers, bought through the store: the first task level played and paid by the free track,
# then the gold track (its row for the finished level pays gems and energy), the pack on offer (gems and energy, and a
# wand into the reward box), and after the pack's six hours, across a restart, the second pack in its place.
# analytics.log holds the task-level steps, the pass and pack sales and the energy earned.
. "$(dirname "$0")/pot.bash"
# buy_pack PICTURE: the pack on offer opened from the board's top bar, pictured there, and bought.
buy_pack() {
    printf '%s\n' 'press TopBar/Pack/PackButton' 'wait 1' 'expect /panels/1 Vgui/UIPanel_VorivTwo_Pack' "shot $1" \
        'press UIPanel_VorivTwo_Pack/MainGroup/Body/Buy' 'wait 2'
}

drive "$1" 2026-12-22T10:00:00Z <<END
$open_garden
expect /minigame/host/pack MMT_VorivTwo_Pack_1
# The pot's first ten outputs give what the first level's three tasks ask for.
$first_two_tasks
$third_task
wait 6
# The level is finished and its free row pays 5 gems and 10 energy.
expect /minigame/host/finished_levels 1
expect /minigame/host/pass {"free":1,"gold":0,"paid":false}
expect /panels/1 Vgui/UIPanel_RewardsPanel_Vgui
expect /balances/gems 105
expect /minigame/energy 100
press UIPanel_RewardsPanel_Vgui/MaskGroup/MaskBtn
wait 2
# The gold track, bought: its row for the finished level pays 20 gems and 30 energy.
press TopBar/Pass
wait 1
expect /panels/1 Vgui/UIPanel_NewYearPass
shot $shots/garden_pass.png
sdk payment buy
press UIPanel_NewYearPass/MainGroup/Body/Buy
wait 2
expect /minigame/host/pass {"free":1,"gold":1,"paid":true}
expect /balances/gems 125
expect /minigame/energy 130
shot $shots/garden_pass_paid.png
press UIPanel_RewardsPanel_Vgui/MaskGroup/MaskBtn
wait 2
# The pack on offer: 60 gems, 150 energy and a wand for the reward box.
$(buy_pack $shots/garden_pack_1.png)
expect /panels/1 Vgui/UIPanel_RewardsPanel_Vgui
expect /balances/gems 185
expect /minigame/energy 280
expect /minigame/board/reward_box ["Dew_Drop","Bloom_1","Bloom_1","Watering_Can","Magic_Wand"]
shot $shots/garden_pack_1_paid.png
press UIPanel_RewardsPanel_Vgui/MaskGroup/MaskBtn
wait 2
expect /minigame/host/pack MMT_VorivTwo_Pack_1
press TopBar/Home
settle
expect /area Level_Home
END

# Six hours after the first pack came on offer, the game starts again with the second one.
drive "$1" 2026-12-22T16:01:00Z <<END
wait 2
settle
$close_seven_day
expect /minigame/host/pack MMT_VorivTwo_Pack_2
press RightActiveGrid/VorivTwo
settle
sdk payment buy
$(buy_pack $shots/garden_pack_2.png)
expect /balances/gems 335
expect /minigame/energy 680
expect /minigame/board/reward_box ["Dew_Drop","Bloom_1","Bloom_1","Watering_Can","Magic_Wand","Magic_Wand","Magic_Wand","Garden_Shears"]
press UIPanel_RewardsPanel_Vgui/MaskGroup/MaskBtn
wait 2
END

expect_line 'trackActivityStep ["VorivTwo_Garden_1"'
expect_line 'trackActivityEvent ["VorivTwo_Garden_1","bp",4.99,true]'
expect_line 'trackActivityEvent ["VorivTwo_Garden_1","pack",2.99,true]'
expect_line 'trackActivityEvent ["VorivTwo_Garden_1","pack",6.99,true]'
expect_line 'earnVirtualCurrency ["VorivTwoEnergy","default"'
