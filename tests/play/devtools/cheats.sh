# Cheat commands typed into the developer console change the camp and the level.
set -eu
drive=$1

"$drive" --developer <<'SCRIPT'
skip-tutorial
expect /dead_cells 0
key backquote
wait 1.2
# An exact name spawns that object; a part of a name spawns every object whose name holds it.
type "SpawnObjectType PlainGrass 2"
key return
wait 2
expect /counts/PlainGrass 2
type "SpawnMass Mystery_Egg"
key return
wait 2
expect /counts/Mystery_Egg_1 1
expect /counts/Mystery_Egg_3 1
type "KillTiles 3"
key return
wait 1
expect /dead_cells 3
type "HealTiles 2"
key return
wait 1
expect /dead_cells 1
type "AddCampStars 2"
key return
wait 3
expect /stars 2
type "SetCoins 5000"
key return
expect /balances/emblems 5000
type "SetCapCoins 100"
key return
expect /balances/emblems 100
SCRIPT

"$drive" --developer <<'SCRIPT'
skip-tutorial
enter Level_1_1
expect /level_state "Playing"
key backquote
wait 1.2
type "Win"
key return
wait 3
expect /level_state "Complete"
expect /dead_cells 0
SCRIPT
