# The restarts of a new player's first hour in a window, the next mornings, and the restarts between its stages:
# sourced by first_hour.sh, whose helpers for the window, its pictures and its saves it uses.

# --- Two restarts, the languages, the wheel and the window's shapes ------------------------------------------------

# The settings in another language: the language's button stands at the foot of the settings, under the options, and
# the language's card in the list (X Y).
language() {
    click 1230 42 && sleep 2.5
    xdotool mousemove --window "$window" 640 450 click --repeat 10 --delay 80 5
    sleep 1.5
    click 372 282 && sleep 2
    picture "languages-$3"
    click "$1" "$2" && sleep 0.5
    click 640 568 && sleep 6
    picture "settings-$3"
    back && sleep 2
    picture "camp-$3"
}

restarts() {
    local size
    open_window
    sleep 6
    picture after-the-restart
    clear_view
    picture restart-cleared
    language 884 174 de
    language 396 462 ja
    language 396 174 en
    # The wheel zooms the camp in and out.
    xdotool mousemove --window "$window" 640 360 click --repeat 3 --delay 250 4
    sleep 1.5
    picture zoomed-in
    xdotool mousemove --window "$window" 640 360 click --repeat 6 --delay 250 5
    sleep 1.5
    picture zoomed-out
    # The window is first moved to the screen's corner, so that the widest of them shows whole.
    xdotool windowmove --sync "$window" 0 0
    for size in 1024x768 1680x720 1280x720; do
        xdotool windowsize --sync "$window" "${size%x*}" "${size#*x}"
        sleep 3
        picture "window-$size"
    done
    clear_view
    close_and_keep second-close
    same_camp first-close second-close

    open_window
    sleep 6
    picture after-the-second-restart
    clear_view
    picture second-restart-cleared
    close_and_keep third-close
    same_camp second-close third-close
}

# --- The days after -------------------------------------------------------------------------------------------------

# Whether the window asks whether to leave the game.
leaving_shown() { asks_to_leave "$(now)"; }
# close_popups TAG: what is open, pictured, closed by the back key one at a time, until it asks whether to leave,
# which the back key answers by staying.
# Under a lesson, such as nap time's arrow on the Levels button that a restart brings back, the back key does nothing:
# once two presses in a row have left the view as it was, nothing is left for it to close.
close_popups() {
    local tries still=0
    for ((tries = 0; tries < 12; ++tries)); do
        read_notes
        if leaving_shown; then
            back && pause 1.5
            return 0
        fi
        picture "$1-open"
        thumbnail "$out/finding/before-back.png"
        back && pause 2
        thumbnail "$out/finding/after-back.png"
        if same_view "$out/finding/before-back.png" "$out/finding/after-back.png"; then
            ((++still < 2)) || return 0
        else
            still=0
        fi
    done
    note "what opened at $1 never closed by $shot_number"
}
# The window at a small size, to tell whether it has changed.
thumbnail() { import -window "$window" png:- 2>/dev/null | convert - -resize 64x36! -colorspace gray "$1"; }
same_view() {
    local difference
    difference=$(compare -metric RMSE "$1" "$2" null: 2>&1 | grep -oE '\([0-9.e-]+\)' | tr -d '()')
    awk -v d="${difference:-1}" 'BEGIN { exit !(d < 0.03) }'
}
# The HUD's entries that the camp shows, and where, as a driver on a copy of the window's camp finds them at the same
# hour once what opened by itself is closed: "NAME X Y" a line, into FILE. With TAKE, also what each entry's panel
# offers to take, into FILE.takes: "ENTRY click X Y BUTTON" a line for each press, in the order the driver made them
# there, and "ENTRY back" where what a press showed over the panel (its rewards) is closed by the back key before the
# next. What is taken are the panel's claims and collections (a gold reward's, which offers the gold pass, and the
# leads elsewhere left), and on the days of FIRST_HOUR_BUY ("DAY:ENTRY...", the day of the month) the pack of that entry
# bought through the test store, whose sheet's Buy follows.
take_buttons='/(Claim|ClaimAll|ClaimTask|Collect|btn_Collect|CollectAll|Free)$'
buy_buttons='/(Buy|BuyButton|btn_Pay|Purchase)$'
hud_entries() {
    local copy=$out/entries-copy state tries name where take=${2:-} entry top button steps bought
    rm -rf "$copy"
    cp -r "$data" "$copy"
    rm -f "$copy/game.log"
    coproc probe { "$drive" --data-dir "$copy" --now "$(clock)" 2>>"$out/entries.err"; }
    # A driver that failed a line has quit, and takes nothing more.
    ask_probe() { [[ ${probe[1]:-} ]] && printf '%s\n' "$1" >&"${probe[1]}" && read -r -t 120 state <&"${probe[0]}"; }
    tell_probe() { [[ ${probe[1]:-} ]] && printf '%s\n' "$@" >&"${probe[1]}"; }
    # Whether the name (its whole path, or its last parts) can be pressed now: a line that names what cannot be pressed
    # ends the driver, and a write to the driver after it would end this script.
    probe_can() { ask_probe 'show /pressable' && [[ $state == *"/$1\""* || $state == *"\"$1\""* ]]; }
    # What is open closed by the back key, up to a dozen times, until nothing but the follow arrow is.
    probe_clear() {
        for ((tries = 0; tries < 12; ++tries)); do
            ask_probe 'show /panels' || break
            [[ $state == '[]' || $state == '["Kivo/FollowArrow"]' ]] && break
            tell_probe back 'wait 1.5'
        done
    }
    tell_probe 'wait 5'
    probe_clear
    ask_probe 'show /pressable'
    : >"$1"
    [[ $take ]] && : >"$1.takes"
    local entries
    entries=$(tr -d '[]"' <<<"$state" | tr ',' '\n' | grep -E 'UIPanel_MainPanel/(Right|Left)Pin/[A-Za-z]*Grid/[A-Za-z0-9_]+$')
    for name in $entries; do
        ask_probe "where $name" && echo "${name##*/} $state" >>"$1"
    done
    # The first week's sign-in, which its entry opens, its Collect button, and its energy gift's tab and Collect.
    if grep -q '^LogInReward ' "$1"; then
        probe_can LogInReward && tell_probe 'press LogInReward' 'wait 2'
        probe_can UIPanel_Freshman/Container/Sheet/Body/Pages/LogIn/Actions/Collect &&
            ask_probe 'where UIPanel_Freshman/Container/Sheet/Body/Pages/LogIn/Actions/Collect' &&
            echo "WelcomeWeekCollect $state" >>"$1"
        if probe_can UIPanel_Freshman/Container/Sheet/Body/Tabs/Tab1; then
            ask_probe 'where UIPanel_Freshman/Container/Sheet/Body/Tabs/Tab1' && echo "WelcomeWeekEnergyTab $state" >>"$1"
            tell_probe 'press UIPanel_Freshman/Container/Sheet/Body/Tabs/Tab1' 'wait 1.5'
            probe_can UIPanel_Freshman/Container/Sheet/Body/Pages/Energy/Actions/Collect &&
                ask_probe 'where UIPanel_Freshman/Container/Sheet/Body/Pages/Energy/Actions/Collect' &&
                echo "WelcomeWeekEnergyCollect $state" >>"$1"
        fi
        probe_clear
    fi
    if [[ $take ]]; then
        for name in $entries; do
            entry=${name##*/}
            [[ $entry == LogInReward ]] && continue
            probe_can "$name" || continue
            tell_probe "press $name" 'wait 2.5'
            ask_probe 'show /panels' || break
            top=$(tr -d '[]"' <<<"$state" | tr ',' '\n' | grep -v FollowArrow | tail -1)
            bought=
            for ((steps = 0; steps < 4 && ${#top}; ++steps)); do
                ask_probe 'show /pressable' || break
                button=$(tr -d '[]"' <<<"$state" | tr ',' '\n' | grep -v '^CommonUISystem/' | grep -v '/Gold/' |
                    grep -m1 -E "$take_buttons")
                if [[ ! $button && ! $bought && " ${FIRST_HOUR_BUY:-} " == *" $(clock | cut -c9-10 | sed 's/^0//'):$entry "* ]]; then
                    button=$(tr -d '[]"' <<<"$state" | tr ',' '\n' | grep -v '^CommonUISystem/' | grep -m1 -E "$buy_buttons")
                    bought=${button:+1}
                fi
                [[ $button ]] || break
                ask_probe "where $button" || break
                echo "$entry click $state $button" >>"$1.takes"
                tell_probe "press $button" 'wait 2.5'
                if [[ $bought == 1 ]] && probe_can SdkBuy; then
                    ask_probe 'where SdkBuy' && echo "$entry click $state SdkBuy" >>"$1.takes"
                    tell_probe 'press SdkBuy' 'wait 3'
                    bought=2
                fi
                ask_probe 'show /panels' || break
                # The panel closed by what was taken leaves nothing more to take in it.
                [[ $state == *"\"$top\""* ]] || break
                if [[ $(tr -d '[]"' <<<"$state" | tr ',' '\n' | grep -v FollowArrow | tail -1) != "$top" ]]; then
                    echo "$entry back" >>"$1.takes"
                    tell_probe back 'wait 1.5'
                fi
            done
            probe_clear
        done
    fi
    [[ ${probe[1]:-} ]] && exec {probe[1]}>&-
    wait "${probe_PID:-}" 2>/dev/null
    rm -rf "$copy"
}
# welcome_week TAG FILE: the first week's sign-in opened from its entry and the day's gift collected, at the places
# that hud_entries wrote to FILE, and on its tab the energy gift of the days that have one.
welcome_week() {
    local entry collect tab energy
    entry=$(awk '$1 == "LogInReward" { print $2, $3 }' "$2")
    collect=$(awk '$1 == "WelcomeWeekCollect" { print $2, $3 }' "$2")
    tab=$(awk '$1 == "WelcomeWeekEnergyTab" { print $2, $3 }' "$2")
    energy=$(awk '$1 == "WelcomeWeekEnergyCollect" { print $2, $3 }' "$2")
    [[ $entry && $collect ]] || {
        note_line "$1: no entry of the first week's sign-in"
        return 0
    }
    click $entry && pause 3
    picture "$1-welcome-week"
    press_at $collect && pause 3
    picture "$1-welcome-week-collected"
    if [[ $tab && $energy ]]; then
        # The reward that the collection showed stands over the sign-in until a tap, as its "Tap to continue" asks.
        press_at 640 672 && pause 2
        press_at $tab && pause 2
        picture "$1-energy-gift"
        press_at $energy && pause 3
        picture "$1-energy-gift-collected"
    fi
    close_popups "$1-welcome-week"
}
# entry_takes TAG ENTRY X Y FILE: the entry opened at X Y, and what its panel offers taken as FILE (hud_entries' takes)
# lists for it, each pictured; then what is open closed.
entry_takes() {
    local tag=$1 entry=$2 name kind x y button step=0
    click "$3" "$4" && pause 3
    picture "$tag-$entry"
    while read -r name kind x y button; do
        [[ $name == "$entry" ]] || continue
        ((++step))
        if [[ $kind == back ]]; then
            back && pause 2
        else
            press_at "$x" "$y" && pause 3
            picture "$tag-$entry-$step-${button##*/}"
        fi
    done <"$5.takes"
    close_popups "$tag-$entry"
}
# Back in the camp after a level of the days: from the map, where the level's result may have led, by its Camp button;
# the victory chests' lesson that the first level with rewards to choose from brings (its note, then its arrow on the
# chest room's entry at the lower left, which dims the rest until pressed) followed, the chest room pictured and closed.
after_the_level() {
    local tries
    for ((tries = 0; tries < 8; ++tries)); do
        read_notes
        if take_home_showing; then
            take_home
        elif map_showing; then
            picture "$1-the-map"
            click 1210 648 && pause 7
        elif [[ ! $chest_lesson_done ]] && saved_state_has_level Level_2_3 && ! saved_lesson_done Tip_UnlockChest; then
            picture "$1-victory-chests-lesson"
            press_at 57 545 && pause 3
            picture "$1-the-chest-room"
            back && pause 2
            away_and_back
        elif hud_clear; then
            [[ " ${won_levels:-} " == *" Level_2_3 "* ]] && chest_lesson_done=1
            return 0
        else
            picture "$1-opened-by-itself"
            back && pause 2
        fi
    done
    note "the camp did not come back after the level of $1 by $shot_number"
}
chest_lesson_done=
# Whether the camp as saved has ended the lesson, or won the level, named.
saved_lesson_done() { away_and_back && saved_state | grep -q "\"$1\""; }
saved_state_has_level() { [[ " ${won_levels:-} " == *" $1 "* ]]; }
# The levels after the first hour's six, in the map's order, and the first of them that the days play.
day_levels=(Level_2_3 Level_2_4_Challenge Level_2_5 Level_2_6 Level_2_7 Level_2_8 Level_3_1 Level_3_2 Level_3_3
    Level_3_4 Level_3_5 Level_3_6)
next_level=${FIRST_HOUR_NEXT_LEVEL:-7}
# The next mornings (FIRST_HOUR_DAYS of them, 3 without it), on the game's clock moved on a day each (--now) to
# FIRST_HOUR_DAY_AT (09:00 without it), from the day after the first hour or FIRST_HOUR_FIRST_DAY days after the day
# that the clock gives (for a camp that days kept before, played on from the computer's clock), as the player who comes back each day: what opens by itself (the first week's
# sign-in, offers, the events' news) pictured and closed by the back key, the first week's gift and energy gift, the
# daily chest taken and opened, the next levels on the map (FIRST_HOUR_DAY_LEVELS a day, 1 without it) played as the
# first hour plays them, then each entry of the HUD opened where a driver finds it on a copy of the camp, what its
# panel offers taken (its claims, and the packs of FIRST_HOUR_BUY bought), pictured and closed, and a restart that
# must bring the camp back as it was left.
days_after() {
    local day morning entry x y played chest
    morning=$(date -u -d "$(clock | cut -c1-10)T${FIRST_HOUR_DAY_AT:-09:00}:00Z" +%s)
    for ((day = ${FIRST_HOUR_FIRST_DAY:-1}; day < ${FIRST_HOUR_FIRST_DAY:-1} + ${FIRST_HOUR_DAYS:-3}; ++day)); do
        clock_shift=$((morning + day * 86400 - $(date +%s)))
        note_line "day $day: $(clock)"
        open_window
        pause 10
        picture "day$day-arrival"
        close_popups "day$day-arrival"
        picture "day$day-camp"
        note_line "day $day: arrived with $(saved_state)"
        hud_entries "$out/day$day-entries.txt"
        welcome_week "day$day" "$out/day$day-entries.txt"
        # The day's chest on its plinth, and the chest that it gives opened.
        driven "day$day-plinth" 'tap-object DailyChestPlinth_Root' && pause 3
        picture "day$day-the-chest-taken"
        away_and_back
        # The chests of the plinth's cycle have a name each (Chest_Daily_1, Chest_Daily_2, ...): the one on the board.
        chest=$(saved_state | grep -oE '"Chest_Daily_[0-9]+"' | head -1 | tr -d '"')
        [[ $chest ]] && driven "day$day-chest" "tap-object $chest" && pause 3
        picture "day$day-the-chest-opened"
        close_popups "day$day-the-chest-opened"
        for ((played = 0; played < ${FIRST_HOUR_DAY_LEVELS:-1}; ++played)); do
            ((next_level - 7 < ${#day_levels[@]})) || break
            try_tag=
            if play_level "$next_level" "${day_levels[next_level - 7]}"; then
                won_levels+=" ${day_levels[next_level - 7]}"
                ((++next_level))
                after_the_level "day$day"
            else
                leave_level "${day_levels[next_level - 7]}"
                after_the_level "day$day"
                break
            fi
        done
        clear_view
        hud_entries "$out/day$day-entries.txt" take
        note_line "day $day: the HUD's entries: $(cut -d' ' -f1 "$out/day$day-entries.txt" | xargs)"
        note_line "day $day: taken: $(awk '$2 == "click" { print $1 "/" $5 }' "$out/day$day-entries.txt.takes" | xargs)"
        while read -r entry x y; do
            [[ $x =~ ^[0-9]+$ && $y =~ ^[0-9]+$ && $entry != WelcomeWeek* ]] || continue
            entry_takes "day$day" "$entry" "$x" "$y" "$out/day$day-entries.txt"
        done <"$out/day$day-entries.txt"
        picture "day$day-after-the-entries"
        close_and_keep "day$day"
        open_window
        pause 8
        picture "day$day-restarted"
        close_popups "day$day-restarted"
        close_and_keep "day$day-restarted"
        same_camp "day$day" "day$day-restarted"
    done
    after_the_week
}
# Once the seventh sign-in's day is over, the first week ends and the sign-in entry opens the regular calendar: a
# driver on a copy of the camp the day after the days played says whether it did.
after_the_week() {
    local copy=$out/after-the-week state answer=
    rm -rf "$copy"
    cp -r "$data" "$copy"
    rm -f "$copy/game.log"
    coproc probe { "$drive" --data-dir "$copy" --now "$(date -u -d "@$((morning + day * 86400))" +%FT%TZ)" 2>&1; }
    tell_probe 'wait 5'
    probe_clear
    ask_probe 'show /gifts/freshman' && answer+="sign-in $state; "
    probe_can LogInReward && tell_probe 'press LogInReward' 'wait 2'
    ask_probe 'show /panels' && answer+="its entry opens $state; "
    tell_probe "shot $out/after-the-week.png"
    ask_probe 'show /errors' && answer+="errors $state"
    [[ ${probe[1]:-} ]] && exec {probe[1]}>&-
    wait "${probe_PID:-}" 2>/dev/null
    note_line "the day after the days played: $answer"
}

# restart_check STAGE: the window closed after the stage, what it saved kept, opened again and looked at only, closed
# again: the camp must come back as it was left, with nothing lost or paid again; then opened once more to play on.
restart_check() {
    close_and_keep "after-$1"
    open_window
    pause 8
    picture "restarted-after-$1"
    close_popups "restarted-after-$1"
    close_and_keep "after-$1-restarted"
    same_camp "after-$1" "after-$1-restarted"
    open_window
    pause 8
    picture "playing-on-after-$1"
    # What the start opened by itself, such as the pushed packs' offer, is closed as a player closes it.
    close_popups "playing-on-after-$1"
}

