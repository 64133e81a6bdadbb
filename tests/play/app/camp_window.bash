# Sourced by the scripts that look at the camp in a real window, on the X server they run in; they get the driver's
# path as $1. A folder that goes when the script ends, with whatever the script started in the background, and
# open_camp_window SIZE: a new camp past its lessons, set up on the real clock's day, which the game in the window plays
# on, so that the day's popups count as seen; the game started on it in a window of SIZE, its id in $window; and the
# picture of the camp once the window shows it, in $data/shot.png.
drive=$1
game=$(dirname "$drive")/tumlins
data=$(mktemp -d)
trap 'kill -9 $(jobs -p) 2>/dev/null || true; rm -rf "$data"' EXIT

open_camp_window() {
    printf '%s\n' skip-tutorial 'wait 3' | "$drive" --data-dir "$data/camp" --now "$(date -u +%FT%TZ)"
    rm -f "$data/camp/game.log"
    SDL_AUDIODRIVER=dummy "$game" --data-dir "$data/camp" --size "$1" &
    window=$(timeout 60 xdotool search --sync --onlyvisible --name 'Voriv Tumlins')
    timeout 120 bash -c "until grep -qs 'Entered Level_Home' '$data/camp/game.log'; do sleep 0.2; done"
    sleep 5
    import -window "$window" "$data/shot.png"
}
