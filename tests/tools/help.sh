#!/bin/bash
# Each of the tools' --help tells how to use it, on the standard output, and does nothing else: no install, no build,
# no check run. An argument that a tool does not take is refused with its usage rather than taken for something else.
# Usage: help.sh <tumlins-content-check>
set -u
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Whatever would install, build or run the tests leaves a mark instead.
mkdir "$work/bin"
for tool in cmake dpkg-query apt-get sudo ninja montage tumlins-tests; do
    printf '#!/bin/sh\ntouch %s/acted\nexit 1\n' "$work" >"$work/bin/$tool"
    chmod +x "$work/bin/$tool"
done
failed=0
fail() { echo "$*"; failed=1; }
told() {
    local name=$1
    shift
    rm -f "$work/acted"
    PATH="$work/bin:$PATH" "$@" >"$work/out" 2>"$work/err"
    status=$?
    [[ ! -e $work/acted ]] || fail "$name started what it is for"
}
for tool in "tools/build.sh" "tools/check_layers.sh" "tools/contact_sheets.sh" "tools/check_floors.py" \
    "tools/check_floor_links.py" "tools/missing_texts.py" "$1"; do
    name=$(basename "$tool")
    [[ $tool == /* ]] || tool=$root/$tool
    told "$name --help" "$tool" --help
    ((status == 0)) || fail "$name --help ended with $status: $(head -3 "$work/err")"
    grep -qi "usage" "$work/out" || grep -q "$name" "$work/out" || fail "$name --help printed: $(head -3 "$work/out")"
done
# Arguments that the tools do not take: refused with the usage, and nothing done.
while read -r name arguments; do
    # shellcheck disable=SC2086
    told "$name $arguments" "$root/tools/$name" $arguments
    ((status == 2)) || fail "$name $arguments ended with $status"
    [[ -s $work/err ]] || fail "$name $arguments said nothing of it"
done <<'CASES'
build.sh --release
check_layers.sh extra
contact_sheets.sh only-one
check_floors.py --count
CASES
exit $failed
