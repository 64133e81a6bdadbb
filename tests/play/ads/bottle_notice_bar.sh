# A bottle refused for want of a video comes back in the notice bar as soon as one has loaded, with the bottle's own
# reward; watching there pays once, takes the bottle away and counts towards the bottles' bonus, and the paid bottle
# stays away after a restart.
set -eu
drive=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$drive" --data-dir "$work" <<'SCRIPT'
skip-tutorial
wait 2
expect /ads/bottles 2
expect /ads/bottle_progress 0
expect /counts/Premium_1_Root 0
tap-object SceneWorld_Driftingbottle
settle
expect /panels/0 Kivo/UIPanel_BoatAD
sdk ad none
press Watch
wait 0.3
expect /toast "No video is ready. Please try again soon."
expect /panels/0 Kivo/UIPanel_BoatAD
sdk ad finish
wait 2
expect /panels ["Kivo/UIPanel_TopNoticeBar"]
press UIPanel_TopNoticeBar/Watch
wait 3
expect /panels []
expect /ads/bottles 1
expect /ads/bottle_progress 1
expect /counts/Premium_1_Root 1
# A second loaded video does not offer the paid bottle again.
sdk ad none
sdk ad finish
wait 2
expect /panels []
expect /ads/bottle_progress 1
expect /counts/Premium_1_Root 1
SCRIPT

"$drive" --data-dir "$work" <<'SCRIPT'
wait 65
expect /ads/bottles 1
expect /ads/bottle_progress 1
SCRIPT
