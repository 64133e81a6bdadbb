/*
 * Shows an event's vault and carries a tap on a card through to the purchase. OnRefresh reads the
 * cards from the current EventPanelOwner and gives each widget its data and two callbacks, one for
 * buying and one for the ad. Only card 0 can be free: it counts down by itself in Update, and an
 * ad can shorten the wait. Buying goes through TryConfirmBuy, which skips the dialog for a due
 * free card, and ends in CompleteBuy. The owner is fetched anew at each step instead of being
 * stored, so a step acts on the level that is current at that moment.
 */
#include "game/events/live_event/panels/UIPanel_Activity_MoonColorBubble.h"

#include "game/core/time/SecondTick.h"
#include "game/events/live_event/EventPanelOwner.h"
#include "game/hud/controller/CommonUISystem.h"
#include "game/hud/panel/UIPanel_MainPanel.h"
#include "game/sdk/bridge/ZentaSdk.h"
#include "game/sdk/bridge/ZentaSdkBase.h"
#include "game/services/ads/AdManager.h"
#include "game/services/ads/UIPanel_Dialogue_AdConfirm.h"
#include "game/ui/dialogs/ModalDialogDefinition.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"
#include "game/ui/widgets/GameUi.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/objects/DrawnObject.h"

REGISTER_PANEL("Kivo/UIPanel_Activity_MoonColorBubble", UIPanel_Activity_MoonColorBubble);

namespace {

constexpr float kCardWidth = 290;
constexpr float kSmallIcon = 78;
constexpr const char* kFreeCardCost = "8";

// Daily watches of the free-card ad; 0 when the remote value is absent.
int FreeCardAdLimit() {
    // Read once, on the first call, and kept for the rest of the run, so a remote value that
    // arrives later has no effect. With the fallback of 0 no watch count is below the limit, which
    // keeps the ad button hidden.
    static const int limit =
        Parse::Int(ZentaSdk::Instance()->GetRemoteConfigString("ad_event_free_card_limit")).value_or(0);
    return limit;
}

// Builds one reward spot and hands its icon and count label back through the two reference
// parameters, so the card can fill them later.
UiNode RewardSpot(const UiNode& parent, const std::string& name, float size, Ref<Component_Kivo_DrawnObjectIcon>& icon,
                  Ref<Label>& count) {
    const UiNode spot = parent.Slot(name, size);
    icon = GameUi::Icon(spot, "Icon", size * 0.78f);
    count = spot.Number("Count").FontSize(24).Anchor(Side::BottomRight, -4, 2);
    return spot;
}

} // namespace

void UI_Activity_MoonColorBubbleCard::Build(PanelBuilder<UI_Activity_MoonColorBubbleCard>& ui) {
    using Card = UI_Activity_MoonColorBubbleCard;
    ui.Size(kCardWidth, 600);
    const UiNode card = ui.Card("Card").Gap(10).Fill();
    const UiNode icon = GameUi::Icon(card, "CardIcon", 190);
    icon.OnClick(&Card::ClickInfoBtn);
    ui->drawnObjectIcon = icon;
    ui->pipBtn = card.Badge("Pip").Hidden();
    const UiNode contents = card.Row("Contents").Gap(8);
    ui->mainRewardContainer =
        RewardSpot(contents, "MainReward", kSmallIcon, ui->mainDrawnObjectIcon, ui->mainRewardCountLabel);
    ui->otherReward1Container =
        RewardSpot(contents, "OtherReward1", kSmallIcon, ui->other1DrawnObjectIcon, ui->otherReward1CountLabel);
    ui->otherReward2Container =
        RewardSpot(contents, "OtherReward2", kSmallIcon, ui->other2DrawnObjectIcon, ui->otherReward2CountLabel);
    ui->freeCountDownLabel = card.Small("", "FreeCountDown").OneLine();
    const UiNode buy = card.Button("buyBtn", "", &Card::ClickBuyBtn, ButtonStyle::Green);
    ui->buyBtn = buy;
    const UiNode price = UiNode(buy).Row("Price").Gap(6);
    price.Image("GemIcon", "Icon_Gem", 46);
    ui->buyCostLabel = price.Number("Cost").FontSize(Theme::kBodyText);
    ui->watchADBtn = card.IconButton("watchADBtn", "Icon_Ad", &Card::ClickFreeCardWatchADBtn, 80).Hidden();
}

// Can be called again on the same card: the callbacks are replaced and the old icon object is
// destroyed before a new one is made. RefreshCardFree must come after the cost is set, because for
// the free card it overwrites that label.
void UI_Activity_MoonColorBubbleCard::SetItemInfo(bool isCardFree, const std::string& packIconPrefabName, int cost,
                                                  const std::string& mainRewards,
                                                  const std::optional<std::vector<std::string>>& potentialRewardsList,
                                                  Action<> buy, Action<> watchAD) {
    buyCB = std::move(buy);
    watchADCB = std::move(watchAD);
    m_prefabName = packIconPrefabName;
    if (drawnObject)
        drawnObject->DestroyDrawnObject_UI_Icon();
    drawnObject = {};
    if (!packIconPrefabName.empty())
        drawnObject = DrawnObject::CreateIcon_ForKivo(packIconPrefabName, drawnObjectIcon);
    buyCostLabel->SetText(ToText(cost));
    SetPrefabAndCount(mainRewards, 1, mainDrawnObjectIcon, mainRewardContainer, {});
    mainRewardCountLabel->SetText("");
    // No list and an empty list look the same: both spots are hidden.
    if (!potentialRewardsList) {
        otherReward1Container->SetActive(false);
        otherReward2Container->SetActive(false);
    } else {
        const auto& list = *potentialRewardsList;
        // Rewards are taken from the end of the list. With A, B, C the first spot shows C and the
        // second B; with A alone the second spot is hidden.
        SetPrefabAndCount(list.empty() ? "" : list.back(), 1, other1DrawnObjectIcon, otherReward1Container,
                          otherReward1CountLabel);
        SetPrefabAndCount(list.size() < 2 ? "" : list[list.size() - 2], 1, other2DrawnObjectIcon, otherReward2Container,
                          otherReward2CountLabel);
    }
    RefreshCardFree(isCardFree);
    if (isLiveEventCard && EventPanelOwner::Current().GetKind() == EventPanelOwner::Kind::League &&
        mainRewardCountLabel->GetText() == "2000-4000")
        mainRewardCountLabel->SetText("1500-3000");
}

// An empty name hides the whole spot. The count label is optional, and a count below 2 leaves it
// blank, so 1 shows nothing and 3 shows "x3".
void UI_Activity_MoonColorBubbleCard::SetPrefabAndCount(const std::string& prefabName, int count,
                                                        Ref<Component_Kivo_DrawnObjectIcon> icon,
                                                        Ref<SceneObject> container, Ref<Label> countLabel) {
    if (prefabName.empty()) {
        container->SetActive(false);
        return;
    }
    container->SetActive(true);
    icon->Show(UIGlobal::GetGiftRewardShowPrefabName(prefabName));
    if (countLabel)
        countLabel->SetText(count < 2 ? "" : Format("x{0}", count));
}

bool UI_Activity_MoonColorBubbleCard::FreeCardDue() const {
    return EventPanelOwner::Current().FreeCardDue();
}

TimeSpan UI_Activity_MoonColorBubbleCard::TimeUntilFreeCard() const {
    return EventPanelOwner::Current().TimeUntilFreeCard();
}

// The limit is exclusive: with a limit of 5, the ad is offered after 4 watches today but not after
// 5.
bool UI_Activity_MoonColorBubbleCard::UnderFreeCardAdLimit(const std::string& adKey) {
    return AdManager::TryGetDayWatchTimes(adKey) < FreeCardAdLimit();
}

// Both conditions must hold, the daily limit and the owner's own rule. One owner answers both, so
// they concern the same event.
bool UI_Activity_MoonColorBubbleCard::FreeCardAdAllowed() const {
    const EventPanelOwner owner = EventPanelOwner::Current();
    return UnderFreeCardAdLimit(owner.AdKey()) && owner.CanShowFreeCardAD();
}

// Does nothing for a card that is not the free one, so callers can pass the test for card 0
// directly. Otherwise it picks between two states: waiting, with a countdown and perhaps the ad
// button, or due, with a zero cost and the free label. Call it again whenever the due time
// changes, since the ad button is only updated here.
void UI_Activity_MoonColorBubbleCard::RefreshCardFree(bool isCardFree) {
    if (!isCardFree)
        return;
    if (!FreeCardDue()) {
        if (watchADBtn)
            watchADBtn->SetActive(FreeCardAdAllowed());
        buyCostLabel->SetText(kFreeCardCost);
        if (freeCountDownLabel) {
            // Update does no work until this flag is set. The label is filled at once so that it
            // doesn't stay blank or stale until the first tick, and the timer restarts from zero.
            needCountDown = true;
            SetCountDownLabel(UIGlobal::GetFormatTime_BySecond_TwoUnit(TimeUntilFreeCard()));
            collectedTimer = 0;
        }
        return;
    }
    if (watchADBtn)
        watchADBtn->SetActive(false);
    buyCostLabel->SetText("0");
    if (freeCountDownLabel) {
        // Stops Update from writing a countdown over the free label.
        needCountDown = false;
        freeCountDownLabel->SetText(ScriptLocalization::Get("UI/Btn/Free"));
    }
}

void UI_Activity_MoonColorBubbleCard::SetCountDownLabel(const std::string& countStr) {
    if (freeCountDownLabel)
        freeCountDownLabel->SetText(
            Text::Replace(ScriptLocalization::Get("Script/Event_Gacha_Free_In"), "{0}", countStr));
}

// Recomputes the remaining time from the owner on each tick instead of subtracting a second, so a
// due time moved by an ad or a purchase is picked up by itself.
void UI_Activity_MoonColorBubbleCard::Update() {
    if (!needCountDown)
        return;
    if (!WholeSecondPassed(collectedTimer))
        return;
    CanCollectTimeSpan = TimeUntilFreeCard();
    SetCountDownLabel(UIGlobal::GetFormatTime_BySecond_ThreeUnit(CanCollectTimeSpan));
    // RefreshCardFree asks again whether the card is due. If it is, the card turns free and the
    // countdown ends; if not, the countdown goes on and the next tick tries again.
    if (CanCollectTimeSpan.TotalSeconds() <= 0)
        RefreshCardFree(true);
}

void UI_Activity_MoonColorBubbleCard::ClickBuyBtn() {
    if (buyCB)
        buyCB();
}

void UI_Activity_MoonColorBubbleCard::ClickFreeCardWatchADBtn() {
    if (watchADCB)
        watchADCB();
}

void UI_Activity_MoonColorBubbleCard::ClickInfoBtn() {
    if (!m_prefabName.empty())
        UIGlobal::ShowDrawnObjectInfoWindow(m_prefabName);
}

void UIPanel_Activity_MoonColorBubble::Build(PanelBuilder<UIPanel_Activity_MoonColorBubble>& ui) {
    const UiNode body = ui.TitledDialog(&PopupUIBase::ClickCloseBtnEvent, Theme::kWideDialogWidth);
    // The title is looked up by name from the parent of the dialog's body, so this depends on
    // TitledDialog naming that node "Title".
    ui->titleBtn = body.Up().Find("Title");
    const UiNode cards = body.Row("Cards").Gap(20);
    for (size_t i = 0; i < ui->colorBubblaCardArray.size(); ++i)
        ui->colorBubblaCardArray[i] = AddPart<UI_Activity_MoonColorBubbleCard>(cards, Concat("Card", i));
}

void UIPanel_Activity_MoonColorBubble::InitPanel() {
    PopupUIBase::InitPanel();
    SetUIInfo(UITweenSpeed::Normal, UICycleType::Destory);
}

// Runs again after an ad has shortened the wait, so it must be repeatable. The title's event name
// is itself a localization term, and an empty term leaves the placeholder blank.
void UIPanel_Activity_MoonColorBubble::OnRefresh() {
    const EventPanelOwner owner = EventPanelOwner::Current();
    const auto cards = owner.Cards();
    const std::string term = owner.VaultTitleTerm();
    titleBtn->SetText(Text::Replace(ScriptLocalization::Get("Script/Event_Gacha_Title"), "{0}",
                                    term.empty() ? "" : ScriptLocalization::Get(term)));
    // Bounded by both sizes, as the owner may return more or fewer cards than there are widgets.
    // An empty entry is skipped and its widget keeps what it had.
    for (size_t i = 0; i < cards.size() && i < colorBubblaCardArray.size(); ++i) {
        if (!cards[i])
            continue;
        const int index = static_cast<int>(i);
        const EventPanelOwner::VaultCard card = *cards[i];
        colorBubblaCardArray[i]->SetItemInfo(
            i == 0, card.prefabName, card.baseCost, owner.MainReward(index), owner.PotentialRewards(index),
            Bind(this, [this, index, card] { TryConfirmBuy(index, card.baseCost, card.prefabName); }),
            Bind(this, [this, index] { WatchAdForCard(index); }));
    }
}

void UIPanel_Activity_MoonColorBubble::WatchAdForCard(int cardIndex) {
    const EventPanelOwner owner = EventPanelOwner::Current();
    // The card may have become due since its button was last updated, and then there is no wait
    // left to shorten.
    if (cardIndex != 0 || owner.FreeCardDue())
        return;
    UIManager::Instance()->OpenUIPanel(
        MakeShared<UIPanelData_AD>(ScriptLocalization::Get("Script/RV_VideoRewards_Button"),
                                   ScriptLocalization::Get("Script/RV_EventChestSpeed_GetDialog_Body"),
                                   owner.AdPlacement(), true, owner.AdKey(), true,
                                   Bind(this,
                                        [this] {
                                            // The hour must come off before the refresh, which
                                            // reads the new due time for the countdown and decides
                                            // again whether to offer another ad.
                                            EventPanelOwner::Current().MinusOneHourFreeCard();
                                            OnRefresh();
                                        })),
        UIShowLayer::Normal, ShowUIType::AddFirst);
}

// The order of the checks matters. A tap while the panel is closing is ignored, then a due free
// card is bought without a dialog, even if its prefab name is empty. Any other card needs a name
// and a confirmation. Card 0 also takes that path while it is still counting down.
void UIPanel_Activity_MoonColorBubble::TryConfirmBuy(int cardIndex, int baseCost, const std::string& prefabName) {
    if (IsClosing())
        return;
    const EventPanelOwner owner = EventPanelOwner::Current();
    if (cardIndex == 0 && owner.FreeCardDue())
        return CompleteBuy(0);
    if (prefabName.empty())
        return;
    const Shared<MatchObjectDefinition> definition = MatchObjectDefinition::GetDefinition(prefabName);
    // A prefab without a definition still gets a dialog, with the name left blank in its text.
    const std::string body = Text::Replace(ScriptLocalization::Get("Script/Dialog_ConfirmPurchase_Body"), "{NAME}",
                                           definition ? definition->Name() : "");
    const auto confirm = ModalDialogDefinition::Presets::PurchaseConfirmation(
        ScriptLocalization::Get("Script/Dialog_ConfirmPurchase_Header"), body, CurrencyID::Premium, baseCost, true,
        definition, true, Bind(this, [this, cardIndex] { CompleteBuy(cardIndex); }));
    if (owner.GetKind() == EventPanelOwner::Kind::Tower)
        UIManager::Instance()->OpenUIPanel(confirm, UIShowLayer::PopupNear, ShowUIType::AddFirst);
    else
        UIManager::Show(confirm);
}

// The index must be that of an existing card widget, 0 to 3, as it is used on the array unchecked.
// BuyCard runs first so that the card and the main panel's pip are refreshed from the state after
// the purchase.
void UIPanel_Activity_MoonColorBubble::CompleteBuy(int cardIndex) {
    EventPanelOwner::Current().BuyCard(cardIndex);
    colorBubblaCardArray[static_cast<size_t>(cardIndex)]->RefreshCardFree(cardIndex == 0);
    // There may be no main panel, in which case the pip refresh is skipped and the rest still
    // runs.
    if (const auto panel = CommonUISystem::MainPanel())
        panel->RefreshEventColorBubblePip();
    UIManager::Instance()->HideAllUI();
}
