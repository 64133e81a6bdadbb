#!/bin/bash
# The content check's --help tells how to run it and checks nothing; an option that it does not know is named as one,
# not taken for a folder, and so is a second folder.
# Usage: check_usage.sh <tumlins-content-check>
set -u
check=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "$*"; exit 1; }
"$check" --help >"$work/out" 2>"$work/err" || fail "--help failed: $(cat "$work/err")"
grep -q '^Usage: tumlins-content-check \[CONTENT_FOLDER\]' "$work/out" || fail "--help printed: $(cat "$work/out")"
[[ ! -s $work/err ]] || fail "--help wrote to the errors: $(cat "$work/err")"
for arguments in "--helpp" "-x" "a b"; do
    # shellcheck disable=SC2086
    "$check" $arguments >"$work/out" 2>"$work/err"
    status=$?
    ((status == 2)) || fail "$arguments ended with $status"
    grep -q '^Usage: ' "$work/err" || fail "$arguments printed no usage: $(cat "$work/err")"
    ! grep -q 'No content folder' "$work/err" || fail "$arguments was taken for a folder"
done
