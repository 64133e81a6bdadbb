# Sourced by the battle pass's play scripts, which get the driver's path as $1: what first_level.bash gives, with the
# first level won in a camp strong enough for the pass, and the folder of the pictures (PASS_SHOTS, or the scratch
# folder without it).
. "$(dirname "${BASH_SOURCE[0]}")/../first_level.bash"
drive=$1
shots=${PASS_SHOTS:-$work}

win_first_level+='
fill Dragon_Grass_3_Root 6
wait 3'
