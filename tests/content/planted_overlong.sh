#!/bin/bash
# Plants a German text too long for its place, and expects the gallery drawn in German to name its file, row and
# language.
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

if TUMLINS_CONTENT="$work/content" TUMLINS_LANGUAGE=de "$tests" --gtest_filter='Gallery.EveryRegisteredPanel*' \
    >"$work/report" 2>&1; then
    echo "The gallery passed in spite of the planted text."
    exit 1
fi
grep -qF "too long for its place in de, $file:$row" "$work/report" || {
    echo "Not reported: $file:$row"
    exit 1
}
