#!/bin/bash
# Draws every panel at three window shapes and puts the pictures together, twelve to a sheet. Needs ImageMagick.
# Usage, from the repository's root: tools/contact_sheets.sh build/release/bin/tumlins-tests FOLDER [LANGUAGE]
# LANGUAGE is a code of content/text, such as de; without it the panels are drawn in English.
# The sheets are made also when the gallery finds a fault, so that it can be seen; the exit status is the gallery's,
# or 2 when a sheet could not be made.
set -u
usage="Usage: tools/contact_sheets.sh TESTS FOLDER [LANGUAGE]
Draws every panel with TESTS (build/release/bin/tumlins-tests) at three window shapes into FOLDER/panels and puts them
together twelve to a sheet (FOLDER/sheet-WIDTH-N.png); LANGUAGE is a code of content/text, such as de (English
without it)."
case ${1:-} in
-h | --help) echo "$usage" && exit 0 ;;
esac
(($# >= 2)) || { echo "$usage" >&2 && exit 2; }
tests=$1 folder=$2 language=${3:-}
mkdir -p "$folder/panels"
status=0
TUMLINS_PICTURES="$folder/panels" TUMLINS_LANGUAGE="$language" "$tests" \
    --gtest_filter='Gallery.EveryRegisteredPanel*' || status=$?
# One sheet at a time: joining some 330 pictures in one call runs out of ImageMagick's pixel cache.
font=$(fc-match -f '%{file}' 'DejaVu Sans')
for width in 960 1280 1680; do
    # In the order drawn: picture 100 comes after picture 99, not after picture 10.
    mapfile -t pictures < <(ls "$folder/panels/$width"-*.png 2>/dev/null | sort -V)
    for ((first = 0, sheet = 0; first < ${#pictures[@]}; first += 12, ++sheet)); do
        montage -font "$font" -label %t "${pictures[@]:first:12}" -tile 3x4 -geometry 640x+4+4 \
            "$folder/sheet-$width-$sheet.png" || { ((status)) || status=2; }
    done
done
exit $status
