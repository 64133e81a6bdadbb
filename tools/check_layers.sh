#!/usr/bin/env bash
# Fails when an include points up or across the layers (docs/architecture.md).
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
# Inside src/game, the floors: bottom, rules, panels, start-up.
tools/check_floors.py || status=1
# The ways into the wallet: its doors and the panels that build no spend.
tools/check_wallet.py || status=1
exit $status
