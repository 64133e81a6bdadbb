# A save row can be read with the sqlite3 program and deciphered by an RC4 that is not the game's.
set -euo pipefail
drive=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
key=$(find "$(dirname "$drive")/.." -name BuildSettings.h -exec sed -n 's/.*kSaveCipherKey.*R"~(\(.*\))~".*/\1/p' {} +)

# Nothing here asks for a save: quitting has to.
"$drive" --data-dir "$data" <<'PLAY'
skip-tutorial
clear
put Wood_3 7 25
PLAY

sqlite3 "$data/md_db.db" "SELECT data FROM storage WHERE file = 'Level_Home'" | python3 -c '
import base64, json, sys
key, box, j = sys.argv[1].encode("utf-16-le"), list(range(256)), 0
for i in range(256):
    j = (j + box[i] + key[i % len(key)]) % 256
    box[i], box[j] = box[j], box[i]
plain, i, j = bytearray(), 0, 0
for byte in base64.b64decode(sys.stdin.read()):
    i = (i + 1) % 256
    j = (j + box[i]) % 256
    box[i], box[j] = box[j], box[i]
    plain.append(byte ^ box[(box[i] + box[j]) % 256])
assert "\"Wood_3\"" in json.dumps(json.loads(plain.decode("utf-16-le")))
' "$key"
