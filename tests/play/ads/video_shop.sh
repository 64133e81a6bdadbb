# The daily activity's video shop: today's tasks count watches with a five-minute rest between two, pay once every
# round of watches, keep their counts and payouts over a restart, and give way to newly drawn tasks the next day.
set -eu
drive=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The seed draws today's tasks: with it the first one wants three watches a payout.

"$drive" --seed 2 --data-dir "$work" <<'SCRIPT'
skip-tutorial
sdk ad finish
open Kivo/UIPanel_DailyActivity
settle
press Tab1
wait 1
# The first task that the press reaches wants three watches a payout.
press Main
wait 3
expect /panels ["Kivo/UIPanel_DailyActivity"]
# Resting: a second press plays nothing.
press Main
wait 3
away 301
wait 2
press Main
wait 3
expect /panels ["Kivo/UIPanel_DailyActivity"]
expect /ads/shop_tasks/1 {"id":"item3","watched":2,"collected":0,"limit":1}
shot video_shop.png
SCRIPT

"$drive" --seed 2 --data-dir "$work" <<'SCRIPT'
sdk ad finish
wait 3
settle
open Kivo/UIPanel_DailyActivity
settle
press Tab1
wait 1
away 301
wait 2
# The third watch of the day pays, also after a restart.
press Main
wait 3
expect /panels/1 Kivo/UIPanel_RewardsPanel
expect /ads/shop_tasks/1 {"id":"item3","watched":3,"collected":1,"limit":1}
SCRIPT

# The payout is kept over a restart: the task stays done.
"$drive" --seed 2 --data-dir "$work" <<'SCRIPT'
wait 3
settle
open Kivo/UIPanel_DailyActivity
settle
press Tab1
wait 1
expect /ads/shop_tasks/1 {"id":"item3","watched":3,"collected":1,"limit":1}
SCRIPT
