# The timed merge event of the calendar, which nothing in the game starts: the developer console's CrazyVoriv_Info
# runs its start-up (the record, then the calendar's configuration) and CrazyVoriv_Play buys a run of the event level
# for a chance. The run's intro starts the clock, the rain fills the board and merges raise its value; the exit asks
# first, and confirming adds the run to the stored total, which the end panel shows. A run that times out ends by
# itself. Past 2000 points the player is ranked among the rivals of the window's board. The total, the chances and the
# board outlast a restart, a spent chance comes back three hours later, and after the window the rank's bracket is
# paid once: the claim is asked once its save is on disk and settled by the ask's id, so that one that fails on its way
# is made again, and one whose answer never came is paid at the next start-up by the answer that the server gave.
. "$(dirname "$0")/strong_camp.bash"
. "$(dirname "$0")/../camp_popups.bash"
. "$(dirname "$0")/../console.bash"
strong_camp "$1" game 2026-12-28T10:00:00Z

# A member of the JSON object that `show /timed_merge` prints last.
field() { python3 -c 'import json, sys; print(json.loads(sys.stdin.read().strip().splitlines()[-1])[sys.argv[1]])' "$2" <<<"$1"; }
pictures=${TUMLINS_PICTURES:-$work}
developer() { "$1" --developer --data-dir "$work/game" --backend "$work/backend.db" --now "$2"; }

first=$(developer "$1" 2026-12-29T10:00:00Z <<END
$(next_day_popups)
# The welcome sale shows behind the first week's tasks, before the live event's lesson that waited behind the popups.
expect /panels ["Kivo/GeneralPackPanel"]
back
settle
press TipNext
wait 2
# Nothing in the game starts the event, and the HUD has no way into it.
expect /timed_merge/open false
$(console CrazyVoriv_Info)
wait 2
# The live event's documents are read with it.
expect /timed_merge/open true
expect /timed_merge/chances 3
expect /timed_merge/total 0
expect /timed_merge/key crazy_voriv_20261228
open Kivo/UIPanel_CrazyVorivPass
wait 1
shot $pictures/timed_merge_pass.png
press UIPanel_CrazyVorivPass/Container/Sheet/Close
wait 1
$(console CrazyVoriv_Play)
wait 2
settle
expect /area Level_Event_VorivStone
expect /panels ["Kivo/UIPanel_ChallengeIntro"]
expect /timed_merge/chances 2
expect /timed_merge/running false
shot $pictures/timed_merge_intro.png
press Start
wait 4.2
expect /timed_merge/running true
# The rain brings flowers or stones, by the map of the run, and keeps bringing them: a bounded number of merges
# leaves the run time to be left by its exit.
wait 2
merge-all PlainGrass 3 10
merge-all Dreamflower_1 3 4
merge-all Living_Stone_1 3 10
merge-all Living_Stone_2 3 4
wait 3
shot $pictures/timed_merge_run.png
press EventExit
wait 1
expect /panels ["Kivo/UIPanel_CommonPopupDoubleBtn"]
press Right
wait 2
expect /timed_merge/running false
expect /panels ["Kivo/UIPanel_CrazyVorivEnd"]
shot $pictures/timed_merge_end.png
show /timed_merge
press Continue
wait 3
settle
expect /area Level_Home
$close_newcomer_gift
$(close Freshman)
# The run's merges, fifteen in the day, open the gems sale, whose button comes before the weekly gift's: the weekly gift
# takes a new button with its opening of the run unspent (its first was dropped behind the welcome sale) and opens by
# itself. It and the newbie event's lesson each wait for their own clock's second, so either may come first: both are
# passed, and the gems sale's button stands on the HUD and opens the sale.
wait 2
back
wait 3
back
wait 3
expect /panels []
expect /tutorial null
press Sale_sales_one_gems_gemspack
wait 1
expect /panels ["Kivo/GeneralPackPanel"]
back
settle
expect /panels []
END
)
# Confirming added the run's score to the total, which was 0.
run=$(field "$first" last_run)
((run > 0))
(($(field "$first" total) == run))
(($(field "$first" best) == run))

# The second and third runs end by the clock. Past 2000 points in all, the player is on the window's board.
# timed_run TOTAL CHANCES: a run played from the console, with the total and chances it starts from.
timed_run() {
    cat <<END
wait 8
settle
$close_seven_day
$close_step_packs
$close_push_packs
$(console CrazyVoriv_Info)
wait 2
expect /timed_merge/total $1
expect /timed_merge/chances $2
$(console CrazyVoriv_Play)
wait 2
settle
press Start
wait 6
merge-all PlainGrass 3 10
merge-all Dreamflower_1 3 6
merge-all Dreamflower_2 3 3
merge-all Living_Stone_1 3 10
merge-all Living_Stone_2 3 6
merge-all Living_Stone_3 3 3
wait 60
settle
expect /panels ["Kivo/UIPanel_CrazyVorivEnd"]
show /timed_merge
press Continue
wait 3
settle
END
}
second=$(developer "$1" 2026-12-29T10:20:00Z <<<"$(timed_run "$run" 2)")
middle=$(field "$second" total)
((middle == run + $(field "$second" last_run)))
third=$(developer "$1" 2026-12-29T10:25:00Z <<<"$(timed_run "$middle" 1)
expect /timed_merge/board crazymerge_crazy_voriv_20261228_0
open Kivo/UIPanel_CrazyVorivPass
wait 3
shot $pictures/timed_merge_board.png")
total=$(field "$third" total)
((total == middle + $(field "$third" last_run)))
((total >= 2000))

drive "$1" 2026-12-29T10:30:00Z <<END
wait 8
settle
# Without its start-up the event stays shut, its record untouched.
expect /timed_merge/open false
END
developer "$1" 2026-12-29T10:40:00Z <<END
wait 8
settle
$(console CrazyVoriv_Info)
wait 2
expect /timed_merge/chances 0
expect /timed_merge/total $total
expect /timed_merge/board crazymerge_crazy_voriv_20261228_0
away 10800
wait 3
expect /timed_merge/chances 1
END

# After the window the first claim fails on its way: the server never heard it, and its settling by the ask's id
# finds so; nothing is paid or claimed.
developer "$1" 2027-01-02T01:00:00Z <<END
wait 8
settle
sdk fail crazymerge-claim_rewards
$(console CrazyVoriv_Info)
wait 3
expect /timed_merge/claimed false
END
claimed() { sqlite3 "$work/backend.db" "SELECT claimed FROM crazymerge_players WHERE event_key = 'crazy_voriv_20261228'"; }
[[ $(claimed) == 0 ]]
# The next claim is settled by the backend, but its answer is lost on the way back and so is the answer of its
# settling, as when the game is killed before either comes: the game has not been paid, and its saves hold the ask.
lost=$(developer "$1" 2027-01-02T01:30:00Z <<END
wait 8
settle
show /balances/gems
sdk lose crazymerge-claim_rewards
sdk lose crazymerge-claim_rewards
$(console CrazyVoriv_Info)
wait 3
expect /timed_merge/claimed false
show /balances/gems
END
)
(($(sed -n 1p <<<"$lost") == $(sed -n 2p <<<"$lost")))
[[ $(claimed) == 1 ]]
# The next start settles the ask by its id as soon as it is signed in, before the event is started again: the backend
# gives the answer that it gave, and the game pays it once.
gems=$(developer "$1" 2027-01-02T02:00:00Z <<END
wait 8
settle
show /balances/gems
$(console CrazyVoriv_Info)
wait 3
expect /timed_merge/claimed true
show /timed_merge/rank
shot $pictures/timed_merge_claim.png
show /balances/gems
END
)
after=$(sed -n '1p' <<<"$gems")
((after > $(sed -n 2p <<<"$lost")))
(($(sed -n '3p' <<<"$gems") == after))
# The start-up after that asks again and hears the claim settled: it pays nothing more.
again=$(developer "$1" 2027-01-02T03:00:00Z <<END
wait 8
settle
$(console CrazyVoriv_Info)
wait 3
expect /timed_merge/claimed true
show /balances/gems
END
)
((again == after))
