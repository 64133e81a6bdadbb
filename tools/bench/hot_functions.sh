#!/usr/bin/env bash
# Lists the game's functions that ordinary play runs, for the release link to put side by side (cmake/hot_functions.txt),
# so that a run reads fewer pages of the program's code into memory:
#   tools/bench/hot_functions.sh [BIN_FOLDER] > cmake/hot_functions.txt
# It plays the benchmark's camp with the driver's script of the benchmark, a new player's first lesson, some camp and
# HUD scripts of the tests, and the tests' scripts of the merge garden, the live event's level, the camp race and the
# holiday party (each of several runs of the driver), under valgrind's call counter, and prints every function of the
# driver that ran, sorted by name. BIN_FOLDER (build/release/bin by default) must hold a release build; it takes some
# twenty minutes.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
bin=$(cd "${1:-$root/build/release/bin}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The longest first, as each waits for the one started before the last.
plays=(
    # What a player of some months meets: the merge garden's board, the live events' panels and levels, the shop.
    tests/play/minigame/garden.sh
    tests/play/events/holiday_party.sh
    tests/play/events/live_event_level.sh
    tests/play/events/versus.sh
    tests/play/tutorial/first_lesson.play
    tests/play/economy/coins.play
    tests/play/economy/building.play
    tests/play/board/fog_and_healing.play
    tests/play/hud/goal_card_back.play
)

counted() { # NAME DRIVER-ARGUMENTS...: one run of the driver under the call counter, in a folder of its own
    local name=$1
    shift
    mkdir -p "$work/$name"
    (cd "$work/$name" && valgrind --tool=callgrind --demangle=no --dump-instr=no --callgrind-out-file="$work/$name.out" \
        "$bin/tumlins-drive" "$@" > "$work/$name/drive.log" 2>&1) ||
        { echo "the driver failed on $name: see $work/$name/drive.log" >&2; return 1; }
}

# counted_script NAME SCRIPT: a test's script of several runs, given a driver that runs the real one under the call
# counter, each run into a file of its own.
counted_script() {
    local name=$1 script=$2
    mkdir -p "$work/$name"
    cat > "$work/$name/drive" <<END
#!/usr/bin/env bash
exec valgrind --tool=callgrind --demangle=no --dump-instr=no --log-file="$work/$name/valgrind.%p.log" \\
    --callgrind-out-file="$work/$name.%p.out" "$bin/tumlins-drive" "\$@"
END
    chmod +x "$work/$name/drive"
    (cd "$work/$name" && bash "$script" "$work/$name/drive" > "$work/$name/script.log" 2>&1) ||
        { echo "the script $name failed: see $work/$name/script.log" >&2; return 1; }
}

# The benchmark's camp, as the driver's peak memory is measured (docs/performance.md).
"$bin/tumlins-bench" --data-dir "$work/bench" > "$work/bench.log" 2>&1 || { cat "$work/bench.log" >&2; exit 1; }
pids=()
counted camp --content "$work/bench/content" --now 2026-12-30T12:00:00Z "$root/tools/bench/drawn_camp.play" &
pids+=($!)
for play in "${plays[@]}"; do
    name=$(basename "$play")
    case $play in
    *.play) counted "${name%.play}" "$root/$play" & ;;
    *.sh) counted_script "${name%.sh}" "$root/$play" & ;;
    esac
    pids+=($!)
    # Two at a time: the machine is shared.
    if ((${#pids[@]} >= 2)); then
        wait "${pids[0]}"
        pids=("${pids[@]:1}")
    fi
done
for pid in "${pids[@]}"; do wait "$pid"; done

# Every function given a cost under the driver's own file, by its linkage name. Each file numbers its names anew.
awk '
    function named(line, kind) {
        id = line; sub(/ .*/, "", id); sub(/^[a-z]+=/, "", id)
        if (index(line, " ")) names[kind, id] = substr(line, index(line, " ") + 1)
        return names[kind, id]
    }
    FNR == 1 { split("", names); object = "" }
    /^ob=/ { object = named($0, "ob") }
    /^cob=/ { named($0, "ob") }
    /^fn=/ { name = named($0, "fn"); if (object ~ /\/tumlins-drive$/ && name !~ /^(0x|\()/) ran[name] = 1 }
    /^cfn=/ { named($0, "fn") }
    END { for (name in ran) print name }
' "$work"/*.out | LC_ALL=C sort
