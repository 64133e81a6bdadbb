# The player makes the match's objects in the camp before the simulated rival: the win shows with its rewards,
# pays them, and after the player rests the streak popup follows; after the race the leaderboard pays once.
. "$(dirname "$0")/strong_camp.bash"
. "$(dirname "$0")/../camp_popups.bash"
strong_camp "$1" game 2026-12-29T10:00:00Z

start_match "$1"
script=$(make_match_objects "expect /balances/emblems 95")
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
