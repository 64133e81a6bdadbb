/*
 * Fills the small widgets that show a reward: its picture, its count and, on the scroll card, its
 * level, rarity and tier. Where a class has a Build, that creates the nodes and stores them in the
 * fields, and the setter then writes to them, so Build has to come first. UI_GiftReward_Item takes
 * raw reward names and resolves them through UIGlobal, while the other widgets pass on the name
 * they are given.
 */
#include "game/ui/rewards/RewardWidgets.h"

#include "game/core/data/ObjectEnums.h"
#include "game/ui/dialogs/FocalObject.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"
#include "game/ui/widgets/GameUi.h"

// Shows the item in one of two ways, as a drawn object or as the puzzle picture, and hides it
// whole if neither fits. The last parameter is not used.
void UI_GiftReward_Item::SetRewardItem(const std::string& name, int num, bool) {
    const std::string key = UIGlobal::GetGiftRewardShowPrefabName(name);
    // Puzzle pieces have the picture of the HUD's puzzle: a reward of pieces alone, as a tier of the task pass gives,
    // left an empty panel of rewards.
    const bool pieces = piecesPicture && UIGlobal::JustifyRewardType(name) == RewardNameType::Puzzle_pieces;
    // The resolved key may be just the name handed back, so it still has to be a known object
    // before it is drawn.
    const bool pictured = !key.empty() && UIGlobal::IsObjectName(key);
    Object()->SetActive(pictured || pieces);
    // Set on every call, so that an item used again for another reward loses the puzzle picture.
    if (piecesPicture)
        piecesPicture->SetActive(pieces);
    if (pieces) {
        // An object drawn for an earlier reward would otherwise stay beside the puzzle picture.
        drawnObjectContainer->Clear();
        countLabel->SetText(UIGlobal::GetGiftRewardShowCount(name, num));
        return;
    }
    if (!pictured)
        return;
    drawnObjectContainer->Show(key, false, false, RenderQueueModifierID::BACK);
    countLabel->SetText(UIGlobal::GetGiftRewardShowCount(name, num));
}

// Asks the container what it shows now, so the window follows the latest reward drawn in it.
void UI_GiftReward_Item::ShowInfo() {
    UIGlobal::ShowDrawnObjectInfoWindow(drawnObjectContainer->PrefabNameOfDrawnObject());
}

void UI_RewardItem::Build(PanelBuilder<UI_RewardItem>& ui) {
    const UiNode slot = ui.Size(150, 150).Slot("Slot");
    ui->drawnObjectContainer = GameUi::Icon(slot, "Icon", 112);
    ui->countLabel = slot.Number("Count").Anchor(Side::BottomRight, -10, 4);
}

// The name must already be that of a prefab; "Coin" would not be resolved here. An empty name
// hides the item and leaves its old content, and a count below 1 leaves the label blank.
void UI_RewardItem::SetRewardItem(const std::string& prefabName, int num) {
    Object()->SetActive(!prefabName.empty());
    if (prefabName.empty())
        return;
    drawnObjectContainer->Show(prefabName);
    countLabel->SetText(num >= 1 ? Format("x{0}", num) : "");
}

void UI_DeluxeChest_Item::Build(PanelBuilder<UI_DeluxeChest_Item>& ui) {
    const UiNode slot = ui.Size(150, 150).Slot("Slot").OnClick(&UI_DeluxeChest_Item::ClickDrawnObjectBtn);
    ui->drawnObjectIcon = GameUi::Icon(slot, "Icon", 112);
    ui->countLabel = slot.Number("Count").Anchor(Side::BottomRight, -10, 4);
}

// The count arrives as finished text. Both the drawn object and its name are kept for
// ClickDrawnObjectBtn, which needs one for the window and the other for its test.
void UI_DeluxeChest_Item::SetInfo(const std::string& name, const std::string& showCount) {
    drawnObject = drawnObjectIcon->Show(name);
    if (countLabel)
        countLabel->SetText(showCount);
    prefabName = name;
}

void UI_DeluxeChest_Item::ClickDrawnObjectBtn() {
    // A click on the premium currency opens no info window.
    if (prefabName != "Premium_Currency_Root")
        UIGlobal::ShowDrawnObjectInfoWindow(drawnObject);
}

void Component_Kivo_RewardScrollItem::Build(PanelBuilder<Component_Kivo_RewardScrollItem>& ui) {
    const UiNode card = ui.Size(300, 580).Card().Fill().Gap(6).Padding(16, 56).Align(Side::Top).OnClick({});
    ui->m_button = card;
    ui->m_itemName = card.Label("Name").Size(260, 48);
    ui->m_itemLevel = card.Small("", "Level");
    ui->m_drawnRewardItemIcon = GameUi::Icon(card, "Icon", 170);
    ui->m_rarity = card.Label("Rarity").FontSize(30);
    ui->m_itemDesc = card.Small("", "Description").Size(260, 90);
    ui->m_eliteOnly = card.Small("Script/Reward_EliteOnly", "EliteOnly").Hidden();
    ui->m_exaltedOnly = card.Small("Script/Reward_ExaltedOnly", "ExaltedOnly").Hidden();
    // The cross and the check share one corner; SetInfo shows exactly one of them.
    ui->m_redX = card.Image("Refused", "Icon_Cross", 64).Anchor(Side::TopRight);
    ui->m_greenCheck = card.Image("Granted", "Icon_Check", 64).Anchor(Side::TopRight);

    // Both rows of stars sit in the same corner and start hidden. SetInfo shows at most one, since
    // a card has a single tier.
    const auto stars = [&](const std::string& name, int count) {
        const UiNode row = card.Row(name).Gap(0).Anchor(Side::TopLeft).Hidden();
        for (int i = 0; i < count; ++i)
            row.Image("Star", "Icon_Star", 40);
        return row;
    };
    ui->m_eliteStars = stars("EliteStars", 2);
    ui->m_exaltedStars = stars("ExaltedStars", 3);
}

// The definition must not be null. A card that is not enabled still shows the whole reward, but
// greyed, with the cross and without a reaction to clicks.
void Component_Kivo_RewardScrollItem::SetInfo(const Shared<FocalObject>& def, RewardTierID tier, bool enabled) {
    m_button->SetInteractable(enabled);
    m_greenCheck->SetActive(enabled);
    m_redX->SetActive(!enabled);
    const ObjectFacts facts = def->FocalFacts();
    m_drawnRewardItemIcon->Show(facts.prefabName, true);
    m_itemName->SetText(facts.name);
    m_itemLevel->SetText(UIGlobal::GetLevelLine(facts));
    m_itemDesc->SetText(facts.shortDescription);
    // Receives the name label as well, so the greying has to follow it: in the other order, a
    // colour set for the rarity could cover the grey.
    def->FormatRarityLabels(m_itemName, m_rarity);
    if (!enabled) {
        for (const Ref<Label>& label : {m_itemName, m_itemLevel, m_itemDesc})
            label->SetColor(Color::Grey());
        m_itemName->style.outline = Color::Clear();
    }
    // The stars mark the tier on any card, while the line of text about the tier appears only on a
    // card that is not enabled.
    m_eliteStars->SetActive(tier == RewardTierID::Elite);
    m_eliteOnly->SetActive(tier == RewardTierID::Elite && !enabled);
    m_exaltedStars->SetActive(tier == RewardTierID::Exalted);
    m_exaltedOnly->SetActive(tier == RewardTierID::Exalted && !enabled);
}
