# Mail carries rewards into the merge garden while its event runs: a garden item waits in the garden's reward box, garden
# energy joins the garden's store, and the pass's gold track is unlocked. The garden shows them when it opens.
. "$(dirname "$0")/pot.bash"
drive() { "$1" --data-dir "$work" --backend "$work/backend.db" --now "$2"; }

drive "$1" 2026-12-22T10:00:00Z <<END
skip-tutorial
$strong_garden_camp
expect /minigame/host/state Success
expect /minigame/energy 100
expect /minigame/host/pass/paid false
sdk mail {"id":7000,"title":"From the garden","content":"For your garden","gift":[{"name":"Dew_Drop","num":2,"target":""},{"name":"VorivTwoEnergy","num":30,"target":""},{"name":"voriv2eventBP","num":1,"target":""}]}
wait 8
press Settings
settle
press Mail
settle
wait 2
press Mail_7000
wait 1
shot $shots/garden_mail.png
press Claim
wait 3
settle
expect /minigame/energy 130
expect /minigame/host/pass/paid true
END

# The garden opens with the two drops waiting in its reward box, whose taps put them on the board.
drive "$1" 2026-12-22T10:05:00Z <<END
wait 3
# The first week's tasks open first; then the camp greets the live event once.
$close_seven_day
press TipNext
wait 1
settle
press RightActiveGrid/VorivTwo
settle
expect /panels/0 Vgui/UIPanel_VorivTwo
expect /minigame/board/reward_box ["Dew_Drop","Dew_Drop"]
shot $shots/garden_mail_box.png
press RewardBoxButton
wait 1
expect /minigame/board/reward_box ["Dew_Drop"]
press TopBar/Pass
wait 1
shot $shots/garden_mail_pass.png
END
