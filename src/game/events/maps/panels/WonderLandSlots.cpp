/*
 * Draws the three kinds of cell in the tower's columns: a floor number, a reward and a row of four
 * chests. Build lays out the widgets and leaves the conditional ones hidden, then Info fills the
 * cell with data. Later changes of look go through SetStatus, SetOn, Select, SetCompleted and
 * SetNow, which take little or no data and work from what Info stored, such as isGold, oldColors
 * and oldStr, so Info must come first. Picks of finished floors are read from WonderLandManager's
 * FloorDic, which this code does not change.
 */
#include "game/events/maps/panels/WonderLandSlots.h"

#include "game/events/maps/WonderLandManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"
#include "game/ui/widgets/GameUi.h"
#include "game/world/objects/DrawnObject.h"

REGISTER_PANEL("Kivo/WonderLandLevelSlot", WonderLandLevelSlot);
REGISTER_PANEL("Kivo/WonderLandRewardSlot", WonderLandRewardSlot);
REGISTER_PANEL("Kivo/WonderLandTreasureSlot", WonderLandTreasureSlot);

namespace {

constexpr float kChestTall = 80;
constexpr float kChestShort = 56;
constexpr const char* kTimePrefix = "Ch_Tower_Time_";

} // namespace

// ---- Floor cell

void WonderLandLevelSlot::Build(PanelBuilder<WonderLandLevelSlot>& ui) {
    const auto cell = ui.Size(150, 74).Box("Cell", 150, 74);
    ui->backSprite = cell.Image("Back", "Fairylandgrasstitle3").Size(150, 74);
    ui->goldObj = cell.Image("Gold", "Fairylandgoldleaf", 60).At(-52, 18).Hidden();
    ui->levelLabel = cell.Label("Level").FontSize(36);
}

void WonderLandLevelSlot::Info(int level, bool isNow, bool gold) {
    levelLabel->SetText(ToText(level));
    // Stored before SetStatus, which reads it, and kept so that a later SetStatus call needs just
    // the isNow flag.
    isGold = gold;
    SetStatus(isNow);
}

// The current floor takes precedence over gold: a gold floor being played hides its leaf and shows
// it again once isNow is false.
void WonderLandLevelSlot::SetStatus(bool isNow) {
    if (isNow) {
        goldObj->SetActive(false);
        levelLabel->SetColor(Color::Hex(0x835233));
        levelLabel->style.outline = Color::Clear();
        backSprite->picture = Picture("Fairylandgrasstitle4");
    } else if (isGold) {
        goldObj->SetActive(true);
        levelLabel->SetColor(Color::White());
        levelLabel->style.outline = Color::Hex(0x8A3C11);
    } else {
        goldObj->SetActive(false);
        levelLabel->SetColor(Color::Hex(0xF2E6B1));
        levelLabel->style.outline = Color::Clear();
        backSprite->picture = Picture("Fairylandgrasstitle3");
    }
}

// ---- Reward cell

void WonderLandRewardSlot::Build(PanelBuilder<WonderLandRewardSlot>& ui) {
    const auto cell = ui.Size(kSize, kSize).Box("Cell", kSize, kSize);
    ui->back = cell.Image("Back", "card5").Size(kSize, kSize);
    ui->icon = GameUi::Icon(cell, "Icon", 76);
    ui->label = cell.Number("Count").FontSize(22).Anchor(Side::BottomRight, -4, 2);
}

// The card numbers do not follow the order of rarity (Common is card5, Legendary card1), so the
// mapping has to be spelled out. A rarity outside the list gives an empty string, and Info then
// leaves the back's picture as it was.
std::string WonderLandRewardSlot::BackOf(RarityID rarityID) {
    switch (rarityID) {
    case RarityID::Common: return "card5";
    case RarityID::Uncommon: return "card2";
    case RarityID::Rare: return "card4";
    case RarityID::Epic: return "card6";
    case RarityID::Legendary: return "card1";
    case RarityID::Mythical: return "card3";
    default: return {};
    }
}

void WonderLandRewardSlot::Info(int num, const std::string& name, RarityID rarityID, bool isHide, int /*order*/) {
    label->SetText(Concat("x", num));
    drawnObject = DrawnObject::CreateIcon_ForKivo(name, icon, false, true);
    const Ref<Widget> iconWidget = icon->GetComponent<Widget>();
    // Save first, then hide. If the colour were read after SetAlpha(0), SetOn would restore a
    // transparent icon, and if the text were read after the clearing, the count would be lost. The
    // colour is also read after the icon is created, so a tint set there is kept.
    if (isHide) {
        oldColors = {iconWidget->GetColor()};
        iconWidget->SetAlpha(0);
        back->SetAlpha(0);
        oldStr = label->GetText();
        label->SetText("");
    }
    if (const std::string picture = BackOf(rarityID); !picture.empty())
        back->picture = Picture(picture);
}

// Meant for a cell that Info filled with isHide true, since oldColors and oldStr are saved on that
// path alone. The back has no saved colour; plain white makes it opaque and untinted again.
void WonderLandRewardSlot::SetOn() {
    const Ref<Widget> iconWidget = icon->GetComponent<Widget>();
    // Calling front() on an empty vector is undefined behaviour, hence the test.
    if (!oldColors.empty())
        iconWidget->SetColor(oldColors.front());
    back->SetColor(Color::White());
    label->SetText(oldStr);
}

// ---- Treasure cell

void WonderLandTreasureSlot::Build(PanelBuilder<WonderLandTreasureSlot>& ui) {
    const auto cell = ui.Size(290, 100).Box("Cell", 290, 100);
    ui->backSprite = cell.Image("Back", "Fairylandgrassfloor4").Size(290, 100);
    ui->effect = cell.Image("Glow", "Fairylandglow").Size(290, 100).Alpha(0.6f).Hidden();
    const auto first = cell.Box("First", 70, 70).At(-102, 0);
    ui->firstSprite = first.Image("FirstBack", "Fairylandgrassfloornum2").Size(70, 70);
    ui->firstLabel = first.Number("Floor").FontSize(30);
    for (int i = 0; i < 4; ++i) {
        // Chests are 52 apart and start at -36, which gives x = -36, 16, 68 and 120. Each one gets
        // its own box, whose position PlaceMarker later reads.
        const auto chest = cell.Box(Concat("Chest", i), 50, 80).At(-36 + 52 * i, -2);
        ui->iconArray[i] = chest.Image("Chest", "Ch_Tower_Common", 56);
        ui->limitTimeSpriteArray[i] = chest.Image("Time", "Ch_Tower_TimeMark", 30).At(20, 26).Hidden();
    }
    ui->selectedSprite_1 = cell.Image("Pick1", "Fairylandselect", 46).Hidden();
    ui->selectedSprite_2 = cell.Image("Pick2", "Fairylandselect", 46).Hidden();
    // Between the floor's number and the right end of the floor's picture, which is drawn narrower than the cell: a
    // longer name wraps there instead of running past the floor's end.
    ui->lastFloorLabel = cell.Number("BigReward").FontSize(28).MaxSize(176, 0).At(29, 0).Hidden();
}

// Splits a chest kind into its picture name and whether it is timed: "Ch_Tower_Time_Common"
// becomes "Ch_Tower_Common" and true, while "Ch_Tower_Common" comes back unchanged with false.
std::pair<std::string, bool> WonderLandTreasureSlot::ChestPicture(const std::string& kind) {
    if (kind.starts_with(kTimePrefix))
        return {Concat("Ch_Tower_", kind.substr(std::string_view(kTimePrefix).size())), true};
    return {kind, false};
}

// Fills the four chests first, then settles on one look, tested in this order: current floor,
// finished floor, gold floor, plain floor. An earlier match returns, so a finished gold floor is
// drawn as finished and keeps its chests in view.
void WonderLandTreasureSlot::Info(int floor, bool isNow, bool gold, bool isSelected,
                                  const std::array<std::string, 4>& names) {
    level = floor;
    firstLabel->SetText(ToText(floor));
    isGold = gold;
    for (size_t i = 0; i < names.size(); ++i) {
        const auto [picture, timed] = ChestPicture(names[i]);
        if (!picture.empty())
            iconArray[i]->picture = Picture(picture);
        limitTimeSpriteArray[i]->Object()->SetActive(timed);
        // Compared after the prefix is stripped, so a timed common chest is tall too. Height 80
        // gives a picture of 49.6 by 46.4, just inside the 50 wide box; height 56 gives 34.72 by
        // 32.48.
        const float height = picture == "Ch_Tower_Common" ? kChestTall : kChestShort;
        iconArray[i]->SetSize({height * 0.62f, height * 0.58f});
    }
    if (isNow)
        return SetNow();
    // Cleared before any marker is placed, so a cell filled again for another floor does not keep
    // its old picks.
    selectedSprite_1->Object()->SetActive(false);
    selectedSprite_2->Object()->SetActive(false);
    if (isSelected) {
        SetCompleted();
        const auto& floors = WonderLandManager::Instance()->FloorDic;
        // Find gives null for a floor with no entry, and the list may hold no pick, one or more;
        // the first two get markers. With picks on chests 2 and 0, the first marker goes to x = 68
        // and the second to x = -36.
        if (const auto* picks = floors.Find(floor)) {
            if (!picks->empty())
                PlaceMarker(selectedSprite_1, (*picks)[0].first);
            if (picks->size() > 1)
                PlaceMarker(selectedSprite_2, (*picks)[1].first);
        }
        return;
    }
    if (isGold) {
        firstLabel->SetColor(Color::Hex(0x9A5F4B));
        backSprite->picture = Picture("floor3");
        firstSprite->picture = Picture("floor4");
        backSprite->SetDepth(0);
        lastFloorLabel->Object()->SetActive(true);
        lastFloorLabel->SetText(ScriptLocalization::Get("Fairyland/Entrance/Big_reward"));
        effect->SetActive(true);
        for (int i = 0; i < 4; ++i) {
            iconArray[i]->Object()->SetActive(false);
            // The time mark is a sibling of the chest picture inside the box, not its child, so
            // hiding the picture would leave the mark on screen.
            limitTimeSpriteArray[i]->Object()->SetActive(false);
        }
        return;
    }
    firstLabel->SetColor(Color::Hex(0x9A5F4B));
    backSprite->picture = Picture("Fairylandgrassfloor4");
    firstSprite->picture = Picture("Fairylandgrassfloornum2");
    backSprite->SetDepth(0);
}

// An index outside 0 to 3 leaves the marker untouched, so a hidden one stays hidden and free for
// the next pick.
void WonderLandTreasureSlot::PlaceMarker(const Ref<Image>& marker, int index) {
    if (index < 0 || index > 3)
        return;
    // Takes the position of the chest's box, not of the picture: box and marker both sit directly
    // in the cell, so their local positions share one origin, whereas the picture's is relative to
    // its box.
    const Vec3 at = iconArray[index]->Object()->Parent()->LocalPosition();
    marker->Object()->SetLocalPosition({at.x, at.y});
    marker->Object()->SetActive(true);
}

// The markers' own visibility serves as the count of picks: the first call fills marker one, the
// second marker two, and a further call does nothing.
void WonderLandTreasureSlot::Select(int index) {
    if (!selectedSprite_1->Object()->IsActiveSelf())
        PlaceMarker(selectedSprite_1, index);
    else if (!selectedSprite_2->Object()->IsActiveSelf())
        PlaceMarker(selectedSprite_2, index);
}

void WonderLandTreasureSlot::SetCompleted() {
    firstLabel->SetColor(Color::Hex(0x9A5F4B));
    backSprite->picture = Picture("Fairylandgrassfloor5");
    firstSprite->picture = Picture("Fairylandgrassfloornum2");
    // The other looks set the depth back to 0, which a cell needs when it stops being shown as
    // finished.
    backSprite->SetDepth(3);
}

// Relies on isGold from Info to choose between the gold and the grass pictures. Hiding both
// markers also resets the count that Select works by, so the floor's next pick starts with marker
// one.
void WonderLandTreasureSlot::SetNow() {
    firstLabel->SetColor(Color::Hex(0x7D422E));
    backSprite->picture = Picture(isGold ? "floor3" : "Fairylandgrassfloor3");
    firstSprite->picture = Picture(isGold ? "floor4" : "Fairylandgrassfloornum3");
    backSprite->SetDepth(0);
    selectedSprite_1->Object()->SetActive(false);
    selectedSprite_2->Object()->SetActive(false);
}
