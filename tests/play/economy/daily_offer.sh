# The shop's daily offer opens once the camp is strong enough, also on the camp's strip, keeps what was bought across a
# restart, and is rolled afresh on a later day.
set -eu
. "$(dirname "$0")/../camp_popups.bash"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The day's offer bought from the shop's daily tab.
buy_offer='press UberShopButton
wait 1
press TabDaily
wait 1
press Offer1/Foot/Buy
wait 2'

# The seed fixes the draws of the camp and its offers that the counts below follow.
"$1" --seed 2 --data-dir "$work" <<END
skip-tutorial
fill Dragon_Grass_3_Root 6
enter Level_1_1
enter Level_Home
wait 1
press TimedShopStrip/Offer1/Price/Buy
wait 2
expect /counts/Fruit_Tree_2 1
expect /balances/emblems 60
END

# Each one bought raises the price of the next.
"$1" --seed 2 --data-dir "$work" <<END
$close_seven_day
$buy_offer
expect /counts/Fruit_Tree_2 2
expect /balances/emblems 13
END

# Two months on, a new offer is at its first price. The ship pass's fortnight ended meanwhile: its end-of-cycle
# screen comes first.
"$1" --seed 2 --data-dir "$work" --now 2027-03-01T12:00:00Z <<END
give emblems 100
$close_ship_pass_end
$buy_offer
expect /counts/Green_Tree_2 2
expect /balances/emblems 83
END

# The offer rolled at midnight waits, like the one rolled on arrival, until the camp is strong enough: a weak camp
# would otherwise see it for one day and lose it at the next start.
weak=$work/weak
"$1" --seed 2 --data-dir "$weak" --now 2027-03-01T12:00:00Z <<<skip-tutorial
for run in 'past midnight' 'after a restart'; do
    state=$("$1" --seed 2 --data-dir "$weak" --now 2027-03-02T12:00:00Z <<<$'wait 2\nstate')
    if [[ $state == *TimedShopStrip* ]]; then
        echo "A weak camp is offered the daily strip $run."
        exit 1
    fi
done
"$1" --seed 2 --data-dir "$weak" --now 2027-03-02T13:00:00Z <<'END'
fill Dragon_Grass_3_Root 6
enter Level_1_1
enter Level_Home
wait 1
press TimedShopStrip/Offer1/Price/Buy
END
