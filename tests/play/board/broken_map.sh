# A camp whose map cannot be read names the file, and leaves the saved camp as it was.
set -eu
drive=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$drive" --data-dir "$work/data" <<'END'
skip-tutorial
drag 7 24 7 25
wait 4
put Boulder 6 23
wait 1
END

cp -rL "$(dirname "$0")/../../../content" "$work/content"
truncate --size 3000 "$work/content/maps/Level_Homev5.tmx"
if printf 'wait 70\nsave\n' | "$drive" --data-dir "$work/data" --content "$work/content" 2>"$work/said"; then
    echo "the broken map went unnoticed"
    exit 1
fi
grep Level_Homev5 "$work/said"

"$drive" --data-dir "$work/data" <<'END'
wait 1
expect /counts/Boulder 1
expect /counts/MonsterHouse_1 1
expect /counts/Dragon_Grass_1_Root 1
END
