# The developer panels: gifts from the debug test panel, the event selector's codes, and the user-layer panel while
# the debug configuration is dormant.
set -eu
drive=$1

"$drive" --developer <<'SCRIPT'
skip-tutorial
expect /balances/emblems 95
open Kivo/UIPanel_DebugTest
press input_GiveGift
type "Coins,2;Key_1"
press btn_GiveGift
wait 1
expect /panels/1 "Kivo/UIPanel_RewardsPanel"
expect /balances/emblems 97
SCRIPT

"$drive" --developer <<'SCRIPT'
skip-tutorial
open Kivo/Modal_EventSelectorDebug
wait 1
press event_circus
press Save
wait 1
expect /panels []
open Kivo/UIPanel_DebugUserLayer
wait 1
press Btn1
wait 1
expect /panels []
SCRIPT
