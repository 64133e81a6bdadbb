#!/usr/bin/env bash
# A new player's week: the HUD's sign-in button opens the seven days, one sign-in a server day, and the energy gift on
# two days; closing the popup offers the newcomer gift.
. "$(dirname "$0")/../first_level.bash"
drive() { "$1" --data-dir "$work" --now "$2"; }

drive "$1" 2026-12-29T10:00:00Z <<END
skip-tutorial
$play_level_1_1
enter Level_Home
wait 2
settle
expect /gifts/freshman/new true
$close_return_popups
$close_christmas_tip
press LogInReward
wait 2
expect /panels/0 Kivo/UIPanel_Freshman
press LogIn/Actions/Collect
wait 2
expect /balances/gems 110
expect /gifts/freshman/days 1
back
wait 1
press Tab1
wait 1
press Energy/Actions/Collect
wait 2
expect /gifts/freshman/energy_days 1
back
wait 1
press Close
wait 3
settle
END

drive "$1" 2026-12-30T09:00:00Z <<END
settle
$close_double_tip
$close_christmas_tip
$close_push_packs
press LogInReward
wait 2
press LogIn/Actions/Collect
wait 2
expect /gifts/freshman/days 2
back
wait 1
expect /gifts/freshman/signed_in_today true
press Tab1
wait 1
press Energy/Actions/Collect
wait 2
expect /gifts/freshman/energy_days 2
back
wait 1
END
