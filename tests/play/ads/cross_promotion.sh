# A cross-promotion message starts the promotion: its panel and the camp's entry with its countdown. Its button
# offers the promoted app until that is installed, then pays twenty gems once; after a restart the claimed
# promotion is gone. The settings' More games lists the configured apps, and a press offers that app.
set -eu
drive=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$(dirname "$0")/../camp_popups.bash"
. "$(dirname "$0")/../second_level.bash"
. "$(dirname "$0")/../console.bash"

"$drive" --developer --data-dir "$work" <<SCRIPT
# The camp shows the promotion once the second level has been won.
$second_level_first
settle
# The device's own message is the current one until it has shown for its day.
$(console InAppMessage_ShowPushUI)
settle
back
settle
away 86500
wait 3
settle
expect /panels []
sdk callback onInAppMessageDisplayed {"id":"promo_puddlehop","action":"vorivtumlins://crosspromotion?package=invalid.example.puddlehop"}
wait 5
expect /panels/0 Kivo/UIPanel_CrossPromotion
shot promotion.png
expect /balances/gems 100
press Ok
wait 1
press SdkCancel
wait 1
press Ok
wait 1
press SdkInstallApp
wait 1
press Ok
wait 2
expect /panels ["Kivo/UIPanel_CrossPromotion","Kivo/UIPanel_RewardsPanel"]
expect /balances/gems 120
press UIPanel_RewardsPanel/BgMaskContainer/BgMask
settle
# Paid once: the button now offers the app's page again.
press Ok
wait 1
press SdkCancel
wait 1
expect /balances/gems 120
back
settle
# The entry opens the panel again while the promotion runs.
press CrossPromotion
wait 2
expect /panels/0 Kivo/UIPanel_CrossPromotion
back
settle
open Kivo/UIPanel_Setting
settle
press MoreGames
wait 2
expect /panels ["Kivo/UIPanel_Setting","Kivo/UIPanel_MoreGame"]
shot more_games.png
press Play
wait 1
press SdkCancel
wait 1
SCRIPT

# The claimed promotion ends at the next start: the camp has no entry for it.
pressable=$("$drive" --developer --data-dir "$work" <<SCRIPT
wait 3
settle
$close_push_packs
settle
show /pressable
SCRIPT
)
case "$pressable" in *Shop*) ;; *) echo "the camp's entries are covered: $pressable"; exit 1 ;; esac
case "$pressable" in *CrossPromotion*) echo "the claimed promotion outlasted a restart: $pressable"; exit 1 ;; esac
grep -q '"label":"moregame"' "$work/analytics.log" || grep -q 'moregame' "$work/analytics.log"
