/*
 * Sells the rewards a player missed in a finished event, one tier after the other, together with
 * the gold pass. OnRefresh drives the panel through InitSaveData, RefreshItemAndTip and
 * RefreshPassButton; a step that fails closes the panel itself and stops the chain. ClickBuyBtn
 * buys the tier at index, sets isJustBuy and refreshes, and InitSaveData turns that flag into a
 * step to the next tier. index is mirrored in ActivitySystem_Moon::newIndex, so a panel opened
 * later goes on at the same tier. The pass is paid in gems or through Billing, and
 * OnPremiumPassPaid reports back to PayPremiumCallBack.
 */
#include "game/events/live_event/panels/UIPanel_Activity_MoonEnd.h"

#include "game/core/play/PlaySession.h"
#include "game/core/play/PlayState.h"
#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/economy/currency/Currencies.h"
#include "game/economy/purchase/Billing.h"
#include "game/economy/purchase/BillingDataBase.h"
#include "game/events/collections/TumlinsTreeSystem.h"
#include "game/events/live/EventPanelData.h"
#include "game/events/live/ZoEventDefinition.h"
#include "game/events/live/ZoEventManager.h"
#include "game/events/live_event/panels/MoonRewardWidgets.h"
#include "game/events/maps/ActivitySystem_Moon.h"
#include "game/persistence/records/player/SaveData_Event.h"
#include "game/persistence/records/player/SaveData_PlayerData.h"
#include "game/persistence/service/ZoSaveLoad.h"
#include "game/persistence/stores/MMUtils.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/ui/dialogs/CommonPopupRecords.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/rewards/UIPanelData_RewardsPanel.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/widgets/GameUi.h"
#include "game/world/definitions/MatchObjectDefinition.h"

REGISTER_PANEL("Kivo/UIPanel_Activity_MoonEnd", UIPanel_Activity_MoonEnd);

namespace {

Ref<ActivitySystem_Moon> EndMoon() {
    return ActivitySystem_Moon::Instance();
}

const std::array<const char*, 3> kPassTrackKeys = {ActivitySystem_Moon::SaveID_event_priceInfo,
                                                   ActivitySystem_Moon::SaveID_event_goldpass_num,
                                                   ActivitySystem_Moon::SaveID_event_goldpass_name};

// True only for a key that exists and holds empty text. A key that is absent does not count, so it
// does not make InitPanel hide the panel.
bool AnyPassTrackKeyEmpty() {
    return std::ranges::any_of(kPassTrackKeys,
                               [](const char* key) { return MMUtils::HasKey(key) && MMUtils::GetString(key).empty(); });
}

// The take-home cost of a tier's object, or the first offer's price when it has none.
std::optional<int> TakeHomePrice(const std::string& name) {
    // An unknown object gives nullopt and a known one gives its cost, which may be 0. InitSaveData
    // falls back to kFirstOfferCost in both cases.
    Shared<MatchObjectDefinition> definition;
    if (!MatchObjectDefinition::TryGetValue(name, definition))
        return std::nullopt;
    return definition->TakeHomeCost;
}

// Keeps the order and number of the tiers, since the cells are later matched to them by position.
std::vector<GiftReward> TierGifts(const std::vector<ActivitySystem_Moon::PointsReward>& tiers) {
    std::vector<GiftReward> gifts;
    for (const auto& tier : tiers)
        gifts.push_back({tier.prefabName, tier.count});
    return gifts;
}

} // namespace

void UIPanel_Activity_MoonEnd::Build(PanelBuilder<UIPanel_Activity_MoonEnd>& ui) {
    using Panel = UIPanel_Activity_MoonEnd;
    // Ten tiers of cells 124 wide stand side by side on the sheet, the bar as long as their row.
    constexpr float kCellGap = 8;
    // Ten cells and nine gaps make 1240 + 72 = 1312, and the dialog below adds 120 for its
    // margins.
    constexpr float kLaneWidth = 124 * kTierCells + kCellGap * (kTierCells - 1);
    const UiNode body = ui.Dialog("Event/End_Title", &Panel::ClickCloseBtn, kLaneWidth + 120);
    ui->lbl_BottomTitle = body.Text("", "BottomTitle");
    const UiNode lanes = body.Column("Lanes").Gap(12);
    const UiNode freeRow = lanes.Row("FreeRow").Gap(kCellGap);
    ui->progressSlider = lanes.ProgressBar("Bar", kLaneWidth, 30);
    const UiNode passRow = lanes.Row("PassRow").Gap(kCellGap);
    for (int i = 0; i < kTierCells; ++i) {
        ui->moonRewardItemArray.push_back(AddPart<UI_Activity_MoonRewardItem>(freeRow, Concat("Free", i)));
        // Only the free row loses its lock; the pass cells keep theirs because they depend on
        // PassOwned.
        ui->moonRewardItemArray.back()->RemoveLock();
        ui->moonGoldRewardItemArray.push_back(AddPart<UI_Activity_MoonRewardItem>(passRow, Concat("Pass", i)));
    }

    const UiNode foot = body.Row("Foot").Gap(60);
    const UiNode offer = foot.Column("Offer");
    ui->sellTipLabel = offer.Small("", "SellTip");
    ui->oldCostLabel = offer.Number("OldCost").FontSize(Theme::kBodyText).Tint(Theme::kFaintInk);
    const UiNode buy = offer.Button("collectBtn", "", &Panel::ClickBuyBtn, ButtonStyle::Green);
    ui->collectBtn = buy;
    const UiNode price = UiNode(buy).Row("Price").Gap(6);
    price.Image("GemIcon", "Icon_Gem", 48);
    ui->costLabel = price.Number("Cost").FontSize(Theme::kBodyText);

    const UiNode gold = foot.Column("GoldPass");
    ui->lbl_GoldBtnTitle = gold.Small("", "GoldBtnTitle");
    // The other lines of Build do not fill lbl_Premium, lbl_Pass_Gems and icon_Pass_Gems, which
    // RefreshPassButton uses without a null check, so they rest on this helper.
    ui->buyGoldBtn = BuildPassPriceButton(ui, gold, "buyGoldBtn");
}

void UIPanel_Activity_MoonEnd::InitPanel() {
    PopupUIBase::InitPanel();
    SetUIInfo(UITweenSpeed::Normal, UICycleType::Destory);
    SetMaskAction(&UIPanel_Activity_MoonEnd::ClickCloseBtn);
    // With an empty pass entry in the store the pass row could not be rebuilt, so the panel is
    // hidden at once.
    if (AnyPassTrackKeyEmpty())
        UIManager::Instance()->HideUI(this);
}

void UIPanel_Activity_MoonEnd::InitFromDefinition(const Shared<ModalDialogDefinition>& definition) {
    const auto record = definition.As<UIPanelData_Activity_MoonEnd>();
    if (!record)
        return;
    eventSaveData = record->saveData_Event;
    isTumlinsTowerEvent = record->isTumlinsTowerEvent;
    showLevel = record->showLevel;
}

std::string UIPanel_Activity_MoonEnd::EventKey() const {
    return eventSaveData ? eventSaveData->m_eventId.Text() : "";
}

// Either flag is enough, whether the pass was paid for or came with a pack.
bool UIPanel_Activity_MoonEnd::PassOwned() const {
    return EndMoon()->IsPayPremiumPass() || EndMoon()->isBuyPayPremiumPassPack;
}

// The way out for broken data. The queue entry is dropped as well, or the same panel would come up
// again with the same record.
void UIPanel_Activity_MoonEnd::CloseAndDropQueue() {
    UIManager::Instance()->DeletePanelAfterAllClose(EventKey());
    if (!IsClosing())
        UIManager::Instance()->HideUI(this);
}

void UIPanel_Activity_MoonEnd::OnRefresh() {
    lbl_BottomTitle->SetText(ScriptLocalization::Get("event/endtips1"));
    lbl_GoldBtnTitle->SetText(ScriptLocalization::Get("event/endtips2"));
    sellTipLabel->SetText(ScriptLocalization::Get("DataEvent/Endtips"));
    const auto moon = EndMoon();
    // Tells the rest of the game that the end panel is open and for which record. OnRemove takes
    // both values back.
    moon->isOpenEndPanel = true;
    moon->endPanelData = eventSaveData;
    // The order matters: InitSaveData settles index and isLastOne, which RefreshItemAndTip reads
    // to decide the tiers that count as got.
    if (!InitSaveData() || !RefreshItemAndTip() || !RefreshPassButton())
        return;
    if (PassOwned())
        buyGoldBtn->SetActive(false);
}

bool UIPanel_Activity_MoonEnd::InitSaveData() {
    if (!eventSaveData) {
        CloseAndDropQueue();
        return false;
    }
    const auto moon = EndMoon();
    const std::vector<int>& thresholds = eventSaveData->m_rewardProgressThresholds;
    const std::vector<std::string>& ids = eventSaveData->m_rewardIds;
    const int n = static_cast<int>(thresholds.size());
    const int points = eventSaveData->EventProgress();
    int shownPrice = 0;
    int price = 0;
    // A fresh panel starts at 0 and takes over the tier that an earlier one left in newIndex.
    if (index == 0)
        index = moon->newIndex;
    // A threshold equal to the points counts as reached. With thresholds 10, 20 and 30 and 20
    // points, the first unreached one is 30, at position 2.
    const auto firstUnreached =
        std::ranges::find_if(thresholds, [points](int threshold) { return threshold > points; });
    if (firstUnreached != thresholds.end()) {
        shownPrice = kFirstOfferCost;
        // No tier has been chosen yet, so the offer starts at the first unreached one at the fixed
        // price of 300, which OfferPrice turns into 240.
        if (index == 0) {
            index = static_cast<int>(firstUnreached - thresholds.begin());
            price = kFirstOfferCost;
        } else {
            // index is past the last tier but one, so it is pulled back to n - 2 and the step
            // below can bring it to n - 1 without leaving the track. With ten tiers and index 9
            // after a purchase, it becomes 8, tier 9 is priced again, and index ends at 9 with
            // isLastOne set.
            if (index + 1 > n - 1) {
                isLastOne = true;
                index = n - 2;
            }
            // After a purchase the next tier is priced, while index itself moves only further
            // down, once the price is known.
            const int offered = isJustBuy ? index + 1 : index;
            const std::string name = offered >= 0 && offered < static_cast<int>(ids.size()) ? ids[offered] : "";
            const std::optional<int> takeHome = TakeHomePrice(name);
            price = takeHome && *takeHome > 0 ? *takeHome : kFirstOfferCost;
            if (takeHome)
                shownPrice = price;
            // The flag is used up here, so a refresh without a purchase does not skip a tier.
            if (isJustBuy) {
                isJustBuy = false;
                ++index;
            }
        }
    }
    moon->newIndex = index;
    // The full price is shown struck through beside the discounted one. OfferPrice rounds up, so
    // 101 gems become 81 and not 80.
    oldCostLabel->SetText(Concat("[s]", shownPrice, "[/s]"));
    purchaseCost = OfferPrice(price);
    costLabel->SetText(ToText(purchaseCost));
    // Each refresh opens the offer again. ClickBuyBtn therefore sets this flag after its own call
    // of OnRefresh, or it would be lost.
    hasItemBeenAwarded = false;
    eventSaveData->m_hasUserSeenEventUpSellPopup = true;
    return true;
}

bool UIPanel_Activity_MoonEnd::RefreshItemAndTip() {
    const auto moon = EndMoon();
    std::vector<ActivitySystem_Moon::PointsReward> tiers;
    int points = 0;
    int level = 0;
    if (!ActivitySystem_Moon::GetActivityRewardData_FromSaveData(eventSaveData, tiers, points, level)) {
        Log::Error("GetActivityRewardData_FromSaveData is null in MoonEnd");
        CloseAndDropQueue();
        return false;
    }
    // Tiers bought here count as reached, so index replaces the level that the points alone give.
    if (index != 0)
        level = index;
    const std::vector<GiftReward> free =
        TumlinsTreeSystem::Instance()->GetEventCurrentTierReward(TierGifts(tiers)).rewards;
    moon->GetPremiumPassReward();
    // GoldItemList is kept in ActivitySystem_Moon and is rebuilt only when it is still empty, from
    // two stored comma lists that must both have ten entries. A number that cannot be read becomes
    // 0, and the loop below stops at that cell.
    if (moon->GoldItemList.empty()) {
        const auto names = Text::Split(MMUtils::GetString(ActivitySystem_Moon::SaveID_event_goldpass_name), ',');
        const auto nums = Text::Split(MMUtils::GetString(ActivitySystem_Moon::SaveID_event_goldpass_num), ',');
        if (names.size() != kTierCells || nums.size() != kTierCells) {
            CloseAndDropQueue();
            return false;
        }
        for (size_t i = 0; i < names.size(); ++i)
            moon->GoldItemList.push_back({names[i], Parse::Int(nums[i]).value_or(0)});
    }
    progressSlider->SetValue(ActivitySystem_Moon::CalculateSliderProgress(tiers, points));
    // The loop indexes both reward lists by cell, so each must have exactly as many entries as its
    // row.
    if (free.size() != moonRewardItemArray.size() || moon->GoldItemList.size() != moonGoldRewardItemArray.size()) {
        Log::Error("giftRewards is null in MoonEnd");
        CloseAndDropQueue();
        return false;
    }
    const bool owned = PassOwned();
    for (size_t i = 0; i < moonRewardItemArray.size(); ++i) {
        const GiftReward& freeReward = free[i];
        const GiftReward& passReward = moon->GoldItemList[i];
        // The first cell without a proper reward on either track ends the fill, and the cells
        // after it are left as they are.
        if (freeReward.name.empty() || freeReward.num < 1 || passReward.name.empty() || passReward.num < 1)
            break;
        // At level 4, cells 0 to 3 are reached and 4 to 9 lie ahead. After the last purchase index
        // stands at 9 and 9 < 9 fails, so it is isLastOne that makes the tenth cell count.
        const bool reached = isLastOne || (i < tiers.size() && static_cast<int>(i) < level);
        const bool got = reached || moon->isBuyExtraReward;
        const bool ahead = static_cast<int>(i) >= level;
        moonRewardItemArray[i]->SetItemInfo(freeReward.name, freeReward.num, got, ahead, {}, got, "");
        // A pass reward counts as got only with the pass owned, however far the tier has come.
        moonGoldRewardItemArray[i]->SetItemInfo(passReward.name, passReward.num, got && owned, ahead, {},
                                                got ? true : owned, "");
    }
    return true;
}

bool UIPanel_Activity_MoonEnd::RefreshPassButton() {
    if (PassOwned()) {
        lbl_Premium->SetText(ScriptLocalization::Get("UI/Btn/Active"));
        return true;
    }
    // A live definition gives the current price. Without one, the price stored earlier is read,
    // and only if the panel has none yet; it consists of a flag and two numbers, and a part that
    // cannot be read becomes false or 0.
    if (ZoEventManager::eventDefinition) {
        priceInfo = EndMoon()->CurrentEventPassPrice();
    } else if (!priceInfo && MMUtils::HasKey(ActivitySystem_Moon::SaveID_event_priceInfo)) {
        const auto parts = Text::Split(MMUtils::GetString(ActivitySystem_Moon::SaveID_event_priceInfo), ',');
        if (parts.size() != 3) {
            CloseAndDropQueue();
            return false;
        }
        priceInfo = PackRemoteConfigPriceInfo{Parse::Bool(parts[0]).value_or(false), Parse::Int(parts[1]).value_or(0),
                                              Parse::Int(parts[2]).value_or(0)};
    }
    if (!priceInfo) {
        Log::Error("priceInfo is null in MoonEnd");
        CloseAndDropQueue();
        return false;
    }
    // The money label and the gem label with its icon share one button, so exactly one of the two
    // sets is shown.
    lbl_Premium->Object()->SetActive(priceInfo->isPay);
    lbl_Pass_Gems->Object()->SetActive(!priceInfo->isPay);
    icon_Pass_Gems->SetActive(!priceInfo->isPay);
    if (priceInfo->isPay) {
        // Stands in until Billing answers through MarketPaymentCB_Pass, since the store price is
        // not known here.
        lbl_Premium->SetText("???");
        Billing::AddToPriceInfoWaitSearchList(priceInfo->payID,
                                              Bind(this, &UIPanel_Activity_MoonEnd::MarketPaymentCB_Pass));
    } else {
        lbl_Pass_Gems->SetText(ToText(priceInfo->gems));
    }
    return true;
}

void UIPanel_Activity_MoonEnd::MarketPaymentCB_Pass(const BillingPriceInfo& info) {
    // An answer for another product, or one that comes when no price is set, must not overwrite
    // the label.
    if (!priceInfo || info.VantelID() != ToText(priceInfo->payID))
        return;
    lbl_Premium->SetText(info.Price);
}

void UIPanel_Activity_MoonEnd::ClickBuyBtn() {
    if (hasItemBeenAwarded || IsClosing() || !eventSaveData)
        return;
    if (!Currencies::CanAffordOrTip(CurrencyID::Premium, purchaseCost)) {
        // Nothing was bought, so the next refresh must stay on this tier. The panel is queued to
        // return after the gem shop and finds its tier again through newIndex.
        isJustBuy = false;
        UIManager::Instance()->AddPanelAfterAllClose(
            EventKey(), MakeShared<UIPanelData_Activity_MoonEnd>(eventSaveData, UIShowLayer::Popup),
            UIShowLayer::Popup);
        return;
    }
    isJustBuy = true;
    if (const auto rewards = EndMoon()->BuyEndItem(eventSaveData, index, isLastOne, purchaseCost)) {
        UIManager::Instance()->ShowUI(MakeShared<UIPanelData_RewardsPanel>(0, *rewards, UIShowLayer::PopupFront, ""));
        // Runs after the rewards panel is requested and moves the offer to the next tier. It may
        // also set isLastOne, which the check below relies on.
        OnRefresh();
    }
    if (!isLastOne)
        return;
    const auto moon = EndMoon();
    hasItemBeenAwarded = true;
    collectBtn->SetActive(false);
    // With the last tier sold and the pass owned there is nothing left to offer. Without the pass
    // the panel stays open, only its buy button gone, so that the pass can still be bought.
    if (PassOwned()) {
        moon->isOpenEndPanel = false;
        moon->isNotOpenProgressPanel = true;
        UIManager::Instance()->HideUI(this);
    }
}

void UIPanel_Activity_MoonEnd::OnClickBtnPayPremium() {
    if (PassOwned() || !priceInfo || IsClosing())
        return;
    if (priceInfo->isPay) {
        // This only starts the store purchase. Its success comes back later through
        // OnPremiumPassPaid, so nothing is granted or reported here.
        Billing::TryMakePurchase(PremiumCurrencyPackDefinition::Create(
            ActivitySystem_Moon::SaveID_PremiumPackDef, ToText(priceInfo->payID), 0, std::vector<BundleItem>{}));
        return;
    }
    if (!Currencies::CanAffordOrTip(CurrencyID::Premium, priceInfo->gems))
        return;
    const auto moon = EndMoon();
    // Read before the purchase, so both analytics calls name the event as it was when the player
    // clicked.
    const std::string eventId = EventKey();
    moon->BuyPremiumPassForGems(priceInfo->gems, index);
    ZoAnalyticsHelper::BuyEventPremiumPass(eventId);
    ZoAnalyticsHelper::trackActivityEvent(eventId, "pass", static_cast<float>(priceInfo->gems), false);
}

void UIPanel_Activity_MoonEnd::OnCreate() {
    // Only the end panel that the panel system holds open hears the payment.
    ActivitySystem_Moon::OnPremiumPassPaid.Add(this, [this] {
        if (Ref<PopupUIBase> open;
            UIManager::Instance()->TryGetUI(ActivitySystem_Moon::kEndPanelKey, open) && open == this)
            PayPremiumCallBack();
    });
}

void UIPanel_Activity_MoonEnd::PayPremiumCallBack() {
    const auto moon = EndMoon();
    // While there are still tiers for sale, paying for the pass does not close the panel. It
    // closes only when the last tier or the extra reward has been bought.
    if (!hasItemBeenAwarded && !moon->isBuyExtraReward)
        return;
    moon->isOpenEndPanel = false;
    moon->isNotOpenProgressPanel = true;
    moon->isLastBuyGold = true;
    CloseAndDropQueue();
}

void UIPanel_Activity_MoonEnd::ClickCloseBtn() {
    if (IsClosing())
        return;
    UIManager::Instance()->ShowUI(MakeShared<UIPanelData_CommonPopupSmall>(
        ScriptLocalization::Get("Script/Event/TaskScheduleReward/Title"),
        ScriptLocalization::Get("Script/Thanksgiving_End_of_Event_Offer2_Confirm_Exit"), UIBtnType::Red,
        ScriptLocalization::Get("Script/Button_Okay"), Bind(this, &UIPanel_Activity_MoonEnd::HidePopup), Action<>(),
        UIShowLayer::MostTop));
}

void UIPanel_Activity_MoonEnd::HidePopup() {
    // Read before the panel is hidden, so the decision to reload does not depend on what hiding
    // changes.
    const bool lastBought = hasItemBeenAwarded || EndMoon()->isBuyExtraReward;
    if (!IsClosing())
        UIManager::Instance()->HideUI(this);
    // The home area is loaded only after the final purchase, and only if the player is somewhere
    // else.
    if (lastBought && !PlayState::InAHomeArea())
        PlaySession::Current()->Request_LoadHome();
    ZoSaveLoad::SavePlayerData(SaveData_PlayerData::GetSaveDataObject());
    UIManager::Instance()->DeletePanelAfterAllClose(EventKey());
}

// Runs on removal whichever way the panel was closed, so the open flag and the record do not
// outlive it.
void UIPanel_Activity_MoonEnd::OnRemove() {
    const auto moon = EndMoon();
    moon->isOpenEndPanel = false;
    moon->endPanelData = {};
}
