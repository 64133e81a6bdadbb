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

# Whether the window shows the question whether to leave the game, which the back key asks when nothing else is open:
# its red title ribbon and red button, where they stand at 1280x720.
leaving_shown() {
    local picture ribbon button
    picture=$(now)
    ribbon=$(convert "$picture" -crop 40x14+475+228 +repage -format '%[fx:mean.r-mean.g]' info:)
    button=$(convert "$picture" -crop 30x16+575+400 +repage -format '%[fx:mean.r-mean.g]' info:)
    awk -v r="${ribbon:-0}" -v b="${button:-0}" 'BEGIN { exit !(r > 0.3 && b > 0.3) }'
}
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
# hour once what opened by itself is closed: "NAME X Y" a line, into FILE.
hud_entries() {
    local copy=$out/entries-copy state tries name where
    rm -rf "$copy"
    cp -r "$data" "$copy"
    rm -f "$copy/game.log"
    coproc probe { "$drive" --data-dir "$copy" --now "$(clock)" 2>>"$out/entries.err"; }
    # A driver that failed a line has quit, and takes nothing more.
    ask_probe() { [[ ${probe[1]:-} ]] && printf '%s\n' "$1" >&"${probe[1]}" && read -r -t 120 state <&"${probe[0]}"; }
    [[ ${probe[1]:-} ]] && printf 'wait 5\n' >&"${probe[1]}"
    for ((tries = 0; tries < 12; ++tries)); do
        ask_probe 'show /panels' || break
        [[ $state == '[]' || $state == '["Kivo/FollowArrow"]' ]] && break
        [[ ${probe[1]:-} ]] && printf 'back\nwait 1.5\n' >&"${probe[1]}"
    done
    ask_probe 'show /pressable'
    : >"$1"
    for name in $(tr -d '[]"' <<<"$state" | tr ',' '\n' | grep -E 'UIPanel_MainPanel/(Right|Left)Pin/[A-Za-z]*Grid/[A-Za-z0-9_]+$'); do
        ask_probe "where $name" && echo "${name##*/} $state" >>"$1"
    done
    # The first week's sign-in, which its entry opens, and its Collect button.
    if grep -q '^LogInReward ' "$1"; then
        [[ ${probe[1]:-} ]] && printf 'press LogInReward\nwait 2\n' >&"${probe[1]}"
        ask_probe 'where UIPanel_Freshman/Container/Sheet/Body/Pages/LogIn/Actions/Collect' &&
            echo "WelcomeWeekCollect $state" >>"$1"
    fi
    [[ ${probe[1]:-} ]] && exec {probe[1]}>&-
    wait "${probe_PID:-}" 2>/dev/null
    rm -rf "$copy"
}
# welcome_week TAG FILE: the first week's sign-in opened from its entry and the day's gift collected, at the places
# that hud_entries wrote to FILE.
welcome_week() {
    local entry collect
    entry=$(awk '$1 == "LogInReward" { print $2, $3 }' "$2")
    collect=$(awk '$1 == "WelcomeWeekCollect" { print $2, $3 }' "$2")
    [[ $entry && $collect ]] || {
        note_line "$1: no entry of the first week's sign-in"
        return 0
    }
    click $entry && pause 3
    picture "$1-welcome-week"
    press_at $collect && pause 3
    picture "$1-welcome-week-collected"
    close_popups "$1-welcome-week"
}
# The next mornings (FIRST_HOUR_DAYS of them, 3 without it), on the game's clock moved on a day each (--now), as the
# player who comes back each day: what opens by itself (the first week's sign-in, offers, the events' news) pictured and
# closed by the back key, each entry of the HUD opened where a driver finds it on a copy of the camp, pictured and
# closed, the daily chest taken, and a restart that must bring the camp back as it was left.
days_after() {
    local day morning entry x y
    morning=$(date -u -d "$(clock | cut -c1-10)T09:00:00Z" +%s)
    for ((day = 1; day <= ${FIRST_HOUR_DAYS:-3}; ++day)); do
        clock_shift=$((morning + day * 86400 - $(date +%s)))
        note_line "day $day: $(clock)"
        open_window
        pause 10
        picture "day$day-arrival"
        close_popups "day$day-arrival"
        picture "day$day-camp"
        hud_entries "$out/day$day-entries.txt"
        note_line "day $day: the HUD's entries: $(cut -d' ' -f1 "$out/day$day-entries.txt" | xargs)"
        welcome_week "day$day" "$out/day$day-entries.txt"
        # The entry's own variable: picture sets name.
        while read -r entry x y; do
            [[ $x =~ ^[0-9]+$ && $y =~ ^[0-9]+$ && $entry != WelcomeWeekCollect ]] || continue
            click "$x" "$y" && pause 3
            picture "day$day-$entry"
            close_popups "day$day-$entry"
        done <"$out/day$day-entries.txt"
        picture "day$day-after-the-entries"
        # The day's chest on its plinth, and the chest that it gives opened.
        driven "day$day-plinth" 'tap-object DailyChestPlinth_Root' && pause 3
        picture "day$day-the-chest-taken"
        away_and_back
        saved_state | grep -q '"Chest_Daily_1"' && driven "day$day-chest" 'tap-object Chest_Daily_1' && pause 3
        picture "day$day-the-chest-opened"
        close_popups "day$day-the-chest-opened"
        close_and_keep "day$day"
        open_window
        pause 8
        picture "day$day-restarted"
        close_popups "day$day-restarted"
        close_and_keep "day$day-restarted"
        same_camp "day$day" "day$day-restarted"
    done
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

