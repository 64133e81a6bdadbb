# The merge garden's moves by the pointer, and a quit on the board: a watering can takes a lock off, and so does a
# merge onto a locked twin; an item dropped on a producer changes places with it, a berry fed to the frog is eaten, a
# claimed task's drop comes out of the reward box and its energy is used, a sale is taken back, the info button
# explains the selected item, and an item carried to the bag and out again lands on the cell it is dropped on. The
# game is then quit with the board open: the next start brings back the board, the bag, the reward box, the energy
# and the tasks; the home button uploads the garden.
. "$(dirname "$0")/pot.bash"

drive "$1" 2026-12-22T10:00:00Z >"$work/first" <<END
$open_garden
expect /minigame/board/items/5,7 {"name":"Sleepy_Owl","lock":true}
# The watering can cleans the owl's lock and is used up.
mg-drag 7 5 5 7
wait 1
expect /minigame/board/items/5,7 {"name":"Sleepy_Owl"}
expect /minigame/board/items/7,5 null
# A seed dropped on the acorn tree takes its cell; the tree moves to the first free cell beside it.
mg-drag 3 8 6 8
wait 1
expect /minigame/board/items/6,8/name Bloom_1
expect /minigame/board/items/6,7/name Acorn_Tree
# The second seed merges with it; the first task takes the sprout and pays a dew drop into the reward box.
mg-drag 4 8 6 8
wait 1
expect /minigame/board/items/6,8/name Bloom_2
press Claim
wait 5
expect /minigame/board/reward_box ["Dew_Drop"]
expect /minigame/host/open_tasks ["T1_2","T1_3"]
# The reward box gives the drop to the first free cell, and the drop's use gives its 10 energy.
press RewardBoxButton
wait 1
expect /minigame/board/reward_box []
expect /minigame/board/items/1,2/name Dew_Drop
mg-tap 1 2
wait 0.5
mg-tap 1 2
wait 1
expect /minigame/board/items/1,2 null
expect /minigame/energy 110
# Nine outputs of the pot: berries, seeds and a sprout among them.
$(pot_outputs 9)
expect /minigame/energy 101
expect /minigame/board/items/3,4/name Berry_1
# Two berries make the one the frog wants: it eats it.
mg-drag 3 4 2 4
wait 1
expect /minigame/board/items/2,4/name Berry_2
mg-drag 2 4 1 5
wait 2
expect /minigame/board/items/2,4 null
expect /minigame/board/items/1,5/name Hungry_Frog
shot $shots/garden_moves_fed.png
# A sale is taken back before anything else is chosen.
mg-tap 4 4
wait 0.5
press Sell
wait 1
expect /minigame/board/items/4,4 null
press RevokeSell
wait 1
expect /minigame/board/items/4,4/name Bloom_1
# The info button explains the selected item.
mg-tap 3 6
wait 0.5
expect /minigame/board/selection {"name":"Bloom_2","cell":[3,6]}
press Info
wait 1
expect /panels ["Vgui/UIPanel_VorivTwo","Vgui/UIPanel_VorivTwo_ShowTip"]
shot $shots/garden_moves_tip.png
back
wait 1
# A sprout merged onto the locked one in the corner makes the next tier there, free of the lock.
mg-drag 3 6 1 1
wait 1
expect /minigame/board/items/1,1 {"name":"Bloom_3"}
expect /minigame/board/items/3,6 null
# Into the bag and out again, onto the cell it is dropped on; a second seed stays in the bag.
mg-tap 4 4
wait 0.5
mg-to-bag 4 4
wait 1
expect /minigame/board/bag ["Bloom_1"]
expect /minigame/board/items/4,4 null
mg-drag-bag 1 7 4
wait 1
expect /minigame/board/bag []
expect /minigame/board/items/7,4/name Bloom_1
mg-tap 4 6
wait 0.5
mg-to-bag 4 6
wait 1
expect /minigame/board/bag ["Bloom_1"]
shot $shots/garden_moves_bag.png
state
END

# The game ended with the board open; it starts again in the camp with the garden as it was.
drive "$1" 2026-12-22T10:02:00Z >"$work/second" <<END
wait 2
settle
$close_seven_day
press RightActiveGrid/VorivTwo
settle
expect /panels/0 Vgui/UIPanel_VorivTwo
expect /minigame/board/bag ["Bloom_1"]
expect /minigame/board/items/7,4/name Bloom_1
expect /minigame/board/items/5,7 {"name":"Sleepy_Owl"}
expect /minigame/host/open_tasks ["T1_2","T1_3"]
expect /minigame/energy 101
shot $shots/garden_moves_restart.png
state
# The bag's slot is drawn again: its tap brings the seed back to the board.
mg-tap-bag 1
wait 1
expect /minigame/board/bag []
press TopBar/Home
settle
expect /area Level_Home
END

items() { grep '^{' "$1" | tail -1 | python3 -c 'import json, sys; print(json.dumps(json.load(sys.stdin)["minigame"]["board"]["items"], sort_keys=True))'; }
before=$(items "$work/first")
after=$(items "$work/second")
if [[ $before != "$after" ]]; then
    echo "The board did not come back as it was:"
    echo "$before"
    echo "$after"
    exit 1
fi
# The home button's upload holds the board with the item brought out of the bag.
uploaded=$(sqlite3 "$work/backend.db" "select body from documents where collection = 'mergetwo_a1'")
if ! grep -q 'Bloom_1' <<<"$uploaded"; then
    echo "The home button uploaded no garden: $uploaded"
    exit 1
fi
