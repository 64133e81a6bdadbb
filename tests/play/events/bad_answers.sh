# A bad answer of the backend loses nothing: reads that fail leave no event and no error, and
# a document whose custom data is no JSON is reported and shows no event button.
set -eu
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

state=$("$1" --data-dir "$work/failed" <<'END'
skip-tutorial
unfog
sdk offline
fill Dragon_Grass_3_Root 12
wait 3
state
END
)
if [[ $state == *RightTopGrid/Event* || $state == *'"tutorial":"Tip_NewBieEventTutor"'* ]]; then
    echo "A failed read still showed an event."
    exit 1
fi

"$1" --data-dir "$work/broken" <<'END'
skip-tutorial
unfog
sdk document configs event_newbie "{\"id\":\"event_newbie\",\"name\":\"Script/Event_Newbie_Name\",\"rewards\":[],\"custom_data\":\"not json\"}"
fill Dragon_Grass_3_Root 12
wait 3
expect-error "Failed to parse event data from server111"
press TipNext
wait 1
expect /tutorial null
END
# At the next start the document is read again, and reported again.
state=$("$1" --data-dir "$work/broken" <<<$'wait 3\nexpect-error "Failed to parse event data from server111"\nstate')
if [[ $state == *RightTopGrid/Event* ]]; then
    echo "The event button showed for an event that did not load."
    exit 1
fi
