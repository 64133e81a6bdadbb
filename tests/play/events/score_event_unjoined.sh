# A player of the score event's run who bought points in its vault but never reached the ten progress points that
# join its board: on the result day the run is settled at once, with nothing to pay and without asking the server
# again and again, and it stays settled after a restart.
. "$(dirname "$0")/strong_camp.bash"
. "$(dirname "$0")/../camp_popups.bash"
strong_camp "$1" game 2026-12-28T10:00:00Z

drive "$1" 2026-12-29T10:00:00Z <<END
$(next_day_popups)
$close_island_and_sale
expect /score_event/phase InProgress
$(buy_vault_cards)
expect /score_event/points 35
expect /score_event/board ""
END

# The board is asked for every 31 seconds of the result day until the run is settled.
refusals() { grep -c 'ParsePoint_Init\] is not ok' "$work/game/game.log" || true; }
gems() { drive "$1" "$2" <<<$'wait 100\nshow /balances/gems\nshow /score_event/claimed' | tail -2 | paste -sd' '; }
before=$(refusals)
first=$(gems "$1" 2027-01-02T12:00:00Z)
after_first=$(refusals)
again=$(gems "$1" 2027-01-02T13:00:00Z)
after_restart=$(refusals)
if ((after_first != before || after_restart != before)); then
    echo "The ended run's board was asked for $((after_first - before)) times, and $((after_restart - after_first)) after a restart."
    exit 1
fi
if [[ $first != "40 true" || $again != "40 true" ]]; then
    echo "On the result day the camp had gems and the run settled as '$first', after a restart as '$again'."
    exit 1
fi
