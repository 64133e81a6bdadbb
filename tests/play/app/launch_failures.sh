# What cannot start says why in one line, exits non-zero, and overwrites nothing.
set -u
drive=$1
game=$(dirname "$drive")/tumlins
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

refuses() {
    local status=$1 reason=$2
    shift 2
    timeout 60 "$@" </dev/null >/dev/null 2>"$work/said"
    local actual=$?
    if ((actual != status)) || (($(wc -l <"$work/said") != 1)) || ! grep -q "$reason" "$work/said"; then
        echo "$* exited $actual and said: $(cat "$work/said")"
        exit 1
    fi
}

refuses 2 'unknown option' "$game" --bogus
refuses 2 'needs WxH' "$drive" --size 12
refuses 1 'no display' env -u DISPLAY -u WAYLAND_DISPLAY "$game" --data-dir "$work/unused"
refuses 1 'OpenGL ES 3' xvfb-run -a env LIBGL_DRIVERS_PATH=/none "$game" --data-dir "$work/unused"
refuses 1 'no game content' "$drive" --content "$work/nothing" --data-dir "$work/unused"
[[ ! -e $work/unused ]] || exit 1
touch "$work/file"
refuses 1 'cannot write' "$drive" --data-dir "$work/file/data"

coproc "$drive" --data-dir "$work/data"
echo 'show /area' >&"${COPROC[1]}"
read -r <&"${COPROC[0]}"
refuses 1 'another game' "$drive" --data-dir "$work/data"
running=$COPROC_PID
exec {COPROC[1]}>&-
wait "$running"
