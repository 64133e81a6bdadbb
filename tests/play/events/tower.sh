# The tower of downloaded isles. At a new season the tower shows its twelve isles and plays the unlock of the first;
# its progress panel opens once the isle's map is in, and its button enters the isle. Tapping moonstones
# there fills the isle's track and pays its tiers; its six goals unlock the second isle when the tower next opens, on
# leaving the isle. The gold pass bought with gems later pays the passed tiers' gold rewards at once. A restart keeps
# the records; the backend may reset single isles, and a later season resets them all and opens the first isle again.
set -eu
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
pictures=${TUMLINS_PICTURES:-$work}

"$1" --data-dir "$work" --now 2026-12-29T10:00:00Z --seed 3 <<END
skip-tutorial
give gems 600
open Kivo/UIPanel_TumlinsTower
wait 1
expect /tower/unlocked 1
expect /tower/unlock_pending true
wait 3
expect /tower/unlock_pending false
expect /tower/season_end "2027-03-01T00:00:00.0000000+00:00"
shot $pictures/tower_path.png
press Level1/Island
settle
expect /panels ["Kivo/UIPanel_TumlinsTower","Kivo/UIPanel_Activity_MoonProgress"]
shot $pictures/tower_progress.png
press btn_Collect
settle
expect /area "Level_Event_Tower_1"
tap-each Event_Moonstone 0.5
tap-each Event_Moonstone_2 0.5
wait 2
expect /tower/scores/0 8
expect /tower/tiers/0 0
fill Event_Moonstone_3 1
tap-each Event_Moonstone_3 0.5
wait 2
expect /tower/scores/0 18
expect /tower/tiers/0 1
shot $pictures/tower_level.png
# The isle's six goals, two in each of its three rows: a second and a third moonstone, a second and a third flower,
# and land healed twice by tapped glimmers. Each first goal is collected from the HUD before its second counts.
fill Event_Moonstone 9
merge-all Event_Moonstone 3
fill Dreamflower_1 4
merge-all Dreamflower_1 3
fill Life_Essence_Root 1
merge-all Life_Essence_Root 3
wait 2
tap-each Life_Orb_1_Root 8
settle
press Goal1
settle
press Goal2
settle
press Goal3
settle
back
wait 1
merge-all Event_Moonstone_2 3
merge-all Dreamflower_2 3
fill Life_Essence_Root 3
merge-all Life_Essence_Root 3
wait 2
tap-each Life_Orb_1_Root 8
settle
# The last three goals pay their rewards, one popup each.
press Confirm
wait 1
press Confirm
wait 1
press Confirm
wait 1
expect /tower/unlocked 1
# Leaving the isle opens the tower, which counts the six goals and unlocks the second isle.
press EventExit
settle
expect /area Level_Home
expect /panels ["Kivo/UIPanel_TumlinsTower"]
expect /tower/unlocked 2
expect /tower/unlock_pending true
wait 4
expect /tower/unlock_pending false
shot $pictures/tower_second_isle.png
END
# The isle whose goals are all met is reported by its number.
grep -qF 'trackEvent ["tower_finish_goals","label,1,' "$work/analytics.log" ||
    { echo "analytics.log lacks the first isle's tower_finish_goals"; exit 1; }

# After a restart the record is kept. The gold pass bought for gems pays the gold reward of the tier already passed at
# once: one popup, and one more orb of rewards to bring home in the camp.
"$1" --data-dir "$work" <<END
wait 2
expect /area Level_Home
expect /tower/scores/0 18
expect /tower/unlocked 2
expect /tower/passes/0 false
expect /counts/Loot_Orb_1_Root 1
open Kivo/UIPanel_TumlinsTower
wait 3
press Level1/Island
settle
expect /balances/gems 700
press btn_Premium
settle
expect /balances/gems 200
expect /tower/passes/0 true
expect /panels ["Kivo/UIPanel_GenericPopup1WithObject"]
shot $pictures/tower_pass_payout.png
press Confirm
wait 2
settle
expect /panels []
expect /counts/Loot_Orb_1_Root 2
# The backend resets the first isle's record; the unlocked isles stay as they were.
sdk message resetData_tower2 [1]
wait 2
expect /tower/scores/0 0
expect /tower/passes/0 false
expect /tower/unlocked 2
END

# A later season resets the records and opens the first isle again.
"$1" --data-dir "$work" --now 2027-03-02T10:00:00Z <<END
wait 2
expect /tower/scores/0 0
expect /tower/passes/0 false
expect /tower/season_end "2027-06-01T00:00:00.0000000+00:00"
expect /tower/unlocked 1
open Kivo/UIPanel_TumlinsTower
wait 1
expect /tower/unlock_pending true
wait 3
expect /tower/unlock_pending false
END
