# Sourced by the returned player's play scripts: a folder that goes when the script ends, a reader of the cloud's
# "returned_event" document, the last visit of a camp at 79 power on 2026-12-29, and the lines that lead from a start
# past the camp's own popups (the crawl tower's entry, the pushed packs, the live event's start promo) to the welcome.
set -eu
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$(dirname "${BASH_SOURCE[0]}")/../camp_popups.bash"
pictures=${TUMLINS_PICTURES:-$work}
drive() { "$1" --data-dir "$work" --now "$2"; }
returned() { sqlite3 "$work/backend.db" "SELECT json_extract(body, '$.$1') FROM documents WHERE collection = 'returned_event'"; }
check() {
    if [[ $(returned "$1") != "$2" ]]; then
        echo "returned_event $1 is $(returned "$1"), not $2"
        exit 1
    fi
}

# last_visit DRIVER
last_visit() {
    drive "$1" 2026-12-29T10:00:00Z <<'END'
skip-tutorial
unfog
fill Dragon_Grass_3_Root 6
enter Level_Home
wait 2
expect /power 79
END
    check RT_LastLoginTime 20261229
}

# The first start after the absence also meets the ship pass's end-of-cycle screen first and the trade ship's lesson
# after the pushed packs.
to_moon="expect /panels [\"Kivo/UIPanel_Activity_MoonProgress\"]
press UIPanel_Activity_MoonProgress/Container/Sheet/Close
wait 3
expect /panels [\"Kivo/Returned/UIPanel_ReturnedEntry\"]"
to_welcome="wait 3
press UIPanel_WonderLand/Container/Sheet/Close
wait 3
$close_push_packs
$to_moon"
first_to_welcome="wait 3
$close_ship_pass_end
press UIPanel_WonderLand/Container/Sheet/Close
wait 3
$close_push_packs
press TipNext
wait 1
$to_moon"
