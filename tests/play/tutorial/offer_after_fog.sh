# A new player opens the second patch of fog by doing what the game shows, with playing commands only. The pushed
# packs' offer, whose entry comes with the HUD as that fog opens, does not open over the fog while it clears nor over a
# lesson: it waits until the new land has been seen, then opens by itself.
set -u
drive=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$(dirname "$0")/../camp_popups.bash"
. "$(dirname "$0")/road.bash"
new_turn() { :; }
shots=${TUMLINS_PICTURES:-$work}

RANDOM=1
start "$work/data"
for ((moves = 0; moves < 400; ++moves)); do
    look
    has '"A":true' && (($(power) >= 2)) && [[ ! $(tutorial) ]] && ! panels_up && break
    move
done
((moves < 400)) || fail "the second fog never could be opened"
origin='the second fog'
play 'tap 9 28'
cleared=
for ((step = 0; step < 60; ++step)); do
    play 'wait 0.25'
    look
    has '"A":false' && cleared=${cleared:-$step}
    if has UIPanel_RemotePushPack; then
        [[ $cleared ]] || fail "the offer opened while the fog was clearing"
        [[ $(tutorial) ]] && fail "the offer opened over the lesson $(tutorial)"
        ((step > cleared)) || fail "the offer opened as the fog went"
        play "shot $shots/offer_after_fog.png"
        break
    fi
    ((step == 8)) && play "shot $shots/fog_clearing.png"
done
has UIPanel_RemotePushPack || fail "the offer never opened"
play "$close_push_packs"
stop
