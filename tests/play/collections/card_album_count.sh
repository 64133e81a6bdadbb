# The album counts what the packs give: a daily goal pays two packs of three cards, each pack opens card by card, and
# the album then shows the cards owned out of the season's, kept across a restart with the group pages' counts.
. "$(dirname "$0")/cards.bash"
drive=$1
shots=${CARD_SHOTS:-$work}

state=$("$drive" --data-dir "$work/count" <<END
$win_first_level
$(pack_goal Season_Pack3 2)
$strong_camp
press CollectCard
wait 2
state
press Close
wait 1
$claim_goal
$(open_packs 2 3)
press Close
wait 1
press CollectCard
wait 2
shot $shots/card_count_album.png
state
END
)
if [[ $(album_value "$(head -1 <<<"$state")" 'album["owned"]') != 0 ]]; then
    echo "A new album already owned cards."
    exit 1
fi
if [[ $(album_value "$state" 'album["state"]') != Success ]]; then
    echo "The album is not running."
    exit 1
fi
# Never two copies of a card in one pack: the first pack adds three cards, the second up to three more. A joker is
# kept apart from the cards.
if [[ $(album_value "$state" 'album["copies"] + len(album["jokers"])') != 6 ]]; then
    echo "Two packs of three gave $(album_value "$state" 'album')"
    exit 1
fi
owned=$(album_value "$state" 'album["owned"]')
if ((owned < 3 - $(album_value "$state" 'len(album["jokers"])'))); then
    echo "The album counts $owned cards after two packs of three."
    exit 1
fi

after=$("$drive" --data-dir "$work/count" <<END
wait 4
$close_seven_day
press CollectCard
wait 2
press Group1/Tile
wait 2
shot $shots/card_count_group.png
state
END
)
if [[ $(album_value "$after" 'album["owned"]') != "$owned" ]]; then
    echo "The album counted $owned cards before a restart and $(album_value "$after" 'album["owned"]') after."
    exit 1
fi
