# A goal's note appears beside its slot, where the to-win card may stand over the first slot's row. The card gives
# way to the note, so that the two never lie one on the other.
set -eu
drive=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

printf '%s\n' skip-tutorial 'enter Level_1_3' state 'merge-all Dragon_Grass_0 3' 'wait 2' state |
    "$drive" --data-dir "$work" >"$work/states"
mapfile -t states <"$work/states"
[[ ${states[0]} == *'ToWinPanel/Card"'* ]] || { echo "the level did not open with its to-win card"; exit 1; }
[[ ${states[1]} == *'"counts":{'*'"Dragon_Grass_1_Root":1'* ]] || { echo "the eggs did not hatch"; exit 1; }
[[ ${states[1]} != *'ToWinPanel/Card"'* ]] || { echo "the to-win card still covers the first goal's note"; exit 1; }
