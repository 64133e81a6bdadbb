# A camp strong enough for the camp race opens it from the HUD, finds a rival of the shared population, sees the
# match's three tasks, and skips the match: a refused skip charges nothing, a confirmed one its gems.
. "$(dirname "$0")/strong_camp.bash"
. "$(dirname "$0")/../camp_popups.bash"
strong_camp "$1" game 2026-12-29T10:00:00Z

drive "$1" 2026-12-29T10:05:00Z <<END
$(to_versus)
expect /panels/0 Kivo/Competition/UIPanel_CompetitionPanel
# The first look explains the match tab on two pages.
press tipMaskBtn
press tipMaskBtn
press btn_StartSearch
wait 40
expect /panels/0 Kivo/Competition/UIPanel_CompetitionPanel
sdk fail pk-skip_match
press btn_Skip
wait 1
press Main
wait 2
expect /balances/gems 100
press btn_Skip
wait 1
press Main
wait 2
expect /balances/gems 90
# Back to the search, which is still on: it can be called off and started again.
press btn_Cancel
wait 2
press btn_StartSearch
wait 2
END
