#!/usr/bin/env bash
# What the game in a real window costs the machine while the player looks at the camp and does nothing: the game is
# started in a 1280x720 window under Xvfb on a camp past its lessons, and the processor time of the game (all of its
# threads, the renderer's among them) and of the X server is read from /proc over windows of 10 s: just after the camp
# shows, after 10 s without input and after 40 s without input, then with the map of the levels open (a click on its
# button at the bottom right), from 10 s after the click. A figure of 1.00 is one core kept busy.
# tools/bench/window_cost.sh [BUILD_BIN_FOLDER] [WIDTHxHEIGHT]
set -euo pipefail
bin=${1:-$(dirname "$0")/../../build/release/bin}
size=${2:-1280x720}
[[ -n ${IN_XVFB:-} ]] || IN_XVFB=1 exec xvfb-run -a -s "-screen 0 ${size}x24" bash "$0" "$bin" "$size"
data=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; wait; rm -rf "$data"' EXIT

# Set up on the real clock's day, which the game in the window plays on, so that the day's popups count as seen.
printf '%s\n' skip-tutorial 'wait 3' | "$bin/tumlins-drive" --data-dir "$data/camp" --now "$(date -u +%FT%TZ)" >/dev/null
rm -f "$data/camp/game.log"
SDL_AUDIODRIVER=dummy "$bin/tumlins" --data-dir "$data/camp" --size "$size" &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name 'Voriv Tumlins')
timeout 120 bash -c "until grep -qs 'Entered Level_Home' '$data/camp/game.log'; do sleep 0.2; done"
# The X server of this run is the one that holds the lock of its display; another Xvfb on the machine is not ours.
display=${DISPLAY#:}
display=${display%%.*}
server=$(tr -d ' ' <"/tmp/.X${display}-lock" 2>/dev/null || true)
[[ $server && $(cat "/proc/$server/comm" 2>/dev/null) == Xvfb ]] || {
    echo "window_cost.sh: no Xvfb holds display :$display" >&2
    exit 1
}

ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
hertz=$(getconf CLK_TCK)
measure() {
    local game_before server_before
    game_before=$(ticks $game)
    server_before=$(ticks $server)
    sleep 10
    awk -v what="$1" -v game=$(($(ticks $game) - game_before)) -v hz=$hertz \
        -v server=$(($(ticks $server) - server_before)) \
        'BEGIN { printf "%-28s game %.2f cores, X server %.2f cores\n", what, game / hz / 10, server / hz / 10 }'
}
measure "the first 10 s of the camp"
measure "10 s to 20 s without input"
sleep 20
measure "40 s to 50 s without input"
read -r width height < <(tr x ' ' <<<"$size")
xdotool mousemove --window "$window" $((width - 65)) $((height - 60)) click 1
sleep 10
measure "the map of the levels open"
import -window "$window" "${WINDOW_COST_PICTURE:-/dev/null}" 2>/dev/null || true
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg), threads of the game: $(ls /proc/$game/task | wc -l)"
