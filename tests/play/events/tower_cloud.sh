# The tower in the cloud copy: a player signed in buys a tower isle's gold pass and plays the isle; a second device
# that restores the account's game gets the tower's records back, and the isle's board as it was left.
set -euo pipefail
drive=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

play() { "$drive" --data-dir "$work/$1" --backend "$work/backend.db" --now 2026-12-29T10:00:00Z --seed 5; }
. "$(dirname "$0")/../cloud.bash"

# A won level puts the first device's game ahead, so that the second is offered it.
play first <<PLAY
$won_level_2_1
skip-tutorial
$sign_in
press Upload
wait 1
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
tap-each Event_Moonstone_2 0.5
fill Event_Moonstone_3 1
wait 1
expect /tower/scores/0 8
expect /counts/Event_Moonstone_3 1
# Leaving the isle saves it, which sends the tower's document and the isle's map; the tower panel comes back.
press EventExit
settle
wait 2
expect /panels ["Kivo/UIPanel_TumlinsTower"]
PLAY

play second <<PLAY
skip-tutorial
$sign_in
$retrieve
expect /tower/scores/0 8
expect /tower/passes/0 true
expect /tower/unlocked 1
open Kivo/UIPanel_TumlinsTower
wait 3
press Level1/Island
settle
press btn_Collect
settle
expect /area "Level_Event_Tower_1"
expect /counts/Event_Moonstone_3 1
PLAY
