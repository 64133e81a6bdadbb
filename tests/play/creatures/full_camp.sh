# Tumlins harvest on their own while the camp has room, and leave a few cells free: the drops stop piling up and
# the player can still move things.
set -eu
drive=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

look='show /counts/Life_Essence_Root
show /counts/Life_Orb_1_Root
show /free_cells'
"$drive" --data-dir "$work" >"$work/looks" <<END
skip-tutorial
fill Dragon_Grass_2_Root 2
fill Dragon_Grass_3_Root 1
fill Dreamflower_3 3
wait 3600
$look
expect /creatures/doing/Harvest 0
wait 1200
$look
END
mapfile -t looks <"$work/looks"
(( ${looks[0]} + ${looks[1]} > 10 )) || { echo "the Tumlins harvested too little: ${looks[*]:0:2}"; exit 1; }
[[ ${looks[*]:0:3} == "${looks[*]:3:3}" ]] || { printf 'the drops went on piling up:\n%s\n' "${looks[@]}"; exit 1; }
[[ ${looks[2]} != '[]' ]] || { echo "the harvest filled the last free cell, and nothing can be moved"; exit 1; }
