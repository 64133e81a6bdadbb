# A player who reached five tiers of a live event meets, once the event is over, its end panel: the next tier's reward
# for 240 gems (300 struck through), then the tier after it at 80 % of its take-home cost; closing asks first. The
# double-reward spin follows: 170 gems, then 20, 40 and 80 for the respins; a game that ends after a paid spin brings it
# back at the next start. Short of gems for the next one, the player goes to the gem shop and on into the next event's
# level, where the spin comes back with its marks and price; collecting gives one more of each of its three marked
# rewards. Neither comes back after a restart.
set -eu
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
pictures=${TUMLINS_PICTURES:-$work}
drive() { "$1" --data-dir "$work" --now "$2"; }
. "$(dirname "$0")/../camp_popups.bash"

# A camp that has had its two newbie events, with the fog open so that no guiding arrow holds the popups back.
drive "$1" 2026-12-24T10:00:00Z <<'END'
skip-tutorial
unfog
fill Dragon_Grass_3_Root 6
enter Level_1_1
enter Level_Home
wait 2
END
drive "$1" 2026-12-26T12:00:00Z <<<'wait 2'

# The harvest event is live: its level is entered from the start promo, and 100 points of moonstones reach five tiers.
# Each tier's reward dialog holds the taps back until it is closed; the pass reminder comes after the fourth and fifth.
tier=$'tap-each Event_Moonstone_3 0.5\nwait 1\npress Okay\nwait 1'
reminder=$'press UIPanel_CommonPopupSmallWithScrollView/Container/Sheet/Close\nwait 1'
drive "$1" 2026-12-29T10:00:00Z <<END
# The first week's tasks open first; the tip waits behind the popups.
wait 2
$close_seven_day
press UIPanel_WonderLand/Container/Sheet/Close
$close_push_packs
press TipNext
wait 1
expect /panels ["Kivo/UIPanel_Activity_MoonProgress"]
press btn_Collect
settle
expect /area Level_Event_Moon
fill Event_Moonstone_3 10
$tier
$tier
$tier
$reminder
$tier
$reminder
expect /counts/Event_Moonstone_3 0
expect /live_event/records/1/points 100
expect /live_event/records/1/tiers 5
END

# A day after its end, back in the camp: the end panel opens once the ship pass's end-of-cycle screen (its fortnight
# ended at midnight too), the crawl tower's entry, the pushed packs and the trade ship's lesson are closed.
drive "$1" 2027-01-04T01:00:00Z <<END
give gems 500
wait 3
$close_ship_pass_end
press UIPanel_WonderLand/Container/Sheet/Close
$close_push_packs
press TipNext
wait 1
expect /panels ["Kivo/UIPanel_Activity_MoonEnd"]
expect /live_event/records/1/over true
shot $pictures/end_offer_first.png
press collectBtn
wait 2
expect /panels ["Kivo/UIPanel_Activity_MoonEnd","Kivo/UIPanel_RewardsPanel"]
expect /balances/gems 360
touch 640 600
wait 2
shot $pictures/end_offer_next.png
press collectBtn
wait 2
expect /balances/gems 357
touch 640 600
wait 2
press UIPanel_Activity_MoonEnd/Container/Sheet/Close
wait 1
expect /panels/1 Kivo/UIPanel_CommonPopupSmall
shot $pictures/end_offer_leave.png
press Main
wait 3
expect /panels ["Kivo/UIPanel_Activity_MoonDoubleReward"]
expect /live_event/records/1/end_offer_seen true
shot $pictures/spin_offer.png
press shuffleBtn
wait 2
expect /balances/gems 187
shot $pictures/spin_first.png
END

# The game ends there, the spin paid and not collected; the next start brings it back with its marks, one spin done.
drive "$1" 2027-01-04T01:10:00Z <<END
wait 3
$close_push_packs
wait 1
expect /panels ["Kivo/UIPanel_Activity_MoonDoubleReward"]
expect /balances/gems 187
shot $pictures/spin_restored.png
press shuffleBtn
wait 2
press shuffleBtn
wait 2
press shuffleBtn
wait 2
expect /balances/gems 47
shot $pictures/spin_marks.png
press shuffleBtn
wait 2
expect /balances/gems 47
expect /panels ["Kivo/UIPanel_Activity_MoonDoubleReward","Kivo/UIPanel_GenericPopup1"]
press Confirm
wait 2
expect /panels ["Kivo/UIPanel_PremiumShop"]
press UIPanel_PremiumShop/Container/Sheet/Close
wait 3
expect /panels ["Kivo/UIPanel_Activity_MoonProgress"]
press btn_Collect
settle
expect /area Level_Event_MiniMoon
expect /panels ["Kivo/UIPanel_Activity_MoonDoubleReward"]
shot $pictures/spin_back.png
press collectButton
wait 2
expect /panels/1 Kivo/UIPanel_GenericPopup1WithObject
press Okay
wait 1
press Okay
wait 1
press Okay
wait 2
expect /panels []
expect /balances/gems 47
END

# Both were seen once, and the ended event's record is kept beside the next event's: a restart in the camp opens
# neither.
drive "$1" 2027-01-04T02:00:00Z <<END
wait 3
expect /area Level_Home
$close_push_packs
expect /live_event/records/1/end_offer_seen true
expect /live_event/records/1/spin_seen true
expect /panels []
END
