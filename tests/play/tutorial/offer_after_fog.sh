# A new player goes along the camp's road by doing what the game shows, with playing commands only. The pushed packs'
# entry comes with the HUD as the second patch of fog opens, but their offer waits for the lessons that follow, which
# come one after another with nothing on screen between them: no offer opens by itself before the last lesson, "Nap
# time", is over, which opens the third fog and sends the player to the levels; until then the only panels are those
# that the lessons open. The offer opens after it, and neither over a lesson nor over the fog while it clears.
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
    done=${state#*\"lessons_done\":\[} done=${done%%\]*}
    if [[ $done != *'"Tip_AllAsleep"'* ]]; then
        # The lessons open the shop and the book, and an arrow points the way; a tap on fog that wants more power
        # than the camp has shows what it needs.
        opened=${state#*\"panels\":\[} opened=${opened%%\]*}
        for own in '"Kivo/FollowArrow"' '"Kivo/UIPanel_UberShop"' '"Kivo/UIPanel_TumlinsBook"' \
            '"Kivo/UIPanel_GoalFogInfo"' ,; do
            opened=${opened//$own/}
        done
        [[ $opened ]] && fail "$opened opened by itself before the last lesson was over, after$lessons"
    fi
    if has UIPanel_RemotePushPack; then
        [[ $(tutorial) ]] && fail "the offer opened over the lesson $(tutorial)"
        has '"C":false' || fail "the offer opened as the third fog went"
        play "shot $shots/offer_after_lessons.png"
        break
    fi
    # The last lesson sends the player to the levels; the camp shows the offer once the map is closed.
    if has UIPanel_ChooseLevel; then
        [[ $done == *'"Tip_AllAsleep"'* ]] || fail "the levels opened before the last lesson was over"
        play back 'wait 4'
        look
        has UIPanel_RemotePushPack && play "shot $shots/offer_after_lessons.png"
        break
    fi
    move
done
has UIPanel_RemotePushPack || fail "the offer never opened, after$lessons"
play "$close_push_packs"
stop
