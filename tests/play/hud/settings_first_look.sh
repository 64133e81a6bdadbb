# The first time the settings open, their list moves down to show what lies below and back to its top. A press made
# while it moves, aimed at the Mail button where the panel opened with it, presses nothing that the list carried under
# the hand, whether on the way down, at the bottom or on the way back; the list is then at its top, and the next press
# there opens the mail.
set -euo pipefail
drive=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
read -r x y < <("$drive" --data-dir "$work/seen" <<<$'skip-tutorial\npress Settings\nwait 4\nwhere Mail')
for moment in 0.5 1.0 1.6; do
    out=$("$drive" --data-dir "$work/$moment" <<PLAY
skip-tutorial
press Settings
wait $moment
touch $x $y
wait 2
show /panels
touch $x $y
wait 2
show /panels
PLAY
)
    [[ $out == $'["Kivo/UIPanel_Setting"]\n["Kivo/UIPanel_Setting","Kivo/E_mailPanel"]' ]] ||
        { echo "a press at $moment s: $out"; exit 1; }
done
