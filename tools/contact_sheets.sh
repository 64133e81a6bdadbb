#!/bin/bash
# Draws every panel at three window shapes and puts the pictures together, twelve to a sheet. Needs ImageMagick.
# Usage, from the repository's root: tools/contact_sheets.sh build/release/bin/tumlins-tests FOLDER
set -eu
tests=$1 folder=$2
mkdir -p "$folder/panels"
TUMLINS_PICTURES="$folder/panels" "$tests" --gtest_filter='Gallery.EveryRegisteredPanel*'
for width in 960 1280 1680; do
    montage -label %t "$folder/panels/$width"-*.png -tile 3x4 -geometry 640x+4+4 "$folder/sheet-$width-%d.png"
done
