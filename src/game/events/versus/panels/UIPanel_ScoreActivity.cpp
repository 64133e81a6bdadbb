/*
 * Sells packs of event points on four cards, each wired by OnRefresh from the activity data to a
 * buy and an ad callback. A buy goes through TryConfirmBuy, which asks for confirmation unless the
 * first card is free at that moment, and ends in CompleteBuy. An ad grants no pack: it brings the
 * free card's time forward and refreshes the cards. The free card's state lives in
 * ActivitySystem_FindTreasure, which both the cards and the panel ask, so neither keeps a copy.
 */
#include "game/events/versus/panels/UIPanel_ScoreActivity.h"

#include "game/core/time/TimeSystem.h"
#include "game/events/versus/ActivitySystem_FindTreasure.h"
#include "game/hud/controller/CommonUISystem.h"
#include "game/hud/panel/UIPanel_MainPanel.h"
#include "game/services/ads/UIPanel_Dialogue_AdConfirm.h"
#include "game/ui/dialogs/ModalDialogDefinition.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/text/ScriptLocalization.h"

REGISTER_PANEL("Kivo/UIPanel_ScoreActivity", UIPanel_ScoreActivity);

void UI_ScoreActivity_Item::Build(PanelBuilder<UI_ScoreActivity_Item>& ui) {
    auto base = ui.AsBase<UI_Activity_MoonColorBubbleCard>();
    UI_Activity_MoonColorBubbleCard::Build(base);
    ui->isLiveEventCard = false;
}

void UI_ScoreActivity_Item::SetItemInfo(bool isCardFree, const std::string& packIconPrefabName, int score, int cost,
                                        const std::string& mainRewards,
                                        const std::vector<std::string>& potentialRewardsList, Action<> buy,
                                        Action<> watchAD) {
    UI_Activity_MoonColorBubbleCard::SetItemInfo(isCardFree, packIconPrefabName, cost, mainRewards,
                                                 potentialRewardsList, std::move(buy), std::move(watchAD));
    // The base call is not given the score, so the count is written after it and is what stays in
    // the label.
    mainRewardCountLabel->SetText(ToText(score));
}

bool UI_ScoreActivity_Item::FreeCardDue() const {
    return ActivitySystem_FindTreasure::Instance()->CanCollectedFreeCard();
}

// Zero or negative once the moment has passed. Measured against server time, as the due moment is:
// due at 20:00 and now 18:30 gives an hour and a half.
TimeSpan UI_ScoreActivity_Item::TimeUntilFreeCard() const {
    return ActivitySystem_FindTreasure::Instance()->GetNextFreeCardCanCollectedDateTime() - TimeSystem::ServerUtcNow();
}

// The limit is looked up under kAdKey, the key WatchAdForCard hands to the ad dialog. The two must
// stay the same for the limit to concern those ads.
bool UI_ScoreActivity_Item::FreeCardAdAllowed() const {
    return UnderFreeCardAdLimit(kAdKey);
}

void UIPanel_ScoreActivity::Build(PanelBuilder<UIPanel_ScoreActivity>& ui) {
    const UiNode body = ui.TitledDialog(&PopupUIBase::ClickCloseBtnEvent, Theme::kWideDialogWidth);
    ui->titleBtn = body.Up().Find("Title");
    const UiNode cards = body.Row("Cards").Gap(20);
    for (size_t i = 0; i < ui->colorBubblaCardArray.size(); ++i) {
        // The part's name is also the start of the path searched below, so both must change
        // together. The cards run from Card0 with Treasure_Chest_2 to Card3 with Treasure_Chest_5.
        ui->colorBubblaCardArray[i] = AddPart<UI_ScoreActivity_Item>(cards, Concat("Card", i));
        // The packs have no object of their own: each card pictures a chest, larger and richer with the price.
        cards.Find(Concat("Card", i, "/Card/CardIcon")).Image("VaultChest", Concat("Treasure_Chest_", i + 2), 170);
    }
}

void UIPanel_ScoreActivity::InitPanel() {
    PopupUIBase::InitPanel();
    SetUIInfo(UITweenSpeed::Normal, UICycleType::Destory);
}

// The title is set before the check for data, so without data it is blanked while the cards stay
// as they were.
void UIPanel_ScoreActivity::OnRefresh() {
    const auto data = ActivitySystem_FindTreasure::Instance()->FindTreasureActivityData;
    titleBtn->SetText(data && !data->EventPackName.empty() ? ScriptLocalization::Get(data->EventPackName) : "");
    if (!data || !data->EventPacks)
        return;
    for (int i = 0; i < Lists::Count(colorBubblaCardArray); ++i) {
        // A pack that the document left out has no card.
        colorBubblaCardArray[i]->Object()->SetActive(i < data->packCount);
        if (i >= data->packCount)
            continue;
        const ScoreEventPack& pack = (*data->EventPacks)[i];
        // Points and rewards come from the pack, but the price comes from the eventPackCost table
        // at the same index, so the two must be in the same order. Only index 0 is set up as the
        // free card.
        colorBubblaCardArray[i]->SetItemInfo(i == 0, "", pack.score, ScoreEventVault::eventPackCost[i], "points",
                                             {pack.item1(), pack.item2()}, Bind(this, [this, i] { TryConfirmBuy(i); }),
                                             Bind(this, [this, i] { WatchAdForCard(i); }));
    }
}

void UIPanel_ScoreActivity::WatchAdForCard(int cardIndex) {
    // An ad only shortens the wait for the free card, so there is nothing to do for the other
    // cards or once the card can be collected.
    if (cardIndex != 0 || ActivitySystem_FindTreasure::Instance()->CanCollectedFreeCard())
        return;
    UIManager::Instance()->OpenUIPanel(
        MakeShared<UIPanelData_AD>(
            ScriptLocalization::Get("Script/RV_VideoRewards_Button"),
            ScriptLocalization::Get("Script/RV_EventChestSpeed_GetDialog_Body"), ADTag::EventFreeCard, true,
            UI_ScoreActivity_Item::kAdKey, true,
            Bind(this,
                 [this] {
                     ActivitySystem_FindTreasure::Instance()->MinusOneHourFreeCardCanCollectedTime();
                     OnRefresh();
                 })),
        UIShowLayer::PopupFront, ShowUIType::AddFirst);
}

void UIPanel_ScoreActivity::TryConfirmBuy(int cardIndex) {
    if (IsClosing())
        return;
    // A free first card skips the confirmation. While it is still waiting, the same card falls
    // through and is offered at eventPackCost[0] like the others.
    if (cardIndex == 0 && ActivitySystem_FindTreasure::Instance()->CanCollectedFreeCard())
        return CompleteBuy(0);
    const std::string body = Text::Replace(ScriptLocalization::Get("Script/Dialog_ConfirmPurchase_Body"), "{NAME}", "");
    UIManager::Show(ModalDialogDefinition::Presets::PurchaseConfirmation(
        ScriptLocalization::Get("Script/Dialog_ConfirmPurchase_Header"), body, CurrencyID::Premium,
        ScoreEventVault::eventPackCost[cardIndex], true, {}, true,
        Bind(this, [this, cardIndex] { CompleteBuy(cardIndex); })));
}

void UIPanel_ScoreActivity::CompleteBuy(int cardIndex) {
    ActivitySystem_FindTreasure::Instance()->TryBuyEventPack(cardIndex);
    colorBubblaCardArray[cardIndex]->RefreshCardFree(cardIndex == 0);
    // The main panel may be absent. Its pip is refreshed after the purchase, so that it reflects
    // the new state of the free card.
    if (const auto panel = CommonUISystem::MainPanel())
        panel->RefreshEventScoreActivityPip();
    UIManager::Instance()->HideAllUI();
}
