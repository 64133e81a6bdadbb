# The sales open once the first level is won and the camp is strong enough: the welcome gift opens by itself and is
# sold once for gems, the theme store counts what it sells over a restart until its window ends, and the weekly gift
# bought in the store is delivered once.
. "$(dirname "$0")/../first_level.bash"
# What is open closed, back in the bare camp, and the sales' theme store opened.
to_theme_store='back
settle
expect /panels []
press SalesPacks
settle
press "Theme Store"
settle'

"$1" --data-dir "$work" --now 2026-12-29T09:00:00Z <<END
$win_first_level
$close_christmas_tip
$to_sales
settle
press Spend
wait 2
settle
expect /balances/gems 40
$to_theme_store
press sales_store_themestore_1/Buy
wait 2
settle
expect /balances/gems 10
back
settle
expect /panels ["Kivo/UIPanel_SalesPackIntegration"]
END

# At the next start the weekly gift opens by itself; bought in the store, it is delivered once. The theme store
# still counts the item sold before.
"$1" --data-dir "$work" <<END
wait 3
$close_seven_day
wait 2
expect /panels ["Kivo/GeneralPackPanel"]
sdk payment buy
press Buy
wait 3
settle
expect /balances/gems 60
$to_theme_store
END

# Nothing is delivered again, and the bought-out welcome gift has no button any more.
! "$1" --data-dir "$work" 2>"$work/refusal" <<END
wait 3
$close_seven_day
expect /balances/gems 60
press Sale_sales_one_gems_welcome
END
grep -q 'press Sale_sales_one_gems_welcome' "$work/refusal"

# The monthly card bought from its page pays its gems once a UTC day, also after a restart.
"$1" --data-dir "$work" <<END
wait 3
$close_seven_day
# The storehouse's tip, which waited behind the popups since the camp's new eggs, comes now.
press TipNext
wait 1
sdk payment buy
$(month_card_from SalesPacks)
wait 3
settle
back
settle
# Until today's gems are collected, the HUD's daily-gems button leads back to the card.
back
settle
$(month_card_from DailyGems)
wait 2
settle
expect /balances/gems 85
back
settle
press Card30Days/Buy
wait 1
expect /balances/gems 85
END
"$1" --data-dir "$work" <<END
wait 3
$close_seven_day
$(month_card_from SalesPacks)
wait 1
expect /balances/gems 85
back
settle
expect /panels []
END

# The 3-day pack pays day 1 at once and keeps day 2 locked until a day after the purchase.
"$1" --data-dir "$work" <<END
wait 3
$close_seven_day
sdk payment buy
press SuperThreeDay
settle
press Buy
wait 3
settle
press Day1/Foot/Claim
wait 2
settle
expect /balances/gems 165
END
! "$1" --data-dir "$work" 2>"$work/refusal" <<END
wait 3
$close_seven_day
press SuperThreeDay
settle
press Day2/Foot/Claim
END
grep -q 'Day2/Foot/Claim' "$work/refusal"

# Day 2 pays a day after the purchase and day 3 a day later; with every day claimed, the button goes once the
# window has ended.
"$1" --data-dir "$work" >"$work/three_days" <<END
wait 3
$close_seven_day
away 90000
wait 3
expect /panels []
press SuperThreeDay
settle
press Day2/Foot/Claim
wait 2
settle
expect /balances/gems 245
back
settle
back
settle
expect /panels []
away 90000
wait 3
press SuperThreeDay
settle
press Day3/Foot/Claim
wait 2
settle
expect /balances/gems 365
back
settle
back
settle
expect /panels []
show /pressable
away 126230400
wait 3
# The ship pass's fortnight ended meanwhile, but this camp never took part and is too weak for the ship: no
# end-of-cycle screen comes before the gift.
expect /panels ["Kivo/GeneralPackPanel"]
back
settle
expect /panels []
show /pressable
END
grep -q '/SuperThreeDay"' <(sed -n 1p "$work/three_days") || { echo "no 3-day pack button inside the window"; exit 1; }
! grep -q '/SuperThreeDay"' <(sed -n 2p "$work/three_days") || { echo "the 3-day pack's button stays after its window"; exit 1; }
