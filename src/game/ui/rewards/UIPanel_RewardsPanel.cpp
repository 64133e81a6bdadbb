/*
 * Builds and fills the panel that shows received rewards as two rows of five slots, or as a shop
 * pack with one big gems slot over a single row. Build creates every slot once, and showing the
 * panel only fills, moves or hides them. InitFromDefinition must store the record before
 * OnShowBegin, which sets the title and chooses the layout. SetPanel_ForGemsPack falls back to
 * SetPanel_ForCommon when the record lacks what the shop layout needs. The record's callback runs
 * as hiding begins.
 */
#include "game/ui/rewards/UIPanel_RewardsPanel.h"

#include "game/ui/dialogs/ModalDialogDefinition.h"
#include "game/ui/framework/UIEnums.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/rewards/RewardWidgets.h"
#include "game/ui/rewards/UIPanelData_RewardsPanel.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/widgets/GameUi.h"

REGISTER_PANEL("Kivo/UIPanel_RewardsPanel", UIPanel_RewardsPanel);

namespace {

constexpr size_t kSlotsInRow = 5;
// The two rows hold ten slots, so the gems can join at most nine other entries. With ten or more,
// the gems entry is left out.
constexpr size_t kMostEntriesWithGems = 9;
constexpr float kRewardSlotSize = 200;
constexpr float kBigRewardSize = 250;
constexpr float kTweenMarginSeconds = 0.02f;
// Where the rows stand, from the middle of the screen: one row, two rows, the rows of a split, and the shop pack's row
// under its gems.
constexpr Vec2 kOneRow{0, 0};
constexpr Vec2 kTwoRows[] = {{0, 130}, {0, -130}};
constexpr Vec2 kSplitRows[] = {{0, 87}, {0, -223}};
constexpr Vec2 kShopPackRow{0, -130};
// The height of the destination tip over a single row.
constexpr float kSingleRowTipHeight = 160;

std::vector<Ref<UI_GiftReward_Item>> RowOfSlots(const UiNode& row) {
    std::vector<Ref<UI_GiftReward_Item>> slots;
    for (size_t index = 0; index < kSlotsInRow; ++index) {
        slots.push_back(GameUi::RewardSlot(row, "Reward", kRewardSlotSize));
    }
    return slots;
}

Vec3 Place(Vec2 at) {
    return {at.x, at.y, 0};
}

Ref<Label> Tip(const UiNode& parent, const std::string& name, float x, float y) {
    return parent.Number(name).FontSize(Theme::kHeadingText).MaxSize(1300).At(x, y).Hidden();
}

} // namespace

void UIPanel_RewardsPanel::Build(PanelBuilder<UIPanel_RewardsPanel>& ui) {
    ui->SetCycleType(UICycleType::Destory);
    // The mask takes the closing tap for the whole screen, which is why the slots lying over it
    // are later told not to block the pointer.
    ui.Mask(&PopupUIBase::ClickCloseBtnEvent).Layer("Dusk").Background(Picture::Solid(), Theme::kShade);
    const UiNode container = ui.Layer("Container");
    GameUi::Rays(container, 1000).Alpha(0.3f);
    ui->label_Uptitle = container.Number("Title").FontSize(84).Tint(Theme::kGold).MaxSize(1300, 200).At(0, 390);
    ui->leftTipLabel = Tip(container, "LeftTip", 0, 245);
    ui->rightTipLabel = Tip(container, "RightTip", 0, -65);
    const UiNode grid1 = container.Row("Grid1").Gap(20).At(kOneRow.x, kOneRow.y);
    ui->uiGrid1 = grid1.Object();
    ui->grid1_Items = RowOfSlots(grid1);
    // The second row stays hidden until SetPanel_ForCommon finds more than five entries or a
    // split.
    const UiNode grid2 = container.Row("Grid2").Gap(20).At(kTwoRows[1].x, kTwoRows[1].y).Hidden();
    ui->uiGrid2 = grid2.Object();
    ui->grid2_Items = RowOfSlots(grid2);

    const UiNode shopPack = container.Layer("ShopPack").Hidden();
    ui->ShopPackRewardContainer = shopPack.Object();
    ui->rewardItem_Big =
        GameUi::RewardSlot(shopPack.Box("Gems", kBigRewardSize, kBigRewardSize).At(0, 175), "Big", kBigRewardSize);
    ui->label_BonusTitle = shopPack.Number("BonusTitle").FontSize(Theme::kHeadingText).MaxSize(1300).At(0, 15);
    ui->label_MiddleTip = Tip(shopPack, "MiddleTip", kShopPackRow.x, kShopPackRow.y);
    ui->label_BottomTip = shopPack.Number("BottomTip").FontSize(Theme::kBodyText).MaxSize(1300).At(0, -300);
    container.Number("TapToContinue").Term("UI/Taptocontinue").Anchor(Side::Bottom, 0, 50);
}

void UIPanel_RewardsPanel::InitPanel() {
    PopupUIBase::InitPanel();
    TrySetHighPanel();
}

void UIPanel_RewardsPanel::TrySetHighPanel() {
    constexpr int kHighOrder = 82;
    // The function is tested before it is called because calling an empty std::function throws.
    if (StandsAboveItsLayer && StandsAboveItsLayer())
        GetComponent<Widget>()->SetDepth(kHighOrder);
}

void UIPanel_RewardsPanel::InitFromDefinition(const Shared<ModalDialogDefinition>& definition) {
    panelData = definition.As<UIPanelData_RewardsPanel>();
}

void UIPanel_RewardsPanel::OnShowBegin() {
    // The givers name their title by its term, as the sign-in and the leaderboards do, or pass a text.
    label_Uptitle->SetText(panelData && !panelData->title.empty()
                               ? ScriptLocalization::GetOrKey(panelData->title)
                               : ScriptLocalization::Get("SceneUI/Congrats_forRewards"));
    // Without a record the panel shows only the default title, and OnShowEnd then closes it.
    if (!panelData)
        return;
    if (panelData->isShopPack)
        SetPanel_ForGemsPack();
    else
        SetPanel_ForCommon();
}

void UIPanel_RewardsPanel::OnShowEnd() {
    if (!panelData)
        ClickCloseBtnEvent();
}

void UIPanel_RewardsPanel::OnHideBegin() {
    // The callback is swapped for an empty one before it runs, so a second hide, even one that it
    // starts itself, cannot run it again.
    if (panelData)
        std::exchange(panelData->callback, {})();
}

Routine UIPanel_RewardsPanel::ShowPopupTween() {
    // Nothing is animated: the panel stands at rest at once, and the wait makes this step last
    // slightly longer than ShowTweenTime.
    ShowAtRest();
    co_await Seconds(ShowTweenTime + kTweenMarginSeconds);
}

Routine UIPanel_RewardsPanel::HidePopupTween() {
    Object()->SetActive(false);
    co_await Seconds(HideTweenTime + kTweenMarginSeconds);
}

void UIPanel_RewardsPanel::SetPanel_ForGemsPack() {
    const std::span<const GiftReward> items = panelData->giftRewards;
    // The shop layout needs gems for its big slot, and either items or a middle tip for the place
    // under it. With 100 gems, no items and no middle tip, the common layout is used instead,
    // where the gems become the only entry of the first row.
    if (panelData->numOfGems < 1 || (items.empty() && panelData->middleTip.empty())) {
        if (panelData->numOfGems < 1)
            rewardItem_Big->Object()->SetActive(false);
        return SetPanel_ForCommon();
    }
    ShopPackRewardContainer->SetActive(true);
    // FillRow does this for the slots of the rows, but the big slot belongs to neither row.
    rewardItem_Big->GetComponent<Widget>()->SetBlocksPointer(false);
    rewardItem_Big->SetRewardItem(UIGlobal::GetCurrencyPrefabByCurrencyID(CurrencyID::Premium), panelData->numOfGems);
    // The middle tip and the first row stand at the same place, so exactly one of them is active.
    label_MiddleTip->Object()->SetActive(items.empty());
    uiGrid1->SetActive(!items.empty());
    if (items.empty()) {
        label_MiddleTip->SetText(panelData->middleTip);
    } else {
        uiGrid1->SetLocalPosition(Place(kShopPackRow));
        // This layout has one row, so FillRow shows the first five items at most.
        FillRow(grid1_Items, items);
    }
    uiGrid2->SetActive(false);
    label_BonusTitle->SetText(panelData->bounsTitle);
    label_BottomTip->SetText(panelData->bottomTip);
}

void UIPanel_RewardsPanel::SetPanel_ForCommon() {
    // The list is copied because the gems entry is put in front of it. Adding it to the record
    // itself would leave a second gems entry there if the panel were filled again.
    std::vector<GiftReward> entries = panelData->giftRewards;
    if (panelData->numOfGems >= 1 && entries.size() <= kMostEntriesWithGems)
        entries.insert(entries.begin(), {"gems", panelData->numOfGems});
    const size_t total = entries.size();
    // The split index counts positions in the list as it stands now, so an inserted gems entry is
    // number 0 and belongs to the first part.
    const int split = panelData->SplitNum;
    if (total == 0) {
        uiGrid1->SetActive(false);
    } else {
        // A negative split sends everything to one place, so one tip is enough: -2 names the event
        // level and any other negative value names the garden.
        if (split < 0) {
            leftTipLabel->SetText(
                ScriptLocalization::Get(split == -2 ? "Script/Event/GotoEventLevel" : "Script/Event/GotoGarden"));
            leftTipLabel->Object()->SetActive(true);
            const Vec3 at = leftTipLabel->Object()->LocalPosition();
            // Only the height changes here; the tip keeps its x and z.
            leftTipLabel->Object()->SetLocalPosition({at.x, kSingleRowTipHeight, at.z});
        } else if (split > 0) {
            leftTipLabel->SetText(ScriptLocalization::Get("Script/Event/GotoGarden"));
            leftTipLabel->Object()->SetActive(true);
            rightTipLabel->SetText(ScriptLocalization::Get("Script/Event/GotoEventLevel"));
            rightTipLabel->Object()->SetActive(true);
        }
        uiGrid1->SetActive(true);
    }
    // The first row ends at the split, at the end of the list or at five slots, whichever comes
    // first. Seven entries with a split of 3 give rows of 3 and 4; without a split they give 5 and
    // 2. The limit to total also keeps first() and subspan() below within the list.
    const size_t firstCount = std::min({split > 0 ? static_cast<size_t>(split) : total, total, kSlotsInRow});
    const std::span<const GiftReward> all = entries;
    FillRow(grid1_Items, all.first(firstCount));
    // A split shows the second row even when nothing is left for it: with a split of 3 and three
    // entries, FillRow hides all its slots.
    const bool secondRow = total >= kSlotsInRow + 1 || split > 0;
    uiGrid2->SetActive(secondRow);
    if (secondRow)
        FillRow(grid2_Items, all.subspan(firstCount));
    // A split takes precedence over the count, because its rows stand lower to leave room for the
    // tips above each of them.
    if (split >= 1) {
        uiGrid1->SetLocalPosition(Place(kSplitRows[0]));
        uiGrid2->SetLocalPosition(Place(kSplitRows[1]));
    } else if (total >= 1 && total <= kSlotsInRow) {
        uiGrid1->SetLocalPosition(Place(kOneRow));
    } else if (total > kSlotsInRow) {
        uiGrid1->SetLocalPosition(Place(kTwoRows[0]));
        uiGrid2->SetLocalPosition(Place(kTwoRows[1]));
    }
    // This also hides the big slot, the bonus title and the middle and bottom tips, which are all
    // children of this container.
    ShopPackRewardContainer->SetActive(false);
}

void UIPanel_RewardsPanel::FillRow(const std::vector<Ref<UI_GiftReward_Item>>& slots,
                                   std::span<const GiftReward> rewards) {
    for (size_t index = 0; index < slots.size(); ++index) {
        slots[index]->GetComponent<Widget>()->SetBlocksPointer(false); // A tap anywhere closes the panel.
        // Rewards past the last slot are not shown, so the caller has to divide a longer list
        // between the rows.
        if (index < rewards.size())
            slots[index]->SetRewardItem(rewards[index].name, rewards[index].num);
        else
            slots[index]->Object()->SetActive(false);
    }
}
