#!/usr/bin/env bash
# The gem pot: merges fill it while its window runs, the full pot opens its panel once, buying it through the store
# pays the gems it shows, and a bought pot stays closed until a start-up in its next window empties it.
set -eu
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$(dirname "$0")/../console.bash"

"$1" --developer --data-dir "$work" <<END
skip-tutorial
expect /gifts/pot/open false
$(console "SetDragonPower 25")
expect /gifts/pot/open true
fill PlainGrass 9
merge-all PlainGrass 3
wait 1
expect /gifts/pot/value 1
$(console "SavingPot_SetValue 299.8")
fill PlainGrass 9
merge-all PlainGrass 3
wait 2
settle
expect /gifts/pot/value 300
expect /gifts/pot/full_shown true
expect /panels/1 Kivo/UIPanel_PiggyGift
press Close
wait 1
fill PlainGrass 3
merge-all PlainGrass 3
wait 2
expect /panels ["Kivo/FollowArrow"]
press PiggyGift
wait 1.5
sdk payment buy
press Buy
wait 3
settle
expect /balances/gems 400
expect /gifts/pot/bought true
expect /gifts/pot/open false
END

# The same window after a restart: still bought and closed. A week on, the next start-up empties it.
"$1" --developer --data-dir "$work" <<END
wait 2
$(console "SetDragonPower 25")
expect /gifts/pot/bought true
expect /gifts/pot/open false
away 604800
END
"$1" --developer --data-dir "$work" <<END
wait 2
$(console "SetDragonPower 25")
expect /gifts/pot/bought false
expect /gifts/pot/value 0
expect /gifts/pot/open true
END
