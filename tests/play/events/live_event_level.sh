# A camp that has had its two newbie events meets the calendar's live event: its level is entered from the camp's
# event button, pays a tier for the event currency collected there, sells its gold pass through the store together
# with the pass rewards of the tiers already reached, and keeps the pass, the progress and the vault's wait over a
# restart.
. "$(dirname "$0")/after_newbie.bash"
after_newbie "$1"

"$1" --data-dir "$work" --now 2026-12-29T10:00:00Z <<END
wait 2
$close_seven_day
press RightTopGrid/Event
wait 1
expect /panels/1 "Kivo/UIPanel_Activity_MoonProgress"
press btn_Collect
settle
expect /area Level_Event_Moon
tap-each Moon_Geode 1
tap-each Event_Moonstone 1
wait 2
expect /panels/0 "Kivo/UIPanel_GenericPopup1WithObject"
press Okay
wait 1
press LeftPin/EventProgress
wait 1
sdk payment buy
press btn_Premium
wait 2
expect /panels/0 "Kivo/UIPanel_RewardsPanel"
touch 640 600
wait 2
press Active
press Okay
wait 1
# The first card of the vault is free and drops into the level.
press RightTopGrid/ColorBubble
wait 1
press Card0/Card/buyBtn
wait 2
expect /counts/Moon_Vault_1 1
expect /balances/gems 100
# The goal-progress panel counts the level's goals.
press GoalContainer/EventMission
wait 1
press okBtn
wait 1
# An event pack from the store sends its moonstones to the event level.
press RightTopGrid/EventPack
wait 1
press GeneralPackPanel/Container/Sheet/Body/Buy
wait 3
expect /panels/0 "Kivo/UIPanel_RewardsPanel"
expect /counts/Event_Moonstone 27
expect /counts/Loot_Orb_1_Root 6
END

# After a restart the pass is still owned, the level keeps what was played, and the free card is waiting: taking the
# first card now costs 8 gems and asks first.
"$1" --data-dir "$work" <<END
wait 2
$close_seven_day
press RightTopGrid/Event
wait 1
press Active
press btn_Collect
settle
expect /area Level_Event_Moon
expect /counts/Moon_Vault_1 1
expect /counts/Event_Moonstone 27
wait 1
press RightTopGrid/ColorBubble
wait 1
press Card0/Card/buyBtn
wait 1
expect /panels/1 "Kivo/UIPanel_ConfirmPurchase"
press Confirm
wait 2
expect /balances/gems 92
# The board is full of moonstones, so the card waits in an orb.
expect /counts/Loot_Orb_1_Root 7
END
