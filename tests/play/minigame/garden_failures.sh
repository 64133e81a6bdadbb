# The merge garden meets failures without harm. A window read that fails leaves the event closed without an error, and
# the next power change opens it. A window whose layout cannot be read is logged and closes the event; with the
# window's own layout back, the next power change opens it with the board, the energy and the task ladder as they were.
. "$(dirname "$0")/pot.bash"
window=$(tr -d '\n ' <"$(dirname "$0")/../../../content/remote/documents/configs/mergetwo2.json")

drive "$1" 2026-12-22T10:00:00Z >"$work/first" <<END
$garden_camp_25
# At 26 the event would open, but its window cannot be read.
sdk fail configs
fill Dragon_Grass_1_Root 1
wait 2
expect /power 26
expect /minigame/host/state None
expect /errors []
show /pressable
shot $shots/garden_window_failed.png
# The next power change reads the window again.
fill Dragon_Grass_1_Root 1
wait 2
expect /minigame/host/state Success
press RightActiveGrid/VorivTwo
settle
mg-tap 4 5
mg-tap 4 5
wait 1
expect /minigame/energy 99
show /minigame/board/items
press TopBar/Home
settle
expect /area Level_Home
END

drive "$1" 2026-12-22T10:01:00Z >"$work/second" <<END
wait 2
settle
$close_seven_day
expect /minigame/host/state Success
# A window that names a layout the game does not have: the failure is logged and the event closes.
sdk document configs mergetwo2 ${window//VorivTwo_Map_1/VorivTwo_Map_Gone}
fill Dragon_Grass_1_Root 1
wait 2
expect-error "The layout is empty or unreadable"
expect /minigame/host/state Closed
show /pressable
shot $shots/garden_layout_broken.png
# The window's own layout again: the event opens with what the player had.
sdk document configs mergetwo2 $window
fill Dragon_Grass_1_Root 1
wait 2
expect /minigame/host/state Success
expect /minigame/energy 99
expect /minigame/host/task_level 1
press RightActiveGrid/VorivTwo
settle
expect /panels/0 Vgui/UIPanel_VorivTwo
show /minigame/board/items
shot $shots/garden_after_failures.png
END

for run in first second; do
    if grep '^\[' "$work/$run" | grep -q 'RightActiveGrid/VorivTwo'; then
        echo "The closed event shows its entry ($run run)."
        exit 1
    fi
done
before=$(grep '^{' "$work/first")
after=$(grep '^{' "$work/second")
if [[ -z $before || $before != "$after" ]]; then
    echo "The board changed across the failures:"
    echo "$before"
    echo "$after"
    exit 1
fi
