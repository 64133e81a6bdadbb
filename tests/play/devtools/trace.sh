# The driver's trace of a player's moves, made again as plain touches and swipes at its pixels and after its waits,
# wins the same level: what a script in a real window needs to make the moves of a level's own script.
set -u
drive=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "$1"; exit 1; }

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

{
    echo skip-tutorial
    echo 'enter Level_1_2'
    last=
    while read -r frame kind rest; do
        [[ $last ]] && echo "wait $(awk -v f=$((frame - last)) 'BEGIN { print f / 60 }')"
        last=$frame
        set -- $rest
        case $kind in
        tap) echo "touch $1 $2" ;;
        drag) echo "swipe $1 $2 ${@: -2:1} ${@: -1}" ;;
        esac
    done <"$work/moves"
    echo 'wait 2'
    echo 'expect /level_state Complete'
} >"$work/again.play"
"$drive" --data-dir "$work/again" "$work/again.play" || fail "the moves made again did not win the level"
