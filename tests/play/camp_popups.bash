# Sourced by play scripts: the lines that close, by their close buttons, the popups that the game opens by itself.
# - Once a level is won, the newcomer gift opens at the first return to the camp of each run until it is bought.
# - The double-reward tip follows it at the first area of each UTC day while a double-reward window runs (Monday to
#   Wednesday), and in the camp the Christmas one from 20 to 31 December; one that did not show, dropped as a level
#   loaded or held behind a lesson when the game stopped, opens at the next area of that day.
# - From level 3 on, the three-for-two and three-in-one gifts open at the first return to the camp of a run, from
#   Monday to Wednesday.
# - The crawl tower's entry opens at the camp's first HUD of each UTC day once the camp has the power for the tower;
#   the skipped tutorial counts its first day as seen.
# - The gift row opens at the camp's first HUD of each UTC day from Sunday to Thursday once the second level is won in a
#   camp of 26 Tumlin Power and the live event is loaded, unless it opened earlier that day. The card row follows it,
#   unless it was asked for earlier that day, even by a run that ended before it opened.
# - A new player's first week opens at the camp's first HUD of each run once the camp has 20 Tumlin Power, within a week
#   of the first session, and by itself the first time the camp reaches that power (waiting, as every panel does, while
#   the guide's arrow stands over the fog), and after the lesson or tip on screen: the live event's tip and the storehouse
#   lesson that follows it come first. Lessons and tips of the camp that come while it is open wait behind it.
# - The step packs open once a run, when no other panel is up, in a camp of 52 Tumlin Power once the first level is won.
# - The pushed packs open at the camp's first HUD of each run once the camp's lessons are over and no panel or lesson is
#   up, and at a return to the camp on a later UTC day, while one can still be bought; the skipped tutorial counts its own UTC day as seen, also in later
#   runs on that data folder. A patch of fog that opens, a tip or a lesson holds them back until a second and a half
#   after it ends.
# - The ship pass's end-of-cycle screen opens at the first camp of a run after a fortnight of the ship's ended (the
#   fortnights run from Monday 5 January 2026) when that fortnight's fourteen rows were not all taken with the gold pass,
#   for any player who was in the camp during an earlier fortnight, whatever the power of the camp.
# A script starts on a fixed date (the driver's, or its --now), so it knows which of them it meets.

# close PANEL: the lines that close that open popup.
close() {
    printf 'wait 1\npress UIPanel_%s/Container/Sheet/Close\nwait 1\n' "$1"
}

close_newcomer_gift=$(close NewComerGift)
close_double_tip=$(close DoublePackTip)
close_christmas_tip=$(close DoublePackTip_Christmas)
close_three_for_two=$(close ThreeForTwoGift)
close_three_in_one=$(close ThreeInOneGift)
close_crawl_tower=$(close WonderLand)
close_cycle_gift=$(close CycleGift)
close_cycle_gift_special=$(close CycleGift_Special)
close_seven_day=$(close SevenDayTask)
close_step_packs=$(close NewbieStepPack_Type2)
close_ship_pass_end=$(close DivoShipBattlePassPanel)
close_push_packs=$(printf 'wait 1\npress UIPanel_RemotePushPack/Container/Pages/TabGrid/Close\nwait 1\n')

# In a camp whose opened fog brought the live event's island: the island's tip, then the camp's welcome sale that opens
# by itself after it, closed.
close_island_and_sale=$'press TipNext\nwait 2\nexpect /panels ["Kivo/GeneralPackPanel"]\nback\nsettle'
# The first return to the camp of a run with a won level, on a day whose tip has not been shown yet.
close_return_popups="$close_newcomer_gift
$close_double_tip"
