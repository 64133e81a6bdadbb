# Eggs go into the storehouse, stay there over a restart, and come out again.
. "$(dirname "$0")/../first_level.bash"

"$1" --data-dir "$work" <<END
skip-tutorial
unfog
heal
clear
put Tumlin_house 10 24
fill Dragon_Grass_4_Root 1
put Dragon_Rock_0 7 24
put Dragon_Grass_0 7 22
put Dragon_Grass_0 7 26
wait 3
# A camp this strong meets the newbie event's welcome first, then the first week's tasks.
press TipNext
$close_seven_day
drag 7 24 10 24
wait 2
expect /counts/Dragon_Rock_0 0

# Two nests are free; a third is bought.
tap 10 24
settle
press StoreAll
wait 1
expect /counts/Dragon_Grass_0 1
press Nest3/Buy
settle
press Buy
settle
expect /balances/gems 95
press StoreAll
wait 1
expect /counts/Dragon_Grass_0 0
END

"$1" --data-dir "$work" <<END
wait 2
$close_seven_day
press TipNext
tap 10 24
settle
# The first two eggs change places.
swipe 378 200 510 200
wait 1
press Nest2
wait 1
expect /counts/Dragon_Rock_0 1
press Nest2
press Nest1
press Nest3
wait 1
expect /counts/Dragon_Rock_0 1
expect /counts/Dragon_Grass_0 2
END

# The camp grows strong enough for the storehouse, and within the second before it is offered the player leaves for a
# level, whose loading has taken the camp's house away.
"$1" --data-dir "$work/leaving" <<'END'
skip-tutorial
put Tumlin_house 8 23
fill Dragon_Grass_3_Root 6
enter Level_1_1
enter Level_Home
wait 2
expect /counts/Tumlin_house 1
END
