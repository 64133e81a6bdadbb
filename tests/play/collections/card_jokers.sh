# A joker from the packs is changed for a card through the card module's four joker steps, which nothing in the game
# opens, reached from the developer console: the joker shows, then the time left to choose, then the groups' cards that
# it may take, and the chosen card's confirmation spends the joker for that card and closes all four. The exchange is
# kept across a restart.
. "$(dirname "$0")/cards.bash"
drive=$1
shots=${CARD_SHOTS:-$work}

# Eight packs of four give jokers among their cards.
state=$("$drive" --developer --data-dir "$work/jokers" <<END
$win_first_level
$(pack_goal Season_Pack5 8)
$strong_camp
$claim_goal
$(open_packs 8 4)
press Close
wait 1
state
END
)
joker=$(album_value "$state" 'next(iter(album["jokers"]), "")')
if [[ -z $joker ]]; then
    echo "Eight packs gave no joker."
    exit 1
fi
owned=$(album_value "$state" 'album["owned"]')
copies=$(album_value "$state" 'album["copies"]')
jokers=$(album_value "$state" 'len(album["jokers"])')

# The restart is on the day of the goal, a Thursday: no double-reward tip opens.
state=$("$drive" --developer --data-dir "$work/jokers" <<END
wait 4
$close_seven_day
$(console "OpenCardModulePanel UIPanel_GetjokerCard $joker")
shot $shots/joker_1_received.png
press TapToChoose
wait 1.5
shot $shots/joker_2_choose_now.png
press Confirm
wait 1.5
shot $shots/joker_3_cards.png
press Choose
wait 1.5
shot $shots/joker_4_confirm.png
press Confirm
wait 1.5
shot $shots/joker_done.png
state
END
)
if [[ $(panels "$state") == *Vgui/CollectCard/* ]]; then
    echo "The joker steps stayed open after the exchange: $(panels "$state")"
    exit 1
fi
changed="$((owned + 1)) $((copies + 1)) $((jokers - 1))"
if [[ $(album_value "$state" 'album["owned"], album["copies"], len(album["jokers"])') != "$changed" ]]; then
    echo "Before the exchange $owned cards, $copies copies and $jokers jokers, after: $(album_value "$state" 'album')"
    exit 1
fi

state=$("$drive" --developer --data-dir "$work/jokers" <<<$'wait 4\nstate')
if [[ $(album_value "$state" 'album["owned"], album["copies"], len(album["jokers"])') != "$changed" ]]; then
    echo "The exchange was not kept across a restart: $(album_value "$state" 'album')"
    exit 1
fi
