# The tower of downloaded isles. At a new season the tower shows its twelve isles and plays the unlock of the first;
# its progress panel opens once the isle's map is in, and its button enters the isle. Tapping moonstones
# there fills the isle's track and pays its tiers; the gold pass bought with gems later pays the passed tiers' gold
# rewards at once. A restart keeps the records; the backend may reset single isles, and a later season resets them all
# and opens the first isle again.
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
END

# After a restart the record is kept. On leaving the isle the tower panel comes back; the gold pass bought for gems
# pays the gold reward of the tier already passed, at once.
"$1" --data-dir "$work" <<END
wait 2
expect /tower/scores/0 18
expect /tower/unlocked 1
expect /tower/passes/0 false
open Kivo/UIPanel_TumlinsTower
wait 3
press Level1/Island
settle
expect /balances/gems 700
press btn_Premium
settle
expect /balances/gems 200
expect /tower/passes/0 true
# The backend resets the first isle's record; the unlocked isles stay as they were.
sdk message resetData_tower2 [1]
wait 2
expect /tower/scores/0 0
expect /tower/passes/0 false
expect /tower/unlocked 1
END

# A later season resets the records and opens the first isle again.
"$1" --data-dir "$work" --now 2027-03-02T10:00:00Z <<END
wait 2
expect /tower/scores/0 0
expect /tower/passes/0 false
expect /tower/season_end "2027-06-01T00:00:00.0000000+00:00"
open Kivo/UIPanel_TumlinsTower
wait 1
expect /tower/unlock_pending true
wait 3
expect /tower/unlock_pending false
END
