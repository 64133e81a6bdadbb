# The merge garden opens for a camp above 25 Tumlin Power: at 25 the HUD has no entry and the event is not started,
# one more creature makes 26 and the entry shows at once, and its press opens the board of the layout.
. "$(dirname "$0")/pot.bash"

# A new camp has no power; each grass creature of the first tier brings one.
"$1" --data-dir "$work" --now 2026-12-22T10:00:00Z >"$work/out" <<END
$garden_camp_25
show /pressable
shot $shots/garden_power_25.png
fill Dragon_Grass_1_Root 1
wait 1
expect /power 26
expect /minigame/host/state Success
show /pressable
shot $shots/garden_power_26.png
press RightActiveGrid/VorivTwo
settle
expect /panels/0 Vgui/UIPanel_VorivTwo
expect /minigame/host/task_level 1
expect /minigame/board/items/4,5/name Sprout_Pot
shot $shots/garden_power_board.png
END
mapfile -t pressable < <(grep '^\[' "$work/out")
if [[ ${#pressable[@]} -ne 2 ]]; then
    echo "expected two lists of pressable widgets, got ${#pressable[@]}"
    exit 1
fi
if grep -q 'RightActiveGrid/VorivTwo' <<<"${pressable[0]}"; then
    echo "A camp of 25 power shows the merge garden's entry."
    exit 1
fi
if ! grep -q 'RightActiveGrid/VorivTwo' <<<"${pressable[1]}"; then
    echo "A camp of 26 power shows no merge garden's entry."
    exit 1
fi
