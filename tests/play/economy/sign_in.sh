#!/usr/bin/env bash
# The sign-in calendar pays one reward a day on the server's clock: a plain tap and an ad that adds one more, or an
# ad first that doubles it; a missed day gives the next reward, not the skipped one; the marks are kept over a
# restart, and a reset from the server rewrites them.
. "$(dirname "$0")/../first_level.bash"
. "$(dirname "$0")/../console.bash"
drive() { "$1" --developer --data-dir "$work" --now "$2"; }
# The calendar opened from its HUD entry, the day's reward taken by a plain tap, and the calendar closed.
collect_day='press LogInReward
wait 2
press LoginReward/Actions/Collect
wait 2
back
wait 1'

# A player past the new player's week gets the calendar.
drive "$1" 2026-12-29T10:00:00Z <<END
skip-tutorial
$(console Freshman_EndWeek)
$play_level_1_1
enter Level_Home
wait 2
settle
$close_return_popups
$close_christmas_tip
$collect_day
expect /balances/gems 105
sdk ad finish
press LoginReward/Actions/Watch
wait 3
back
wait 1
expect /balances/gems 110
END

# The next day, after a restart, an ad first pays twice the second reward and leaves nothing to collect.
drive "$1" 2026-12-30T10:00:00Z <<END
settle
$close_double_tip
$close_christmas_tip
$close_push_packs
press LogInReward
wait 2
sdk ad finish
press LoginReward/Actions/Watch
wait 3
back
wait 1
expect /balances/gems 126
END

# A day is missed: the third reward is paid on the fourth day. Then the server resets the marks to the first day
# alone, and the next collection pays the second reward again.
drive "$1" 2027-01-01T10:00:00Z <<END
settle
$close_push_packs
$collect_day
expect /balances/gems 138
press Close
wait 1
sdk message resetData_signin {"refreshDate":"1798502400","collected":"2"}
wait 3
$collect_day
expect /balances/gems 146
END
