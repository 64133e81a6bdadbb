# The card album module's own panels, which nothing in the game opens, reached from the developer console: the
# group list opens the album on a tapped group, the album pages with its arrows and opens the rules, a pack opens
# into cards and closes after its claim, and the group list then counts them.
. "$(dirname "$0")/cards.bash"
drive=$1
shots=${CARD_SHOTS:-$work}

expect_panels() {
    if [[ $(panels "$1") != *"$2"* ]]; then
        echo "Expected $2 among the open panels: $(panels "$1")"
        exit 1
    fi
}

state=$("$drive" --developer --data-dir "$work/module" <<END
$win_first_level
$strong_camp
$(console "OpenCardModulePanel UIPanel_CardGroup")
shot $shots/module_groups.png
press Season1_G2/Tile
wait 2
shot $shots/module_album.png
press Right
wait 1
press Left
wait 1
press ShowTip
wait 2
press Dot4
wait 1
shot $shots/module_guide.png
state
END
)
expect_panels "$state" '"Vgui/CollectCard/UIPanel_CollectCardGuide"'
expect_panels "$state" '"Vgui/CollectCard/UIPanel_CollectCard"'
expect_panels "$state" '"Vgui/CollectCard/UIPanel_CardGroup"'

state=$("$drive" --developer --data-dir "$work/module" <<END
wait 3
$(console "OpenCardModulePanel UIPanel_OpenCardPakage Season_Pack3")
press TapToOpen
wait 1.6
shot $shots/module_pack.png
press TapToClaim
wait 1.5
$(console "OpenCardModulePanel UIPanel_CardGroup")
shot $shots/module_groups_after_pack.png
state
END
)
expect_panels "$state" '"Vgui/CollectCard/UIPanel_CardGroup"'
if [[ $(panels "$state") == *UIPanel_OpenCardPakage* ]]; then
    echo "The pack panel did not close after its claim."
    exit 1
fi
