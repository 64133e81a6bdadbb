# The score event of the calendar, on a later day than the first: the HUD entry shows the current task, merges and the
# vault add points, the board is joined above 9 progress points, free and gold rows pay once, the points outlast a
# restart, and on the result day the rank bracket is paid once.
. "$(dirname "$0")/strong_camp.bash"
. "$(dirname "$0")/../camp_popups.bash"
strong_camp "$1" game 2026-12-28T10:00:00Z

# The merges are scored one point each, and more for a chain of merges that follows where the flowers happen to
# land: the points they make are read, and the vault's cards must add theirs to them.
first=$(drive "$1" 2026-12-29T10:00:00Z <<END
# The live event's island is announced first, then the camp's welcome sale opens.
$(next_day_popups)
$close_island_and_sale
expect /score_event/open true
expect /score_event/phase InProgress
press LeftBottomGrid/FindTreasure
wait 2
expect /panels/0 Kivo/UIPanel_FindTreasure
# Below 10 progress points the ranking tab shows the way in.
press tab_PointRank
wait 1
shot score_rank_entry.png
press UIPanel_FindTreasure/Container/Sheet/Close
wait 1
fill Dreamflower_1 9
merge-all Dreamflower_1 3
# A second pass merges the three that the first leaves.
merge-all Dreamflower_1 3
wait 2
show /score_event/points
# The vault's first card is free, the second costs 60 gems.
press ScoreActivity
wait 2
press Card0/Card/buyBtn
wait 2
show /score_event/points
expect /balances/gems 100
expect /panels ["Kivo/UIPanel_RewardsPanel"]
press UIPanel_RewardsPanel/BgMaskContainer/BgMask
wait 2
press ScoreActivity
wait 2
press Card1/Card/buyBtn
wait 1
press Confirm
wait 2
show /score_event/points
expect /balances/gems 40
press UIPanel_RewardsPanel/BgMaskContainer/BgMask
wait 2
# While the first card waits, a watched ad brings it an hour closer.
open Kivo/UIPanel_ScoreActivity
wait 2
press Card0/Card/watchADBtn
wait 1
press OKBtn
wait 2
press SdkFinishAd
wait 2
press UIPanel_ScoreActivity/Container/Sheet/Close
wait 1
# The fourth task is a merge task; its threshold stops the points, and ten progress points join the board. Where the
# camp's creatures wander depends on when the purchases before were saved; they are given a moment to move on.
wait 6
fill Bush_1 18
merge-all Bush_1 3
wait 3
expect /score_event/points 45
expect /score_event/progress 10
# Ten progress points reach the first four tiers, which wait to be claimed.
expect /score_event/tiers_claimable 4
expect /score_event/tiers_claimed 0
show /score_event/board
shot score_hud.png
press LeftBottomGrid/FindTreasure
wait 2
shot score_points.png
expect /balances/emblems 95
press Tier1/Up
wait 2
expect /panels/1 Kivo/UIPanel_RewardsPanel
expect /balances/emblems 215
expect /score_event/tiers_claimable 3
expect /score_event/tiers_claimed 1
# Without the gold pass, the first tier's reward is followed by the offer of a pack.
press UIPanel_RewardsPanel/BgMaskContainer/BgMask
wait 2
expect /panels/1 Kivo/GeneralPackPanel
press GeneralPackPanel/Container/Sheet/Close
wait 1
# A claimed tier pays once.
press Tier1/Up
wait 2
expect /balances/emblems 215
# The gold pass opens the gold row of every reached tier.
give gems 600
press buyBtnCollider
wait 1
press blueBtn
wait 1
expect /score_event/gold_pass true
expect /balances/gems 40
press Tier1/Down
wait 2
expect /balances/gems 50
press UIPanel_RewardsPanel/BgMaskContainer/BgMask
wait 1
press Tier1/Down
wait 1
expect /balances/gems 50
shot score_paid.png
# Above 9 progress points the ranking tab shows the board.
press tab_PointRank
wait 3
shot score_board.png
END
)
echo "$first"
read -r merged vault_free vault_paid < <(grep -E '^[0-9]+$' <<<"$first" | head -3 | paste -sd' ')
# Below the first task's 10 points, so that the vault's 35 leave the merge task of 45 to be reached by merging.
if ((merged < 5 || merged > 9 || vault_free != merged + 5 || vault_paid != merged + 35)); then
    echo "The merges made $merged points, the free card brought them to $vault_free and the paid one to $vault_paid."
    exit 1
fi

# A second player of the run joins the same board.
strong_camp "$1" bo 2026-12-28T10:00:00Z
play "$1" bo 2026-12-29T10:00:00Z <<END
$(next_day_popups)
# The welcome sale shows behind the first week's tasks, and the newbie event's lesson, which waited behind the popups,
# comes up after it.
expect /panels ["Kivo/GeneralPackPanel"]
back
settle
$(buy_vault_cards)
fill PlainGrass 18
merge-all PlainGrass 3
fill Dreamflower_1 18
merge-all Dreamflower_1 3
wait 3
expect /score_event/progress 10
END
boards=$(sqlite3 "$work/backend.db" \
    "SELECT COUNT(DISTINCT board) || ' ' || COUNT(*) FROM event_board_rows WHERE family = 'point' AND simulated = 0")
if [[ $boards != "1 2" ]]; then
    echo "The two players of the run are not on one board: $boards (boards, players)."
    exit 1
fi

# The points and the pass outlast a restart, and the board holds the score. Two hours after the first card, less the
# hour of the ad, it is free again.
drive "$1" 2026-12-29T12:10:00Z <<'END'
wait 8
expect /score_event/points 45
expect /score_event/gold_pass true
open Kivo/UIPanel_ScoreActivity
wait 2
press Card0/Card/buyBtn
wait 2
expect /balances/gems 50
expect /score_event/points 50
END
score=$(sqlite3 "$work/backend.db" "SELECT DISTINCT score FROM event_board_rows WHERE family = 'point' AND simulated = 0")
if [[ $score != 45 ]]; then
    echo "The board holds $score points for the player, not 45."
    exit 1
fi

# On the result day the bracket of the player's place is paid once, and the panel opens on its ranking tab.
gems() { drive "$1" "$2" <<<$'wait 40\nshow /balances/gems' | tail -1; }
after=$(gems "$1" 2027-01-02T12:00:00Z)
again=$(gems "$1" 2027-01-02T13:00:00Z)
if [[ $after != 60 || $again != 60 ]]; then
    echo "The result day paid the bracket as $after gems, and then $again."
    exit 1
fi

# The next run starts from nothing.
drive "$1" 2027-01-04T10:00:00Z <<'END'
wait 8
expect /score_event/phase InProgress
expect /score_event/points 0
expect /score_event/gold_pass false
END
