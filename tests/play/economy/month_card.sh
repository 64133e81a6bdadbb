# The monthly card bought from its page pays its gems once a UTC day: a second press that day shows the red tip and pays
# nothing. Days the player does not come are lost: back after two days away, the card has two days fewer to pay, and
# it keeps that count over a restart.
. "$(dirname "$0")/../first_level.bash"
shots=${MONTH_CARD_SHOTS:-$work}
# What opens at the first start of a later UTC day: the first week's tasks, the crawl tower's entry, the pushed packs,
# the live event's progress and the day's gem gift.
new_day="$close_seven_day
$close_crawl_tower
$close_push_packs
wait 3
press UIPanel_Activity_MoonProgress/Container/Sheet/Close
wait 3
expect /panels [\"Kivo/GeneralPackPanel\"]
back
settle"

"$1" --data-dir "$work" --now 2026-06-10T10:00:00Z <<END
$win_first_level
$to_sales
back
settle
expect /panels []
expect /gifts/month_card null
sdk payment buy
$(month_card_from SalesPacks)
wait 3
settle
expect /gifts/month_card/days 30
expect /gifts/month_card/left 30
expect /gifts/month_card/collected_today false
expect /balances/gems 100
# The card's bundle comes with the purchase.
expect /panels ["Kivo/UIPanel_SalesPackIntegration","Kivo/UIPanel_RewardsPanel"]
back
settle
shot $shots/bought.png
press Card30Days/Buy
wait 2
settle
expect /balances/gems 125
expect /gifts/month_card/collected 1
expect /gifts/month_card/left 29
expect /panels ["Kivo/UIPanel_SalesPackIntegration","Kivo/UIPanel_RewardsPanel"]
back
settle
expect /panels ["Kivo/UIPanel_SalesPackIntegration"]
wait 3
press Card30Days/Buy
wait 0.5
expect /toast "Today's gems are collected. Come back tomorrow"
shot $shots/toast.png
wait 1
expect /balances/gems 125
expect /gifts/month_card/collected 1
END

# The same day after a restart, the card is still owned and today's gems still collected.
"$1" --data-dir "$work" <<END
wait 3
# The first week's tasks open first, then the weekly gift, which opens by itself once a run.
$close_seven_day
wait 2
expect /panels ["Kivo/GeneralPackPanel"]
back
settle
expect /gifts/month_card/collected_today true
expect /gifts/month_card/left 29
$(month_card_from SalesPacks)
wait 0.5
expect /toast "Today's gems are collected. Come back tomorrow"
wait 1
expect /balances/gems 125
END

# Three days and an hour later the player comes back: 12 and 13 June went by unseen and are lost.
"$1" --data-dir "$work" --now 2026-06-13T11:00:00Z <<END
wait 3
expect /gifts/month_card/collected_today false
expect /gifts/month_card/left 27
expect /gifts/month_card/missed 2
$new_day
$(month_card_from DailyGems)
wait 2
settle
expect /balances/gems 150
expect /gifts/month_card/collected 2
expect /gifts/month_card/left 26
expect /gifts/month_card/missed 2
shot $shots/after_missed.png
END

# The lost days stay lost, and the next day pays again.
"$1" --data-dir "$work" --now 2026-06-14T09:00:00Z <<END
wait 3
expect /gifts/month_card/left 26
expect /gifts/month_card/missed 2
$new_day
$(month_card_from DailyGems)
wait 2
settle
expect /balances/gems 175
expect /gifts/month_card/collected 3
expect /gifts/month_card/missed 2
END
