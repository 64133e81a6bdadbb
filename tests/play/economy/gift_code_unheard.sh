# A gift code whose claim the backend counted while its answer was lost is paid once, by the same start that asks it
# again once the player is signed in, and by play itself after a call that failed on its way.
set -eu
drive=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
claim='open Kivo/UIPanel_RewardCode
wait 1
press Code
type WELCOME
press Claim'
run() { printf '%s\n' "$@" | "$drive" --data-dir "$work/$folder"; }

# The answer is lost and the game quits before asking again: the next start pays it, and the one after pays nothing.
folder=start
run skip-tutorial 'sdk lose admin-claim_cdk' "$claim" 'wait 3' 'expect /balances/gems 100'
run 'wait 3' 'expect /balances/gems 120'
run 'wait 3' 'expect /balances/gems 120'

# The answer is lost, and the first ask again fails on its way: the game asks once more and pays it once.
folder=play
run skip-tutorial 'sdk lose admin-claim_cdk' 'sdk fail admin-claim_cdk' "$claim" 'wait 3' 'expect /balances/gems 100' \
    'wait 12' 'expect /balances/gems 100' 'wait 12' 'expect /balances/gems 120' 'wait 12' 'expect /balances/gems 120'
run 'wait 3' 'expect /balances/gems 120'
