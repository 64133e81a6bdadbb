#!/bin/bash
# Builds, for each case, two folders of a small game: one that needs a function, a variable, a constant table or a
# class's virtual table and one that defines it, each as the one object that the build makes of a folder, and expects
# the link check of the floors to name the tie, or to pass where the tie keeps to the floors.
# Usage: planted_links.sh <source root>
set -eu
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$(dirname "$0")/judge.bash"
mkdir -p "$work/tools"
cp "$1"/tools/check_floors.py "$1"/tools/check_floor_links.py "$work/tools/"
cat >"$work/tools/game_floors.txt" <<'FLOORS'
core            1
world           2       1
economy         2       2
social          2       3
hud             3
app             4
FLOORS
cat >"$work/tools/game_floor_exceptions.txt" <<'LISTED'
# One pair of features whose includes stand.
game/world/Planted.cpp -> game/economy/Planted.h | rule to rule: planted
LISTED
objects=$work/build/CMakeFiles/game.dir/Unity
compiler=${CXX:-clang++-19}

status=0
while IFS='|' read -r user home expected tie; do
    [[ -n $user ]] || continue
    rm -rf "$work/src" "$work/build"
    mkdir -p "$objects"
    for folder in core world economy economy/panels social hud app "$user" "$home"; do
        mkdir -p "$work/src/game/$folder"
    done
    case ${tie:-call} in
    call) uses='void Planted();\nvoid Call() { Planted(); }\n' defines='void Planted() {}\n' ;;
    variable) uses='extern int Planted;\nint Call() { return Planted; }\n' defines='int Planted;\n' ;;
    table)
        uses='extern const int Planted[];\nint Call() { return Planted[1]; }\n'
        defines='extern const int Planted[] = {1, 2};\n'
        ;;
    vtable)
        uses='struct Planted {\n    virtual void Key();\n};\nvoid Call() { Planted planted; }\n'
        defines='struct Planted {\n    virtual void Key();\n};\nvoid Planted::Key() {}\n'
        ;;
    esac
    printf "$uses" >"$work/src/game/$user/Calls.cpp"
    printf "$defines" >"$work/src/game/$home/Defines.cpp"
    for folder in "$user" "$home"; do
        name=$(echo "src/game/$folder" | tr '/' '_')
        cat "$work/src/game/$folder"/*.cpp | "$compiler" -x c++ -c - -o "$objects/unity_${name}_cxx.cxx.o"
    done
    judge "a ${tie:-call} from $user to $home" link python3 "$work/tools/check_floor_links.py" "$work/build"
done <<'CASES'
core|world|src/game/core: needs Planted() of src/game/world, bottom up
core/time|hud|src/game/core/time: needs Planted() of src/game/hud, bottom up
world|economy/panels|src/game/world: needs Planted() of src/game/economy/panels, rule to panel
economy|hud|src/game/economy: needs Planted() of src/game/hud, rule to panel
social|app|src/game/social: needs Planted() of src/game/app, feature to start-up
hud|app|src/game/hud: needs Planted() of src/game/app, feature to start-up
economy|social|src/game/economy: needs Planted() of src/game/social, rule to rule
core|world|src/game/core: needs Planted of src/game/world, bottom up|variable
world|economy/panels|src/game/world: needs Planted of src/game/economy/panels, rule to panel|table
core/time|hud|src/game/core/time: needs vtable for Planted of src/game/hud, bottom up|vtable
world|economy|
economy|world|
economy/panels|hud|
app|social|
economy/panels|economy|
economy|world||variable
hud|economy||table
CASES
exit $status
