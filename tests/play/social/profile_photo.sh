# The profile editor's photo button offers the album and the camera; on the desktop the stand-in says that they are
# not there, and the profile keeps its built-in picture.
set -euo pipefail
drive=$1
source "$(dirname "$0")/../camp_visit.bash"
play() { "$drive" --data-dir "$work/game" --backend "$work/backend.db"; }

ready_for_visit

out=$(play <<<"$to_friends"'
press Myself/Enter
settle
press UploadPhoto
settle
show /panels
press Album
wait 1
shot '"${SHOTS:-$work}"'/profile_photo.png
press Camera
wait 1
press Close
settle
show /panels')
echo "$out"
[[ $(sed -n 1p <<<"$out") == *'"Kivo/UIPanel_UploadPhoto"'* ]]
[[ $(sed -n 2p <<<"$out") != *UIPanel_UploadPhoto* ]]
[[ $(sed -n 2p <<<"$out") == *'"Kivo/UIPanel_EditProfile"'* ]]
