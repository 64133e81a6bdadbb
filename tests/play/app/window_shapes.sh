# A real window of a shape that the interface is not laid out for, here a tall one, shows the game at 4:3 between
# black bars, and a click lands on what is drawn under it: the gear opens the settings.
set -euo pipefail
[[ -n ${IN_XVFB:-} ]] || IN_XVFB=1 exec xvfb-run -a -s '-screen 0 1280x900x24' bash "$0" "$@"
. "$(dirname "$0")/camp_window.bash"
open_camp_window 640x800
[[ $(identify -format '%wx%h' "$data/shot.png") == 640x800 ]] || { echo "the window is not 640x800"; exit 1; }
brightest() { convert "$data/$1" -crop "$2" +repage -colorspace gray -format '%[fx:maxima]' info:; }
for bar in 640x150+0+0 640x150+0+650; do
    awk -v light="$(brightest shot.png $bar)" 'BEGIN { exit !(light < 0.02) }' || { echo "the bar $bar is not black"; exit 1; }
done
awk -v light="$(brightest shot.png 640x480+0+160)" 'BEGIN { exit !(light > 0.5) }' || { echo "the game is not drawn"; exit 1; }

# The gear, drawn at the top right of the game's 4:3 picture, 160 pixels down the window. The settings' red title
# ribbon comes down over the camp, which has no red there.
redness() { convert "$data/$1" -crop 120x12+260+200 +repage -format '%[fx:mean.r-mean.g]' info:; }
awk -v red="$(redness shot.png)" 'BEGIN { exit !(red < 0.15) }' || { echo "the camp is drawn red under the title"; exit 1; }
xdotool mousemove --window "$window" 606 187 click 1
# A loaded machine draws few frames a second, and the sheet slides in over many.
for ((look = 0; look < 60; ++look)); do
    sleep 0.5
    import -window "$window" "$data/settings.png"
    awk -v red="$(redness settings.png)" 'BEGIN { exit !(red > 0.25) }' && exit 0
done
echo "the click on the gear did not open the settings"
exit 1
