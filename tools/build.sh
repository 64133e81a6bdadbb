#!/usr/bin/env bash
# Installs the packages that are missing, then builds a preset: tools/build.sh PRESET [TARGET...]
set -euo pipefail
usage="Usage: tools/build.sh PRESET [TARGET...]
Installs the packages of tools/packages.txt that are missing (through sudo), then builds the preset (release, debug,
asan, ... of CMakePresets.json), all of it or the targets named."
case ${1:-} in
-h | --help) echo "$usage" && exit 0 ;;
'' | -*) echo "$usage" >&2 && exit 2 ;;
esac
cd "$(dirname "$0")/.."

missing=()
for package in $(grep -v '^#' tools/packages.txt); do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
done
if ((${#missing[@]})); then
    echo "Installing ${missing[*]}"
    as_root=()
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi

preset=$1
shift
[[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
cmake --build --preset "$preset" ${1:+--target "$@"}
