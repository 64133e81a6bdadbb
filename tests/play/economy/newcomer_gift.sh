# With no remote entry the newcomer gift sells its built-in pack: it opens by itself on the return from the first won
# level, a cancelled purchase changes nothing, a bought one delivers its gems and fairy trees once and counts its
# points in the payments event, and from then on the gift stays closed, also after a restart.
. "$(dirname "$0")/../first_level.bash"
shots=${NEWCOMER_SHOTS:-$work}

# A Friday: no double-reward window.
"$1" --data-dir "$work" --now 2026-06-12T10:00:00Z <<END
$win_level_1_1
wait 1
expect /panels ["Kivo/UIPanel_NewComerGift"]
shot $shots/offered.png
sdk payment cancel
press Pack/Foot/Buy
wait 3
settle
expect /balances/gems 100
expect /panels ["Kivo/UIPanel_NewComerGift"]
$close_newcomer_gift
# A camp strong enough for the payments event, whose points the gift's button shows.
$to_sales
back
settle
expect /counts/Loot_Orb_1_Root 0
press NewComerGift
settle
expect /panels ["Kivo/UIPanel_NewComerGift"]
shot $shots/offered_with_points.png
expect /gifts/payments/points 0
expect /gifts/payments/pay_days 0
sdk payment buy
press Pack/Foot/Buy
wait 3
settle
expect /balances/gems 300
expect /gifts/payments/points 40
expect /gifts/payments/pay_days 1
expect /panels ["Kivo/UIPanel_RewardsPanel"]
shot $shots/bought.png
back
settle
expect /panels []
# The fairy trees come home in an orb.
expect /counts/Loot_Orb_1_Root 1
END

# After a restart nothing is delivered again, no newcomer gift opens on the return to the camp (where an unbought one
# would), and its button is gone; the payments event holds the gift's points.
! "$1" --data-dir "$work" 2>"$work/refusal" <<END
wait 3
# The first week's tasks open first; the weekly gift, which opens by itself once a run, waited behind them.
$close_seven_day
expect /panels ["Kivo/GeneralPackPanel"]
back
settle
expect /panels []
expect /balances/gems 300
expect /gifts/payments/points 40
expect /gifts/payments/pay_days 1
enter Level_Home
wait 3
settle
expect /panels []
# The new players' event's tip, which waited behind the popups.
press TipNext
wait 1
press CumulativePayment
settle
shot $shots/points.png
back
settle
press NewComerGift
END
grep -q 'press NewComerGift: nothing named' "$work/refusal"
