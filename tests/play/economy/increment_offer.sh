# The progressive offer sells its slots one after another: once a slot is bought to its limit its sales button goes,
# and from the next visit to the camp on the button sells the next slot, at its price and with its contents, also
# after a restart; the last slot sold, no button is left.
. "$(dirname "$0")/../first_level.bash"
shots=${INCREMENT_SHOTS:-$work}
# Lines that print the names of the sales buttons on the HUD.
sales_buttons='show /pressable'
buttons() { grep -o 'Sale_sales_[a-z_0-9]*' | sort -u | tr '\n' ' '; }

# A Friday: no double-reward window and no bundle gifts. The increment offer needs the fifth level open.
"$1" --data-dir "$work" --now 2026-06-12T10:00:00Z >"$work/first" <<END
$win_level_1_1
$close_newcomer_gift
$to_sales
back
settle
enter Level_1_4
press ToWinPanel/Card
merge-all PlainGrass 5
merge-all Dreamflower_1 3
merge-all Dreamflower_2 3
merge-all ElderStatue_Rubble_Root 3
merge-all ElderStatue_Broken_Root 3
expect /level_state Complete
wait 30
touch 640 600
wait 3
settle
back
settle
expect /panels []
$sales_buttons
sdk payment buy
press Sale_sales_increment_offer1
settle
expect /panels ["Kivo/GeneralPackPanel"]
shot $shots/slot1.png
press Buy
wait 3
settle
expect /balances/gems 140
expect /panels ["Kivo/UIPanel_RewardsPanel"]
back
settle
expect /panels []
$sales_buttons
enter Level_Home
wait 3
settle
expect /panels []
$sales_buttons
press Sale_sales_increment_offer2
settle
shot $shots/slot2.png
press Buy
wait 3
settle
expect /balances/gems 210
back
settle
END
mapfile -t seen < <(grep '^\[' "$work/first" | grep 'RightTopGrid')
[[ $(buttons <<<"${seen[0]}") == *sales_increment_offer1* ]] || { echo "no button sold the first slot: $(buttons <<<"${seen[0]}")"; exit 1; }
[[ $(buttons <<<"${seen[1]}") != *sales_increment_* ]] || { echo "a button still sells after the first slot: $(buttons <<<"${seen[1]}")"; exit 1; }
[[ $(buttons <<<"${seen[2]}") == *sales_increment_offer2* ]] || { echo "no button sold the second slot: $(buttons <<<"${seen[2]}")"; exit 1; }

# After a restart the third slot is on sale; bought, it leaves no slot to sell.
"$1" --data-dir "$work" >"$work/second" <<END
wait 3
$close_seven_day
press UIPanel_Evaluate/Container/Sheet/Close
wait 3
press TipNext
wait 3
expect /panels ["Kivo/GeneralPackPanel"]
back
settle
wait 3
expect /panels []
press Sale_sales_increment_offer3
settle
expect /panels ["Kivo/GeneralPackPanel"]
shot $shots/slot3.png
sdk payment buy
press Buy
wait 3
settle
expect /balances/gems 330
back
settle
enter Level_Home
wait 3
settle
$close_newcomer_gift
expect /panels []
$sales_buttons
END
last=$(grep '^\[' "$work/second" | grep 'RightTopGrid' | tail -1)
[[ $(buttons <<<"$last") != *sales_increment_* ]] || { echo "a button sells past the last slot: $(buttons <<<"$last")"; exit 1; }
