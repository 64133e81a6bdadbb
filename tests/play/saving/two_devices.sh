# Two devices of one account, open at the same time: leaving the one that is behind does not replace the cloud's copy.
set -euo pipefail
drive=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

play() { "$drive" --data-dir "$work/$1" --backend "$work/backend.db"; }
cloud_power() {
    sqlite3 "$work/backend.db" "SELECT json_extract(body, '$.camp_power') FROM documents WHERE collection = 'play_baseinfo'"
}

play ahead <<<$'skip-tutorial\nwait 2'
cp -r "$work/ahead" "$work/start"

for leaving in $'save\nwait 2\nsettle\nexpect /panels/0 Kivo/UIPanel_CloudDataSave' '# quit'; do
    rm -rf "$work/behind"
    cp -r "$work/start" "$work/behind"
    sqlite3 "$work/backend.db" "DELETE FROM documents"
    coproc behind { play behind; }
    running=$behind_PID
    echo $'wait 2\nshow /area' >&"${behind[1]}"
    read -r <&"${behind[0]}"

    power=$(play ahead <<<$'put Dragon_Crimson_1_Root 7 25\nwait 2\nshow /power')
    [[ $(cloud_power) == "$power" ]]
    echo "$leaving" >&"${behind[1]}"
    exec {behind[1]}>&-
    wait "$running"
    [[ $(cloud_power) == "$power" ]]
done
