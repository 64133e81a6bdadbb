# A pack bought in a level comes home with the player, and the daily one is sold once a day, also across a restart.
set -eu
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$1" --data-dir "$work" <<'END'
skip-tutorial
enter Level_2_1
wait 3
sdk payment buy
press PremiumButton
wait 1
press Packs
press daily_basket/Foot/Buy
wait 2
expect /balances/gems 115
expect /counts/Energy_1 0
END

# Sold out, the button takes no press.
! "$1" --data-dir "$work" 2>"$work/refusal" <<'END'
press PremiumButton
wait 1
press Packs
press daily_basket/Foot/Buy
END
grep -q 'daily_basket/Foot/Buy' "$work/refusal"

"$1" --data-dir "$work" <<'END'
expect /balances/gems 115
enter Level_Home
wait 8
expect /counts/Loot_Orb_1_Root 1
away 86400
sdk payment buy
press PremiumButton
wait 1
press Packs
press daily_basket/Foot/Buy
wait 2
expect /balances/gems 130
END
