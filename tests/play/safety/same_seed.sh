# The same seed and script give the same game from fresh data folders: the whole state after ten minutes of play and
# every row of the stores that the game and the backend keep, a new install's ids and camp number among them. Another
# seed gives another game.
set -euo pipefail
drive=$1
folders=$(mktemp -d)
trap 'rm -rf "$folders"' EXIT
play() {
    local folder=$folders/$2
    mkdir "$folder"
    printf 'skip-tutorial\nmonkey 600\nstate\n' | "$drive" --seed "$1" --data-dir "$folder"
    for store in "$folder"/*.db; do
        echo "${store##*/}"
        sqlite3 "$store" .dump
    done
}
first=$(play 7 first)
diff <(echo "$first") <(play 7 second)
[[ $first != "$(play 8 other)" ]]
