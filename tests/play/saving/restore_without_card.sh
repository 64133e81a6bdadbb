# A device whose game holds the monthly card takes the cloud's game, which never bought one: the card goes with the
# game it belonged to, and neither the HUD's gem entry nor the sales' card page offers its gems.
drive=$1
. "$(dirname "$0")/../first_level.bash"
. "$(dirname "$0")/../cloud.bash"
shots=${RESTORE_SHOTS:-$work}
play() { "$drive" --data-dir "$work/$1" --backend "$work/backend.db" --now 2026-06-10T10:00:00Z; }

# The cloud's game is ahead, with the sales open: it won the second level too.
play cloud <<PLAY
$win_first_level
$to_sales
back
settle
$won_level_2_1
$sign_in
press Upload
wait 1
expect /gifts/month_card null
PLAY

play device >"$work/hud" <<PLAY
$win_first_level
$to_sales
back
settle
sdk payment buy
$(month_card_from SalesPacks)
wait 3
settle
expect /gifts/month_card/left 30
back
settle
back
settle
shot $shots/with_card.png
show /pressable
$sign_in
$retrieve
expect /gifts/month_card null
expect /stars 13
$close_three_for_two
$close_three_in_one
$close_cycle_gift
$close_cycle_gift_special
$(close Evaluate)
press TipNext
wait 2
expect /panels ["Kivo/GeneralPackPanel"]
back
settle
expect /panels []
shot $shots/restored.png
show /pressable
press SalesPacks
settle
press "Monthly Card"
settle
expect /panels ["Kivo/UIPanel_SalesPackIntegration"]
shot $shots/restored_card_page.png
PLAY
# The HUD's entry for the card's gems stood while the card was held, and went with it.
[[ $(sed -n 1p "$work/hud") == *RightBottom/DailyGems* ]]
[[ $(sed -n 2p "$work/hud") == *UIPanel_MainPanel* && $(sed -n 2p "$work/hud") != *DailyGems* ]]
