#!/bin/bash
# The write of the essential files that waits for the disk is reached only from the moments that must flush (a change
# of area, pause and quit in `Game`): a step of play elsewhere that calls it (a store's purchase among them), which
# would write in the middle of the step, must not compile, and the set's own save that a step asks for compiles.
# Usage: planted_flushes.sh <source root> <build folder>
set -eu
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$(dirname "$0")/judge.bash"
status=0

src=$1
build=$2
cp "$build/CMakeFiles/game.dir/cmake_pch.hxx" "$work/seen.hxx"
# Compiles planted lines after the save's headers, and reports each error without its place in the file.
compile() {
    {
        printf '#include "game/%s"\n' persistence/service/ZoSaveLoad.h persistence/service/SaveSet.h
        printf '%b\n' "$1"
    } >"$work/planted.cpp"
    local rc=0
    "${CXX:-clang++-19}" -std=c++20 -fsyntax-only -I "$src/src" -I "$build/generated" -include "$work/seen.hxx" \
        "$work/planted.cpp" 2>"$work/compiled" || rc=$?
    sed 's/^[^ ]*: error:/error:/' "$work/compiled"
    return $rc
}
while IFS='|' read -r text expected; do
    [[ -n $text ]] || continue
    judge "$text" flush compile "$text"
done <<'CASES'
void Claim() { ZoSaveLoad::SaveEssentials(); }|error: 'SaveEssentials' is a private member of 'ZoSaveLoad'
class RemoteValue3DayPackData { void Receive() { ZoSaveLoad::SaveEssentials(); } };|error: 'SaveEssentials' is a private member of 'ZoSaveLoad'
struct Panel { static void Pressed() { auto write = &ZoSaveLoad::SaveEssentials; write(); } };|error: 'SaveEssentials' is a private member of 'ZoSaveLoad'
void Claim() { SaveSet::Request(0); }|
class Billing { void Delivered() { ZoSaveLoad::SaveEssentials(); } };|error: 'SaveEssentials' is a private member of 'ZoSaveLoad'
class Game { void Paused() { ZoSaveLoad::SaveEssentials(); } };|
CASES
exit $status
