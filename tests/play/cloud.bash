# Sourced by the scripts that carry a game from one device to another through the cloud: the lines that sign in from
# the account panel, and the lines that take the cloud's game where the game offers it and come back to the camp.
sign_in=$'open Kivo/UIPanel_AccountLogin\nsettle\npress PlayGames/Link\nwait 2\nsettle'
retrieve=$'press Retrieve\nsettle\npress Main\nsettle\npress Main\nwait 5\nsettle'
