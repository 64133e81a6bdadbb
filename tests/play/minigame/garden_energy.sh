# The merge garden's energy: a producer's tap spends a point, time brings one back every 120 s up to 100, and out of
# energy the tap opens the energy popup. Within the hour of its first sale the popup's 100 cost 10 gems, then 20 (its ad
# gives 25 meanwhile), and the shop's card of 100, counting the same sales, 40; an hour later 10 again. Each point here
# is spent for real: a tap on a producer, its output sold.
. "$(dirname "$0")/pot.bash"

# spend X Y OUT_X OUT_Y COUNT: COUNT taps on the producer at X Y, each output (landing at OUT_X OUT_Y) sold.
spend() {
    for ((i = 0; i < $5; i++)); do
        printf 'mg-tap %s %s\nmg-tap %s %s\nwait 0.6\nmg-tap %s %s\nwait 0.3\npress Sell\nwait 0.3\n' $1 $2 $1 $2 $3 $4
    done
}
# Both producers of the layout, as far as their charges go: the pot (24) and the pool (12).
spend_both() { spend 4 5 3 4 24; spend 2 2 1 2 12; }

{
    echo "$open_garden"
    echo 'expect /minigame/energy 100'
    spend 4 5 3 4 3
    cat <<'END'
expect /minigame/energy 97
# Time brings the energy back to 100 and no further.
away 900
wait 1
expect /minigame/energy 100
END
    spend_both
    cat <<'END'
expect /minigame/energy 64
# One point for each 120 s.
away 900
wait 1
expect /minigame/energy 71
END
    spend_both
    printf 'away 900\nwait 1\n'
    spend_both
    printf 'expect /minigame/energy 8\naway 300\nwait 1\nexpect /minigame/energy 10\n'
    spend 4 5 3 4 11
    cat <<END
expect /minigame/energy 0
expect /balances/gems 100
# Out of energy the producer's tap opens the popup: its first 100 cost 10 gems.
mg-tap 4 5
mg-tap 4 5
wait 1
expect /panels/1 Vgui/UIPanel_VorivTwo_EnergyPopup
expect /minigame/energy 0
shot $shots/garden_energy_popup.png
press UIPanel_VorivTwo_EnergyPopup/MainGroup/Body/Gems
wait 2
expect /balances/gems 90
expect /minigame/energy 100
# Spent down to nothing again within the hour.
away 720
wait 1
END
    spend_both
    printf 'expect /minigame/energy 64\naway 720\nwait 1\nexpect /minigame/energy 70\n'
    spend_both
    printf 'expect /minigame/energy 34\naway 720\nwait 1\nexpect /minigame/energy 40\n'
    spend_both
    printf 'expect /minigame/energy 5\n'
    printf 'away 180\nwait 1\nexpect /minigame/energy 6\n'
    spend 4 5 3 4 6
    spend 2 2 1 2 1
    cat <<END
expect /minigame/energy 0
mg-tap 4 5
mg-tap 4 5
wait 1
expect /panels/1 Vgui/UIPanel_VorivTwo_EnergyPopup
# Now it asks 20; its ad gives 25 instead.
shot $shots/garden_energy_popup_20.png
sdk ad finish
press UIPanel_VorivTwo_EnergyPopup/MainGroup/Body/Ad
wait 2
expect /minigame/energy 25
away 480
wait 1
expect /minigame/energy 29
END
    spend 4 5 3 4 16
    spend 2 2 1 2 10
    printf 'expect /minigame/energy 3\naway 120\nwait 1\nexpect /minigame/energy 4\n'
    spend 4 5 3 4 4
    cat <<END
expect /minigame/energy 0
# Still within the hour the popup asks 20 again until it is paid.
mg-tap 4 5
mg-tap 4 5
wait 1
expect /panels/1 Vgui/UIPanel_VorivTwo_EnergyPopup
press UIPanel_VorivTwo_EnergyPopup/MainGroup/Body/Gems
wait 2
expect /balances/gems 70
expect /minigame/energy 100
expect /panels ["Vgui/UIPanel_VorivTwo"]
# Then the shop's card of 100, sharing the popup's count, asks 40.
press TopBar/Energy
wait 1
expect /panels/1 Vgui/UIPanel_VorivTwo_EnergyShop
shot $shots/garden_energy_shop_40.png
press EnergyCard1/Buy
wait 1
expect /balances/gems 30
expect /minigame/energy 200
# An hour after the first sale the prices start again at 10.
away 3600
wait 2
shot $shots/garden_energy_shop_10.png
press EnergyCard1/Buy
wait 1
expect /balances/gems 20
expect /minigame/energy 300
END
} >"$work/script"
"$1" --data-dir "$work" --now 2026-12-22T10:00:00Z <"$work/script"

# What the game reported: the energy spent on taps, the energy earned by reason as the board reports it, and the
# shop's sales at their prices, before and after the hour.
expect_line 'spendVirtualCurrency ["VorivTwoEnergy","default"'
expect_line 'earnVirtualCurrency ["VorivTwoEnergy","default",25,25]'
expect_line 'earnVirtualCurrency ["VorivTwoEnergy","default",200,200]'
expect_line 'trackActivityEvent ["VorivTwo_Garden_1","shop_energy1",40.0,false]'
expect_line 'trackActivityEvent ["VorivTwo_Garden_1","shop_energy1",10.0,false]'
