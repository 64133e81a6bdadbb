# Sourced by play scripts: a folder that goes when the script ends, and the lines that win the first level from a new
# camp and come back to the camp with its win panels closed, and the newcomer gift and the day's double-reward tip
# that open there; and the lines that then make the camp strong enough for the sales, and that press the monthly
# card's button there.
set -eu
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$(dirname "${BASH_SOURCE[0]}")/camp_popups.bash"

# play_level_1_1 ends at the level's win; win_level_1_1 stops in the camp before the popups; win_first_level also
# closes them.
play_level_1_1='enter Level_1_1
press GuidedControl
wait 1
merge-all PlainGrass 3
merge-all ElderStatue_Broken_Root 3
wait 30'
win_level_1_1="skip-tutorial
$play_level_1_1
touch 640 600
wait 3
settle
back
settle
"
win_first_level="$win_level_1_1
$close_return_popups"

# A camp past the first level with one Tumlin of its own, saved.
saved_camp_with_a_tumlin="$win_first_level
put Dragon_Rock_4_Root 7 25
wait 2
save"

# Three grass creatures of tier 3 make the camp strong enough for the sales: the first week's tasks open first, then
# the camp's tip, and then by itself the welcome gift with the sales, which stays open.
to_sales="unfog
fill Dragon_Grass_3_Root 3
wait 2
$close_seven_day
press TipNext
wait 1
expect /panels [\"Kivo/GeneralPackPanel\"]"
# month_card_from ENTRY: from that HUD entry, such as SalesPacks or DailyGems, the sales' monthly card and a press of its
# button, which buys the card or collects its gems of the day.
month_card_from() {
    printf 'press %s\nsettle\npress "Monthly Card"\nsettle\npress Card30Days/Buy\n' "$1"
}
