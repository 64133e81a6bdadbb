# The player makes the match's objects in the camp before the simulated rival: the win shows with its rewards,
# pays them, and after the player rests the streak popup follows; after the race the leaderboard pays once.
. "$(dirname "$0")/strong_camp.bash"
. "$(dirname "$0")/../camp_popups.bash"
strong_camp "$1" game 2026-12-29T10:00:00Z

drive "$1" 2026-12-29T10:05:00Z <<END
$(to_versus)
press tipMaskBtn
press tipMaskBtn
press btn_StartSearch
wait 40
press Close
wait 1
END

# Each task's object is made by merging three of the object that merges into it, on land cleared for them.
tasks=$(sqlite3 "$work/backend.db" "SELECT tasks FROM versus_matches WHERE ended = 0")
script="wait 8
$close_seven_day
$close_step_packs
press TipNext
wait 1
# The welcome sale opens again at this visit.
expect /panels [\"Kivo/GeneralPackPanel\"]
back
settle
# Busy Tumlins would harvest the match's objects while they are gathered.
press Settings
wait 1
press CampAutonomy
wait 0.5
back
settle
expect /balances/emblems 95
clear
heal"
for task in $(grep -o '"[^"]*"' <<<"$tasks" | tr -d '"'); do
    name=${task%,*}
    count=${task#*,}
    source=$(grep -m1 ",$name," "$repo/content/tables/Combos.csv" | cut -d, -f1)
    script+="
fill $source $((count * 3))
merge-all $source 3
wait 4"
done
script+="
wait 10
expect /panels/0 Kivo/Competition/UIPanel_CompetitionVictory
expect /balances/emblems 115
press btn_cancel
wait 2
expect /panels/0 Kivo/Competition/UIPanel_Competition_Upgrade"
drive "$1" 2026-12-29T10:07:00Z <<<"$script"

# After the race the leaderboard's bracket is paid, once.
gems() { drive "$1" "$2" <<<$'wait 28\nshow /balances/gems' | tail -1; }
after=$(gems "$1" 2027-01-03T12:00:00Z)
again=$(gems "$1" 2027-01-03T13:00:00Z)
if (( after <= 100 )) || [[ $again != "$after" ]]; then
    echo "The leaderboard paid $after gems after the race and then $again."
    exit 1
fi
