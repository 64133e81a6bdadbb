# A real window shows what the driver's pictures show: here the player's portrait in the camp's corner, which enters
# the atlas after its first page has been outgrown.
set -euo pipefail
[[ -n ${IN_XVFB:-} ]] || IN_XVFB=1 exec xvfb-run -a -s '-screen 0 1280x720x24' bash "$0" "$@"
. "$(dirname "$0")/camp_window.bash"
open_camp_window 1280x720

# The portrait is a face on a plain ground; a blank one is the ground alone.
spread=$(convert "$data/shot.png" -crop 40x40+40+32 +repage -colorspace gray -format '%[fx:standard_deviation]' info:)
if ! awk -v spread="$spread" 'BEGIN { exit !(spread > 0.1) }'; then
    echo "The player's portrait is blank in the window: its grey levels spread by only $spread"
    exit 1
fi
