#!/bin/bash
# Plants a German text too long for its place, and one of short words that fits only when shrunk too small to read,
# and expects the gallery drawn in German to name the file, row and language of each.
# Usage: planted_overlong.sh <tumlins-tests> <content folder>
set -eu
tests=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$2" "$work/content"
file=text/de/cards.csv
row=$(grep -n '^Obj/CollectCards/Info_Page1,' "$work/content/$file" | cut -d: -f1)
long=$(printf 'Kartenpackungsverteilungsübersichtsseitenbeschreibungstextabschnittsüberschriftenformulierungsvorschlag %.0s' {1..12})
sed -i "${row}s|,.*|,$long|" "$work/content/$file"
# Where a cycle gift's reward goes: a small label, in which many short words stay whole only when tiny.
tiny_file=text/de/ui.csv
tiny_row=$(grep -n '^Script/Event/GotoGarden,' "$work/content/$tiny_file" | cut -d: -f1)
tiny="$(printf 'ab ins Lager zu den %.0s' {1..6})Tumlins"
sed -i "${tiny_row}s|,.*|,$tiny|" "$work/content/$tiny_file"

if TUMLINS_CONTENT="$work/content" TUMLINS_LANGUAGE=de "$tests" --gtest_filter='Gallery.EveryRegisteredPanel*' \
    >"$work/report" 2>&1; then
    echo "The gallery passed in spite of the planted text."
    exit 1
fi
grep -qF "too long for its place in de, $file:$row" "$work/report" || {
    echo "Not reported: $file:$row"
    exit 1
}
grep -qF "shrunk too small to read in de, $tiny_file:$tiny_row" "$work/report" || {
    echo "Not reported: $tiny_file:$tiny_row"
    exit 1
}
