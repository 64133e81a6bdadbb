# A camp above 25 Tumlin Power sees the merge garden on its HUD: in the notice hour the entry opens the warm-up popup,
# after the start it opens the board. A producer's tap spends energy, the home button uploads the garden, and a restart
# brings back the board, the energy and the task ladder.
. "$(dirname "$0")/pot.bash"

# A new camp has no entry.
state=$(drive "$1" 2026-12-21T00:30:00Z <<'END'
skip-tutorial
state
END
)
if grep -q 'VorivTwo"' <<<"$state"; then
    echo "A weak camp shows the merge garden."
    exit 1
fi

# In the notice hour the entry shows and opens the warm-up popup, which counts down to the start at 01:00.
drive "$1" 2026-12-21T00:35:00Z >"$work/notice" <<END
$strong_garden_camp
expect /minigame/host/state Success
expect /minigame/host/notice true
show /minigame/host/entry
shot $shots/garden_notice_hud.png
press RightActiveGrid/VorivTwo
wait 1
expect /panels/0 Vgui/UIPanel_NewYearPassWarming
show /minigame/host/warm_up
shot $shots/garden_warm_up.png
wait 60
show /minigame/host/warm_up
press Ok
settle
END
# The HUD entry and the popup count down to 01:00, a minute less a minute later.
python3 - "$work/notice" <<'EOF'
import json, re, sys
texts = [json.loads(line) for line in open(sys.argv[1]) if line.startswith('"')]
def seconds(text):
    match = re.fullmatch(r"(\d+)m (\d+)s", text)
    if not match:
        sys.exit(f"the countdown reads {text!r}")
    return int(match[1]) * 60 + int(match[2])
entry, first, later = map(seconds, texts)
if not (24 * 60 < first <= entry <= 25 * 60) or first - later != 60:
    sys.exit(f"the countdowns read {texts}, not the time to the start at 01:00")
EOF

# After the start the entry opens the board of the layout, at task level 1.
drive "$1" 2026-12-22T10:00:00Z <<END
wait 2
# The first week's tasks open first, then the camp's crawl tower its entry, once a day, before the rest.
$close_seven_day
expect /panels/0 Kivo/UIPanel_WonderLand
press UIPanel_WonderLand/Container/Sheet/Close
$close_push_packs
# The live event of the calendar greets the day first.
expect /panels/0 Kivo/UIPanel_Activity_MoonProgress
press UIPanel_Activity_MoonProgress/Container/Sheet/Close
settle
expect /minigame/host/notice false
expect /hud true
press RightActiveGrid/VorivTwo
# The camp's HUD leaves with the camp: it stands neither over the loading screen nor over the board as it comes in.
wait 0.2
expect /hud false
wait 0.6
expect /hud false
settle
expect /panels/0 Vgui/UIPanel_VorivTwo
expect /minigame/host/task_level 1
expect /minigame/host/open_tasks/0 T1_1
expect /minigame/board/items/4,5/name Sprout_Pot
expect /minigame/board/items/1,1/lock true
expect /minigame/energy 100
mg-tap 4 5
mg-tap 4 5
wait 1
expect /minigame/energy 99
shot $shots/garden.png
press TopBar/Home
# The HUD comes back with the camp, not over the loading screen while no area is there for its buttons, which lets
# none of them be tapped.
wait 0.2
expect /area null
expect /pressable []
expect /hud false
settle
expect /area Level_Home
expect /hud true
END

# A restart keeps the energy (with what came back meanwhile) and the board's new item.
drive "$1" 2026-12-22T10:01:00Z <<'END'
wait 3
expect /minigame/host/state Success
expect /minigame/energy 99
expect /minigame/host/task_level 1
expect /minigame/host/open_tasks/1 T1_2
END
