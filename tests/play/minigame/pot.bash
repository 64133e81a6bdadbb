# Sourced by the garden's play scripts: a folder that goes when the script ends and the driver on it, the lines of
# camp_popups.bash, a check of what the game reported there, the lines that grow a new camp to the garden's entry and
# open the garden, and the lines that play the first task level by the pot's outputs and merges.
set -eu
. "$(dirname "${BASH_SOURCE[0]}")/../camp_popups.bash"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
shots=${SHOTS:-$work}
# drive DRIVER NOW: one run of the game on that folder, at that time.
drive() { "$1" --data-dir "$work" --now "$2"; }
# expect_line LINE...: fails unless what the game reported in that folder, analytics.log, holds each line.
expect_line() {
    local line
    for line; do
        grep -qF "$line" "$work/analytics.log" || { echo "analytics.log lacks $line"; exit 1; }
    done
}

# pot_outputs N: the lines that select the pot in the board's corner and tap it N times, each output given the time to
# land.
pot_outputs() {
    echo "mg-tap 4 5"
    for ((output = 0; output < $1; ++output)); do
        printf 'mg-tap 4 5\nwait 0.7\n'
    done
}

# A new camp without fog, of 24 Tumlin Power: two short of the garden's entry.
garden_camp_24='skip-tutorial
unfog
fill Dragon_Grass_1_Root 24
enter Level_Home
wait 2'
# One more Tumlin Power, and still no garden.
garden_camp_25="$garden_camp_24
fill Dragon_Grass_1_Root 1
wait 1
expect /power 25
expect /minigame/host/state None"
# Two more, and the garden's entry opens the garden.
open_garden="$garden_camp_24
fill Dragon_Grass_1_Root 2
wait 1
press RightActiveGrid/VorivTwo
settle"

# Twelve grass creatures of tier 3 make the camp strong enough for the garden at once; the camp's tips on its new
# Tumlins come first, and are passed.
strong_garden_camp='unfog
fill Dragon_Grass_3_Root 12
enter Level_Home
wait 2
press TipNext
wait 1
press TipNext
settle'

# The first task level's first two tasks, claimed from the pot's first ten outputs: a seed of tier 2 and a berry of
# tier 2.
first_two_tasks="$(pot_outputs 10)
expect /minigame/board/items/3,6/name Bloom_2
press Claim
wait 5
mg-drag 3 4 2 4
wait 1
expect /minigame/board/items/2,4/name Berry_2
press Claim
wait 5
expect /minigame/host/open_tasks [\"T1_3\"]"
# The merges up to the third task's seed of tier 3, and its claim, which finishes the level.
third_task='mg-drag 3 8 4 4
wait 1
mg-drag 4 8 4 6
wait 1
mg-drag 4 4 4 6
wait 1
expect /minigame/board/items/4,6/name Bloom_3
press Claim'
