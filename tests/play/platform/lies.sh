# A liar, a victim and an outsider on one backend file: every request that the server takes, sent as a lie by a raw
# client, is refused or changes nothing that the victim and the outsider see (lies.py holds the table).
set -eu
exec python3 "$(dirname "$0")/lies.py" "$1"
