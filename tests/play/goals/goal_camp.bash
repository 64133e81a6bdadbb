# Sourced by the camp goals' scripts: the camp they start from, a new one with three grass creatures, its fog lifted
# and its land cleared.
goal_camp='skip-tutorial
fill Dragon_Grass_2_Root 1
fill Dragon_Grass_1_Root 2
wait 3
unfog
clear
skip-tutorial
wait 4
clear'
