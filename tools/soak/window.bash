# What the scripts that play in a real window share; sourced, not run.

# Each frame that the window draws from quads kept from the frame before is painted afresh as well, and a quad kept
# wrongly is logged as an error, which the scripts read with the rest.
export TUMLINS_CHECK_KEPT_QUADS=1
# The save set's watch looks as in the tests (docs/saving.md).
export TUMLINS_CHECK_SAVES=${TUMLINS_CHECK_SAVES:-log}

# The lines that win the second level first, as the play scripts play it.
. "$(dirname "${BASH_SOURCE[0]}")/../../tests/play/second_level.bash"

# in_x_server NUMBER SCREEN COMMAND...: runs the command on an X server of its own (Xvfb with one screen of SCREEN, such
# as 1680x1050x24) at display NUMBER, or at the first free one from 99 down when NUMBER is empty, and stops the server
# once the command has ended. The server stands in a session of its own, out of reach of a stop sent to the run's
# process group: a game whose server ends in the same moment is ended by Xlib when its connection breaks, before it
# has quit and saved, where on the stop alone it quits and saves as on its close button.
in_x_server() {
    local number=$1 screen=$2 server status tries
    shift 2
    if [[ ! $number ]]; then
        for ((number = 99; number > 0; --number)); do
            [[ -e /tmp/.X$number-lock || -e /tmp/.X11-unix/X$number ]] || break
        done
    elif [[ -e /tmp/.X$number-lock ]]; then
        echo "the display :$number is in use" >&2
        return 1
    fi
    setsid Xvfb ":$number" -screen 0 "$screen" -nolisten tcp >/dev/null 2>&1 &
    for ((tries = 0; tries < 100; ++tries)); do
        DISPLAY=:$number xdpyinfo >/dev/null 2>&1 && break
        sleep 0.1
    done
    # The server's own number, from its lock, as setsid may have started it in a process of its own.
    server=$(tr -dc 0-9 <"/tmp/.X$number-lock" 2>/dev/null)
    if [[ ! $server ]] || ! DISPLAY=:$number xdpyinfo >/dev/null 2>&1; then
        echo "no X server started at :$number" >&2
        return 1
    fi
    # A stop that reaches this shell is passed on to the command, whose own stop closes its games, and the server ends
    # after it.
    DISPLAY=:$number "$@" &
    local command=$!
    trap 'kill -TERM "$command" 2>/dev/null' TERM INT HUP
    while wait "$command"; status=$?; kill -0 "$command" 2>/dev/null; do :; done
    trap - TERM INT HUP
    kill "$server" 2>/dev/null
    for ((tries = 0; tries < 50; ++tries)); do
        kill -0 "$server" 2>/dev/null || break
        sleep 0.1
    done
    return "$status"
}

# Asks a window to close, as its close button would: the game saves and quits on it.
ask_window_to_close() {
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

# asks_to_leave PICTURE: whether the picture of a 1280x720 window shows the question whether to leave the game, which
# the back key asks when nothing else is open: its red title ribbon and red button.
asks_to_leave() {
    local ribbon button
    ribbon=$(convert "$1" -crop 40x14+475+228 +repage -format '%[fx:mean.r-mean.g]' info:)
    button=$(convert "$1" -crop 30x16+575+400 +repage -format '%[fx:mean.r-mean.g]' info:)
    awk -v r="${ribbon:-0}" -v b="${button:-0}" 'BEGIN { exit !(r > 0.3 && b > 0.3) }'
}

# glide WINDOW X1 Y1 X2 Y2: the pointer carried from one pixel of the window to the other in twenty small steps over
# about a second, as a hand carries it.
glide() {
    local step
    for ((step = 1; step <= 20; ++step)); do
        xdotool mousemove --window "$1" $(($2 + ($4 - $2) * step / 20)) $(($3 + ($5 - $3) * step / 20)) sleep 0.05
    done
}

# slow_drag X1 Y1 X2 Y2: a drag in the script's $window as a hand makes it: pressed, carried in small steps over about
# a second, held still, let go.
slow_drag() {
    xdotool mousemove --window "$window" "$1" "$2" mousedown 1
    glide "$window" "$1" "$2" "$3" "$4"
    sleep 0.3
    xdotool mouseup 1
}

# A camp of a few days, past its lessons and the first levels, its land open and rich enough to buy what the HUD
# offers: set_up_rich_camp DRIVER DATA_DIR BACKEND NOW LOG
set_up_rich_camp() {
    "$1" --data-dir "$2" --backend "$3" --now "$4" >"$5" 2>&1 <<END
$second_level_first
unfog
fill Dragon_Grass_3_Root 12
give gems 3000
give emblems 3000
give stone 3000
wait 10
END
}
