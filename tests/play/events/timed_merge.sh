# The timed merge event of the calendar: its HUD entry in the camp opens its panel, a chance buys a run of the event
# level with its intro, the rain fills the board and merges raise its value, the exit asks first and confirming adds
# the run to the total, and a run that times out ends by itself. Past 2000 points the player is ranked among the
# rivals of the window's board. The total, the chances and the board outlast a restart, a spent chance comes back
# three hours later, and after the window the rank's bracket is paid once.
. "$(dirname "$0")/strong_camp.bash"
. "$(dirname "$0")/../camp_popups.bash"
strong_camp "$1" game 2026-12-28T10:00:00Z

drive "$1" 2026-12-29T10:00:00Z <<END
wait 8
$close_double_tip
$close_christmas_tip
$close_cycle_gift
$close_cycle_gift_special
$close_crawl_tower
press TipNext
wait 2
back
settle
expect /timed_merge/open true
expect /timed_merge/chances 3
expect /timed_merge/key crazy_voriv_20261228
press CrazyVoriv
wait 2
expect /panels ["Kivo/UIPanel_CrazyVorivPass"]
shot timed_merge_pass.png
press Play
wait 3
settle
expect /area Level_Event_VorivStone
expect /panels ["Kivo/UIPanel_ChallengeIntro"]
expect /timed_merge/chances 2
expect /timed_merge/running false
shot timed_merge_intro.png
press Start
wait 4.2
expect /timed_merge/running true
# The rain brings flowers or stones, by the map of the run.
merge-all Dreamflower_1 3
merge-all Living_Stone_1 3
show /timed_merge/run
wait 3
shot timed_merge_run.png
press EventExit
wait 1
expect /panels ["Kivo/UIPanel_CommonPopupDoubleBtn"]
press Right
wait 2
expect /timed_merge/running false
expect /panels ["Kivo/UIPanel_CrazyVorivEnd"]
show /timed_merge/total
shot timed_merge_end.png
press Continue
wait 3
settle
expect /area Level_Home
$close_newcomer_gift
expect /panels ["Kivo/UIPanel_CrazyVorivPass"]
# The second run ends by the clock.
press Play
wait 3
settle
press Start
wait 4.2
merge-all Dreamflower_1 3
merge-all Living_Stone_1 3
wait 60
settle
expect /panels ["Kivo/UIPanel_CrazyVorivEnd"]
expect /timed_merge/board crazymerge_crazy_voriv_20261228_0
press Continue
wait 3
settle
expect /panels ["Kivo/UIPanel_CrazyVorivPass"]
show /timed_merge
shot timed_merge_board.png
END

drive "$1" 2026-12-29T10:30:00Z <<END
wait 8
settle
expect /panels ["Kivo/UIPanel_Activity_MoonProgress"]
press UIPanel_Activity_MoonProgress/Container/Sheet/Close
wait 1
expect /timed_merge/chances 1
expect /timed_merge/board crazymerge_crazy_voriv_20261228_0
show /timed_merge
away 10800
wait 3
expect /timed_merge/chances 2
END

drive "$1" 2027-01-02T01:00:00Z <<END
wait 8
settle
expect /timed_merge/claimed true
show /timed_merge/rank
show /balances/gems
expect /panels ["Kivo/UIPanel_DoublePackTip","Kivo/UIPanel_RewardsPanel"]
shot timed_merge_claim.png
END
