#!/bin/bash
# A copy of the content with no checkout around it, checked from another folder, has the mistakes of the original:
# none.
# Usage: copied_content.sh <tumlins-content-check> <content folder>
set -eu
check=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$2" "$work/copy"
cd /
if ! "$check" "$work/copy" > "$work/report"; then
    cat "$work/report"
    echo "The copy was reported where the original is not."
    exit 1
fi
