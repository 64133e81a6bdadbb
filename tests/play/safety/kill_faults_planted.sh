# Each fault that tools/soak/kill_faults.sh plants for the kill monkey still finds, once, the text of the game's
# source that it replaces: a fault whose text the game no longer holds would plant nothing, and its run would show a
# sound game refused by nothing. Each is planted into a copy of the files that it changes.
set -eu
root="$(cd "$(dirname "$0")/../../.." && pwd)"
PYTHONPATH="$root/tools/soak" PYTHONDONTWRITEBYTECODE=1 python3 - "$root" <<'PYTHON'
import os, shutil, subprocess, sys, tempfile
from kill_faults import FAULTS

root = sys.argv[1]
failed = []
for name, (_, changes) in FAULTS.items():
    with tempfile.TemporaryDirectory() as tree:
        for path in {path for path, _, _ in changes}:
            os.makedirs(os.path.dirname(os.path.join(tree, path)), exist_ok=True)
            shutil.copy(os.path.join(root, path), os.path.join(tree, path))
        planted = subprocess.run([sys.executable, os.path.join(root, "tools/soak/kill_faults.py"), "plant", name, tree],
                                 capture_output=True, text=True)
        if planted.returncode != 0:
            failed.append(planted.stderr.strip() or name)
for line in failed:
    print(line, file=sys.stderr)
print(f"{len(FAULTS) - len(failed)} planted, {len(failed)} failed")
sys.exit(1 if failed else 0)
PYTHON
