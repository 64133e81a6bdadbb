# Sourced by the battle pass's play scripts, which get the driver's path as $1: what first_level.bash gives, with the
# first level won in a camp strong enough for the pass, the folder of the pictures (PASS_SHOTS, or the scratch folder
# without it), and the lines that buy the gold pass.
. "$(dirname "${BASH_SOURCE[0]}")/../first_level.bash"
drive=$1
shots=${PASS_SHOTS:-$work}

win_first_level+='
fill Dragon_Grass_3_Root 6
wait 3'
# From the open pass: its gold pass bought through the store.
buy_gold_pass='press GoldPass
wait 2
sdk payment buy
press TopBuy
wait 3
settle'
