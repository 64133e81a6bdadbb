#!/usr/bin/env bash
# The camp's plinth hands out the first chest of its cycle to a camp of seven Tumlin Power, then waits 23 hours for
# the next one, also over a restart.
set -eu
. "$(dirname "$0")/../camp_popups.bash"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$1" --data-dir "$work" <<'END'
skip-tutorial
fill Dragon_Grass_3_Root 3
enter Level_1_1
enter Level_Home
wait 2
settle
tap-object DailyChestPlinth_Root
wait 3
settle
expect /counts/Chest_Daily_1 1
tap-object DailyChestPlinth_Root
wait 3
expect /counts/Chest_Daily_2 0
away 82000
tap-object DailyChestPlinth_Root
wait 3
expect /counts/Chest_Daily_2 0
END

"$1" --data-dir "$work" <<END
$close_seven_day
away 900
settle
tap-object DailyChestPlinth_Root
wait 3
settle
expect /counts/Chest_Daily_2 1
expect /counts/Chest_Daily_1 1
END
