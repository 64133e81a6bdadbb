#!/usr/bin/env bash
# The data-policy dialogs from the console: the notice, the consent choice and the privacy settings come one after
# another, each answer is heard before the next dialog opens, and the queue ends last.
set -eu
drive=$1

output=$("$drive" --developer <<'SCRIPT'
skip-tutorial
key backquote
wait 1.2
type "print ShowDataPolicy sequence"
key return
wait 1
key backquote
wait 1
press NoticeDialog/Body/Accept
wait 0.5
press ConsentDialog/Body/FooterAllowDeny/Deny
wait 0.5
press PrivacySettingsDialog/Body/ShowMyData
wait 0.5
key backquote
wait 1.2
type "print ShowDataPolicy events"
key return
wait 1
show /console/output
SCRIPT
)
grep -q 'current None; events: Show Notice, TermOfServiceResult True, Hide Notice, Show Consent, ConsentResult False, Hide Consent, Show PrivacySettings, ShowMyDataRequest, Hide PrivacySettings, QueueCompleted' <<<"$output"
