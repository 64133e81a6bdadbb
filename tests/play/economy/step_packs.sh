# A player first seen after the newbie date, past the first level in a camp of 52 Tumlin Power, is offered the step
# packs of "newbie_step_pack" from the HUD. A bought pack pays its first day at once and refuses the second until the
# next UTC day; what was bought and claimed is kept over a restart.
. "$(dirname "$0")/../first_level.bash"

packs='{\"stepPack_1\":{\"saveId\":\"stepPack_1\",\"payId\":344,\"packageNameKey\":\"SceneUI/NewbieStepPack/Pack1\",\"bigIcon\":\"Dragon_Grass_Nest\",\"dayRewards\":{\"1\":[{\"prefabName\":\"gems\",\"num\":20},{\"prefabName\":\"Energy_1\",\"num\":2}],\"2\":[{\"prefabName\":\"gems\",\"num\":20},{\"prefabName\":\"Life_Orb_3_Root\",\"num\":2}],\"3\":[{\"prefabName\":\"gems\",\"num\":30},{\"prefabName\":\"Mystery_Egg_1\",\"num\":1}]}},\"stepPack_2\":{\"saveId\":\"stepPack_2\",\"payId\":345,\"packageNameKey\":\"SceneUI/NewbieStepPack/Pack2\",\"bigIcon\":\"Dragon_Rock_Nest\",\"dayRewards\":{\"1\":[{\"prefabName\":\"gems\",\"num\":50},{\"prefabName\":\"Treasure_Chest_3\",\"num\":1}],\"2\":[{\"prefabName\":\"gems\",\"num\":50},{\"prefabName\":\"Mystery_Egg_2\",\"num\":1}],\"3\":[{\"prefabName\":\"gems\",\"num\":80},{\"prefabName\":\"Dragon_Grass_Nest\",\"num\":1}]}},\"stepPack_3\":{\"saveId\":\"stepPack_3\",\"payId\":346,\"packageNameKey\":\"SceneUI/NewbieStepPack/Pack3\",\"bigIcon\":\"Dragon_Ray_Nest\",\"dayRewards\":{\"1\":[{\"prefabName\":\"gems\",\"num\":80},{\"prefabName\":\"Mystery_Egg_2\",\"num\":1}],\"2\":[{\"prefabName\":\"gems\",\"num\":80},{\"prefabName\":\"Treasure_Chest_4\",\"num\":1}],\"3\":[{\"prefabName\":\"gems\",\"num\":120},{\"prefabName\":\"Dragon_Ray_Nest\",\"num\":1}]}}}'
"$1" --data-dir "$work" <<END
$win_first_level
fill Dragon_Grass_4_Root 3
sdk remote newbie_step_pack "$packs"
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

# The second day waits for the next UTC day, also after a restart. The stand-in's value lasts for a run.
! "$1" --data-dir "$work" 2>"$work/refusal" <<END
sdk remote newbie_step_pack "$packs"
wait 3
press NewbieStepPack
settle
press Day2/Foot/Claim
END
grep -q 'Day2/Foot/Claim' "$work/refusal"

"$1" --data-dir "$work" <<END
sdk remote newbie_step_pack "$packs"
wait 3
away 86400
wait 2
press NewbieStepPack
settle
press Day2/Foot/Claim
wait 2
settle
expect /balances/gems 140
END
