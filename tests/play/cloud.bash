# Sourced by the scripts that carry a game from one device to another through the cloud: the lines that sign in from
# the account panel, the lines that take the cloud's game where the game offers it and come back to the camp, and a
# game worth carrying.
sign_in=$'open Kivo/UIPanel_AccountLogin\nsettle\npress PlayGames/Link\nwait 2\nsettle'
retrieve=$'press Retrieve\nsettle\npress Main\nsettle\npress Main\nwait 5\nsettle'
# A new camp back from its won Level_2_1, played by the level's own script: a game ahead of a new device's.
won_level_2_1="skip-tutorial
enter Level_2_1
$(cat "$(dirname "${BASH_SOURCE[0]}")/levels/Level_2_1.play")
touch 480 500
wait 5
enter Level_Home
wait 10"
