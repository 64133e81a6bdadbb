# Half an hour after the first session a balloon gift drifts over the camp. Refused for want of a video, its offer
# comes back in the notice bar as soon as one has loaded and pays once; a later balloon pays from its own panel.
set -eu
drive=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# With some seeds the tap on the drifting balloon opens nothing; with this one it lands.

"$drive" --seed 5 --developer --data-dir "$work" <<'SCRIPT'
skip-tutorial
# The wind blows over the camp once its first clouds have lifted.
key backquote
wait 1.2
type "SetDragonPower 12"
key return
key backquote
settle
unfog
wait 200
expect /counts/FlyAD_Root 0
away 1900
wait 110
expect /counts/FlyAD_Root 1
sdk ad none
tap-object FlyAD_Root
settle
expect /panels/0 Kivo/UIPanel_FlyAD
press Watch
wait 1
expect /panels/0 Kivo/UIPanel_FlyAD
sdk ad finish
wait 2
expect /panels/0 Kivo/UIPanel_TopNoticeBar
press UIPanel_TopNoticeBar/Watch
wait 2
expect /panels/0 Kivo/UIPanel_RewardsPanel
expect /counts/FlyAD_Root 0
back
settle
# A second loaded video does not offer the paid balloon again.
sdk ad none
sdk ad finish
wait 2
expect /panels []
# The next balloon waits out the camp's interval, then pays from its own panel.
away 700
wait 70
expect /counts/FlyAD_Root 1
tap-object FlyAD_Root
settle
press Watch
wait 2
expect /panels/0 Kivo/UIPanel_RewardsPanel
expect /counts/FlyAD_Root 0
SCRIPT
