# The plainest win of the second level, the statue mended and nothing more, earns its first star. A tap as the result
# appears, meant for the board, does not carry the player past it; one a moment later does.
set -u
coproc game { "$1"; }
play() { printf '%s\n' "$@" >&"${game[1]}"; }
tally() { play 'show /score/tally'; read -r answer <&"${game[0]}" && echo "$answer"; }
fail() { echo "$1"; exit 1; }

play skip-tutorial 'enter Level_1_2' 'press ToWinPanel/Card' 'merge-all ElderStatue_Broken_Root 3'
for ((step = 0; step < 200; ++step)); do
    [[ $(tally) == '"WaitForContinueTap"' ]] && break
    play 'wait 0.1'
done
play 'show /score/star_goals'
read -r stars <&"${game[0]}"
[[ $stars == 1 ]] || fail "the win earned $stars stars"
play 'touch 640 600' 'wait 0.3'
[[ $(tally) == '"WaitForContinueTap"' ]] || fail "a tap at once took the result away"
play 'wait 1.5' 'touch 640 600' 'wait 4' settle 'expect /area Level_Home'
exec {game[1]}>&-
wait "$game_PID" || fail "the game reported errors"
