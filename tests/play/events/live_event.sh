# A strong new camp plays the two newbie windows first; then the calendar's next event is announced once a period,
# starts with its progress panel, is played in its own level and pays its first tier.
set -eu
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
drive() { "$1" --data-dir "$work" --now "$2"; }
. "$(dirname "$0")/../camp_popups.bash"
panels() { grep -o '"panels": *\[[^]]*\]' <<<"$1" || true; }

drive "$1" 2026-12-29T10:00:00Z <<'END'
skip-tutorial
unfog
fill Dragon_Grass_3_Root 12
enter Level_Home
wait 2
END
drive "$1" 2026-12-30T12:00:00Z <<<'wait 2'

# Both newbie windows are over: the mini event is in its countdown, and its teaser names it.
drive "$1" 2027-01-03T06:00:00Z <<END
wait 3
# The first week's tasks open first, then the camp's crawl tower its entry, once a day, before the rest.
$close_seven_day
expect /panels/0 Kivo/UIPanel_WonderLand
press UIPanel_WonderLand/Container/Sheet/Close
$close_push_packs
expect /panels/0 Kivo/UIPanel_Activity_EventCountDown
press OK
wait 1
press Event
wait 1
expect /panels/0 Kivo/UIPanel_Activity_EventCountDown
END

# The teaser does not come again after a restart.
state=$(drive "$1" 2027-01-03T07:00:00Z <<<$'wait 3\nstate')
if [[ $(panels "$state") == *EventCountDown* ]]; then
    echo "The teaser showed twice in one period."
    exit 1
fi

# Live: the start promo opens the progress panel, whose button enters the event level.
drive "$1" 2027-01-04T01:00:00Z <<END
wait 3
# The first week's tasks open first, then the ship pass's end-of-cycle screen (its fortnight ended at midnight), then
# the camp's crawl tower its entry, once a day, before the event's panel; the trade ship's lesson waits behind them.
$close_seven_day
$close_ship_pass_end
expect /panels ["Kivo/UIPanel_WonderLand"]
press UIPanel_WonderLand/Container/Sheet/Close
wait 1
$close_push_packs
press TipNext
wait 1
expect /panels/0 Kivo/UIPanel_Activity_MoonProgress
press btn_Collect
settle
expect /area Level_Event_MiniMoon
tap-each Event_Moonstone 1
tap-each Moon_Geode 1
settle
tap-each Event_Moonstone 1
settle
expect /panels/0 Kivo/UIPanel_GenericPopup1WithObject
END

# After a restart the event is still live and its panel opens from the camp.
drive "$1" 2027-01-04T01:20:00Z <<END
wait 2
expect /area Level_Home
$close_seven_day
$close_push_packs
press Event
wait 2
expect /panels/0 Kivo/UIPanel_Activity_MoonProgress
END
