# A new player goes along the camp's road by doing what the game shows, with playing commands only. The pushed packs'
# entry comes with the HUD as the second patch of fog opens, but their offer waits for the lessons that follow, which
# come one after another with nothing on screen between them: it opens by itself only after the last, which opens the
# third fog and sends the player to the levels, and then neither over a lesson nor over the fog while it clears.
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
lessons=
for ((moves = 0; moves < 400; ++moves)); do
    look
    [[ $(tutorial) && " $lessons " != *" $(tutorial) "* ]] && lessons+=" $(tutorial)"
    if has UIPanel_RemotePushPack; then
        [[ $lessons == *Tip_HomeLevelGoal* ]] || fail "the offer opened in the middle of the lessons, after$lessons"
        [[ $(tutorial) ]] && fail "the offer opened over the lesson $(tutorial)"
        has '"C":false' || fail "the offer opened as the third fog went"
        play "shot $shots/offer_after_lessons.png"
        break
    fi
    has UIPanel_ChooseLevel && break
    move
done
has UIPanel_RemotePushPack || fail "the offer never opened, after$lessons"
play "$close_push_packs"
stop
