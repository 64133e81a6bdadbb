# The club search's options: the drawer opens with the options' buttons, a search by options alone finds the easy
# English clubs in place of the recommended ones, then the demanding ones, which stay listed across a visit to the
# form, and none of these that the player may join; the drawer closes again.
. "$(dirname "$0")/clubs.bash"
rows() { grep -o 'SearchList/Content/[^"]*/View' <<<"$1" | wc -l; }

play <<<$'skip-tutorial\nput Dragon_Rock_4_Root 7 25\nput Dragon_Cosmos_3_Root 8 25\nput Dragon_Grass_1_Root 8 23\nput Dragon_Grass_1_Root 8 22\nwait 2\nsave' >/dev/null
out=$(play <<<"$to_clubs
press FinderTabs/Tab0
wait 1
show /pressable
press SearchButton
wait 2
show /pressable
press MoreOptions
wait 1
shot $shots/club_search_options.png
show /pressable
press SearchButton
wait 2
show /pressable
press OptionType
press OptionType
press SearchButton
wait 2
shot $shots/club_search_hard.png
show /pressable
press FinderTabs/Tab1
wait 1
press FinderTabs/Tab0
wait 1
show /pressable
press MoreOptions
wait 1
press OptionType
press OptionType
press OptionOnly
press SearchButton
wait 2
shot $shots/club_search_joinable.png
show /pressable
press MoreOptions
wait 1
shot $shots/club_search_closed.png
show /pressable")

closed=$(sed -n 1p <<<"$out")
blank=$(sed -n 2p <<<"$out")
open=$(sed -n 3p <<<"$out")
easy=$(sed -n 4p <<<"$out")
hard=$(sed -n 5p <<<"$out")
back=$(sed -n 6p <<<"$out")
joinable=$(sed -n 7p <<<"$out")
again=$(sed -n 8p <<<"$out")
# Closed, the options take no taps, and an empty search box asks for nothing: the recommended clubs stay.
[[ $closed != *OptionType* ]]
(($(rows "$closed") > 2))
(($(rows "$blank") == $(rows "$closed")))
[[ $open == *OptionType* && $open == *OptionOnly* ]]
# Easy English clubs: Mossy Lanterns and Full Moon Orchard; demanding ones: Stormpeak Wardens, which asks for 500.
(($(rows "$easy") == 2))
(($(rows "$hard") == 1))
# Back from the form, the last search's result is still shown, with the options reset and closed.
(($(rows "$back") == 1))
[[ $back != *OptionType* ]]
(($(rows "$joinable") == 0))
[[ $again != *OptionOnly* ]]
