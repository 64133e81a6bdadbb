# The camp's road of a new player's first hour in a window, from the welcome to nap time: sourced by first_hour.sh,
# whose helpers for the window and its pictures it uses.

# --- The camp's lessons ---------------------------------------------------------------------------------------------

camp_lessons() {
open_window
# Each lesson is waited for by what the game shows (its note, its hand) and said (the lesson's end, the fog opened),
# not by fixed times, which a busy machine's slow frames outrun.
await_note 120 || note "no welcome showed"
picture welcome
next_page && next_page
await_lesson SD_MysteryIsland 30
await_note 30
picture three-of-a-kind
next_page
await_hand 30
picture the-hand-on-the-lone-egg
# The right-hand egg is not the one to move: it stays where it is.
drag 757 330 667 280 && pause 1
picture the-other-egg-refused
drag 578 298 704 271
await_note 30
picture mossy-hatched
next_page && next_page
await_lesson SD_DragonEggs 30
await_hand 30
picture tap-the-fog
for ((tries = 0; tries < 3; ++tries)); do
    click 550 300
    await_fog 1 20 && break
done
await_note 60
picture almost-anything-merges
next_page
await_hand 30
picture the-sprouts
lesson_drag SD_VorivStep1 488 345 457 315
await_note 30
picture and-again
next_page
await_hand 30
picture the-buds
lesson_drag SD_VorivStep2 458 305 428 272
await_note 30
picture time-to-harvest
next_page
await_hand 30 pointer
picture tap-twice
for ((tries = 0; tries < 3; ++tries)); do
    double_click 425 282
    # The Tumlin flies over and harvests, which takes longer when it walks from farther away.
    await_note 40 && break
done
picture withered-land
next_page
await_lesson Tome_DeadLand 30
pause 1.5
picture the-glimmer-drops
# The drops fall where they will: they are found in the window's pictures, as are the eggs and the lessons' targets.
# The healed land gives up a Glimmer, whose note comes once it has.
# The taps on the drops may take the Glimmer too, as they find it among them, and read its note and the next.
for ((tries = 0; tries < 5; ++tries)); do
    tap_drops
    lesson_done SD_TapBall && break
    await_note 15 && break
done
if ! lesson_done SD_TapBall; then
    picture a-glimmer
    next_page
    await_hand 30 pointer
    picture tap-the-glimmer
    for ((tries = 0; tries < 3; ++tries)); do
        tap_pointer 8 314 345
        await_lesson SD_TapBall 20 quiet && break
    done
    await_lesson SD_TapBall 1
    await_note 30
fi
picture three-more-eggs
next_page
await_hand 30
picture the-ember-egg
for ((tries = 0; tries < 4; ++tries)); do
    drag_pointer ember
    await_lesson SD_VorivStep3 20 quiet && break
done
await_lesson SD_VorivStep3 1
picture the-second-fog
# The Ember Tumlin's power opens the second patch, whose sign shows where the lesson left the camera.
for ((tries = 0; tries < 3; ++tries)); do
    tap_sign 20 783 170
    await_fog 2 20 && break
done
# The pushed packs' offer opens by itself once the new land has been seen, and is closed by its close button.
for ((tries = 0; tries < 40; ++tries)); do
    close_button_at 975 210 && break
    sleep 0.5
done
picture forest-treasure
if close_button_at 975 210; then
    back && pause 2.5
    close_button_at 975 210 && press_at 975 210 && pause 2.5
else
    note "the pushed packs' offer did not open after the second fog by $shot_number"
fi
picture the-second-patch
tap_drops
pause 2
picture tap-the-coin
await_hand 30 pointer
tap_pointer 8 645 234
await_note 30
picture the-coin-note
next_page
await_note 30
picture the-shop-is-open
next_page
pause 2
picture the-shop-button
click 1108 660 && pause 2.5
picture the-shop
# A careless double click on the buy button buys one egg.
double_click 133 657 && pause 2.5
picture one-egg-bought
back && pause 2
picture back-in-the-camp
click 645 232 && pause 2
picture the-coin-in-the-purse
# The egg bought joins the two that lie nearby.
gather eggs && pause 3
picture a-clover-tumlin
for ((tries = 0; tries < 3; ++tries)); do
    tap_sign 20 278 160
    await_fog 3 20 && break
done
picture the-third-patch
tap_drops
# The nest's lesson comes once the patch is open and its note is read; its hand then rests on the nest, where it stands
# when the lesson leaves the camera as it usually does. The orange arrows over the glimmer drops are not the nest's.
await_note 30
read_notes
await_hand 30
picture tap-the-nest
for ((tries = 0; tries < 3; ++tries)); do
    nest=$(finder hand "$(now)" | head -n 1)
    nest=${nest:-262 184 0}
    press_at ${nest% *}
    await_note 20 && break
done
picture the-tumlin-book-tip
next_page && next_page
pause 2
picture the-book-button
click 1012 662 && pause 2.5
picture the-tumlin-book
# An item's card closes first on the back key, and the book stays.
click 475 256 && pause 1.5
picture a-card-in-the-book
back && pause 1.5
picture the-card-closed
click 398 427 && pause 3
picture merge-five
click 732 499 && pause 3
picture two-tumlins-from-five
taps '596 412' '614 537' '644 572' '571 588'
for ((nest = 0; nest < 3; ++nest)); do click 596 410 && pause 1.5; done
picture the-nests-eggs
gather acorns && pause 3
# A Tumlin that walks over an egg hides it: the eggs still seen afterwards are brought together again.
for ((rounds = 0; rounds < 3; ++rounds)); do
    (($(finder acorns "$(now)" | wc -l) >= 2)) || break
    picture acorns-left
    gather acorns && pause 3
done
picture an-acorn-tumlin
}
# lesson_drag LESSON X Y X2 Y2: the drag that the lesson's hand shows, made again while the lesson has not ended.
lesson_drag() {
    local tries
    for ((tries = 0; tries < 3; ++tries)); do
        drag "$2" "$3" "$4" "$5"
        await_lesson "$1" 20 quiet && return 0
        note_showing && return 0
    done
    note "the drag of $1 was not taken by $((shot_number + 1))"
}
# tap_sign SECONDS X Y: taps the "Tap to open!" sign of a patch of fog once it shows (within SECONDS), where it is
# found in the window's picture, or at X Y where none was.
tap_sign() {
    local until=$((SECONDS + $1)) point
    read_notes
    while ((SECONDS < until)); do
        point=$(finder sign "$(now)")
        [[ $point ]] && break
        sleep 1
    done
    [[ $point ]] || point="$2 $3"
    press_at ${point% *}
}
# A fixed wait that the machine's load draws out: the frames of a game that shares a busy machine come slowly, and
# what it shows after a press comes later, where nothing that it shows or says tells when it has come.
pause() {
    sleep "$(awk -v s="$1" -v load="$(cut -d' ' -f1 /proc/loadavg)" -v cores="$(nproc)" \
        'BEGIN { f = load / cores; if (f < 1) f = 1; if (f > 4) f = 4; print s * f }')"
}

# Taps the "Tap to open!" sign of a patch of fog once one shows (within about SECONDS), found in the window's picture
# wherever the view has it; false when none showed.
open_fog() {
    local tries point
    for ((tries = 0; tries < ${1:-6}; ++tries)); do
        read_notes
        point=$(finder sign "$(now)")
        if [[ $point ]]; then
            picture "fog-sign"
            press_at ${point% *}
            pause 7
            picture "fog-opened"
            return 0
        fi
        # A card or dialog over the view hides the sign's colours: the back key closes it.
        ((tries % 3 == 2)) && back
        sleep 2
    done
    [[ ${2:-} ]] || note "no fog's sign showed by $((shot_number + 1))"
    return 1
}
# driven NAME COMMAND...: the commands made by a driver on a copy of the window's camp as it saves it now, once what its
# start opened by itself is closed, under trace, and the same moves of the hand then made in the window (replay), the
# camera's among them: for what lies out of the window's view, such as a cell that the driver brings into view first.
driven() {
    local name=$1 work=$out/driven state tries moves
    shift
    moves=$out/driven/$name.moves
    close_popups "before-$name"
    away_and_back
    rm -rf "$work/data"
    mkdir -p "$work"
    cp -r "$data" "$work/data"
    rm -f "$work/data/game.log" "$moves"
    coproc driving { "$drive" --data-dir "$work/data" --now "$(clock)" 2>>"$work/driver.err"; }
    tell_driving() { [[ ${driving[1]:-} ]] && printf '%s\n' "$@" >&"${driving[1]}"; }
    tell_driving 'wait 3'
    for ((tries = 0; tries < 12; ++tries)); do
        tell_driving 'show /panels'
        [[ ${driving[0]:-} ]] && read -r -t 120 state <&"${driving[0]}" || break
        [[ $state == '[]' || $state == '["Kivo/FollowArrow"]' ]] && break
        tell_driving back 'wait 1.5'
    done
    tell_driving "trace $moves" "$@" 'wait 1' trace
    [[ ${driving[1]:-} ]] && exec {driving[1]}>&-
    wait "${driving_PID:-}" 2>/dev/null
    [[ -s $moves ]] || {
        note "the driver made no moves for $name by $shot_number"
        return 1
    }
    replay "$moves"
}

# The daily chest on its plinth, which the arrow points at, at the foot of the view: the view is taken down to it by a
# drag of the sky beside the camp.
daily_chest() {
# The plinth is tapped as a driver taps it on a copy of the camp, with the camera's moves that it makes first: the
# first-time hint's arrow over it shows only once, and not again after a restart, and the camera that a restart brings
# back may not show it.
local tries
picture the-daily-chest
driven plinth 'tap-object DailyChestPlinth_Root'
await_note 20
picture the-chest-taken
next_page
pause 2
away_and_back
if ! saved_state | grep -q '"Chest_Daily_1"'; then
    note "the daily chest was not taken from its plinth by $shot_number"
    return
fi
open_chest && pause 2
# A chest left unopened, where no arrow showed over it, is tapped as the driver taps it once the window has saved.
for ((tries = 0; tries < 3; ++tries)); do
    away_and_back
    saved_state | grep -q '"Chest_Daily_1"' || break
    picture the-chest-unopened
    driven chest 'tap-object Chest_Daily_1' && pause 3
    read_notes
done
((tries)) || note_line "the daily chest was opened by its arrow"
((tries < 3)) || note "the daily chest was not opened by $shot_number"
picture the-chest-opened
}
# The chest, taken from its plinth, lies on the board beside it under the lesson's arrow, where a tap opens it; a gift
# that the wind drifts over the camp has an arrow of its own, farther off, and is left alone. A tap after which the
# arrow still stands where it was is made again.
open_chest() {
    local tries point last=
    for ((tries = 0; tries < 4; ++tries)); do
        read_notes
        point=$(finder arrows "$(now)" | awk '{ d = ($1 - 540) ^ 2 + ($2 - 440) ^ 2; if (d < 160 ^ 2 && (!n++ || d < best)) { best = d; p = $1 " " $2 } } END { if (n) print p }')
        if [[ ! $point ]]; then
            [[ $last ]] && return 0
            sleep 1
            continue
        fi
        [[ $last ]] && near "$last $last" "$point $point" && note_line "the daily chest was tapped again at $point"
        press_at $point
        last=$point
        sleep 2.5
    done
    [[ $last ]] || note_line "no arrow over the daily chest by $((shot_number + 1)): it is tapped where the driver taps it"
    return 0
}

# The fourth patch of fog, which the Acorn Tumlin's power opens, wherever the view shows its sign; the camp's goals, and
# nap time, which leads to the map of the levels.
fourth_fog() {
# The camera that a restart brought back may not show the fourth patch: the driver then taps it on a copy of the camp,
# the camera moved as it moves it, and the window makes the same moves.
open_fog 8 quiet || { driven fourth-fog 'tap 14 23' && pause 7; }
await_fog 4 30 || note "the fourth patch of fog did not open by $((shot_number + 1))"
await_note 60
picture camp-goals
next_page
pause 2
click 62 212 && pause 2
picture a-goals-card
back && pause 1.5
picture the-goals-card-closed
# Nap time comes once the Tumlins have gone to sleep, its note leading to the map.
await_lesson Tip_HomeLevelGoal 90
await_note 120 || note "nap time's note did not show by $((shot_number + 1))"
picture nap-time
next_page && next_page
pause 2.5
picture the-levels-button
}

