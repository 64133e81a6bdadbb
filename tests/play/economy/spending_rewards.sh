# Purchases of listed packs earn points, a reached phase pays once, and each UTC day with a purchase counts one pay
# day; all of it is kept over a restart. The double-reward window doubles the gems of the packs it lists.
. "$(dirname "$0")/../first_level.bash"
# buy_gems PACK: the lines that buy that gem pack in the shop, then close its reward and the shop.
buy_gems() {
    printf 'press PremiumButton\nsettle\npress %s/Foot/Buy\nwait 2\nback\nsettle\nback\nsettle\n' "$1"
}

"$1" --data-dir "$work" --now 2027-03-01T10:00:00Z <<END
skip-tutorial
unfog
fill Dragon_Grass_3_Root 3
wait 2
press TipNext
wait 1
enter Level_Home
wait 2
sdk payment buy
$(buy_gems gems_3)
$(buy_gems gems_1)
# 2 x 240 gems of the doubled pack and 40 of the other: Monday is in the week's double-reward window.
expect /balances/gems 620
press CumulativePayment
settle
press Phase/Foot/Claim
wait 2
settle
expect /balances/gems 650
END

# Claimed stays claimed, and the second purchase of that day counted no second pay day.
! "$1" --data-dir "$work" 2>"$work/refusal" <<END
# The first week's tasks open first, and the newbie event's lesson, which waited behind them, comes next.
$close_seven_day
press TipNext
wait 1
press CumulativePayment
settle
press Phase/Foot/Claim
END
grep -q 'Phase/Foot/Claim' "$work/refusal"

"$1" --data-dir "$work" <<END
$close_seven_day
press TipNext
wait 1
press CumulativeByDay
settle
press Phase/Foot/Claim
wait 2
settle
expect /balances/gems 670
back
settle
back
settle
expect /panels []
away 86400
sdk payment buy
$(buy_gems gems_1)
press CumulativeByDay
settle
press Phase/Foot/Claim
wait 2
settle
expect /balances/gems 750
END

# On Thursday the double-reward window is over: the same pack gives its gems once.
"$1" --data-dir "$work" --now 2027-03-04T10:00:00Z <<END
wait 3
$close_seven_day
$close_crawl_tower
$close_push_packs
wait 3
press UIPanel_Activity_MoonProgress/Container/Sheet/Close
wait 3
expect /panels []
sdk payment buy
$(buy_gems gems_3)
expect /balances/gems 990
END
