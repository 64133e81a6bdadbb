# The loop that a player who pays nothing lives on: a Tumlin harvests the first useful tier of each chain.
set -eu
table="Dreamflower_2 Life_Essence_Root
Fruit_Tree_3 Fruit_1
Green_Tree_3 Wood_1
Living_Stone_2 Stone_1_Root
Gold_Tree_1 Magic_Coin_1_Root
Hill_3 Living_Stone_1"

while read -r source yield; do
    counts=$(printf '%s\n' skip-tutorial clear "put $source 7 24" 'put Dragon_Rock_1_Root 8 23' 'wait 3' \
        'doubletap 7 24' 'wait 60' 'show /counts' | "$1")
    [[ $counts == *"\"$yield\""* ]] || { echo "$source gave no $yield: $counts"; exit 1; }
done <<<"$table"
