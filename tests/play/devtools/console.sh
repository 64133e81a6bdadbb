# The developer console: only in developer mode, opened and closed with the back-quote key, with completion, history,
# printed results and cheat commands.
set -eu
drive=$1

"$drive" --developer <<'SCRIPT'
skip-tutorial
key backquote
wait 1.2
expect /console/showing true
# The back-quote that opened it is not left in the line.
expect /console/input ""
type SetC
expect /console/completions/0 "SetCoins"
key tab
expect /console/input "SetCoins"
type " 5000"
key return
expect /balances/emblems 5000
# Commands are looked up without regard to case, but run only by their exact name.
type "setcoins 1"
key return
expect /balances/emblems 5000
expect /console/history/1 "setcoins 1"
key up
expect /console/input "setcoins 1"
key up
expect /console/input "SetCoins 5000"
key down
expect /console/input "setcoins 1"
key down
expect /console/input ""
# A command that fails is logged and its line stays.
type "SpawnFromList PlainGrass,PlainGrass 1,x"
key return
expect-error "x"
expect /console/input "SpawnFromList PlainGrass,PlainGrass 1,x"
key backquote
wait 1.2
expect /console/showing false
SCRIPT

# Without developer mode the key does nothing and there is no console.
"$drive" <<'SCRIPT'
skip-tutorial
key backquote
wait 1.2
expect /console null
SCRIPT
