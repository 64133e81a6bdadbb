# The ship moors at 60 power, takes the goods of an order, and pays for them.
set -eu
order() {
    printf '{\\"Quest ID\\": \\"%s\\", \\"UnlockPlots\\": 0, \\"Weight\\": 1, \\"Requested Item ID\\": \\"%s\\", ' "$1" "$2"
    printf '\\"Requested Amount Range\\": \\"2\\", \\"Reward 1 ID\\": \\"Key_1\\", \\"Reward 1 Amount\\": 1}'
}

"$1" <<SCRIPT
skip-tutorial
unfog
clear
# The egg storehouse arrives first, with a tip of its own.
fill Dragon_Cosmos_3_Root 1
wait 5
skip-tutorial
put Wood_2 8 24
put Wood_2 9 22
put Wood_2 6 24
sdk remote Goals_Ship_Trade_v2 "[$(order Wood Wood_2), $(order Ads Icon_Ad), $(order Eggs Dragon_Grass_0)]"
# A new week draws from the new pool.
away 604800
wait 2
fill Dragon_Cosmos_3_Root 1
wait 2
press TipNext
wait 2
touch 700 220
wait 2
press TipNext
wait 0.5
press TipNext
wait 0.5
press TipNext
wait 1
press Order1/Card/Open/Buttons/Trade
wait 4
expect /counts/Wood_2 1
expect /counts/Loot_Orb_1_Root 1
press UIPanel_RewardsPanel/BgMaskContainer/BgMask
wait 2
# The board comes back, where an ad fills another order.
expect /panels/0 KIVO/UIPanel_FarmPanel
sdk ad finish
press Order7/Card/Open/Buttons/Trade
wait 8
expect /counts/Loot_Orb_1_Root 2
SCRIPT
