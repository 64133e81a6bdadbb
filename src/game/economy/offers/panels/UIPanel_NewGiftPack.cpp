/*
 * Shows the gift pack that GiftPackManager holds, in a dialog that Build lays out and OnRefresh
 * fills. The pack is read from the manager anew for the refresh, the countdown and the purchase,
 * so each follows the pack held at that moment. Update writes the time left once a second, and the
 * callback given to the purchase closes the panel.
 */
#include "game/economy/offers/panels/UIPanel_NewGiftPack.h"

#include "game/core/time/TimeSystem.h"
#include "game/economy/gifts/CumulativePaymentManager.h"
#include "game/economy/gifts/panels/UI_CumulativePoint.h"
#include "game/economy/offers/GiftPackManager.h"
#include "game/economy/offers/OfferTime.h"
#include "game/economy/purchase/Billing.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/rewards/RewardWidgets.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/widgets/GameUi.h"

REGISTER_PANEL(GiftPackManager::ValentinePanel, UIPanel_NewGiftPack);

void UIPanel_NewGiftPack::Build(PanelBuilder<UIPanel_NewGiftPack>& ui) {
    ui->SetCycleType(UICycleType::Destory);
    const UiNode body = ui.TitledDialog(&PopupUIBase::ClickCloseBtnEvent).Gap(12);
    ui->title = body.Find("Title");
    const UiNode stage = body.Box("Stage", 220, 150);
    stage.Image("Heart", "Valentinedecorateicon", 140);
    ui->rewards = body.Well("Rewards").Grid("Grid", 4).Gap(10);
    ui->countDown = body.Countdown("TimeLeft");
    const UiNode buy = body.Button("Buy", "", &UIPanel_NewGiftPack::ClickBuy, ButtonStyle::Orange).Width(340);
    ui->buy = buy;
    // The price is written on the buy button itself, so both members come from the same node.
    ui->price = buy;
    UI_CumulativePoint::AddTo(buy);
}

void UIPanel_NewGiftPack::OnRefresh() {
    const auto packs = GiftPackManager::Instance();
    const auto& pack = packs->giftPack;
    title->SetText(
        ScriptLocalization::Get(pack.titleText.empty() ? "SceneUI/GiftPack/ValentineTitle" : pack.titleText));
    // A refresh can come again on the same panel, so the old slots go first; otherwise the grid
    // would show the rewards twice.
    for (const auto& child : rewards->Children())
        DestroyImmediate(child);
    for (const GiftReward& reward : pack.giftItems)
        GameUi::RewardSlot(UiNode(rewards, this), "Reward", 150)
            ->SetRewardItem(UIGlobal::GetGiftRewardShowPrefabName(reward.name), reward.num);
    Billing::ShowPrice(price, pack.payID);
    CumulativePaymentManager::TryShowCumulativePoint(buy, GiftPackManager::now_packStr);
    // A full second is preset, so the next Update writes the countdown at once.
    m_tick = 1;
}

void UIPanel_NewGiftPack::Update() {
    m_tick += Time::Delta();
    if (m_tick < 1 || IsClosing())
        return;
    // Subtracting keeps the rest of the second: 1.03 becomes 0.03, so the ticks do not drift.
    m_tick -= 1;
    const TimeSpan left = GiftPackManager::Instance()->giftPack.endTime - TimeSystem::ClientDateTimeUtcNow();
    countDown->SetText(OfferTime::Letters(left));
}

void UIPanel_NewGiftPack::ClickBuy() {
    if (IsClosing())
        return;
    if (const auto product = GiftPackManager::Instance()->PackDefinition())
        Billing::TryMakePurchase(product, Bind(this, [this](auto&&...) { UIManager::Instance()->HideUI(this); }));
}
