#!/usr/bin/env bash
# The contact-us button that no panel holds, tapped from the console: the SDK's support form opens, which the stand-in
# offers as a page to open or not.
set -eu
drive=$1

output=$("$drive" --developer <<'SCRIPT'
skip-tutorial
key backquote
wait 1.2
type "ContactUs"
key return
wait 0.5
key backquote
wait 1
show /pressable
press SdkCancel
wait 0.5
show /pressable
SCRIPT
)
grep -q 'SdkSheet/Container/Body/Row/SdkOpenLink' <<<"$output"
! grep -q 'SdkSheet' <<<"$(tail -n 1 <<<"$output")"
