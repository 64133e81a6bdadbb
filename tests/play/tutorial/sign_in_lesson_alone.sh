# A new player leaves the first level half played and starts the game again, wins the level and comes back to the camp.
# The double-reward tip, which the day's first area asked for, waits while the sign-in lesson "A gift a day" shows over
# the camp, and so do the day's pushed packs, which the camp asked for on the way back: both open once the lesson is
# over, and the lesson never stands over an offer.
set -u
drive=$1
work=$(mktemp -d)
trap 'end_game; rm -rf "$work"' EXIT
. "$(dirname "$0")/../camp_popups.bash"
. "$(dirname "$0")/road.bash"
new_turn() { :; }
shots=${TUMLINS_PICTURES:-$work}

RANDOM=1
start "$work/data"
follow_the_road
enter_level 1 Level_1_1
play 'wait 0.5' 'press GuidedControl' 'wait 0.5' 'drag 0 2 2 2' 'wait 1'
stop

start "$work/data"
play 'wait 3' 'press GuidedControl' 'wait 0.5' 'drag 0 2 2 2' 'wait 1' 'drag 5 3 4 2' 'wait 3' \
    'merge-all ElderStatue_Broken_Root 3' 'wait 8'
number=1
leave_won_level
play 'wait 3' back
taught= seen=
for ((moves = 0; moves < 40; ++moves)); do
    play 'wait 0.5'
    look
    if [[ $(tutorial) == Tip_FreshMan ]]; then
        taught=yes
        play "shot $shots/sign_in_lesson.png"
        has UIPanel_DoublePackTip && fail "the sign-in lesson opened over the double-reward tip"
        has UIPanel_RemotePushPack && fail "the sign-in lesson opened over the pushed packs"
        play 'press TipNext'
    elif has UIPanel_Freshman; then
        play 'press UIPanel_Freshman/Container/Sheet/Close'
    elif has UIPanel_DoublePackTip; then
        [[ $taught ]] || fail "the double-reward tip opened before the sign-in lesson"
        seen+=" double"
        play "shot $shots/double_tip_after.png" "$close_double_tip"
    elif has UIPanel_RemotePushPack; then
        [[ $taught ]] || fail "the pushed packs opened before the sign-in lesson"
        seen+=" pushed"
        play "shot $shots/pushed_packs_after.png" "$close_push_packs"
    fi
    [[ $seen == *double* && $seen == *pushed* ]] && break
done
[[ $taught ]] || fail "the sign-in lesson never came"
[[ $seen == *double* && $seen == *pushed* ]] || fail "after the lesson, only these offers opened:${seen:- none}"
stop
