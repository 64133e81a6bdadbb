#!/usr/bin/env bash
# Fails when an include points up or across the layers (docs/architecture.md).
case ${1:-} in
-h | --help)
    echo "Usage: tools/check_layers.sh
Fails when an include points up or across the layers, or breaks the game's floors (tools/check_floors.py)."
    exit 0
    ;;
'') ;;
*) echo "Usage: tools/check_layers.sh (it takes no arguments)" >&2 && exit 2 ;;
esac
cd "$(dirname "$0")/.."
status=0
forbid() {
    local pattern=$1
    shift
    if grep -rnE "^#include [<\"]($pattern)" "$@"; then
        status=1
    fi
}

forbid 'engine/|platform/|game/' src/base
forbid 'platform/|game/' src/engine
forbid 'game/|engine/internal/' src/platform
forbid 'platform/|engine/(internal|host)/' src/game
forbid 'SDL|GLES|EGL|GL/' src/base src/platform src/game src/main
((status == 0)) || echo "The includes above break the layer rule." >&2
# The game changes a file only through its store gate (docs/saving.md): no other file of the game calls what writes,
# deletes, moves or copies one.
if grep -rnE '((^|[^:A-Za-z_]|[^e]::)Files::(WriteAtomic|Append|Delete|CreateFolder)|std::filesystem::(remove|remove_all|rename|copy|copy_file|create_directory|create_directories|resize_file|permissions|create_symlink|create_hard_link)|fopen|freopen|WriteScreenshotPng)\(|std::(ofstream|fstream|FILE)\b' \
    src/game --include='*.cpp' --include='*.h' | grep -vE '^src/game/persistence/stores/StoreGate\.cpp:'; then
    echo "The lines above change a file beside the store gate: use StoreGate::Files." >&2
    status=1
fi
# Inside src/game, the floors: bottom, rules, panels, start-up.
tools/check_floors.py || status=1
# The ways into the wallet: its doors and the panels that build no spend.
tools/check_wallet.py || status=1
exit $status
