# A player first seen after the newbie date, past the first level in a camp of 52 Tumlin Power, is offered the step
# packs of "newbie_step_pack" from the HUD. A bought pack pays its first day at once and refuses the second until the
# next UTC day; what was bought and claimed is kept over a restart. The packs are those of the desktop's values.
. "$(dirname "$0")/../first_level.bash"

"$1" --data-dir "$work" <<END
$win_first_level
fill Dragon_Grass_4_Root 3
wait 3
settle
press NewbieStepPack
settle
expect /panels ["Kivo/FollowArrow","Kivo/NewbieStepPack/UIPanel_NewbieStepPack_Type2"]
press Right
wait 1
press Left
wait 1
sdk payment cancel
press Pack1/Buy
wait 3
settle
expect /panels ["Kivo/FollowArrow","Kivo/NewbieStepPack/UIPanel_NewbieStepPack_Type2"]
sdk payment buy
press Pack1/Buy
wait 3
settle
expect /balances/gems 100
press Day1/Foot/Claim
wait 2
settle
expect /balances/gems 120
back
settle
END

# The second day waits for the next UTC day, also after a restart.
! "$1" --data-dir "$work" 2>"$work/refusal" <<END
wait 3
$close_seven_day
press NewbieStepPack
settle
press Day2/Foot/Claim
END
grep -q 'Day2/Foot/Claim' "$work/refusal"

"$1" --data-dir "$work" <<END
wait 3
$close_seven_day
away 86400
wait 2
press NewbieStepPack
settle
press Day2/Foot/Claim
wait 2
settle
expect /balances/gems 140
END
