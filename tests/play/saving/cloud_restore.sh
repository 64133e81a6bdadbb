# One account on several devices: what is uploaded comes back whole, and nothing is overwritten without a choice.
set -euo pipefail
drive=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

play() { "$drive" --data-dir "$work/$1" --backend "$work/backend.db"; }
game=$'show /counts\nshow /balances\nshow /power\nshow /dead_cells'
. "$(dirname "$0")/../cloud.bash"

play first >"$work/played" <<PLAY
$won_level_2_1
clear
put Dragon_Crimson_1_Root 7 25
put Wood_3 8 25
give gems 777
expect /stars 3
skip-tutorial
$sign_in
press Upload
wait 1
$game
PLAY

# A restore that fails midway says so and changes nothing. The choice is still open after a restart.
play second >"$work/failed" <<PLAY
skip-tutorial
$sign_in
$game
sdk fail level_stats_list
$retrieve
expect /panels/0 Kivo/UIPanel_CommonPopupSmall
$game
PLAY
diff <(head -4 "$work/failed") <(tail -4 "$work/failed")

play second >"$work/restored" <<PLAY
wait 3
settle
$retrieve
$game
PLAY
diff "$work/played" "$work/restored"
play second <<<"$game" | diff "$work/played" -
level_stats() { sqlite3 "$work/$1/md_db.db" "SELECT data FROM storage WHERE file = 'Level_2_1_stats'"; }
[[ -n $(level_stats first) && $(level_stats first) == "$(level_stats second)" ]]

# A game that has lost a file is offered the cloud's copy, and does not replace it.
sqlite3 "$work/second/md_db.db" "UPDATE storage SET data = substr(data, 1, 400) WHERE file = '_playerData'"
play second <<PLAY | diff "$work/played" -
expect-error "_playerData is damaged"
wait 3
settle
$retrieve
$game
PLAY

# Keeping the local game makes it the account's.
play third <<PLAY
skip-tutorial
$sign_in
press Keep
wait 2
PLAY
play first <<PLAY
wait 2
open Kivo/UIPanel_AccountLogin
settle
press Restore
wait 1
settle
$retrieve
expect /counts/Wood_3 0
PLAY
