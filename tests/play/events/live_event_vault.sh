# In the live event's level the player buys gems through the store and then the vault's cards: the first free, the
# next three each asked for first and charged 60, 290 and 690 gems, every card dropping into the level. The level's
# goals, all done, pay the event's goal reward once, one dialog a unit: the goal panel shows them done, and neither a
# return to the level nor a restart pays again.
. "$(dirname "$0")/after_newbie.bash"
after_newbie "$1"
pictures=${SHOTS:-$work}

# card N PRICE: takes card N of the vault, confirms its price and sees it charged and dropped.
card() {
    printf '%s\n' "press RightTopGrid/ColorBubble" "wait 1" "press Card$1/Card/buyBtn" "wait 1" \
        'expect /panels/1 "Kivo/UIPanel_ConfirmPurchase"' "shot $pictures/vault_card_$1.png" "press Confirm" "wait 2" \
        "expect /balances/gems $3" "expect /counts/Moon_Vault_$(($1 + 1)) 1"
}
# The goal reward: two winged glimmers, a gold crown and two tonic flasks.
okays=$(printf 'expect /panels/0 "Kivo/UIPanel_GenericPopup1WithObject"\npress Okay\nwait 1\n%.0s' 1 2 3 4 5)

"$1" --data-dir "$work" --now 2026-12-29T10:00:00Z <<END
wait 2
$close_seven_day
press RightTopGrid/Event
wait 1
press btn_Collect
settle
wait 3
expect /area Level_Event_Moon
sdk payment buy
press PremiumButton
wait 1
press gems_3/Foot/Buy
wait 3
touch 640 600
wait 2
press gems_4/Foot/Buy
wait 3
touch 640 600
wait 2
press UIPanel_PremiumShop/Container/Sheet/Close
wait 2
expect /balances/gems 1100
press RightTopGrid/ColorBubble
wait 1
shot $pictures/vault.png
press Card0/Card/buyBtn
wait 2
expect /counts/Moon_Vault_1 1
expect /balances/gems 1100
$(card 1 60 1040)
$(card 2 290 750)
$(card 3 690 60)
press RightTopGrid/ColorBubble
wait 1
shot $pictures/vault_bought.png
press UIPanel_Activity_MoonColorBubble/Container/Sheet/Close
wait 1
# The first goal of each chain: a moonstone and a bellflower of the second tier and four cells healed.
fill Event_Moonstone 1
merge-all Event_Moonstone 3
fill Dreamflower_1 4
merge-all Dreamflower_1 3
fill Life_Essence_Root 2
tap-each Life_Essence_Root 2
wait 5
press GoalContainer/Goal1
wait 2
# Then the third tiers.
merge-all Event_Moonstone_2 3
merge-all Dreamflower_2 3
wait 5
expect /score/star_goals 5
shot $pictures/goal_reward.png
$okays
expect /panels []
press GoalContainer/EventMission
wait 1
shot $pictures/goal_panel.png
press okBtn
wait 1
enter Level_Home
wait 3
enter Level_Event_Moon
wait 3
expect /panels []
END

"$1" --data-dir "$work" <<END
wait 3
$close_seven_day
enter Level_Event_Moon
wait 3
expect /score/star_goals 5
expect /panels []
END
