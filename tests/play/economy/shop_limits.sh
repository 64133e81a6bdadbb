# The egg and chest shops sell, refuse without the price, and keep their prices and limits across a restart.
set -eu
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$1" --data-dir "$work" <<'END'
skip-tutorial
press UberShopButton
wait 1
press Dragon_Grass_0
wait 1
press Dragon_Grass_0
expect /balances/emblems 33
wait 1
press Dragon_Grass_0
expect /balances/emblems 33
expect /counts/Dragon_Grass_0 5

press TabChests
press Dragon_Grass_Nest
wait 1
back
wait 1
expect /balances/gems 100
press Dragon_Grass_Nest
wait 1
press Confirm
wait 1
press Dragon_Grass_Nest
wait 1
press Confirm
wait 1
expect /balances/gems 76
END

"$1" --data-dir "$work" <<'END'
give emblems 1
press UberShopButton
wait 1
press Dragon_Grass_0
expect /balances/emblems 0
press TabChests
press Dragon_Grass_Nest
wait 1
press Confirm
wait 1
press Dragon_Grass_Nest
wait 1
expect /panels/0 Kivo/UIPanel_UberShop
expect /balances/gems 64
expect /counts/Dragon_Grass_Nest 3
END

# In the first challenge only the first orb is free. The camp is left with its shop still open.
"$1" --data-dir "$work" <<'END'
press UberShopButton
wait 1
enter Level_1_4_Challenge
wait 3
open Kivo/UIPanel_UberShop
wait 1
press Life_Orb_3_Root
wait 1
expect /balances/gems 64
press Life_Orb_3_Root
wait 1
press Confirm
wait 1
expect /balances/gems 55
END
