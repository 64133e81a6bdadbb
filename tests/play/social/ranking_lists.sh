# The versus panel's leaderboard button opens the ranking lists: Friends first, with the player's own row, then
# everybody, where the shared population fills at least 200 rows; a rival's avatar opens the bubble to befriend or
# visit them, and a second tap closes it.
. "$(dirname "$0")/../events/strong_camp.bash"
. "$(dirname "$0")/../camp_popups.bash"
shots=${SHOTS:-$work}
strong_camp "$1" game 2026-12-29T10:00:00Z

drive "$1" 2026-12-29T10:05:00Z <<END
$(to_versus)
press tipMaskBtn
press tipMaskBtn
press Tabs/Tab2
wait 2
# The first look at the leaderboard tab explains it, on two pages.
press tipMaskBtn
wait 1
press tipMaskBtn
wait 1
press GlobalRankingList
wait 3
expect /panels ["Kivo/Competition/UIPanel_CompetitionPanel","Kivo/Competition/UIPanel_GlobalRankingList"]
shot $shots/ranking_friends.png
press tabContainer2/Tab1
wait 3
shot $shots/ranking_global.png
press Item1/Row/avatarTexture
wait 1
shot $shots/ranking_bubble.png
press Item1/Row/avatarTexture
wait 1
wheel -30
wait 2
shot $shots/ranking_scrolled.png
# Past the population's fifty entrants the list goes on with empty rows.
wheel -40
wait 2
shot $shots/ranking_fillers.png
press UIPanel_GlobalRankingList/Container/Sheet/Close
wait 2
expect /panels/0 Kivo/Competition/UIPanel_CompetitionPanel
END
