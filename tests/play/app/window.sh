# A real window: it is resized, takes clicks, and saves when it is closed, interrupted, terminated or hung up on, as
# by the terminal that started it closing.
set -euo pipefail
[[ -n ${IN_XVFB:-} ]] || IN_XVFB=1 exec xvfb-run -a -s '-screen 0 1280x800x24' bash "$0" "$@"
drive=$1
game=$(dirname "$drive")/tumlins
data=$(mktemp -d)
trap 'kill -9 $(jobs -p) 2>/dev/null || true; rm -rf "$data"' EXIT

# What a window manager sends for the close button.
close_window() {
    python3 - "$1" <<'PYTHON'
import ctypes as c, sys
x = c.CDLL("libX11.so.6")
x.XOpenDisplay.restype = c.c_void_p
display, window = c.c_void_p(x.XOpenDisplay(None)), int(sys.argv[1])
atom = lambda name: x.XInternAtom(display, name, 0)
client_message = (c.c_long * 24)(33, 0, 0, 0, window, atom(b"WM_PROTOCOLS"), 32, atom(b"WM_DELETE_WINDOW"))
x.XSendEvent(display, c.c_ulong(window), 0, c.c_long(0), client_message)
x.XCloseDisplay(display)
PYTHON
}

until_logged() {
    timeout 120 bash -c "until grep -qs '$1' '$data/camp/game.log'; do sleep 0.2; done"
}

coins_left() {
    echo 'show /counts/Magic_Coin_1_Root' | "$drive" --data-dir "$data/camp"
}

for ending in close INT TERM HUP; do
    rm -rf "$data/camp"
    # The tap leaves the camera on the field of coins. The camp is set up on the real clock's day, which the game in
    # the window plays on, so that the day's popups count as seen.
    printf '%s\n' skip-tutorial unfog heal 'wait 5' clear 'fill Magic_Coin_1_Root 120' 'tap 7 25' 'wait 2' |
        "$drive" --data-dir "$data/camp" --now "$(date -u +%FT%TZ)"
    before=$(coins_left)
    rm -f "$data/camp/game.log"

    # Without job control, the shell would start it with SIGINT ignored.
    set -m
    SDL_AUDIODRIVER=dummy "$game" --data-dir "$data/camp" --size 640x400 &
    pid=$!
    set +m
    window=$(timeout 60 xdotool search --sync --onlyvisible --name 'Voriv Tumlins')
    # The window shows before the game has set its limits, which puts it back to its first place and size. The log
    # opens once that is done.
    until_logged 'Loaded Scene__AppLoader'
    xdotool windowmove --sync "$window" 0 0 windowsize --sync "$window" 800 500
    if [[ $(xdotool getwindowgeometry "$window") != *'Position: 0,0 '*'Geometry: 800x500'* ]]; then
        echo "The window did not stay where it was put: $(xdotool getwindowgeometry "$window")"
        exit 1
    fi
    until_logged 'Entered Level_Home'
    for x in 320 360 400 440 480; do
        xdotool mousemove $x 250 sleep 0.3 click --repeat 3 --delay 150 1
    done
    sleep 2
    if [[ $ending == close ]]; then close_window "$window"; else kill -"$ending" $pid; fi
    status=0
    wait $pid || status=$?
    if ((status)); then
        echo "After $ending, the game ended with status $status instead of quitting."
        exit 1
    fi

    after=$(coins_left)
    if ((after >= before)); then
        echo "After $ending, $after of $before coins are left: the clicks were lost or not saved."
        exit 1
    fi
    if grep ' error ' "$data/camp/game.log"; then exit 1; fi
done
