#include "game/ui/rewards/UIPanel_RewardsPanel.h"

#include "game/economy/gifts/CycleGiftActivity.h"
#include "game/economy/gifts/CycleGiftConfig.h"
#include "game/ui/dialogs/ModalDialogDefinition.h"
#include "game/ui/framework/UIEnums.h"
#include "game/ui/rewards/UIPanelData_RewardsPanel.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/widgets/GameUi.h"

REGISTER_PANEL("Kivo/UIPanel_RewardsPanel", UIPanel_RewardsPanel);

namespace {

constexpr size_t kSlotsInRow = 5;
constexpr size_t kMostSlots = 2 * kSlotsInRow;
constexpr float kRewardSlotSize = 210;
constexpr float kTweenMarginSeconds = 0.02f;

} // namespace

void UIPanel_RewardsPanel::Build(PanelBuilder<UIPanel_RewardsPanel>& ui) {
    ui->SetCycleType(UICycleType::Destory);
    ui.Mask(&PopupUIBase::ClickCloseBtnEvent).Layer("Dusk").Background(Picture::Solid(), Theme::kShade);
    const UiNode container = ui.Layer("Container");
    GameUi::Rays(container, 1000).Alpha(0.3f);
    const UiNode column = container.Column().Gap(30);
    ui->label_Uptitle = column.Number("Title").FontSize(84).Tint(Theme::kGold).MaxSize(1300, 200);
    ui->m_rows = column.Column("Rewards");
    container.Number("TapToContinue").Term("UI/Taptocontinue").Anchor(Side::Bottom, 0, 50);
}

void UIPanel_RewardsPanel::InitPanel() {
    PopupUIBase::InitPanel();
    TrySetHighPanel();
}

// The third kind of gift chain draws its own panel above the others of its layer.
void UIPanel_RewardsPanel::TrySetHighPanel() {
    constexpr int kHighOrder = 82;
    if (CycleGiftConfig::Instance()->cycleEventType == CycleEventType::Cycle3)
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
    m_rows->DestroyChildren();
    if (!panelData)
        return;
    if (panelData->isShopPack && panelData->numOfGems >= 1 &&
        (!panelData->giftRewards.empty() || !panelData->middleTip.empty()))
        SetPanel_ForGemsPack();
    else
        SetPanel_ForCommon();
}

void UIPanel_RewardsPanel::OnShowEnd() {
    if (!panelData)
        ClickCloseBtnEvent();
}

void UIPanel_RewardsPanel::OnHideBegin() {
    if (panelData)
        std::exchange(panelData->callback, {})();
}

Routine UIPanel_RewardsPanel::ShowPopupTween() {
    ShowAtRest();
    m_rows->SetLocalScale(0.6f);
    Tweens::ScaleTo(m_rows, 1.f, ShowTweenTime).SetEase(Ease::OutBack);
    co_await Seconds(ShowTweenTime + kTweenMarginSeconds);
}

Routine UIPanel_RewardsPanel::HidePopupTween() {
    Object()->SetActive(false);
    co_await Seconds(HideTweenTime + kTweenMarginSeconds);
}

void UIPanel_RewardsPanel::SetPanel_ForGemsPack() {
    const std::span<const GiftReward> items = panelData->giftRewards;
    AddRewards(std::array{GiftReward{"gems", panelData->numOfGems}}, 250);
    AddCaption(panelData->bounsTitle);
    AddRewards(items.first(std::min(items.size(), kMostSlots)), items.size() > kSlotsInRow ? 150 : kRewardSlotSize);
    AddCaption(items.empty() ? panelData->middleTip : "");
    AddCaption(panelData->bottomTip);
}

void UIPanel_RewardsPanel::SetPanel_ForCommon() {
    std::vector<GiftReward> entries = panelData->giftRewards;
    if (panelData->numOfGems >= 1 && entries.size() < kMostSlots)
        entries.insert(entries.begin(), {"gems", panelData->numOfGems});
    entries.resize(std::min(entries.size(), kMostSlots));

    const int split = panelData->SplitNum;
    const std::span<const GiftReward> all = entries;
    const size_t firstCount = split > 0 ? std::min<size_t>(split, all.size()) : all.size();
    const float slotSize = split > 0 ? 170 : kRewardSlotSize;
    if (split != 0)
        AddCaption(ScriptLocalization::Get(split == -2 ? "Script/Event/GotoEventLevel" : "Script/Event/GotoGarden"));
    AddRewards(all.first(firstCount), slotSize);
    if (firstCount < all.size()) {
        AddCaption(ScriptLocalization::Get("Script/Event/GotoEventLevel"));
        AddRewards(all.subspan(firstCount), slotSize);
    }
}

void UIPanel_RewardsPanel::AddCaption(const std::string& text) const {
    if (!text.empty())
        UiNode(m_rows).Number("Caption", text).FontSize(Theme::kHeadingText).MaxSize(1300);
}

void UIPanel_RewardsPanel::AddRewards(std::span<const GiftReward> rewards, float slotSize) const {
    for (size_t start = 0; start < rewards.size(); start += kSlotsInRow) {
        const UiNode row = UiNode(m_rows).Row();
        for (const GiftReward& reward : rewards.subspan(start, std::min(kSlotsInRow, rewards.size() - start))) {
            const auto slot = GameUi::RewardSlot(row, "Reward", slotSize);
            slot->GetComponent<Widget>()->SetBlocksPointer(false); // A tap anywhere closes the panel.
            slot->SetRewardItem(reward.name, reward.num);
        }
    }
}
