#!/usr/bin/env bash
# Fuzzes each reader for some seconds: tools/fuzz/run.sh [SECONDS [TARGET...]]. Findings land in build/fuzz/corpus.
# A few seconds each (tools/fuzz/run.sh 10) is a cheap check for CI; minutes each find more.
set -euo pipefail
cd "$(dirname "$0")/../.."
tools/build.sh fuzz tumlins-fuzz
seconds=${1:-180}
targets=("${@:2}")
all=(json bytes sync map rewards callbacks replies remote messages documents server)
((${#targets[@]})) || targets=("${all[@]}")

corpus=build/fuzz/corpus
for target in "${all[@]}"; do mkdir -p "$corpus/$target"; done
echo '{"a": [1, -2.5e3, true, null], "b": {"c": "\u00e9\n"}}' >$corpus/json/seed
echo '{"0": 1, "1": {"0": {"2": "x", "3": 1.5}}, "2": {"0": {"0": {"0": 7}}}, "5": true}' >$corpus/sync/seed
cp content/maps/Level_1_1*.tmx $corpus/map
printf 'Premium_1_Root,5;PlainGrass,2,Level_Home' >$corpus/rewards/seed
for name in $(grep -ohP 'LISTENER_CALLBACK\(\K[oO]n\w+' -r src/game/sdk); do
    printf '%s\n1|{"result":"ok","data":{}}|token|{"id":1}' "$name" >"$corpus/callbacks/$name"
done
# Each cloud function the game calls: its answer, and a request of it to the stand-in server.
for name in $(grep -ohE '"(social|rank|club|pk|level|point|leaderboard|friends|invite|crazymerge|league|admin)-[a-z_]+"' \
    -r src/game | tr -d '"' | sort -u); do
    printf '%s\n{"result":"ok","data":{"uid":"npc_1","users":"{}"},"message":""}' "$name" >"$corpus/replies/$name"
    printf '%s\n{"func_unique_id":"f-1","uid":"npc_1","score":12,"friend_uid":"npc_2","league_id":"1"}' "$name" \
        >"$corpus/server/$name"
done
# Each shipped remote value, under its key.
python3 - "$corpus/remote" content/remote/values/*.json <<'PY'
import json, sys
for path in sys.argv[2:]:
    for key, value in json.load(open(path)).items():
        text = value if isinstance(value, str) else json.dumps(value)
        open(f"{sys.argv[1]}/{key}", "w").write(f"{key}\n{text}")
PY
echo '{"friends_message":"1767225600000","mail_message":"1767225600000","rank":"3","league_change":"{}"}' \
    >$corpus/messages/seed
for document in content/remote/documents/*/*.json; do
    cp "$document" "$corpus/documents/$(basename "$(dirname "$document")")_$(basename "$document")"
done

status=0
for target in "${targets[@]}"; do
    TUMLINS_FUZZ_TARGET=$target build/fuzz/bin/tumlins-fuzz "$corpus/$target" -max_total_time="$seconds" -timeout=20 \
        -malloc_limit_mb=256 -artifact_prefix="$corpus/$target-" 2>"$corpus/$target.log" || status=1
    echo "$target: $(grep -E '^(Done|SUMMARY)' "$corpus/$target.log")"
done
exit $status
