#!/usr/bin/env bash
# The record of what the player holds sees a device's option that the game writes to the preferences at once: the
# language chosen in the settings is on disk as its frame ends, so a kill in the second after it starts with it, and
# a record made after that frame must hold it. The language panel open, the record begun, the first language chosen
# and saved: within a few frames, less than the second between the records made by the clock, a record holds the
# preferences as the file holds them after the run, with the language that the first record did not hold.
set -eu
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$1" --data-dir "$work/data" --now 2026-12-28T15:00:00Z --seed 1 >/dev/null <<EOF
skip-tutorial
wait 2
press Settings
wait 1
press Language
wait 1
press Card
record-held $work/held
press Save
wait 0.1
EOF
exec python3 - "$work" <<'PYTHON'
import glob, json, os, sqlite3, sys

work = sys.argv[1]
database = sqlite3.connect(os.path.join(work, "data", "preferences.db"))
written = dict(database.execute("SELECT key, value FROM preferences WHERE key = 'language'")).get("language")
database.close()
records = [json.load(open(path)) for path in sorted(glob.glob(os.path.join(work, "held", "held-*.json")))]


def language(record):
    return dict(map(tuple, record["parties"].get("preferences.db/preferences") or [])).get("language")


if written is None or not records or language(records[0]) == written:
    sys.exit(f"no language was written after the first record (the file holds {written!r})")
if not any(language(record) == written for record in records):
    sys.exit(f"no record of the {len(records)} holds the language {written!r} that the preferences hold")
PYTHON
