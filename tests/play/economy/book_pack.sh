# A merge of five Tumlins from the creature book, in a camp of more than 12 Tumlin Power, offers three of the next
# tier for an hour. The HUD keeps the offer over a restart until it is bought, and a second merge in that hour offers
# nothing more.
. "$(dirname "$0")/../first_level.bash"
# The book's merge of the first card's five Tumlins.
merge_in_book='open Kivo/UIPanel_TumlinsBook
settle
press Card1/Foot/Merge
settle
press Merge
wait 4
settle'
# At a later start, past the first week's tasks and the tip behind them, the HUD's entry of the offer pressed.
to_offer="wait 2
settle
$close_seven_day
press TipNext
wait 2
settle
press MatchPack"

"$1" --data-dir "$work" <<END
skip-tutorial
unfog
clear
fill Dragon_Grass_4_Root 1
fill Dragon_Grass_2_Root 5
wait 2
settle
# The first week's tasks open after the camp's two tips.
press TipNext
settle
press TipNext
settle
$close_seven_day
settle
$merge_in_book
expect /panels ["Kivo/GeneralPackPanel"]
expect /counts/Dragon_Grass_3_Root 2
back
settle
fill Dragon_Grass_1_Root 3
$merge_in_book
expect /panels []
expect /counts/Dragon_Grass_2_Root 1
END

"$1" --data-dir "$work" <<END
$to_offer
settle
expect /panels ["Kivo/GeneralPackPanel"]
sdk payment buy
press Buy
wait 3
settle
touch 640 600
wait 3
settle
expect /panels []
tap-object Loot_Orb_1_Root
wait 3
settle
expect /counts/Dragon_Grass_3_Root 5
END

# Bought, the offer is gone from the HUD.
! "$1" --data-dir "$work" 2>"$work/refusal" <<END
$to_offer
END
grep -q 'MatchPack' "$work/refusal"
