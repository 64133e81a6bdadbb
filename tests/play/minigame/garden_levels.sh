# The merge garden's task ladder through seven task levels. Left alone for 3 s, the board bounces a pair that can merge.
# Each claim takes the task's items off the board and pays into the reward box; the last task of a level raises the
# task level, opens the boxes that wait for it, and the pass pays the finished level and shows its rewards. At 7
# finished levels, the rewards closed, the double-energy offer opens; taken, a tap on the pot spends 2 energy and gives
# an item of the next tier. The reward box then hands out its queue, among it a wand, which dropped on a locked item
# makes the next tier free of its lock, and shears, which split an item into two of the tier below. The first level is
# played by merges; the items of later tasks are laid out for them.
. "$(dirname "$0")/pot.bash"

# claim TASKS...: the open tasks after a claim that does not finish its level.
claim() {
    printf 'press Claim\nwait 4\nexpect /minigame/host/open_tasks %s\n' "$1"
}
# finish LEVEL: the claim that finishes a task level; the pass pays it and its rewards are closed.
finish() {
    printf 'press Claim\nwait 6\nexpect /minigame/host/finished_levels %s\n' "$1"
    printf 'expect /minigame/host/pass/free %s\nexpect /panels/1 Vgui/UIPanel_RewardsPanel_Vgui\n' "$1"
    printf 'press UIPanel_RewardsPanel_Vgui/MaskGroup/MaskBtn\nwait 2\n'
}

drive "$1" 2026-12-22T10:00:00Z >"$work/out" <<END
$open_garden
# The hint: nothing bounces 2 s after a tap; at 3 s the two free seeds do, and the seed in the box does not.
mg-tap 3 8
wait 2
expect /minigame/board/items/3,8 {"name":"Bloom_1"}
wait 1.4
expect /minigame/board/items/3,8 {"name":"Bloom_1","pulse":true}
expect /minigame/board/items/4,8 {"name":"Bloom_1","pulse":true}
expect /minigame/board/items/2,7 {"name":"Bloom_1","box":true}
shot $shots/garden_levels_hint.png
# Level 1, by the pot's outputs and merges.
$first_two_tasks
expect /minigame/board/items/6,6 {"name":"Berry_1","box":true}
$third_task
wait 0.6
shot $shots/garden_levels_claim.png
wait 5.4
expect /minigame/host/task_level 2
expect /minigame/host/finished_levels 1
expect /minigame/host/pass/free 1
expect /panels/1 Vgui/UIPanel_RewardsPanel_Vgui
shot $shots/garden_levels_pass_1.png
press UIPanel_RewardsPanel_Vgui/MaskGroup/MaskBtn
wait 2
# Task level 2 opened the box that waited for it; the chest waits for level 3.
expect /minigame/board/items/6,6/name Berry_1
expect /minigame/board/items/6,6/box null
expect /minigame/board/items/3,3 {"name":"Garden_Chest","box":true}
expect /minigame/host/open_tasks ["T2_1","T2_2"]
expect /minigame/board/reward_box ["Dew_Drop","Bloom_1","Bloom_1","Watering_Can"]
# Level 2.
mg-put Shell_2 5 1
mg-put Bloom_2 6 1
$(claim '["T2_2"]')
expect /minigame/board/items/5,1 null
expect /minigame/board/items/6,1 null
expect /minigame/board/reward_box ["Dew_Drop","Bloom_1","Bloom_1","Watering_Can","Dew_Drop","Dew_Drop"]
mg-put Berry_3 5 1
$(finish 2)
expect /minigame/host/task_level 3
expect /minigame/board/items/3,3/name Garden_Chest
expect /minigame/board/items/3,3/box null
shot $shots/garden_levels_3.png
# Level 3: the third task shows once the first is done.
expect /minigame/host/open_tasks ["T3_1","T3_2"]
mg-put Bloom_3 5 1
mg-put Bloom_3 6 1
$(claim '["T3_2","T3_3"]')
mg-put Shell_3 5 1
$(claim '["T3_3"]')
mg-put Acorn_2 5 1
mg-put Berry_2 6 1
mg-put Berry_2 6 2
$(finish 3)
expect /minigame/host/task_level 4
# Level 4.
expect /minigame/host/open_tasks ["T4_1","T4_2"]
mg-put Bloom_4 5 1
$(claim '["T4_2"]')
mg-put Berry_3 5 1
mg-put Berry_3 6 1
$(claim '["T4_3"]')
mg-put Shell_3 5 1
mg-put Acorn_2 6 1
$(finish 4)
# Level 5.
expect /minigame/host/open_tasks ["T5_1","T5_2"]
mg-put Bloom_4 5 1
mg-put Berry_4 6 1
$(claim '["T5_2"]')
mg-put Shell_4 5 1
$(claim '["T5_3"]')
mg-put Acorn_3 5 1
$(finish 5)
# Level 6.
expect /minigame/host/open_tasks ["T6_1","T6_2"]
mg-put Berry_5 5 1
$(claim '["T6_2"]')
mg-put Bloom_5 5 1
$(claim '["T6_3"]')
mg-put Shell_4 5 1
mg-put Acorn_3 6 1
$(finish 6)
expect /minigame/double_energy false
# Level 7: its last claim finishes the seventh level; closing the pass's rewards opens the double-energy offer.
expect /minigame/host/open_tasks ["T7_1","T7_2","T7_3"]
mg-put Bloom_5 5 1
mg-put Berry_4 6 1
$(claim '["T7_2","T7_3"]')
mg-put Shell_5 5 1
$(claim '["T7_3","T7_4"]')
mg-put Acorn_4 5 1
$(claim '["T7_4"]')
mg-put Berry_5 5 1
press Claim
wait 6
expect /minigame/host/task_level 8
expect /minigame/host/finished_levels 7
expect /minigame/host/pass/free 7
expect /panels ["Vgui/UIPanel_VorivTwo","Vgui/UIPanel_RewardsPanel_Vgui"]
press UIPanel_RewardsPanel_Vgui/MaskGroup/MaskBtn
wait 1
expect /panels ["Vgui/UIPanel_VorivTwo","Vgui/UIPanel_VorivTwo_DoubleEnergyTip"]
shot $shots/garden_levels_double_offer.png
press UIPanel_VorivTwo_DoubleEnergyTip/MainGroup/Body/Get
wait 1
expect /minigame/double_energy true
shot $shots/garden_levels_double_on.png
wait 3
expect /minigame/host/open_tasks ["T8_1","T8_2"]
mg-tap 4 5
wait 0.5
expect /minigame/board/selection {"name":"Sprout_Pot","cell":[4,5]}
show /minigame/host/level_name
show /minigame/energy
show /minigame/board/items
mg-tap 4 5
wait 1
show /minigame/energy
show /minigame/board/items
shot $shots/garden_levels_double_tap.png
# The info button explains the selected pot: its outputs and, seven levels done, the double energy.
press Info
wait 1
expect /panels ["Vgui/UIPanel_VorivTwo","Vgui/UIPanel_VorivTwo_ShowTip"]
shot $shots/garden_levels_pot_tip.png
back
wait 1
# The reward box hands out its queue, one item a press: the first task rewards, then the wand and the shears.
$(for i in $(seq 11); do printf 'press RewardBoxButton\nwait 2\n'; done)
expect /minigame/board/items/4,2/name Magic_Wand
expect /minigame/board/items/5,2/name Garden_Shears
# The wand dropped on the locked sprout makes it the next tier, free of its lock.
mg-drag 4 2 1 1
wait 1
expect /minigame/board/items/1,1 {"name":"Bloom_3"}
expect /minigame/board/items/4,2 null
# The shears dropped on a berry make two of the tier below: one in its cell, one beside it.
mg-drag 5 2 3 4
wait 0.3
shot $shots/garden_levels_shears.png
wait 1
expect /minigame/board/items/5,2 null
expect /minigame/board/items/3,4/name Berry_1
expect /minigame/board/items/4,2/name Berry_1
wait 2
# Buds merged until one of the merges sends a bonus bubble floating; each result is sold.
$(for i in $(seq 7); do printf 'mg-put Bloom_3 6 1\nmg-put Bloom_3 6 2\nmg-drag 6 1 6 2\nwait 1\nexpect /minigame/board/bubbles []\npress Sell\nwait 1\n'; done)
mg-put Bloom_3 6 1
mg-put Bloom_3 6 2
mg-drag 6 1 6 2
wait 1
expect /minigame/board/bubbles ["Bloom_4"]
shot $shots/garden_levels_bubble.png
show /minigame/board/items
show /minigame/board/bubbles
show /minigame/board/reward_box
END

# The game ended with the board open; the next start brings back the board, the bubble, the reward box's queue, the
# task ladder, the pass and the double energy.
"$1" --data-dir "$work" >"$work/again" <<END
wait 2
settle
$close_seven_day
press RightActiveGrid/VorivTwo
settle
expect /panels/0 Vgui/UIPanel_VorivTwo
expect /minigame/host/task_level 8
expect /minigame/host/finished_levels 7
expect /minigame/host/open_tasks ["T8_1","T8_2"]
expect /minigame/host/pass {"free":7,"gold":0,"paid":false}
expect /minigame/double_energy true
shot $shots/garden_levels_restart.png
show /minigame/board/items
show /minigame/board/bubbles
show /minigame/board/reward_box
END
# analytics.log has the ladder's start and a step for each finished level.
expect_line 'trackActivityStart ["VorivTwo_Garden_1",""]' 'trackActivityStep ["VorivTwo_Garden_1",7]'
garden() { tail -3 "$1" | sed 's/,"pulse":true//g'; }
if ! diff <(garden "$work/out") <(garden "$work/again"); then
    echo "The garden did not come back as it was."
    exit 1
fi

# The tap in double mode: 2 energy spent, one item more, of a tier above the pot's first.
python3 - "$work/out" <<'EOF'
import json, sys
lines = [json.loads(line) for line in open(sys.argv[1])]
at = lines.index("VorivTwo_Garden_1")
energy_before, before, energy_after, after = lines[at + 1 : at + 5]
# The hint's bounce comes and goes meanwhile.
for items in (before, after):
    for item in items.values():
        item.pop("pulse", None)
if energy_before - energy_after != 2:
    sys.exit(f"a tap in double mode spent {energy_before - energy_after} energy, not 2")
new = {cell: item for cell, item in after.items() if before.get(cell) != item}
if len(new) != 1:
    sys.exit(f"a tap in double mode changed {new}")
[(cell, item)] = new.items()
if item["name"] not in ("Bloom_2", "Berry_2", "Bloom_3"):
    sys.exit(f"a tap in double mode gave {item['name']} at {cell}, not the next tier of the pot's output")
EOF
