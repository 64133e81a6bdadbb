#!/usr/bin/env bash
# In-app messages: the device's message waits as the current pack, opens the push-pack panel from the console, sells
# its packs through the store, and lasts a restart within its show window; messages sent by the SDK queue up to five.
set -eu
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$(dirname "$0")/../console.bash"

"$1" --developer --data-dir "$work" <<END
skip-tutorial
wait 2
expect /inapp/current/id iam_starter_2026
expect /inapp/current/shown false
$(console InAppMessage_ShowPushUI)
settle
expect /panels/0 Kivo/UIPanel_PushPack
expect /inapp/current/shown true
sdk payment buy
press Card2/Buy
wait 3
settle
expect /inapp/push_packs_bought/0 IAM_PushUIPack_2
expect /balances/gems 180
END

# The shown pack keeps its day-long window over a restart; the device's message is not delivered again, nor is the
# pack bought before.
"$1" --developer --data-dir "$work" <<END
wait 2
expect /balances/gems 180
expect /inapp/current/id iam_starter_2026
expect /inapp/current/shown true
sdk callback onInAppMessageDisplayed {"id":"m1","action":"x://inappmessage?type=free&lt=60"}
sdk callback onInAppMessageDisplayed {"id":"m2","action":"x://inappmessage?type=ad"}
sdk callback onInAppMessageDisplayed {"id":"m3","action":"x://inappmessage?type=gems&num=5"}
sdk callback onInAppMessageDisplayed {"id":"m4","action":"x://inappmessage?type=coins"}
sdk callback onInAppMessageDisplayed {"id":"m5","action":"x://inappmessage?type=iap&payid=261"}
sdk callback onInAppMessageDisplayed {"id":"m6","action":"x://inappmessage?type=ui&uiname=shop"}
sdk callback onInAppMessageDisplayed {"id":"m3","action":"x://inappmessage?type=free"}
wait 1
expect /inapp/waiting ["m2","m3","m4","m5","m6"]
$(console InAppMessage_ShowPushUI)
settle
expect /panels/0 Kivo/UIPanel_PushPack
END
