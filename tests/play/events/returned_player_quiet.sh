# A returned player who takes nothing in the run that welcomes them keeps the welcome-back days that began that day:
# the cloud's "returned_event" document has them from the camp's first load, so the next start, two days later, goes
# on with them and offers the gifts of three days, instead of beginning the days again.
set -eu
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$(dirname "$0")/../camp_popups.bash"
pictures=${TUMLINS_PICTURES:-$work}
drive() { "$1" --data-dir "$work" --now "$2"; }
returned() { sqlite3 "$work/backend.db" "SELECT json_extract(body, '$.$1') FROM documents WHERE collection = 'returned_event'"; }
check() {
    if [[ $(returned "$1") != "$2" ]]; then
        echo "returned_event $1 is $(returned "$1"), not $2"
        exit 1
    fi
}

# The last visit, at 79 power.
drive "$1" 2026-12-29T10:00:00Z <<'END'
skip-tutorial
unfog
fill Dragon_Grass_3_Root 6
enter Level_Home
wait 2
expect /power 79
END
check RT_LastLoginTime 20261229

# 34 days later the welcome opens, and the player closes it.
drive "$1" 2027-02-01T10:00:00Z <<END
wait 3
press TipNext
wait 1
press UIPanel_WonderLand/Container/Sheet/Close
wait 3
$close_push_packs
expect /panels ["Kivo/UIPanel_Activity_MoonProgress"]
press UIPanel_Activity_MoonProgress/Container/Sheet/Close
wait 3
expect /panels ["Kivo/Returned/UIPanel_ReturnedEntry"]
press UIPanel_ReturnedEntry/Container/Sheet/Close
wait 1
expect /panels []
END
check RT_StartTime 20270201
check RT_LastLoginTime 20270201
check RT_TumlinPower 79
check RT_LoginRewardsState '[false,false,false,false,false,false,false]'

# Two days later the same days go on: the first three gifts wait, and the first is taken.
drive "$1" 2027-02-03T09:00:00Z <<END
wait 3
press UIPanel_WonderLand/Container/Sheet/Close
wait 3
$close_push_packs
expect /panels ["Kivo/UIPanel_Activity_MoonProgress"]
press UIPanel_Activity_MoonProgress/Container/Sheet/Close
wait 3
expect /panels ["Kivo/Returned/UIPanel_ReturnedEntry"]
press Enter
wait 2
expect /panels ["Kivo/UIPanel_DailyActivity"]
shot $pictures/returned_quiet_days.png
press Day1/Day/Action/Get
wait 2
expect /panels/1 Kivo/UIPanel_RewardsPanel
touch 640 600
wait 2
END
check RT_StartTime 20270201
check RT_LastLoginTime 20270203
check RT_LoginRewardsState '[true,false,false,false,false,false,false]'
