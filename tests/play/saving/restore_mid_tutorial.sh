# A game that was uploaded in the middle of the tutorial is taken up at the same lesson on another device.
set -euo pipefail
drive=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$(dirname "$0")/../camp_popups.bash"
. "$(dirname "$0")/../cloud.bash"

play() { "$drive" --data-dir "$work/$1" --backend "$work/backend.db"; }
done_so_far() {
    sqlite3 "$work/$1/preferences.db" \
        "SELECT * FROM preferences WHERE (key GLOB 'Tutor_*' AND value = 0) OR key = '_game_guide_step' ORDER BY key"
}
next_tip=$'press TipNext\nwait 2'

play first <<PLAY
wait 20
$next_tip
$next_tip
$next_tip
drag 6 25 7 25
wait 6
expect /power 1
PLAY

# The device's store without the save is a save removed: the game says so, and offers the cloud's game.
mkdir "$work/second"
cp "$work/first/device.db" "$work/second"
play second <<PLAY
expect-error "The save database is missing"
wait 20
$retrieve
expect /power 1
PLAY
diff <(done_so_far first) <(done_so_far second)

play second <<PLAY
wait 3
tap 5 28
wait 8
expect /tutorial SD_VorivStep1
PLAY
