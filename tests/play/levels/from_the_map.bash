# One level as a player meets it: the camp saved by the play of every level before it (or of the camp's lessons, for
# the first) is started again, the level is chosen on the map and won in its time by the moves of its own script,
# which are playing commands only, without gems or boosters. The camp it comes back to is kept for the next level.
# A level that the map shows only once its challenge is played to the end comes after the challenge's other rounds.
# bash from_the_map.bash DRIVER NUMBER_ON_THE_MAP CAMP_BEFORE CAMP_AFTER LEVEL...
set -u
drive=$1 number=$2 before=$3 after=$4
shift 4
work=$(mktemp -d)
trap 'end_game; [[ ${KEEP:-} ]] || rm -rf "$work"' EXIT
. "$(dirname "$0")/../camp_popups.bash"
. "$(dirname "$0")/../tutorial/road.bash"

# A command that sets the game up is no move of a player's.
setting_up='^(skip-tutorial|enter|unfog|heal|clear|put|fill|mg-put|give|open|save|sdk)( |$)'
for level; do
    if grep -nE "$setting_up" "$(dirname "$0")/$level.play"; then
        fail "$level's script sets the game up"
    fi
done

frame() { [[ $state =~ \"frame\":([0-9]+) ]] && echo "${BASH_REMATCH[1]}"; }

# The first camp after the chests of won levels open points at the chest room, over the map of the levels.
follow_the_chests_lesson() {
    look
    if has '/TutorUIPanel/VictoryChests"'; then
        play 'press TutorUIPanel/VictoryChests' 'wait 1' back 'wait 1'
    fi
}

rm -rf "$after"
cp -r "$before" "$work/data"
rm -f "$work/data/game.log"
start "$work/data"
play 'wait 3'
for level; do
    follow_the_chests_lesson
    close_panels
    cost=$(energy_cost $level)
    wait_for_energy "${cost:-0}"
    look
    gems_before=$(gems)
    play 'press ChooseLevel' 'wait 3' "press Level$number" 'wait 1' 'press Play' 'wait 3' "expect /area $level"
    read_tips
    started=$(frame) won=
    while read -r move; do
        read_tips
        play "$move"
        look
        [[ ! $won ]] && has '"level_state":"Complete"' && won=$(frame)
    done < <(grep -vE '^(#|$)' "$(dirname "$0")/$level.play")
    [[ $won ]] || fail "$level was not won"
    echo "$level won after $(((won - started) / 60)) s of play"
    (($(gems) >= gems_before)) || fail "gems were spent on $level"
    leave_won_level
done
follow_the_chests_lesson
close_panels
play 'wait 2'
stop
mkdir -p "$(dirname "$after")"
cp -r "$work/data" "$after"
