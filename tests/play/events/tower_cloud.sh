# The tower in the cloud copy: a player signed in plays a tower isle and buys its gold pass; a second device that
# retrieves the account's game gets the tower's records back, and the isle's board as it was left.
set -euo pipefail
drive=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

play() { "$drive" --data-dir "$work/$1" --backend "$work/backend.db" --now 2026-12-29T10:00:00Z --seed 5; }
sign_in=$'skip-tutorial\nopen Kivo/UIPanel_AccountLogin\nsettle\npress PlayGames/Link\nwait 2\nsettle'
retrieve=$'press Retrieve\nsettle\npress Main\nsettle\npress Main\nwait 5\nsettle'

play first <<PLAY
$sign_in
back
settle
give gems 600
open Kivo/UIPanel_TumlinsTower
wait 4
press Level1/Island
settle
press btn_Premium
settle
expect /tower/passes/0 true
open Kivo/UIPanel_TumlinsTower
wait 2
press Level1/Island
settle
press btn_Collect
settle
expect /area "Level_Event_Tower_1"
tap-each Event_Moonstone 0.5
put Event_Moonstone_3 5 5
wait 1
save
wait 2
expect /tower/scores/0 2
show /counts/Event_Moonstone_3
PLAY

play second <<PLAY
$sign_in
$retrieve
expect /tower/scores/0 2
expect /tower/passes/0 true
expect /tower/unlocked 1
open Kivo/UIPanel_TumlinsTower
wait 3
press Level1/Island
settle
press btn_Collect
settle
expect /area "Level_Event_Tower_1"
show /counts/Event_Moonstone_3
PLAY
