#!/usr/bin/env bash
# A week of game days from 28 December 2026, over the holiday events, played on one camp and one backend file. Each
# day the game runs in a real window (./play.sh under Xvfb, driven by xdotool with slow real drags): it arrives, has
# its popups closed with the back key, the ground dragged and zoomed, the developer console opened and the settings
# opened from the gear; it is then closed and started again by the driver on the same files, an hour later, which
# opens every entry of the HUD and presses what claims, collects, opens, buys (through the test store) or starts a
# match in it, plays the area an entry leads to and comes home, from a friend's camp by its exit. On its days a second
# game on the same backend founds a club that the camp joins, both chat, the two become friends, visit each other's
# camps and send gifts and mail; the mail is read and claimed and the mini-game played. Each day each running event is
# then played towards a payout (the live event's island by its goals, the camp's merges for the merge events, the
# tower's climb), into events.tsv, and what each has paid is read again after a restart, into payouts.txt. Not one of
# the tests: it runs for many minutes and leaves its pictures to be looked at.
#   tools/soak/week_in_window.sh [FOLDER] [DAYS=7]
# WEEK_START (an ISO date and time, 2026-12-28T09:00:00Z without it) is the first day's morning; WEEK_CAMP=new plays a
# new player's camp, past the lessons only, in place of the rich camp; WEEK_SINCE (an ISO date and time before the first
# day) sets the camp up on that day, for a player of some months; WEEK_SOCIAL=0 leaves out the social days; WEEK_FROM (a
# day's number) plays on from that day on the camp that an earlier run left in FOLDER. WEEK_SOCIAL_DAYS (such as
# "0=club,friends,mail 10=friends,mail") names the social steps of each day played, for days that lie apart, in place
# of the club on day 1, the friends on day 2, the mail on day 3 and the mini-game's board on day 4. WEEK_ROUNDS (a
# number) bounds the day's windows after the first of each kind (the race's merges, the club event's area, the live
# event's island), for a day that must be played in less time.
# WEEK_BACKEND (a file) is the backend that the camp plays on in place of FOLDER's own, which another week's camp may
# share, so that two rich camps meet as rivals on its leaderboards; each then founds a club of its own name
# (WEEK_CLUB, "Holly Hollow" without it), which its friend's game finds by the name's first word.
# WEEK_DISPLAY (such as :74) is the X display to run on, a free one without it. WEEK_WINDOW_LOCK (a file) lets two
# weeks share one display: each holds it while its window is open, so that the keys of one never go to the other's
# window.
# FOLDER (a new one under /tmp without it) keeps the pictures (day*/), the game's files and report.txt: per day the
# logged errors, the driver's failures and each HUD entry whose press opened nothing. The exit status is 1 when the
# report lists a fault. The play by mouse is in week_window_race.bash and week_window_areas.bash beside it, the events
# played by the driver until they pay in week_paying.bash.
set -uo pipefail
trap '' PIPE
if [[ -z ${IN_XVFB:-} ]]; then
    # A display of its own when one is asked for (such as :74), else the first free one.
    server=(-a)
    [[ -n ${WEEK_DISPLAY:-} ]] && server=(-n "${WEEK_DISPLAY#:}")
    IN_XVFB=1 exec xvfb-run "${server[@]}" -s '-screen 0 1280x720x24' bash "$0" "$@"
fi
root=$(cd "$(dirname "$0")/../.." && pwd)
. "$root/tools/soak/window.bash"
# The lines that close the popups that a new camp opens by itself.
. "$root/tests/play/camp_popups.bash"
out=${1:-$(mktemp -d)}
days=${2:-7}
mkdir -p "$out"
out=$(realpath "$out")
drive=$root/build/release/bin/tumlins-drive
camp=$out/camp friend=$out/friend backend=${WEEK_BACKEND:-$out/backend.db}
club_name=${WEEK_CLUB:-Holly Hollow}
report=$out/report.txt
first_day=$(date -u -d "${WEEK_START:-2026-12-28T09:00:00Z}" +%s)
set_up_day=$(date -u -d "${WEEK_SINCE:-@$first_day}" +%s)
# WEEK_FROM plays on from that day on the camp, the friend's game and the backend that an earlier run left in FOLDER.
from_day=${WEEK_FROM:-0}
if ((from_day == 0)); then
    : >"$report"
    printf 'day\tevent\tentered\tplayed\tscored\tpaid\tpicture\n' >"$out/events.tsv"
elif [[ ! -d $camp ]]; then
    echo "no camp in $out to play on from day $from_day" >&2
    exit 1
fi
CMAKE_BUILD_PARALLEL_LEVEL=4 "$root/tools/build.sh" release tumlins tumlins-drive >/dev/null || exit 1

note() { echo "$*" | tee -a "$report"; }
at() { date -u -d "@$1" +%Y-%m-%dT%H:%M:%SZ; }
# The log lines written since the mark, which is a count of lines.
# The console's self-tests report one finding of theirs as an error, which the play script of the self-tests expects.
new_errors() {
    tail -n +"$(($2 + 1))" "$1/game.log" 2>/dev/null | grep ' error ' |
        grep -vF 'invalid value: FAILED!  expected InvalidCastException, got nothing.' || true
}
lines_of() { wc -l <"$1/game.log" 2>/dev/null || echo 0; }

# --- The window -----------------------------------------------------------------------------------------------------

close_window() { ask_window_to_close "$1"; }


# A piece lifted, carried a little way and back, and set down where it stood.
lift_and_set_down() {
    local x=$1 y=$2 step
    xdotool mousemove --window "$window" "$x" "$y" mousedown 1
    for ((step = 1; step <= 16; ++step)); do
        xdotool mousemove --window "$window" $((x + (step <= 8 ? step : 16 - step) * 5)) "$y" sleep 0.05
    done
    sleep 0.3
    xdotool mouseup 1
}

picture() { import -window "$window" "$day_dir/$1.png"; }
# Whether that picture asks whether to leave the game.
leaving() { asks_to_leave "$day_dir/$1.png"; }

. "$root/tools/soak/week_window_race.bash"
. "$root/tools/soak/week_window_areas.bash"

# --- The driver, asked one line at a time ----------------------------------------------------------------------------

# start_driver FOLDER NOW: a driver on that data folder, which answers `show` and `state` lines.
start_driver() {
    coproc DRIVER { "$drive" --data-dir "$1" --backend "$backend" --now "$2" 2>>"$day_dir/driver.err"; }
}
# A driver that failed a line has quit, and what is sent to it goes nowhere.
send() { [[ -n ${DRIVER[1]:-} ]] && { echo "$1" >&"${DRIVER[1]}"; } 2>/dev/null; }
ask() {
    local answer=''
    send "$1" || return 1
    read -r -t 600 answer <&"${DRIVER[0]}" || return 1
    echo "$answer"
}
stop_driver() {
    local pid=${DRIVER_PID:-}
    [[ -n ${DRIVER[1]:-} ]] && exec {DRIVER[1]}>&-
    [[ -n $pid ]] && { wait "$pid" || note "$day: the driver failed: $(tail -n 3 "$day_dir/driver.err" | tr '\n' ' ')"; }
}
# The panels open, less the follow arrow, which points the way and which the back key leaves standing.
panels() {
    local answer
    answer=$(ask 'show /panels') || return 1
    jq -c 'map(select(. != "Kivo/FollowArrow"))' <<<"$answer"
}
# What can be pressed now, one a line, into $pressable_now. A pipeline's or substitution's subshell does not see the
# driver's pipes, so this runs in the script's own shell and the callers search the variable.
read_pressable() {
    local raw
    raw=$(ask 'show /pressable') || { pressable_now=''; return 1; }
    pressable_now=$(tr -d '[]"' <<<"$raw" | tr ',' '\n')
}
# Whether a button that matches the pattern can be pressed now; it prints the first.
can_press() {
    read_pressable
    grep -m1 -E "$1" <<<"$pressable_now"
}
shot() { send "shot $day_dir/$1.png"; }

# Closes what is open, pictured first, by the back key and else by a close or okay button, and reads on through the
# lessons that stand over the camp; after a few tries, gives up.
close_all() {
    local tag=$1 tries panel tip ended
    for ((tries = 0; tries < 24; ++tries)); do
        panel=$(panels) || return 1
        if [[ $panel == '[]' ]]; then
            read_pressable || return 1
            tip=$(grep -m1 -E '/(TipNext|TipMask|TutorMask)$' <<<"$pressable_now")
            [[ -z $tip ]] && return 0
            shot "$tag-$tries-lesson"
            send "press $tip"
            send 'wait 1.5'
            continue
        fi
        shot "$tag-$tries"
        # A race's result is answered as the window's player answers it, by resting a moment: the back key only hides
        # it, and the search for the next match goes on, whose panel then opens over whatever is played.
        if [[ $panel == *CompetitionVictory* ]] && can_press '/btn_cancel$' >/dev/null; then
            send 'press btn_cancel'
        # The note over an ended event's last offers (its end panel and its double-reward spin), that the offer will not
        # come back, is answered by its one button: the back key only closes the note and leaves the offer, whose
        # close brings the note again.
        elif [[ $panel == *UIPanel_Activity_Moon*UIPanel_CommonPopupSmall* ]] &&
            can_press '^UIPanel_CommonPopupSmall/Container/Sheet/Body/Main$' >/dev/null; then
            send 'press UIPanel_CommonPopupSmall/Container/Sheet/Body/Main'
        elif [[ $panel == *UIPanel_Activity_Moon[ED]* ]] &&
            ended=$(can_press '^UIPanel_Activity_Moon(End|DoubleReward)/Container/Sheet/Close$'); then
            send "press $ended"
        elif ((tries < 6)); then
            send 'back'
        else
            local button
            read_pressable
            # A message's answer first, such as the one button of the note that an offer closed will not come back: the
            # close button under it would only bring the note again. A question's Confirm (a purchase's) is not pressed.
            # The tower's climb, whose back key asks what to take home, is left by its Leave and the question after.
            button=$(grep -m1 -E '/(Okay|OK|EndLeave)$' <<<"$pressable_now" ||
                { ! grep -q '/Decline$' <<<"$pressable_now" && grep -m1 '/Confirm$' <<<"$pressable_now"; } ||
                grep -m1 -E '/(Close|btn_Close|CloseButton|Back|Leave)$' <<<"$pressable_now")
            [[ -n $button ]] && send "press $button" || send 'touch 640 600'
        fi
        send 'wait 1.5'
    done
    note "$day: $tag: a panel stays open: $(panels)"
}

# The buttons of an open panel that take something: claims, collections, free gifts, chests, purchases. The camp
# race's search is not among them: its match is started in the window, where it is played, and one started here would
# run out unplayed.
takers='/(Claim|ClaimAll|ClaimTask|Collect|btn_Collect|CollectAll|Free|Open|Buy|BuyButton|Purchase|Get|Play|Start|Go|Enter|Spin)$'
# Those that take something where it stands, pressed before those that lead elsewhere and close the panel.
leaders='/(Play|Start|Go|Enter)$'
# A gold reward's claim without the gold pass offers the pass, whose panel stands over the free claims beside it:
# those are pressed after the others.
golden='/Gold/'

# The buttons given, one a line, less those of the cards of a row that opens in order, the cycle gifts', which are all
# named Buy, into $open_now: the card at the front of the row is told from those behind it, locked until it is taken,
# by its picture, the green plate of its button where the others' are blue (a press on one of those only tells that
# the cards open in order). The picture, taken once for the panel, is kept under the name given. It runs in the
# script's own shell, which alone sees the driver's pipes.
open_cards() {
    local picture=$2 button at x y green
    open_now=''
    while read -r button; do
        [[ -z $button ]] && continue
        if [[ $button =~ ^UIPanel_CycleGift[^/]*/.*/Cards/Card[0-9]+/Place/Buy$ ]]; then
            if [[ ! -f $day_dir/$picture.png ]]; then
                shot "$picture"
                # Asked after the picture, so that it is written once the answer comes.
                ask 'show /frame' >/dev/null
            fi
            at=$(ask "where $button") || continue
            read -r x y <<<"$at"
            [[ -n ${y:-} ]] || continue
            # The plate's left end, clear of its word and of an ad's icon.
            green=$(convert "$day_dir/$picture.png" -crop 8x8+$((x - 50))+$((y - 4)) +repage \
                -format '%[fx:mean.g - mean.b]' info: 2>/dev/null)
            awk -v g="${green:-0}" 'BEGIN { exit !(g > 0.25) }' || continue
        fi
        open_now+=$button$'\n'
    done <<<"$1"
}

# In the open panel of a pass that follows the player's progress (PART, as the driver's state names it: level_pass or
# power_pass), the free reward of each row reached and not claimed, by the word "Claim" under it, each pictured; what
# is left unclaimed is reported. The row view opens at the progress, and the rows reached before it stand off its left
# end: the view is dragged to its start, then on to its end, as a hand looks along it.
claim_pass_rows() {
    local part=$1 tag=$2 row left drag
    for drag in '' '500 420 1000 420' '1000 420 400 420' '1000 420 400 420'; do
        [[ $(figure "/$part" '.free_to_claim | length') == 0 ]] && break
        if [[ -n $drag ]]; then
            send "swipe $drag"
            send 'wait 1.5'
            send 'settle'
        fi
        for row in $(figure "/$part" '.free_to_claim[]'); do
            [[ $row =~ ^[0-9]+$ ]] || continue
            read_pressable
            grep -q "/Slot$row/Card/Free/Claim\$" <<<"$pressable_now" || continue
            send "press Slot$row/Card/Free/Claim"
            send 'wait 2'
            send 'settle'
            shot "$tag-free$row"
            # A reward of an object may show its rewards over the pass; the pass that closed is left.
            [[ $(panels) == *UIPanel_LevelPass* || $(panels) == *UIPanel_TumlinPowerPass* ]] || break 2
        done
    done
    left=$(figure "/$part" '.free_to_claim | length')
    [[ $left == 0 ]] || echo "$day: ${tag##*-}: $left free rewards of the pass reached and not claimed" >>"$report"
}

# What a claim in the panel named (such as NewPassPanel) shows over it is tapped through: the rewards, as their "Tap to
# continue" asks, and a card pack that it brings, whose cards are turned by a tap on each, as its "Tap to open" asks,
# before it is left by its Continue.
tap_through() {
    local panel=$1 tries turned=0 button
    for ((tries = 0; tries < 12; ++tries)); do
        [[ $(panels) == *"$panel"*,* ]] || break
        read_pressable
        if ((turned == 0)) && grep -q '/Cards/Card[0-9]*/Tap$' <<<"$pressable_now"; then
            for button in $(grep '/Cards/Card[0-9]*/Tap$' <<<"$pressable_now"); do
                send "press $button"
                send 'wait 1'
            done
            turned=1
        elif grep -q '/Continue$' <<<"$pressable_now"; then
            send "press $(grep -m1 '/Continue$' <<<"$pressable_now")"
            turned=0
        else
            send 'touch 640 670'
        fi
        send 'wait 1.5'
    done
}

# In the battle pass's open panel, every free reward that its Claim offers, beyond the three presses of the tour, each
# pictured, up to a dozen.
claim_battle_pass_free() {
    local tag=$1 claims button
    for ((claims = 0; claims < 12; ++claims)); do
        read_pressable
        button=$(grep -m1 '/Card/Free/Claim$' <<<"$pressable_now")
        [[ -n $button ]] || break
        send "press $button"
        send 'wait 2'
        send 'settle'
        shot "$tag-free$claims"
        tap_through UIPanel_BattlePass
        [[ $(panels) == '["Kivo/UIPanel_BattlePass"]' ]] || break
    done
}

# In the task pass's open panel, first each task's reward that waits, by its Claim (up to two dozen, as a player back
# after weeks finds a star or two of each of the cycle's tasks waiting), whose points may reach more tiers,
# then the reward of each tier reached and not claimed, by a tap on its gift on the track, each pictured, and what the
# claim shows over the panel tapped through. The track shows eight tiers: the later ones are brought in by drags along
# it, as a hand looks along it. What is left unclaimed is reported.
claim_task_pass_tiers() {
    local tag=$1 tier left drag claims button scrolled=0
    for ((claims = 0; claims < 24; ++claims)); do
        read_pressable
        button=$(grep -m1 '^NewPassPanel/.*/Quests/.*/Quest_[^/]*/Card/Buttons/Claim$' <<<"$pressable_now")
        # The list shows three tasks: one below them that waits is brought up by a drag along the list, as a hand
        # looks down it, twice at most.
        if [[ -z $button && $(figure /task_pass '.tasks_to_claim') == true ]] && ((scrolled < 2)); then
            scrolled=$((scrolled + 1))
            send 'swipe 640 620 640 420'
            send 'wait 1.5'
            send 'settle'
            continue
        fi
        [[ -n $button ]] || break
        send "press $button"
        send 'wait 2'
        send 'settle'
        shot "$tag-task$claims"
        tap_through NewPassPanel
        [[ $(panels) == '["Kivo/NewPassPanel"]' ]] || break
    done
    [[ $(figure /task_pass '.tasks_to_claim') != true ]] ||
        echo "$day: ${tag##*-}: a task of the task pass waits to be claimed" >>"$report"
    for drag in '' '900 260 300 260' '900 260 300 260' '900 260 300 260'; do
        [[ $(figure /task_pass '.tiers_to_claim | length') == 0 ]] && break
        if [[ -n $drag ]]; then
            send "swipe $drag"
            send 'wait 1.5'
            send 'settle'
        fi
        for tier in $(figure /task_pass '.tiers_to_claim[]?'); do
            [[ $tier =~ ^[0-9]+$ ]] || continue
            read_pressable
            grep -q "/Tier$tier/Tier/Gift\$" <<<"$pressable_now" || continue
            send "press Tier$tier/Tier/Gift"
            send 'wait 2'
            send 'settle'
            shot "$tag-tier$tier"
            tap_through NewPassPanel
            [[ $(panels) == '["Kivo/NewPassPanel"]' ]] || break 2
        done
    done
    left=$(figure /task_pass '.tiers_to_claim | length')
    [[ $left == 0 || $left == '?' ]] ||
        echo "$day: ${tag##*-}: $left tiers of the task pass reached and not claimed" >>"$report"
}

explore_hud() {
    local entries entry number=0 before after button area free_climb
    close_all d00-popup || return 1
    # The HUD's entries come one by one as their events' answers arrive: on a morning whose start brings no popup to
    # close, they were listed before half of them had come, and those were never pressed. They are listed once their
    # count has held for a few seconds.
    local count=-1 held
    for ((held = 0; held < 8; ++held)); do
        read_pressable || return 1
        (($(grep -c '^CommonUISystem/UIPanel_MainPanel/' <<<"$pressable_now") == count)) && break
        count=$(grep -c '^CommonUISystem/UIPanel_MainPanel/' <<<"$pressable_now")
        send 'wait 3'
        close_all d00-popup || return 1
    done
    # The tower's free climb is left to the tower's own turn.
    free_climb=$(figure /crawl_tower '.free')
    shot d01-camp
    # Asked here, not in a process substitution, which does not see the driver's pipes.
    local listed
    read_pressable
    listed=$(grep '^CommonUISystem/UIPanel_MainPanel/' <<<"$pressable_now" | grep -v '/Currencies/')
    mapfile -t entries <<<"$listed"
    for entry in "${entries[@]}"; do
        number=$((number + 1))
        read_pressable
        grep -qxF "$entry" <<<"$pressable_now" || continue
        before=$(ask 'show /area') || return 1
        send "press $entry"
        send 'wait 2'
        send 'settle'
        shot "e$(printf %02d $number)-${entry##*/}"
        after=$(panels) || return 1
        area=$(ask 'show /area') || return 1
        if [[ $after == '[]' && $area == "$before" ]]; then
            # These act where they stand: the chest shop's banners buy into the camp, the lock keeps the view still
            # and the goals show their tips; each is pictured.
            [[ ${entry##*/} =~ ^(Buy|ScrollLock|Goal[0-9])$ ]] || echo "$day: ${entry##*/} opened nothing" >>"$report"
            # A view that the lock left still is freed by a second press, pictured: the lock is saved, and a view left
            # locked kept the next day's window from dragging it and the driver from bringing into view what it taps,
            # such as the daily chest's plinth, whose failed tap ended the day's play of the events.
            if [[ ${entry##*/} == ScrollLock && $(figure /camera '.locked') == true ]]; then
                send "press $entry"
                send 'wait 1'
                shot "e$(printf %02d $number)-${entry##*/}-again"
            fi
            continue
        fi
        # The pages of a panel's first look, such as the camp race's, are read first.
        local taken=0 offered pages
        for ((pages = 0; pages < 4; ++pages)); do
            can_press '/tipMaskBtn$' >/dev/null || break
            send 'press tipMaskBtn'
            send 'wait 1'
        done
        # Once in each panel, the buttons that take something, each pictured.
        read_pressable
        open_cards "$(grep -E "$takers" <<<"$pressable_now")" "e$(printf %02d $number)-${entry##*/}-cards"
        offered=$open_now
        offered=$({
            grep -vE "$leaders" <<<"$offered" | grep -v "$golden"
            grep -vE "$leaders" <<<"$offered" | grep "$golden"
            grep -E "$leaders" <<<"$offered"
        } | head -4)
        # A task's Go in the task pass leads away to where the task is done, and the pass's tiers, claimed below, would
        # be left: it is not pressed there.
        [[ $after == *NewPassPanel* ]] && offered=$(grep -vE "$leaders" <<<"$offered")
        while read -r button && ((taken < 3)); do
            [[ -z $button ]] && continue
            # The one pressed before may have closed the panel or changed it.
            read_pressable
            grep -qxF "$button" <<<"$pressable_now" || continue
            taken=$((taken + 1))
            send "press $button"
            send 'wait 2'
            send 'settle'
            shot "e$(printf %02d $number)-${entry##*/}-$taken-${button##*/}"
        done <<<"$offered"
        # What those presses left to take in the panel is taken too, once the rewards that they show are tapped
        # through: the other rows of a ladder whose claims share one name, such as the spending rewards', and the
        # first day's reward of a pack of days just bought. Claims only, up to three: a purchase is made once.
        local extra claim shown=${after#\[\"Kivo/}
        shown=${shown%%\"*}
        for ((extra = 0; extra < 3 && taken > 0; ++extra)); do
            tap_through "$shown"
            read_pressable
            claim=$(grep -E '/(Claim|Collect|btn_Collect|ClaimAll)$' <<<"$pressable_now" | grep -v "$golden" |
                grep -m1 -v '^CommonUISystem/')
            [[ -n $claim ]] || break
            send "press $claim"
            send 'wait 2'
            send 'settle'
            shot "e$(printf %02d $number)-${entry##*/}-more$extra-${claim##*/}"
        done
        # The two passes that follow the player's progress hold a reward on each row reached: every free one that
        # waits is claimed by the word under it, beyond the three presses above.
        case $after in
        *UIPanel_LevelPass*) claim_pass_rows level_pass "e$(printf %02d $number)-${entry##*/}" ;;
        *UIPanel_TumlinPowerPass*) claim_pass_rows power_pass "e$(printf %02d $number)-${entry##*/}" ;;
        *NewPassPanel*) claim_task_pass_tiers "e$(printf %02d $number)-${entry##*/}" ;;
        *UIPanel_BattlePass*) claim_battle_pass_free "e$(printf %02d $number)-${entry##*/}" ;;
        esac
        # A friend's camp visited from the friends' list is left by its exit, as a player leaves it.
        if [[ $(ask 'show /visit') != null ]]; then
            send 'wait 2'
            shot "e$(printf %02d $number)-${entry##*/}-visit"
            send 'press FriendCampExit'
            send 'wait 3'
            send 'settle'
        fi
        area=$(ask 'show /area') || return 1
        # The mini-game's board stands in no area of its own.
        if [[ $area != '"Level_Home"' && $area == *Level_* ]]; then
            # An event's own area: its goals played first, then free play a while, then left for the camp.
            play_island "e$(printf %02d $number)-${entry##*/}-island"
            # Then free play in spells of a second while the area lasts: play that led home went on among the camp's
            # entries, where it took the tower's free climb before the tower's own turn.
            local spell
            for ((spell = 0; spell < 40; ++spell)); do
                [[ $(ask 'show /area') == "$area" ]] || break
                send 'monkey 1'
            done
            shot "e$(printf %02d $number)-${entry##*/}-played"
            close_all "e$(printf %02d $number)-level-popup" || return 1
            send 'enter Level_Home'
        fi
        close_all "e$(printf %02d $number)-close" || return 1
        # The HUD comes back a moment after a board of its own, such as the mini-game's, is left, and the popups that
        # wait for the camp come with it: the entries after it are looked for once those are closed and it shows
        # again, or each would be passed over as gone.
        local waited
        for ((waited = 0; waited < 10; ++waited)); do
            send 'wait 1'
            close_all "e$(printf %02d $number)-after" || return 1
            read_pressable
            grep -q '^CommonUISystem/UIPanel_MainPanel/RightPin/' <<<"$pressable_now" && break
        done
        ((waited < 10)) || echo "$day: the HUD did not come back after ${entry##*/}" >>"$report"
        if [[ $free_climb == true && $(figure /crawl_tower '.free') != true ]]; then
            echo "$day: the tour of the HUD took the tower's free climb at ${entry##*/}" >>"$report"
            free_climb=false
        fi
    done
}

. "$root/tools/soak/week_paying.bash"

# --- The social days -------------------------------------------------------------------------------------------------

# The second game, which wins a level first as the friends' panel asks, finds the club that the camp founded in its
# window, joins it and writes in its chat.
club_day() {
    local now=$1
    "$drive" --data-dir "$friend" --backend "$backend" --now "$now" >>"$day_dir/friend.out" 2>>"$day_dir/driver.err" <<END || note "$day: the friend's camp could not be set up"
$second_level_first
put Dragon_Rock_4_Root 7 25
put Dragon_Cosmos_3_Root 8 25
put Dragon_Treant_1_Root 8 22
wait 2
save
END
    "$drive" --data-dir "$friend" --backend "$backend" --now "$now" >>"$day_dir/friend.out" 2>>"$day_dir/driver.err" <<END || note "$day: the friend's club run failed"
wait 5
$close_seven_day
press League
settle
press FinderTabs/Tab0
press SearchKey
type "${club_name%% *}"
press SearchButton
wait 2
shot $day_dir/f01-friend-search.png
press View
settle
press Join
wait 2
settle
press Okay
settle
press ChatText
type "Hello from the camp by the sea"
press Send
wait 2
shot $day_dir/f02-friend-club.png
END
    local members
    members=$(sqlite3 "$backend" "SELECT COUNT(*) FROM club_members m JOIN clubs c ON c.id = m.club WHERE c.name = '$club_name'")
    [[ $members == 2 ]] || note "$day: the camp's club has $members members, not 2"
}

# The two games become friends by tag; each visits the other's camp, and gifts and mail go both ways.
friends_day() {
    local now=$1 tag_camp tag_friend id_camp id_friend
    id_camp=$(player_of "$camp") id_friend=$(player_of "$friend")
    tag() { sqlite3 "$backend" "SELECT tag FROM player_tags WHERE player = '$1'"; }
    tag_camp=$(tag "$id_camp") tag_friend=$(tag "$id_friend")
    [[ -n $tag_camp && -n $tag_friend ]] || { note "$day: the two players' tags were not found"; return; }
    local pair="sender IN ('$id_camp', '$id_friend') AND receiver IN ('$id_camp', '$id_friend')" sent_before
    sent_before=$(sqlite3 "$backend" "SELECT COUNT(*) FROM social_sends WHERE $pair")
    # Friends already, from an earlier day, are not asked again: the search then offers no request.
    if [[ $(sqlite3 "$backend" "SELECT COUNT(*) FROM social_friends WHERE player = '$id_friend' AND friend = '$id_camp'") == 0 ]]; then
        start_driver "$friend" "$now"
        close_all g00-friend-popup
        for line in 'press Friends' 'settle' 'press Tab2' 'wait 2' 'press SearchInput' "type $tag_camp" \
            'press SearchButton' 'wait 2' 'press AddFriend' 'wait 2'; do send "$line"; done
        shot g01-friend-asks
        close_all g02-friend-close
        stop_driver
    fi

    start_driver "$camp" "$now"
    close_all g10-popup
    for line in 'press Friends' 'settle' 'press Tab1' 'wait 2'; do send "$line"; done
    shot g11-requests
    local tries
    for ((tries = 0; tries < 4; ++tries)); do
        can_press '/Accept$' >/dev/null || break
        send 'press Accept'
        send 'wait 2'
    done
    for line in 'settle' 'press Tab0' 'wait 2'; do send "$line"; done
    shot g12-friends
    send_gift_and_visit "$id_friend" g13
    send "sdk mail to $tag_friend \"{\\\"title\\\":\\\"Thank you\\\",\\\"content\\\":\\\"Come again soon\\\"}\""
    close_all g14-close
    stop_driver

    start_driver "$friend" "$now"
    close_all g20-friend-popup
    for line in 'press Friends' 'settle' 'wait 2'; do send "$line"; done
    shot g21-friend-list
    send_gift_and_visit "$id_camp" g22
    send "sdk mail to $tag_camp \"{\\\"title\\\":\\\"A gift back\\\",\\\"content\\\":\\\"For the camp\\\",\\\"gift\\\":[{\\\"name\\\":\\\"gems\\\",\\\"num\\\":5,\\\"target\\\":\\\"\\\"}]}\""
    close_all g23-friend-close
    stop_driver
    local sent
    sent=$(($(sqlite3 "$backend" "SELECT COUNT(*) FROM social_sends WHERE $pair") - sent_before))
    ((sent == 2)) || note "$day: $sent of the two friends' gifts were sent"
}

# In the friends' list: the gift to the friend of that id, then a visit to the friend's camp and home again by its
# exit button, each pictured with the tag given.
send_gift_and_visit() {
    local id=$1 tag=$2 button area
    read_pressable
    button=$(grep -m1 -E "/$id/.*/Gift\$" <<<"$pressable_now")
    if [[ -n $button ]]; then
        send "press $button"
        send 'wait 2'
        send 'settle'
        shot "$tag-gift-sent"
    else
        note "$day: no gift button for $id"
    fi
    read_pressable
    button=$(grep -m1 -E "/$id/.*/Enter\$" <<<"$pressable_now")
    [[ -n $button ]] || { note "$day: no visit button for $id"; return; }
    send "press $button"
    send 'wait 4'
    send 'settle'
    shot "$tag-visit"
    area=$(ask 'show /visit') || return
    [[ $area != null ]] || note "$day: the visit to $id showed no camp"
    send 'press FriendCampExit'
    send 'wait 3'
    send 'settle'
    area=$(ask 'show /area') || return
    [[ $area == '"Level_Home"' ]] || note "$day: the visit to $id did not lead home ($area)"
    shot "$tag-home-again"
}

# The panels that stand over the one named (such as E_mailPanel), each pictured under the tag given and closed by the
# back key, up to a few: the last of the panels listed is the one on top.
uncover() {
    local under=$1 tag=$2 tries top
    for ((tries = 0; tries < 4; ++tries)); do
        top=$(panels | jq -r 'last // ""')
        [[ -z $top || $top == *"$under"* ]] && return 0
        shot "$tag-over-$tries"
        send 'back'
        send 'wait 1.5'
    done
}

# The mail box, from the settings: every mail opened and its gifts claimed.
mail_day() {
    start_driver "$camp" "$1"
    close_all m00-popup
    # The gift that the friend sent back yesterday waits in the friends' messages.
    for line in 'press Friends' 'settle' 'press Tab1' 'wait 2'; do send "$line"; done
    shot m00-friend-gift
    if can_press '/CollectAll$' >/dev/null; then
        send 'press CollectAll'
        send 'wait 5'
        send 'settle'
        shot m00-friend-gift-taken
    fi
    close_all m00-friends-close
    # A gift taken leaves the receiver's inbox.
    local waiting
    waiting=$(sqlite3 "$backend" "SELECT COUNT(*) FROM social_inbox WHERE kind = 'gift' AND sender NOT LIKE 'npc_%'
        AND receiver = '$(camp_player)'")
    ((waiting == 0)) || note "$day: the friend's gift was not taken"
    for line in 'press Settings' 'settle' 'press Mail' 'settle' 'wait 2'; do send "$line"; done
    shot m01-mail
    local mail number=0 mails
    read_pressable
    mails=$(grep -oE 'Mail_[0-9]+$' <<<"$pressable_now" | sort -u)
    while read -r mail; do
        [[ -z $mail ]] && continue
        number=$((number + 1))
        # A panel that came up by itself over the mail box meanwhile, such as the camp race's match that a search
        # found ("Get ready..."), is closed first, as a player closes it; a press on a mail that it covers fails and
        # ends the driver, which left the rest of the mail unread.
        uncover E_mailPanel "m0$((number % 10))"
        can_press "/$mail\$" >/dev/null || { note "$day: the mail $mail could not be pressed under $(panels)"; continue; }
        send "press $mail"
        send 'wait 1'
        can_press '/Claim$' >/dev/null && send 'press Claim' && send 'wait 3' && send 'settle'
        shot "m0$((number % 10))-mail"
        ((number < 6)) || break
    done <<<"$mails"
    close_all m10-close
    stop_driver
}

# The mini-game's board, from its HUD entry when there is one: a few taps and drags.
minigame_day() {
    start_driver "$camp" "$1"
    close_all n00-popup
    # The HUD's entries come one by one as their events answer: the mini-game's is waited for a while.
    local entry tries
    for ((tries = 0; tries < 8; ++tries)); do
        read_pressable
        entry=$(grep -m1 -iE 'garden|minigame|VorivTwo' <<<"$pressable_now")
        [[ -n $entry ]] && break
        send 'wait 2'
        close_all n00-popup
    done
    if [[ -z $entry ]]; then
        note "$day: no entry of the mini-game on the HUD"
    else
        send "press $entry"
        send 'wait 3'
        send 'settle'
        shot n01-entry
        local button
        read_pressable
        button=$(grep -m1 -E "$takers" <<<"$pressable_now")
        [[ -n $button ]] && send "press $button" && send 'wait 3' && send 'settle'
        shot n02-board
        for line in 'mg-tap 3 3' 'wait 1' 'mg-drag 2 2 3 2' 'wait 1' 'mg-drag 4 4 4 5' 'wait 2'; do send "$line"; done
        shot n03-played
        close_all n04-close
    fi
    stop_driver
}

# The social steps of day N, separated by commas.
social_steps() {
    [[ ${WEEK_SOCIAL:-1} == 0 ]] && return
    if [[ -n ${WEEK_SOCIAL_DAYS:-} ]]; then
        local entry
        for entry in $WEEK_SOCIAL_DAYS; do
            [[ ${entry%%=*} == "$1" ]] && echo "${entry#*=}"
        done
        return
    fi
    case $1 in
    1) echo club ;;
    2) echo friends ;;
    3) echo mail ;;
    4) echo minigame ;;
    esac
}

# --- The week --------------------------------------------------------------------------------------------------------

# The rich camp, a player's of some months, has won the seventh level, which the seasonal packs such as the valentine
# pack ask for, and the fifteenth, which the level race asks for, each by its moves: win_level LEVEL_ID NOW.
win_level() {
    {
        echo "enter $1"
        grep -vE '^(#|$|expect)' "$root/tests/play/levels/$1.play"
        printf '%s\n' 'expect /level_state Complete' 'enter Level_Home' 'wait 5'
    } | "$drive" --data-dir "$camp" --backend "$backend" --now "$2" >>"$out/setup.out" 2>&1 ||
        note "the level $1 could not be won: $(tail -n 3 "$out/setup.out")"
}
set_up_week() {
    if [[ ${WEEK_CAMP:-rich} == new ]]; then
        "$drive" --data-dir "$camp" --backend "$backend" --now "$(at "$set_up_day")" >"$out/setup.out" 2>&1 <<'END' || note "the camp could not be set up: $(tail -n 3 "$out/setup.out")"
skip-tutorial
wait 5
END
    else
        set_up_rich_camp "$drive" "$camp" "$backend" "$(at "$set_up_day")" "$out/setup.out" ||
            note "the camp could not be set up: $(tail -n 3 "$out/setup.out")"
        win_level Level_2_3 "$(at $((set_up_day + 20)))"
        win_level Level_3_3 "$(at $((set_up_day + 30)))"
    fi
}
((from_day > 0)) || set_up_week

# The day's windows: the first, then on a day of the race up to eight for its merges, whose places a driver reads
# before each, then the club event's area again in up to three more while its first tier (60 points) is not reached.
# Each starts a minute after the one before it ended, on the game's clock, which goes on as the real one does.
tick() {
    day_clock=$((day_clock + SECONDS - clock_real + 60)) clock_real=$SECONDS
}
window_days() {
    day_clock=$((morning + 180)) clock_real=$SECONDS
    window_day "$(at $day_clock)"
    local round points
    for round in 1 2 3 4 5 6 7 8; do
        ((round <= ${WEEK_ROUNDS:-8})) || break
        tick
        race_places "$(at $day_clock)" "$day_dir/race-places-$round"
        [[ -s $day_dir/race-places-$round ]] || break
        tick
        window_race_merges "$(at $day_clock)" "$day_dir/race-places-$round" "x$round"
    done
    local last=-1 last_places=/dev/null
    for round in 1 2 3; do
        ((round <= ${WEEK_ROUNDS:-3})) || break
        tick
        points=$(club_places "$(at $day_clock)" "$day_dir/club-places-$round")
        echo "$day: the club event's points before round $round: $points" >>"$out/payouts.txt"
        [[ $points =~ ^[0-9]+$ ]] && ((points < 60)) && [[ -s $day_dir/club-places-$round ]] || break
        # A round that brought no points and left the area as it found it is not tried again the same day. One that
        # only opened chests, such as the one the vault's bought card drops, brought moonstones that score once merged
        # and tapped, which the next round does.
        ((points != last)) || ! cmp -s "$last_places" "$day_dir/club-places-$round" || break
        last=$points last_places=$day_dir/club-places-$round
        tick
        window_club_round "c$round" "$(at $day_clock)" "$day_dir/club-places-$round"
    done
    # The live event's island in up to four windows, each after a driver read what it holds, until one finds nothing
    # to do or it stands as the one before left it: the moon vault that the vault's free card of one drops is opened in
    # the next, and the moonstones that its geodes and vaults drop are merged and tapped in the ones after.
    last=-1 last_places=/dev/null
    for round in 1 2 3 4; do
        ((round <= ${WEEK_ROUNDS:-4})) || break
        tick
        points=$(island_places "$(at $day_clock)" "$day_dir/island-places-$round" "j$round")
        points=${points##*$'\n'}
        echo "$day: the live event's points before island round $round: $points" >>"$out/payouts.txt"
        grep -q -E '^(drag|wiggle|tap|card|confirm) ' "$day_dir/island-places-$round" || break
        ((points != last)) || ! cmp -s "$last_places" "$day_dir/island-places-$round" || break
        last=$points last_places=$day_dir/island-places-$round
        tick
        window_island_round "i$round" "$(at $day_clock)" "$day_dir/island-places-$round"
    done
    tick
}

for ((d = from_day; d < days; ++d)); do
    day=day$d day_number=$d
    day_dir=$out/$day
    mkdir -p "$day_dir"
    morning=$((first_day + d * 86400))
    note "$day: $(at "$morning")"
    # The club event's area is read first: the camp's camera, which its exit brings back, is where the hunt's places
    # are read after it.
    club_places "$(at $((morning + 60)))" "$day_dir/club-places" >/dev/null
    window_before=$(window_figures "$(at $((morning + 120)))" "$day_dir/hunt-places")
    if [[ -n ${WEEK_WINDOW_LOCK:-} ]]; then
        exec {window_lock}>"$WEEK_WINDOW_LOCK"
        flock "$window_lock"
        window_days
        exec {window_lock}>&-
    else
        window_days
    fi

    window_after=$(window_figures "$(at $((day_clock > morning + 2400 ? day_clock : morning + 2400)))")
    window_rows "$window_before" "$window_after"
    echo "$day: before the window: $window_before" >>"$out/payouts.txt"
    echo "$day: after the window:  $window_after" >>"$out/payouts.txt"

    mark=$(lines_of "$camp")
    start_driver "$camp" "$(at $((morning + 3600)))"
    send 'sdk payment buy'
    send 'sdk ad finish'
    explore_hud || note "$day: the driver stopped while the HUD was explored"
    stop_driver
    new_errors "$camp" "$mark" | sed "s/^/$day: driver: logged error: /" | tee -a "$report"

    mark=$(lines_of "$camp")
    events_day "$(at $((morning + 5400)))"
    new_errors "$camp" "$mark" | sed "s/^/$day: events: logged error: /" | tee -a "$report"

    mark=$(lines_of "$camp")
    steps=$(social_steps "$d") social_clock=$((morning + 7200))
    for step in ${steps//,/ }; do
        case $step in
        club) club_day "$(at $social_clock)" ;;
        friends) friends_day "$(at $social_clock)" ;;
        mail) mail_day "$(at $social_clock)" ;;
        minigame) minigame_day "$(at $social_clock)" ;;
        *) note "$day: no social step $step" ;;
        esac
        social_clock=$((social_clock + 1800))
    done
    new_errors "$camp" "$mark" | sed "s/^/$day: social: logged error: /" | tee -a "$report"
done

faults=$(grep -c -v -E '^day[0-9]+: [0-9-]+T' "$report")
echo "pictures and report in $out; $faults lines of faults"
((faults == 0))
