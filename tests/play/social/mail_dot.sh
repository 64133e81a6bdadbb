# The gear's mail dot tells whether a mail is left unread: once the mail box has shown its only mail, claimed or not,
# the dot stays off on the gear and on the settings' Mail button; a second mail not yet shown keeps it on.
set -euo pipefail
drive=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The one mail of a new player two days on, opened from the settings, claimed and both panels closed.
out=$("$drive" --data-dir "$work/one" --now 2026-12-29T09:00:00Z <<'PLAY'
skip-tutorial
wait 3
show /mail_dot/gear
press Settings
wait 2
show /mail_dot/settings
press Mail
wait 2
press Buttons/Claim
wait 3
back
wait 1
back
wait 3
show /balances/gems
show /mail_dot/gear
press Settings
wait 2
show /mail_dot/settings
PLAY
)
[[ $out == $'true\ntrue\n120\nfalse\nfalse' ]] || { echo "one mail: $out"; exit 1; }

# Two mails: the box opens on one, and the dot stays for the other until that is shown too.
out=$("$drive" --data-dir "$work/two" --now 2026-12-29T09:00:00Z <<'PLAY'
skip-tutorial
wait 3
sdk mail '{"id":5000,"title":"A note","content":"Hello","gift":[{"name":"gems","num":3,"target":""}]}'
wait 8
press Settings
wait 2
press Mail
wait 2
back
wait 1
back
wait 3
show /mail_dot/gear
press Settings
wait 2
press Mail
wait 2
press Mail_5000
wait 1
press Mail_1735689600000
wait 1
back
wait 1
back
wait 3
show /mail_dot/gear
PLAY
)
[[ $out == $'true\nfalse' ]] || { echo "two mails: $out"; exit 1; }
