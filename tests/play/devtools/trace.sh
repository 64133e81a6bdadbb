# The driver's trace of a player's moves, made again as plain touches, swipes, the wheel and drags of the view at its
# pixels and after its waits, wins the same level: what a script in a real window needs to make the moves of a level's
# own script, also where the driver had to move the camera to reach what it merged.
set -u
drive=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "$1"; exit 1; }

# The moves of a trace as a script that makes them again from the start of the level.
again() {
    echo skip-tutorial
    echo 'enter Level_1_2'
    local frame kind rest last=
    while read -r frame kind rest; do
        [[ $last ]] && echo "wait $(awk -v f=$((frame - last)) 'BEGIN { print f / 60 }')"
        last=$frame
        set -- $rest
        case $kind in
        tap) echo "touch $1 $2" ;;
        drag) echo "swipe $1 $2 ${@: -2:1} ${@: -1}" ;;
        wheel) echo "wheel $3" ;;
        view)
            (($5)) && echo "wheel $5"
            echo "pan $1 $2 $3 $4"
            ;;
        esac
    done <"$1"
    echo 'wait 2'
    echo 'expect /level_state Complete'
}

"$drive" --data-dir "$work/first" <<END || fail "the traced play failed"
skip-tutorial
enter Level_1_2
trace $work/moves
press ToWinPanel/Card
merge-all Dreamflower_1 3
merge-all PlainGrass 3
merge-all ElderStatue_Broken_Root 3
expect /level_state Complete
trace
back
END
grep -q ' tap ' "$work/moves" || fail "the press on the card was not traced"
(($(grep -c ' drag ' "$work/moves") >= 3)) || fail "fewer than three drags were traced: $(cat "$work/moves")"
grep -vqE '^[0-9]+ (tap|drag)( [0-9]+)+$' "$work/moves" && fail "a move is not in pixels: $(cat "$work/moves")"
again "$work/moves" >"$work/again.play"
"$drive" --data-dir "$work/again" "$work/again.play" || fail "the moves made again did not win the level"

# Zoomed in and dragged aside, the view leaves the board's left out of reach: the driver moves the camera, and its
# trace tells the drag of the view that moves it as far. The pictures it keeps show the view as each drag took hold.
"$drive" --data-dir "$work/moved" <<END || fail "the traced play with the view moved failed"
skip-tutorial
enter Level_1_2
trace $work/moved.moves $work/views
press ToWinPanel/Card
wheel 3
swipe 400 300 1000 300
merge-all Dreamflower_1 3
merge-all PlainGrass 3
merge-all ElderStatue_Broken_Root 3
expect /level_state Complete
trace
END
grep -qE '^[0-9]+ view( -?[0-9]+){5}$' "$work/moved.moves" ||
    fail "no drag of the view was traced where the driver moved the camera: $(cat "$work/moved.moves")"
for frame in $(awk '$2 == "drag" { print $1 }' "$work/moved.moves"); do
    [[ -s $work/views/$frame.png ]] || fail "the drag at frame $frame left no picture of the view"
done
again "$work/moved.moves" >"$work/moved-again.play"
"$drive" --data-dir "$work/moved-again" "$work/moved-again.play" ||
    fail "the moves made again with the drag of the view did not win the level"
# Without it, the drags after it land elsewhere: the drag of the view is what brings them right.
grep -v '^pan ' "$work/moved-again.play" >"$work/unmoved.play"
"$drive" --data-dir "$work/unmoved" "$work/unmoved.play" >/dev/null 2>&1 &&
    fail "the moves won the level also without the drag of the view, which then tells nothing"
exit 0
