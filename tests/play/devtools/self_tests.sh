# A console command runs the save layer's self-tests; each check's line stands between its test's START and END.
set -eu
drive=$1
out=$(mktemp)
trap 'rm -f "$out"' EXIT

"$drive" --developer >"$out" <<'SCRIPT'
skip-tutorial
key backquote
wait 1.2
type RunSelfTests
key return
wait 1
# The save tree reads an int as a float, which its own check reports.
expect-error "invalid value: FAILED!  expected InvalidCastException, got nothing."
show /console/output
SCRIPT

lines=$(sed 's/","/\n/g; s/^\["//; s/"\]$//' "$out" | sed 's/^Log Output: //')
expected=" ===== START TEST: MiniJson Encoding =====
decode int: PASSED!
decode float: PASSED!
decode string: PASSED!
decode unicode: PASSED!
decode nested int: PASSED!
re-encode json: PASSED!
 ===== END TEST: MiniJson Encoding =====
 ===== START TEST: SHA256 Hash =====
multi-hash: PASSED!
single-hash: PASSED!
 ===== END TEST: SHA256 Hash =====
 ===== START TEST: ZoSyncData =====
int: PASSED!
float: PASSED!
bool: PASSED!
missing value: PASSED!
nested int: PASSED!
nested float: PASSED!
nested bool: PASSED!
json encoding: PASSED!
decoded int: PASSED!
decoded float: PASSED!
decoded bool: PASSED!
invalid value: FAILED!  expected InvalidCastException, got nothing.
 ===== END TEST: ZoSyncData ====="
actual=$(grep -E '=====|PASSED|FAILED' <<<"$lines")
if [[ "$actual" != "$expected" ]]; then
    diff <(echo "$expected") <(echo "$actual")
    exit 1
fi
