# Sourced by the live event's level scripts: a folder that goes when the script ends, the closing lines of the camp's
# popups, and a camp of six grass creatures that has had its two newbie events, so that the calendar's live event is
# the one it meets.
set -eu
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$(dirname "${BASH_SOURCE[0]}")/../camp_popups.bash"

# after_newbie DRIVER
after_newbie() {
    "$1" --data-dir "$work" --now 2026-12-24T10:00:00Z <<'END'
skip-tutorial
fill Dragon_Grass_3_Root 6
enter Level_1_1
enter Level_Home
wait 2
END
    # The second newbie event opens when the first is over.
    "$1" --data-dir "$work" --now 2026-12-26T12:00:00Z <<<'wait 2'
}
