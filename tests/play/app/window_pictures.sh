# A real window shows what the driver's pictures show: here the player's portrait in the camp's corner, which enters
# the atlas after its first page has been outgrown.
set -euo pipefail
[[ -n ${IN_XVFB:-} ]] || IN_XVFB=1 exec xvfb-run -a -s '-screen 0 1280x720x24' bash "$0" "$@"
drive=$1
game=$(dirname "$drive")/tumlins
data=$(mktemp -d)
trap 'kill -9 $(jobs -p) 2>/dev/null || true; rm -rf "$data"' EXIT

# Set up on the real clock's day, which the game in the window plays on, so that the day's popups count as seen.
printf '%s\n' skip-tutorial 'wait 3' | "$drive" --data-dir "$data/camp" --now "$(date -u +%FT%TZ)"
rm -f "$data/camp/game.log"
SDL_AUDIODRIVER=dummy "$game" --data-dir "$data/camp" --size 1280x720 &
window=$(timeout 60 xdotool search --sync --onlyvisible --name 'Voriv Tumlins')
timeout 120 bash -c "until grep -qs 'Entered Level_Home' '$data/camp/game.log'; do sleep 0.2; done"
sleep 5
import -window "$window" "$data/shot.png"

# The portrait is a face on a plain ground; a blank one is the ground alone.
spread=$(convert "$data/shot.png" -crop 40x40+40+32 +repage -colorspace gray -format '%[fx:standard_deviation]' info:)
if ! awk -v spread="$spread" 'BEGIN { exit !(spread > 0.1) }'; then
    echo "The player's portrait is blank in the window: its grey levels spread by only $spread"
    exit 1
fi
