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
# The game changes a file only through its store gate (docs/saving.md).
tools/check_file_writes.sh || status=1
# Inside src/game, the floors: bottom, rules, panels, start-up.
tools/check_floors.py || status=1
# The ways into the wallet: its doors and the panels that build no spend.
tools/check_wallet.py || status=1
exit $status
