# The stars that other players see on the camp's rows (a suggested friend's, a club member's) are the server's copy of
# the camp's summary, and they are those of its HUD: a won level's stars go up at once, not only with the next
# upload of the whole game some minutes later or as the player leaves.
set -euo pipefail
drive=$1
source "$(dirname "$0")/../first_level.bash"
play() { "$drive" --data-dir "$work/$1" --backend "$work/backend.db"; }
cloud() { sqlite3 "$work/backend.db" "SELECT json_extract(body, '$.total_stars') FROM documents
    WHERE collection = 'play_baseinfo' AND id = (SELECT player FROM player_tags WHERE tag = '$1')"; }

play a <<<"$win_first_level" >/dev/null
tag_a=$(sqlite3 "$work/backend.db" "SELECT tag FROM player_tags WHERE player NOT LIKE 'npc_%'")
[[ $(cloud "$tag_a") == 3 ]]

# The uploads on leaving fail, so that only what went up during play counts.
hud=$(play a <<PLAY
wait 3
back
wait 1
back
wait 1
enter Level_1_2
$(grep -v '^#' "$(dirname "$0")/../levels/Level_1_2.play")
touch 640 600
wait 3
settle
wait 2
sdk offline
show /stars
PLAY
)
echo "HUD $hud, server $(cloud "$tag_a")"
[[ $hud == 6 && $(cloud "$tag_a") == 6 ]]
