#!/usr/bin/env bash
# Fuzzes each reader for some seconds: tools/fuzz/run.sh [SECONDS [TARGET...]]. Findings land in build/fuzz/corpus.
set -euo pipefail
cd "$(dirname "$0")/../.."
tools/build.sh fuzz tumlins-fuzz
seconds=${1:-180}
targets=("${@:2}")
((${#targets[@]})) || targets=(json bytes sync map rewards callbacks)

corpus=build/fuzz/corpus
mkdir -p $corpus/{json,bytes,sync,map,rewards,callbacks}
echo '{"a": [1, -2.5e3, true, null], "b": {"c": "\u00e9\n"}}' >$corpus/json/seed
echo '{"0": 1, "1": {"0": {"2": "x", "3": 1.5}}, "2": {"0": {"0": {"0": 7}}}, "5": true}' >$corpus/sync/seed
cp content/maps/Level_1_1*.tmx $corpus/map
printf 'Premium_1_Root,5;PlainGrass,2,Level_Home' >$corpus/rewards/seed
for name in $(grep -ohP 'LISTENER_CALLBACK\(\K[oO]n\w+' -r src/game/sdk); do
    printf '%s\n1|{"result":"ok","data":{}}|token|{"id":1}' "$name" >"$corpus/callbacks/$name"
done

status=0
for target in "${targets[@]}"; do
    TUMLINS_FUZZ_TARGET=$target build/fuzz/bin/tumlins-fuzz "$corpus/$target" -max_total_time="$seconds" -timeout=20 \
        -malloc_limit_mb=256 -artifact_prefix="$corpus/$target-" 2>"$corpus/$target.log" || status=1
    echo "$target: $(grep -E '^(Done|SUMMARY)' "$corpus/$target.log")"
done
exit $status
