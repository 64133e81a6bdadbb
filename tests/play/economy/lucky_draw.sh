#!/usr/bin/env bash
# The lucky draw: its HUD entry opens the panel, the free ticket pack adds one ticket, the ad gives one free single draw
# a window (a week), the cards are dealt and turned over, a paid pack delivers its tickets and gems once, and a ten-draw without
# ten tickets offers the shop. What was drawn is granted within a second even with the panels closed.
set -eu
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The draw opens at 25 Tumlin Power, which the console gives the camp of each run.
power='key backquote
wait 1.2
type "SetDragonPower 25"
key return
key backquote
wait 3'

"$1" --developer --seed 3 --data-dir "$work" <<END
skip-tutorial
expect /gifts/lucky_draw/open false
$power
expect /gifts/lucky_draw/open true
press MysteryBox
wait 1.5
press Shop
wait 1.5
press Pack1/Buy
wait 1.5
expect /gifts/lucky_draw/tickets 1
expect /panels ["Kivo/MysteryBox/UIPanel_MysteryBox"]
sdk ad finish
press WatchAd
wait 3
expect /gifts/lucky_draw/ad_watched true
expect /gifts/lucky_draw/tickets 1
expect /gifts/lucky_draw/draws_today 1
expect /panels/1 Kivo/MysteryBox/UIPanel_MysteryBox_DrawAnim
touch 640 360
wait 4
touch 640 360
wait 1.5
expect /panels ["Kivo/MysteryBox/UIPanel_MysteryBox"]
expect /gifts/lucky_draw/pending 0
press DrawOne
wait 1
touch 640 360
touch 640 360
wait 5
touch 640 360
wait 1.5
expect /gifts/lucky_draw/tickets 0
press Shop
wait 1.5
sdk payment buy
press Pack2/Buy
wait 3
settle
expect /gifts/lucky_draw/tickets 5
expect /balances/gems 120
press DrawTen
wait 1.5
press Main
wait 1.5
expect /panels ["Kivo/MysteryBox/UIPanel_MysteryBoxTicketShop"]
back
wait 1
END

# Over a restart the tickets stay, the free pack is sold out, and the ad of this window is spent.
"$1" --developer --data-dir "$work" <<END
wait 2
$power
expect /gifts/lucky_draw/tickets 5
expect /gifts/lucky_draw/ad_watched true
away 604800
END

# The draw runs in weekly windows: the game started in the next one gives a new free draw and keeps the tickets.
"$1" --developer --data-dir "$work" <<END
wait 2
$power
expect /gifts/lucky_draw/open true
expect /gifts/lucky_draw/ad_watched false
expect /gifts/lucky_draw/tickets 5
END
