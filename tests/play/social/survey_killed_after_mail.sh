# The game is killed as soon as the survey's mail is in the player's box on the backend, before a save holds the
# survey's mark: the next start finds the mail in the box, takes the survey as sent, and mails it no second time.
set -eu
drive=$1
source "$(dirname "$0")/../first_level.bash"
"$drive" --data-dir "$work/camp" --backend "$work/backend.db" <<<"$saved_camp_with_a_tumlin" >/dev/null
python3 - "$drive" "$work" <<'PYTHON'
import subprocess, sys

drive, work = sys.argv[1:]
game = [drive, "--data-dir", f"{work}/camp", "--backend", f"{work}/backend.db"]


def surveys():
    """The survey mails in the player's box on the backend."""
    return int(subprocess.run(["sqlite3", f"{work}/backend.db", """SELECT COUNT(*) FROM documents,
        json_each(json_extract(body, '$.users')) WHERE collection = 'user_mails'
        AND json_extract(value, '$.type') = 'questionnaire'"""], text=True, check=True,
        stdout=subprocess.PIPE).stdout.strip() or 0)


if surveys() != 0:
    sys.exit(f"the camp was mailed {surveys()} surveys before its start")
played = subprocess.Popen(game, stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
for _ in range(600):
    played.stdin.write("wait 0.05\nshow /frame\n")
    played.stdin.flush()
    if not played.stdout.readline():
        sys.exit("the game ended before the survey was mailed")
    if surveys():
        break
played.kill()
played.wait()
if surveys() != 1:
    sys.exit(f"the start mailed {surveys()} surveys, not 1")
# The start after the kill, past the check of a minute of play in the camp.
subprocess.run(game, input="wait 10\nsettle\nwait 65\n", text=True, check=True, stdout=subprocess.DEVNULL)
if surveys() != 1:
    sys.exit(f"after the kill the box holds {surveys()} survey mails, not 1")
PYTHON
