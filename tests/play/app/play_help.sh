# ./play.sh --help tells the game's options at once, the same lines as the game's own --help, without building: a
# build of a first run takes minutes.
set -euo pipefail
drive=$1
root=$(cd "$(dirname "$0")/../../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Whatever would install or build leaves a mark instead.
mkdir "$work/bin"
for tool in cmake dpkg-query apt-get sudo ninja; do
    printf '#!/bin/sh\ntouch %s/built\nexit 1\n' "$work" >"$work/bin/$tool"
    chmod +x "$work/bin/$tool"
done
told=$(PATH="$work/bin:$PATH" "$root/play.sh" --size 640x400 --help)
[[ ! -e $work/built ]] || { echo "play.sh --help started a build"; exit 1; }
diff <(echo "$told") <("$(dirname "$drive")/tumlins" --help)
