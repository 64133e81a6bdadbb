# The season island below the camp opens at 88 creature power. Merges of the season's objects leave water drops whose
# points fill the island's goals in turn, with what is left over carried on; a filled cell clears at a tap, and all
# of it is there after a restart. The shop sells the season's seed only while the island is open.
set -eu
. "$(dirname "$0")/../camp_popups.bash"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
pictures=${TUMLINS_PICTURES:-$work}

# A weak camp is told what the island needs.
"$1" --data-dir "$work" --now 2026-12-29T10:00:00Z <<END
skip-tutorial
tap -3 -2
wait 1
expect /panels ["Kivo/UIPanel_SeasonIsland"]
shot $pictures/season_island_closed.png
press Confirm
wait 1
fill Dragon_Grass_3_Root 6
fill Dragon_Grass_4_Root 3
wait 2
END

# Strong enough, the player opens it. Six merges of snowflakes leave six drops worth 5 points each: the first goal
# (20) fills, and 10 carry over to the second (30).
"$1" --data-dir "$work" <<END
wait 2
$close_seven_day
tap -3 -2
wait 1
$(for merge in 1 2 3 4 5 6; do printf 'fill Season_Winter_1 3\nmerge-all Season_Winter_1 3\nsettle\n'; done)
expect /counts/WorldWaterIcon 6
$(for drop in 1 2 3 4 5 6; do printf 'tap-object WorldWaterIcon\nwait 3\n'; done)
expect /counts/WorldWaterIcon 0
shot $pictures/season_island_ready.png
tap -3 0
wait 1
expect /panels/1 "Kivo/UIPanel_SeasonIslandTip"
press Close
wait 1
tap -4 0
wait 3
shot $pictures/season_island_cleared.png
END
# The filled goal is reported by its name.
grep -qF 'trackEvent ["season_mist_finish","label,Mist1,' "$work/analytics.log" ||
    { echo "analytics.log lacks the first goal's season_mist_finish"; exit 1; }

# The cleared cell is land of the camp after a restart, and the winter seed is on sale.
"$1" --data-dir "$work" <<END
wait 2
$close_seven_day
put Season_Winter_1 -4 0
expect /at/-4,0 Season_Winter_1
press UberShopButton
wait 1
press TabChests
wait 1
shot $pictures/season_island_shop.png
END
