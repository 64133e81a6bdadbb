# The first premium land lies at negative coordinates: it can be bought, played on, and is there after a restart.
. "$(dirname "$0")/../first_level.bash"

"$1" --data-dir "$work" <<END
skip-tutorial
fill Dragon_Grass_3_Root 2
wait 2
tap 5 31
wait 5
# A camp this strong meets the first week's tasks, then the newbie event's welcome.
$close_seven_day
press TipNext
sdk payment buy
tap -2 17
settle
press Buy
wait 12
expect /fogged/M3 false
clear
put Rock_1 -4 17
put Rock_1 -3 17
put Rock_1 -1 15
drag -1 15 -2 17
settle
expect /counts/Rock_2 1
END

"$1" --data-dir "$work" <<END
wait 2
$close_seven_day
press TipNext
expect /fogged/M3 false
expect /counts/Rock_2 1
# The camp goal that the last merge finished drops its star on the new land now, as do the goals finished since;
# taps take them.
wait 4
tap-each Fallen_Star_0 1
settle
expect /counts/Fallen_Star_0 0
put Rock_2 -1 17
put Rock_2 -1 14
drag -1 14 -2 16
settle
expect /counts/Rock_3 1
END
