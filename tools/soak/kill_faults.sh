#!/usr/bin/env bash
# Plants one of the faults of kill_faults.py in a worktree of its own, builds its driver and runs the kill monkey on
# it, so that each fault can be shown refused (docs/kill-checks.md, "Planted faults"):
#   tools/soak/kill_faults.sh list
#   tools/soak/kill_faults.sh NAME [KILL_MONKEY_OPTION...]
# The worktree (TREE, /tmp/kill-faults by default) is made from the commit checked out here, with this checkout's
# changes to the monkey's tools, and set back before each fault; its build is its own (build/release there), so that
# the game that players get is never built with a fault.
set -euo pipefail
here="$(cd "$(dirname "$0")/../.." && pwd)"
faults="$here/tools/soak/kill_faults.py"
if [[ ${1:-} == list || -z ${1:-} ]]; then
    exec python3 "$faults" list
fi
name=$1
shift
tree=${TREE:-/tmp/kill-faults}
[[ -d $tree ]] || git -C "$here" worktree add --detach "$tree" HEAD >/dev/null
git -C "$tree" checkout --quiet --force --detach "$(git -C "$here" rev-parse HEAD)"
git -C "$here" diff HEAD -- tools/soak tools/drive | git -C "$tree" apply --allow-empty
python3 "$faults" plant "$name" "$tree"
export CCACHE_DIR=${CCACHE_DIR:-/work/ccache} CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-2}
(cd "$tree" && tools/build.sh release tumlins-drive >"$tree/fault-build.log" 2>&1) ||
    { tail -20 "$tree/fault-build.log" >&2; exit 2; }
echo "planted: $(python3 "$faults" list | grep "^$name:")"
status=0
"$tree/tools/soak/kill_monkey.sh" "$tree/build/release/bin/tumlins-drive" "$@" || status=$?
git -C "$tree" checkout --quiet -- src
exit $status
