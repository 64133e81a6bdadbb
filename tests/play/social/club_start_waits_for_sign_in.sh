# A game that starts inside a level has not signed in yet: the club's start waits for the sign-in, which the camp
# makes, and then the league button shows. No club call goes out for no one, so none is refused.
. "$(dirname "$0")/clubs.bash"

play <<<$'skip-tutorial\nput Dragon_Rock_4_Root 7 25\nput Dragon_Cosmos_3_Root 8 25\nput Dragon_Grass_1_Root 8 22
put Dragon_Grass_1_Root 8 23\nwait 2\nsave' >/dev/null
play <<<$'wait 5\nexpect /power 76\nenter Level_1_1\nwait 3\nsave' >/dev/null

# The driver fails on a logged error, a refused club start among them.
out=$(play <<<$'wait 40\nshow /area\nback\nsettle\npress Camp\nwait 5\nsettle\n'"$close_seven_day"$'\nwait 5
show /area\nshow /pressable')
[[ $(sed -n 1p <<<"$out") == '"Level_1_1"' ]]
[[ $(sed -n 2p <<<"$out") == '"Level_Home"' ]]
[[ $(sed -n 3p <<<"$out") == *RightPin/SettingGroup/League* ]]
