# The console's demo stage with the activity samples: it opens over the camp from the console, its sample buttons
# run, and leaving it hands the game its own activities back.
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
key backquote
wait 1.2
type "LeaveDemoScene"
key return
wait 1
expect /area "Level_Home"
SCRIPT
