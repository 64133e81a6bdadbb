#!/usr/bin/env bash
# The HUD of a camp of some days' play, with the live service's entries on, in a real window (./play.sh under Xvfb) at
# 4:3, 16:9, 21:9 and the smallest size the window allows: the camp is set up by the driver on a backend file on the
# holiday week's Monday, the window opened at 1280x720 has its popups closed by the back key, and is then resized to each
# shape and pictured. Not one of the tests: the pictures are to be looked at, for entries that cover one another.
#   tools/soak/hud_shapes.sh [FOLDER] [SIZES]
# FOLDER (a new one under /tmp without it) keeps the pictures (hud-WxH.png), the game's files and report.txt with the
# logged errors; SIZES is a list of WxH, "1024x768 1280x720 1680x720 640x400" without it. HUD_NOW (an ISO date and
# time, 2026-12-28T09:00:00Z without it) is the game's clock. The exit status is 1 when the report lists a fault.
set -uo pipefail
[[ -n ${IN_XVFB:-} ]] || IN_XVFB=1 exec xvfb-run -a -s '-screen 0 2560x1440x24' bash "$0" "$@"
root=$(cd "$(dirname "$0")/../.." && pwd)
. "$root/tools/soak/window.bash"
out=${1:-$(mktemp -d)}
sizes=${2:-1024x768 1280x720 1680x720 640x400}
now=${HUD_NOW:-2026-12-28T09:00:00Z}
mkdir -p "$out"
out=$(realpath "$out")
camp=$out/camp backend=$out/backend.db report=$out/report.txt
rm -rf "$camp" "$backend"
: >"$report"
"$root/tools/build.sh" release tumlins tumlins-drive >/dev/null || exit 1
note() { echo "$*" | tee -a "$report"; }

set_up_rich_camp "$root/build/release/bin/tumlins-drive" "$camp" "$backend" "$now" "$out/setup.out" ||
    note "the camp could not be set up: $(tail -n 3 "$out/setup.out")"

picture() { import -window "$window" "$out/$1.png"; }
# Whether that picture asks whether to leave the game.
leaving() { asks_to_leave "$out/$1.png"; }

SDL_AUDIODRIVER=dummy "$root/play.sh" --data-dir "$camp" --backend "$backend" --now "$now" --size 1280x720 \
    >>"$out/window.out" 2>&1 &
game=$!
window=$(timeout 120 xdotool search --sync --onlyvisible --name 'Voriv Tumlins' | head -1)
timeout 180 bash -c "until grep -q 'Entered Level_Home' '$camp/game.log' 2>/dev/null; do sleep 0.5; done" ||
    note "the window's game did not reach the camp"
xdotool windowfocus --sync "$window"
sleep 10
picture arrival
for ((popup = 0; popup < 12; ++popup)); do
    xdotool key --window "$window" Escape
    sleep 2.5
    picture "back-$popup"
    leaving "back-$popup" && break
done
xdotool key --window "$window" Escape
sleep 2
# The size the window has, WxH.
size_of() { xwininfo -id "$window" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }'; }
# The window stands at the screen's corner, so that the widest of them is pictured whole.
xdotool windowmove --sync "$window" 0 0
for size in $sizes; do
    for ((tries = 0; tries < 3; ++tries)); do
        xdotool windowsize --sync "$window" "${size%x*}" "${size#*x}"
        sleep 4
        [[ $(size_of) == "$size" ]] && break
    done
    [[ $(size_of) == "$size" ]] || note "the window took $(size_of) for $size"
    picture "hud-$size"
done
kill "$game"
wait "$game" 2>/dev/null
grep ' error ' "$camp/game.log" | sed 's/^/logged error: /' | tee -a "$report"
echo "pictures and report in $out"
[[ ! -s $report ]]
