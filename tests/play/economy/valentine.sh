# In its February window the Valentine pack is sold from its panel and delivered once, also over a restart.
set -eu
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$1" --data-dir "$work" --now 2027-02-05T10:00:00Z <<'END'
skip-tutorial
wait 2
sdk payment buy
open Kivo/UIPanel_NewGiftPack_valentine
settle
press Buy
wait 3
settle
expect /panels ["Kivo/UIPanel_RewardsPanel"]
expect /balances/gems 220
END

"$1" --data-dir "$work" <<'END'
wait 3
expect /balances/gems 220
END
