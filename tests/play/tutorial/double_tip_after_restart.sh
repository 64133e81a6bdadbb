# A new player wins the first level and comes back to the camp, where the sign-in lesson "A gift a day" shows while
# the day's double-reward tip waits for it to be over. The game is closed there, or killed, before the lesson is tapped
# away. The next start shows the day's tip and teaches the lesson again, the one after the other, and the start after
# that shows neither: the lesson is done and the tip was seen that day.
set -u
drive=$1
work=$(mktemp -d)
trap 'end_game; rm -rf "$work"' EXIT
. "$(dirname "$0")/../camp_popups.bash"
. "$(dirname "$0")/road.bash"
new_turn() { :; }

# Closes what the camp opens until the sign-in lesson has been read and the double-reward tip closed, one after the
# other.
read_lesson_and_tip() {
    local taught= seen= moves
    for ((moves = 0; moves < 40; ++moves)); do
        play 'wait 0.5'
        look
        if [[ $(tutorial) == Tip_FreshMan ]]; then
            has UIPanel_DoublePackTip && fail "the sign-in lesson opened over the double-reward tip ($way)"
            taught=yes
            play 'press TipNext'
        elif has UIPanel_DoublePackTip; then
            seen=yes
            play "$close_double_tip"
        elif panels_up; then
            play back
        fi
        [[ $taught && $seen ]] && break
    done
    [[ $taught ]] || fail "the sign-in lesson did not come back ($way)"
    [[ $seen ]] || fail "the day's double-reward tip did not come back ($way)"
}

RANDOM=1
for way in quit kill; do
    rm -rf "$work/data" "$work/tips" "$work/seen"
    start "$work/data"
    follow_the_road
    enter_level 1 Level_1_1
    play 'wait 0.5' 'press GuidedControl' 'wait 0.5' 'drag 0 2 2 2' 'wait 1' 'drag 5 3 4 2'
    number=1
    leave_won_level
    play 'wait 3' back
    for ((moves = 0; moves < 20; ++moves)); do
        play 'wait 0.5'
        look
        [[ $(tutorial) == Tip_FreshMan ]] && break
    done
    [[ $(tutorial) == Tip_FreshMan ]] || fail "the sign-in lesson never came ($way)"
    has UIPanel_DoublePackTip && fail "the double-reward tip did not wait for the sign-in lesson"
    if [[ $way == kill ]]; then
        # The game waits for its next line, its frames done: killed there, it has saved what those frames asked for.
        # The driver is the coprocess or its child; the next start waits until it has gone with its lock.
        game_pids=$(pgrep -P "$running")
        kill -9 $game_pids "$running" 2>/dev/null
        wait "$running" 2>/dev/null
        for pid in $game_pids; do
            while kill -0 "$pid" 2>/dev/null; do sleep 0.1; done
        done
        running=
    else
        stop
    fi

    start "$work/data"
    read_lesson_and_tip
    play 'wait 3'
    stop

    start "$work/data"
    play 'wait 3'
    for ((moves = 0; moves < 10; ++moves)); do
        play 'wait 0.5'
        look
        [[ $(tutorial) == Tip_FreshMan ]] && fail "the sign-in lesson came again once it was read"
        has UIPanel_DoublePackTip && fail "the double-reward tip came twice in one day"
        panels_up && play back
    done
    stop
done
