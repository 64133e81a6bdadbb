#!/usr/bin/env bash
# A new player's week: the HUD's sign-in button opens the seven days, one sign-in a server day, and the energy gift on
# two days; closing the popup offers the newcomer gift.
set -eu
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
drive() { "$1" --data-dir "$work" --now "$2"; }
. "$(dirname "$0")/../camp_popups.bash"

drive "$1" 2026-12-29T10:00:00Z <<END
skip-tutorial
enter Level_1_1
press GuidedControl
wait 1
merge-all PlainGrass 3
merge-all ElderStatue_Broken_Root 3
wait 30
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
