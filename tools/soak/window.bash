# What the scripts that play in a real window share; sourced, not run.

# Each frame that the window draws from quads kept from the frame before is painted afresh as well, and a quad kept
# wrongly is logged as an error, which the scripts read with the rest.
export TUMLINS_CHECK_KEPT_QUADS=1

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

# A camp of a few days, past its lessons and the first levels, its land open and rich enough to buy what the HUD
# offers: set_up_rich_camp DRIVER DATA_DIR BACKEND NOW LOG
set_up_rich_camp() {
    "$1" --data-dir "$2" --backend "$3" --now "$4" >"$5" 2>&1 <<'END'
skip-tutorial
enter Level_1_2
press ToWinPanel/Card
merge-all Dreamflower_1 3
merge-all PlainGrass 3
merge-all ElderStatue_Broken_Root 3
wait 30
settle
enter Level_Home
unfog
fill Dragon_Grass_3_Root 12
give gems 3000
give emblems 3000
give stone 3000
wait 10
END
}
