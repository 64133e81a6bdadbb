# The claim that finishes a task level, with the board left at once by its home button: the pass pays the finished
# level all the same, and the board's panel of the pass's rewards does not come up over the loading screen nor over
# the camp, where it stood under the camp's HUD and its banner. Level 1 is played by the pot's outputs and merges, as
# the task ladder's script plays it.
. "$(dirname "$0")/pot.bash"

"$1" --data-dir "$work" --now 2026-12-22T10:00:00Z >"$work/out" <<END
$open_garden
$(pot_outputs 10)
press Claim
wait 5
mg-drag 3 4 2 4
wait 1
press Claim
wait 5
$third_task
wait 0.6
press TopBar/Home
wait 1
show /panels
wait 2
show /panels
settle
wait 4
show /panels
expect /area Level_Home
expect /minigame/host/finished_levels 1
expect /minigame/host/pass/free 1
END
if grep -q RewardsPanel_Vgui "$work/out"; then
    echo "the garden's rewards panel came up after the board was left: $(cat "$work/out")" >&2
    exit 1
fi
