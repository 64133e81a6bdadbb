# The console's demo stage with the activity and in-app message samples: it opens over the camp from the console, its
# sample buttons run, a demo message sent through the device's listener opens the demo panel on the samples' own queue,
# and leaving the stage hands the game its own activities back.
set -eu
drive=$1

"$drive" --developer <<'SCRIPT'
skip-tutorial
key backquote
wait 1.2
type "OpenDemoScene"
key return
wait 2
key backquote
wait 1.2
press btn_SignIn
press btn_AddCount
press btn_BuyPass
press btn_Buy
press btn_Send1
wait 2
shot demo_stage.png
press btn_BuyOrCollect
wait 1
key backquote
wait 1.2
type "LeaveDemoScene"
key return
wait 1
expect /area "Level_Home"
SCRIPT
