/*
 * Delivers one paid product and then does the bookkeeping of the purchase. Run records the order
 * in the shop, picks a delivery by the product's kind, and counts the purchase last. Kinds that
 * belong to a feature go either to that feature's system or through a registry of hands, which has
 * to be filled before an order arrives. The steps share two flags, m_granted and m_declined: an
 * order ends uncounted when something declined it and nothing was given. Amounts are scaled by
 * m_multiplier where the goods are handed out, while the product keeps its own numbers.
 */
#include "game/economy/purchase/PurchaseDelivery.h"

#include "game/backend/documents/AccountDocuments.h"
#include "game/core/data/BundleItem.h"
#include "game/core/data/CurrencyID.h"
#include "game/core/play/PlayState.h"
#include "game/core/services/ZoServices.h"
#include "game/core/time/TimeStamp.h"
#include "game/core/wiring/NeededAnswers.h"
#include "game/economy/catalog/BundleService.h"
#include "game/economy/catalog/PackAnalytics.h"
#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/economy/catalog/ShopSaveManager.h"
#include "game/economy/currency/Currencies.h"
#include "game/economy/gifts/CumulativeByDayManager.h"
#include "game/economy/gifts/CumulativePaymentManager.h"
#include "game/economy/gifts/CycleGiftConfig.h"
#include "game/economy/gifts/CycleGiftSpecialEntry.h"
#include "game/economy/gifts/DailyPass.h"
#include "game/economy/gifts/DailyPassV2Manager.h"
#include "game/economy/gifts/DailyPass_V2.h"
#include "game/economy/gifts/MysteryBoxManager.h"
#include "game/economy/inappmessage/InAppMessageSystem.h"
#include "game/economy/offers/GeneralPackManager.h"
#include "game/economy/offers/GiftPackManager.h"
#include "game/economy/offers/NewbieStepPackManager.h"
#include "game/economy/offers/OfferPackManager.h"
#include "game/economy/offers/PushPackSystem.h"
#include "game/economy/offers/RemotePushPackManager.h"
#include "game/economy/offers/RemoteValue3DayPackData.h"
#include "game/economy/offers/SalesPackSystem.h"
#include "game/economy/offers/TumlinsBookGiftPackSystem.h"
#include "game/economy/offers/UserLayer.h"
#include "game/economy/premium/PremiumShopSystem.h"
#include "game/economy/premium/UIPanelData_Premium.h"
#include "game/economy/rewards/RewardDrop.h"
#include "game/economy/rewards/RewardPackItem.h"
#include "game/economy/rewards/RewardPackSystem.h"
#include "game/goals/actions/GameActionTypeID.h"
#include "game/goals/daily/DailyGoalsManager.h"
#include "game/level/Level.h"
#include "game/level/PlayLevel.h"
#include "game/persistence/records/player/SaveData_Event.h"
#include "game/persistence/records/player/SaveData_PlayerData.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/service/SaveLoad.h"
#include "game/persistence/service/ZoSaveLoad.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/presentation/effects/EffectManager.h"
#include "game/services/analytics/AdjustEvents.h"
#include "game/services/analytics/EconomyReasons.h"
#include "game/services/analytics/InnerMetrics.h"
#include "game/services/analytics/UserDayAction.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/rewards/UIPanelData_RewardsPanel.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/world/definitions/CategoryID.h"
#include "game/world/fog/FogChestSystem.h"
#include "game/world/objects/DrawnObject.h"

namespace {

using Analytics = ZoAnalyticsHelper;

void SavePlayer() {
    ZoSaveLoad::SavePlayerData(SaveData_PlayerData::GetSaveDataObject(), true);
}

void HideAllPanels() {
    UIManager::Instance()->HideAllUI();
}

void OpenBattlePass() {
    UIManager::Instance()->OpenUIPanel("Kivo/UIPanel_BattlePass", UIShowLayer::Normal, ShowUIType::RefreshSame);
}

std::string BonusTitle() {
    return ScriptLocalization::Get("Dialogs/IAP_Bonus_Objects");
}

// A pack of the pushed list counts once an order, also when two of its packs share the save id.
void CountPushedPack(const std::string& saveId) {
    const auto& packs = RemotePushPackManager::Instance()->RemotePushPacks;
    if (std::ranges::any_of(packs, [&](const RemotePushPack& pack) { return pack.saveId == saveId; }))
        RemotePushPackManager::AddPackageBuyNum(saveId);
}

std::map<PurchaseDelivery::Handover, std::vector<PurchaseDelivery::Hand>>& Hands() {
    // A local static is built on the first call, so a GiveHand that runs during start-up finds a
    // ready map whatever order the source files are initialised in.
    static std::map<PurchaseDelivery::Handover, std::vector<PurchaseDelivery::Hand>> hands;
    return hands;
}

} // namespace

void PurchaseDelivery::GiveHand(Handover product, Hand hand) {
    // Indexing creates the list for a product's first hand. Later ones go to the back, which keeps
    // them in the order HandOver runs them.
    Hands()[product].push_back(std::move(hand));
}

bool PurchaseDelivery::HasHand(Handover product) {
    // Looked up with find, because indexing would add an empty list for each product that is
    // merely asked about.
    const auto hands = Hands().find(product);
    return hands != Hands().end() && !hands->second.empty();
}

namespace {
// A product without a hand is paid for and not delivered.
bool NeedEveryHand() {
    // Walks the values of the enum itself, so a member added to PurchaseHandover is checked
    // without a change here. The lambda copies product and stays valid after its loop step has
    // ended.
    for (const int value : EnumTable::Of<PurchaseDelivery::Handover>().Values()) {
        const auto product = static_cast<PurchaseDelivery::Handover>(value);
        NeededAnswers::Need("hand of " + EnumName(product), [product] { return PurchaseDelivery::HasHand(product); });
    }
    return true;
}
} // namespace

AT_START_UP(NeedEveryHand());

// Runs the hands of a product, or marks the order declined when there are none. It does not set
// m_granted itself: a hand can do so through Grant, and otherwise Run settles it at the end. The
// caller is not told of a missing hand and carries on.
void PurchaseDelivery::HandOver(Handover product) {
    if (!HasHand(product)) {
        Log::Warning("no feature hands over " + m_product->SaveID);
        m_declined = true;
        return;
    }
    // HasHand has just confirmed the entry, so at finds it.
    for (const Hand& hand : Hands().at(product))
        hand(*this);
}

// The multiplier is fixed for the whole order: with isDoubleReward, an item of amount 3 is
// delivered as 6.
PurchaseDelivery::PurchaseDelivery(const Shared<PremiumCurrencyPackDefinition>& product)
    : m_product(product), m_multiplier(product->isDoubleReward ? 2 : 1) {}

void PurchaseDelivery::Run() {
    Log::Info("pay success, saveID is " + m_product->SaveID);
    // A last-card offer can already be declined in this step, and the delivery that follows may
    // still give something. The flags are therefore judged after both steps.
    RecordInShop();
    DeliverByKind();
    // A feature that is off, or that has nothing to give for the product, leaves the order open for a later start.
    if (m_declined && !m_granted) {
        Log::Warning("nothing delivered for " + m_product->SaveID);
        return;
    }
    // Also reached with neither flag set, as after the fog chest branch, whose call reports
    // nothing back. Not being declined counts as delivered, so from here on HasGranted answers
    // true.
    m_granted = true;
    // Counted here, whoever asked for the order (the panel, or a start that finds it waiting in the store), so that the
    // count is saved with the goods, once an order.
    CountPushedPack(m_product->SaveID);
    RewardDrop::Follow(m_lastDropped);
    CountPurchase();
}

void PurchaseDelivery::RecordInShop() {
    const PremiumCurrencyPackDefinition& product = *m_product;
    // Timed bundles have a record of their own. Lands and the starter pack get none here:
    // DeliverByKind unlocks the land, and DeliverChestKey sets the starter pack's flag.
    if (product.IsTimedBundle()) {
        ShopSaveManager::PurchasedTimedBundleChest(product.SaveID);
    } else if (product.PremiumLandNumber() == 0 && !product.IsStarterPack()) {
        ShopSaveManager::HardCoinPurchaseMade(m_product);
        ShopSaveManager::PurchaseNow(m_product);
    }

    // Runs in addition to the delivery by kind, which has no branch named for the last cards.
    // Their pack list is given at the end of the default delivery, by GrantBattlePassLastCard.
    if (product.IsBattlePassLastPayOffer_Pay()) {
        HandOver(Handover::BattlePassLastCardGold);
    } else if (product.IsBattlePassLastPayOffer_Normal()) {
        HandOver(Handover::BattlePassLastCardPurple);
    } else if (product.IsTumlinsBookNewBookPack()) {
        TumlinsBookGiftPackSystem::Instance()->BuyGiftPackLog(m_product);
    }

    // Raised ahead of DeliverByKind, so what a listener marks is in place before the saves made
    // during delivery, such as the SavePlayer call in DeliverDefault.
    OnDelivering.Raise(product.SaveID);

    if (const auto payments = CumulativePaymentManager::Instance();
        payments->IsOpen() && payments->points.ContainsKey(product.SaveID))
        payments->SetPayNum(payments->points.Get(product.SaveID));
}

// The first matching kind wins, so the order of the tests decides for a product that fits several.
// DeliverPass and DeliverThroughFeature return true once they have claimed the product, even if
// its feature then declined it. The default delivery is thus left for products that nobody
// claimed, and does not act as a fallback for a declined one.
void PurchaseDelivery::DeliverByKind() {
    const PremiumCurrencyPackDefinition& product = *m_product;
    if (product.IsSubscription()) {
        DeliverSubscription();
    } else if (const int land = product.PremiumLandNumber()) {
        m_granted = true;
        PremiumShopSystem::UnlockLand(land);
        Analytics::ia_analysis_action(Concat("ia_land_", land));
        // Lands from 4 up send a second event: land 3 sends ia_land_3 alone, land 4 sends
        // ia_land_4 and land4_unlocked.
        if (land >= 4)
            Analytics::CustomSendEvent(Concat("land", land, "_unlocked"), {{"type", "bill"}});
    } else if (product.IsStarterPack() || product.IsTimedBundle()) {
        DeliverChestKey();
    } else if (product.IsInEventPack() || product.IsInTumlinsTowerPack() || product.IsInLeagueEventPack()) {
        DeliverEventPack();
    } else if (!DeliverPass() && !DeliverThroughFeature()) {
        DeliverDefault();
    }
}

// Stores the new pass in the slot that its save id selects, gives the extras of the product and
// reports the sale. An id without a branch here is treated as the classic pass, which leaves
// halfway, before the event, the panel and the save that belong to the second generation.
void PurchaseDelivery::DeliverSubscription() {
    const std::string& id = m_product->SaveID;
    const auto passes = DailyPassV2Manager::Instance();
    if (id == "dailypass4") {
        passes->dailyPass_v2_Normal = MakeShared<DailyPass_V2>(m_product);
        Analytics::BuyMonthlyCard4();
    } else if (id == "dailypass5") {
        passes->dailyPass_v2_Voriv = MakeShared<DailyPass_V2>(m_product);
        Analytics::BuyMonthlyCard5();
    } else if (id == "dailypass6" || id == "dailypass7") {
        (id == "dailypass6" ? passes->dailyPass_v2_NoAds : passes->dailyPass_v2_NoAds_Monthly) =
            MakeShared<DailyPass_V2>(m_product);
        // dailypass6 and dailypass7 fill different slots but share this report. The action sent
        // further down tells them apart, as ia_monthly_6 and ia_monthly_7.
        Analytics::BuyMonthlyCard6();
    } else {
        DailyPass::NewDailyPassPurchased(m_product);
        Analytics::BuyMonthlyCard();
    }
    // Set as soon as the pass exists, so that HasGranted answers true even if one of the following
    // steps throws.
    m_granted = true;

    DropBonusItemsFromGemPack();
    if (!m_product->BundleItems.empty())
        ShowRewards(0, BundleRewards());
    PremiumShopSystem::Instance()->RefreshShowMainPanelTip();
    // The second generation's passes each have an action of their own; every other is the classic pass.
    static const std::map<std::string, std::string> kSecondGeneration = {{"dailypass4", "ia_monthly_4"},
                                                                         {"dailypass5", "ia_monthly_5"},
                                                                         {"dailypass6", "ia_monthly_6"},
                                                                         {"dailypass7", "ia_monthly_7"}};
    const auto secondGeneration = kSecondGeneration.find(id);
    Analytics::ia_analysis_action(secondGeneration != kSecondGeneration.end() ? secondGeneration->second
                                                                              : "ia_monthly_3.99");
    if (secondGeneration == kSecondGeneration.end())
        return;

    PremiumShopSystem::OnLifetimeCardsChanged.Raise();
    // The no-ads pass is bought without a confirmation of its own, so it leaves any open one alone.
    if (id != "dailypass6")
        UIManager::Instance()->HideUI(id == "dailypass5" ? "Kivo/UIPanel_ConfirmDailyPass_Special"
                                                         : "Kivo/UIPanel_ConfirmDailyPass_V2");
    SavePlayer();
    // The card's cloud copy follows the save that holds it.
    Player_MonthlyCard_V2::Instance()->SendAfterSave();
}

// The starter pack and the timed bundles unlock a chest that already stands in the camp.
void PurchaseDelivery::DeliverChestKey() {
    // The purchase is written down before the chests are searched, so it stands even when no
    // matching chest is found and the loop below does nothing.
    const bool starter = m_product->IsStarterPack();
    m_granted = true;
    if (starter)
        ShopSaveManager::DidPurchaseStarterPack = true;
    else
        CampKeys::SetInt(Text::ToLower(m_product->SaveID), 2);
    // The starter pack's timer runs under a fixed name, a timed bundle's under its own save id.
    ZoServices::GetBundleService()->StopBundleTimer(starter ? "starter_pack_bundle" : m_product->SaveID);

    for (const Ref<DrawnObject>& chest :
         DrawnObject::GetDrawnObjectsByCategoryID(starter ? CategoryID::StarterBundle_1 : CategoryID::TreasureChests)) {
        if (starter || Text::ToLower(chest->GetPrefabName()) == m_product->SaveID) {
            chest->TryRemoveLock(true);
            chest->DetachProgressBar();
        }
    }
}

// Returns whether the product is a pass, not whether it was delivered. A pass without a hand still
// returns true, and the refusal is kept in m_declined for Run to judge.
bool PurchaseDelivery::DeliverPass() {
    const PremiumCurrencyPackDefinition& product = *m_product;
    if (product.IsBattlePassPayID()) {
        // The hand runs before the panel opens, so the panel comes up after the pass has been
        // handed over.
        HandOver(Handover::BattlePass);
        m_granted = true;
        OpenBattlePass();
        Analytics::BuyBattlePassGoldPass();
        ReportActivity("battlepass", "pass_normal");
    } else if (product.IsPremiumBattlePassPayID()) {
        DeliverPremiumBattlePass();
    } else if (product.IsEventPremiumPass()) {
        HandOver(Handover::EventPremiumPass);
    } else if (product.IsTumlinsTowerPremiumPass()) {
        HandOver(Handover::TowerPremiumPass);
    } else if (product.IsLeagueEventPremiumPass()) {
        HandOver(Handover::LeagueEventPremiumPass);
    } else if (product.IsDivoBattlePassPremiumPass()) {
        HandOver(Handover::ShipPremiumPass);
    } else if (product.IsNewPassPremiumPass()) {
        HandOver(Handover::NewPassPremiumPass);
    } else if (product.IsLevelPass()) {
        Analytics::Track_Event_GoldPass(product.SaveID, AnalyticsPack(m_product));
        HandOver(Handover::LevelPass);
    } else if (product.IsTumlinPowerPass()) {
        Analytics::Track_Event_GoldPass(product.SaveID, AnalyticsPack(m_product));
        HandOver(Handover::TumlinPowerPass);
    } else if (product.IsVorivTwoEvent1BP()) {
        HandOver(Handover::NewYearPass);
    } else {
        return false;
    }
    return true;
}

void PurchaseDelivery::DeliverPremiumBattlePass() {
    // One constant feeds the product, the credit and the panel, so the three agree. The amount is
    // given as it stands, without m_multiplier.
    constexpr int kGems = 200;
    HandOver(Handover::PremiumBattlePass);
    m_granted = true;
    OpenBattlePass();
    // This writes to the shared product, so whoever else holds it reads 200 from now on. It comes
    // before Grant, which is passed the same product.
    m_product->NumberOfGems = kGems;
    Currencies::Grant(CurrencyID::Premium, kGems, EnumEconEarnType::IAP, {}, m_product);
    ShowRewards(kGems, {});
    Analytics::BuyPremiumBattlePassGoldPass();
    ReportActivity("battlepass", "pass_premium");
}

// Returns whether a feature owns the product, with the first match winning. A branch reports its
// outcome in one of three ways: through Delivered when the feature answers with a bool, through
// HandOver when hands do the work, or by setting m_granted itself. A branch that does none of
// these is taken as delivered by Run.
bool PurchaseDelivery::DeliverThroughFeature() {
    const PremiumCurrencyPackDefinition& product = *m_product;
    if (product.IsBabyDragonPack2()) {
        DeliverBundleContents();
    } else if (product.IsFogChest()) {
        FogChestSystem::Instance()->OnPayFogChestRewardSuccess(m_product);
    } else if (product.IGeneralPackPremiumPass()) {
        Delivered(GeneralPackManager::Instance()->OnPaySuccessAction(m_product));
    } else if (product.IsAlarmBonus()) {
        HandOver(Handover::AlarmBonus);
    } else if (product.IsEventOffer()) {
        HandOver(Handover::EventOffer);
    } else if (product.IsInAppMessagePack()) {
        // Panels are hidden before the reward is given, because hiding them afterwards would also
        // take down anything the delivery had opened.
        HideAllPanels();
        Delivered(
            InAppMessageSystem::Instance()->GiveInAppMessageReward(Multiplied(product.GiftRewards), product.Cost));
    } else if (product.IsPernamentPack()) {
        PremiumShopSystem::Instance()->GivePayPermanentCardReward(m_product);
        m_granted = true;
        // Two pay ids have an action of their own; another permanent card is delivered without
        // one.
        if (product.PayID == 160 || product.PayID == 161)
            Analytics::ia_analysis_action(product.PayID == 160 ? "ia_monthly_19.99" : "ia_monthly_99.99");
        UIManager::Instance()->HideUI("Kivo/UIPanel_ConfirmDailyPass_Special");
    } else if (product.IsInAppMessage_PushUIPack()) {
        Delivered(InAppMessageSystem::Instance()->PushPack_PaySuccessCB(Multiplied(product.GiftRewards), product.SaveID,
                                                                        product.PayID, product.Cost));
    } else if (product.IsSalesPack()) {
        // A copy, so that the multiplication leaves the product's list alone. Changed in place, an
        // amount of 3 would become 6 on the first doubled purchase and 12 on the next.
        auto rewards = product.RewardPackList;
        for (RewardPackItem& reward : rewards)
            reward.Num *= m_multiplier;
        m_granted = true;
        RewardPackSystem::Instance()->GiveReward(rewards);
        SalesPackSystem::Instance()->OnBuySuccessCB(product.SaveID);
    } else if (product.IsSuperThreePack()) {
        Delivered(PushPackSystem::Instance()->BuySuperThreeItemsSuccessCB(m_product));
    } else if (product.SaveID == "super_3day_pack") {
        Delivered(RemoteValue3DayPackData::PaySuccess(m_product));
    } else if (product.SaveID.starts_with("offerpack_")) {
        HideAllPanels();
        Delivered(OfferPackManager::Instance()->PaySuccess(m_product));
    } else if (GiftPackManager::Instance()->IsGiftPack(m_product)) {
        HideAllPanels();
        Delivered(GiftPackManager::Instance()->PaySuccess(m_product));
    } else if (product.IsCycleGiftSpecial()) {
        Delivered(CycleGiftSpecialEntry::Instance()->PaySuccessEvent(m_product));
    } else if (product.IsCycleGift()) {
        Delivered(CycleGiftConfig::Instance()->PaySuccessEvent(m_product));
    } else if (product.IsVorivTwoPack()) {
        HandOver(Handover::VorivTwoPack);
    } else if (product.IsReturnedPack()) {
        Log::Info("returnedPackage enter billing post progress if, saveID is " + product.SaveID);
        m_granted = true;
        UIGlobal::GiveReward_WithTip(BonusTitle(), Multiplied(product.GiftRewards), EnumEconEarnType::BILLING, false,
                                     true);
    } else if (product.IsMysteryBox()) {
        if (!product.BundleItems.empty() && product.BundleItems.front().BundleItemID == "MysteryBoxTicket") {
            // The ticket count comes from the first bundle item alone: an amount of 5 in a doubled
            // pack delivers 10 tickets. The emptiness test above is what makes front valid.
            MysteryBoxManager::Instance()->DeliverTicketPack(product.SaveID,
                                                             product.BundleItems.front().Amount * m_multiplier);
            m_granted = true;
            Currencies::Grant(CurrencyID::Premium, product.NumberOfGems * m_multiplier, EnumEconEarnType::IAP, {},
                              m_product);
        }
    } else if (NewbieStepPackManager::Instance()->IsStepPack(product.SaveID)) {
        Delivered(NewbieStepPackManager::Instance()->BuyStepPack(product.SaveID));
    } else {
        // Neither flag has been touched at this point, so the default delivery starts with a clean
        // slate.
        return false;
    }
    return true;
}

void PurchaseDelivery::DeliverBundleContents() {
    GiveBundleContents(ZoServices::GetBundleService()->GetBundle(m_product->SaveID));
}

// Being static, it works without an order and reaches neither m_granted nor m_multiplier: the
// bundle's amounts are given as they are.
void PurchaseDelivery::GiveBundleContents(const Shared<BundleData>& bundle) {
    if (bundle)
        UIGlobal::GiveReward_WithTip(ScriptLocalization::Get("Dialogs/TimedBundle_Title"),
                                     BundleItem::AsGifts(bundle->BundleItems), EnumEconEarnType::BILLING);
}

// The two marks do not cancel each other. If gems were credited and a later step declines, both
// are set, and Run still counts the purchase because something was given.
void PurchaseDelivery::Delivered(bool delivered) {
    if (delivered)
        m_granted = true;
    else
        m_declined = true;
}

void PurchaseDelivery::DeliverEventPack() {
    // Has to precede ShowRewards, since hiding everything afterwards would close the rewards panel
    // as well.
    HideAllPanels();
    CreditGems();
    // DeliverByKind sends three kinds here, so once the tower and league packs are ruled out, the
    // event pack is what remains.
    HandOver(m_product->IsInTumlinsTowerPack()  ? Handover::TowerPack
             : m_product->IsInLeagueEventPack() ? Handover::LeagueEventPack
                                                : Handover::EventPack);
    if (m_product->NumberOfGems >= 1 || !m_product->BundleItems.empty())
        ShowRewards(m_product->NumberOfGems * m_multiplier, Multiplied(BundleRewards()));
    DropBounsItemsFromEventPack();
}

// Delivery for products that no earlier branch claimed: gems, a save, the rewards panel, then the
// items themselves. The shopping goal and OnShopPackDelivered come after the goods, so a listener
// finds the pack already delivered.
void PurchaseDelivery::DeliverDefault() {
    if (m_product->IsAutoChooseShopPay() || m_product->IsHomePack())
        HideAllPanels();
    else if (m_product->IsFindTreasure())
        UIManager::Instance()->CloseUIPanel_StackFirst();
    CreditGems();
    SavePlayer();

    // Bundle items take precedence, and the gift list stands in when there are none.
    // DropBonusItemsFromGemPack makes the same choice; the two must stay in step, or the panel
    // would list something other than what is given.
    const auto shown = Multiplied(m_product->BundleItems.empty() ? m_product->GiftRewards_EventFix() : BundleRewards());
    // Without items and with less than one gem no panel appears. Gems alone are shown on MostTop,
    // a list of items on PopupNear.
    if (!shown.empty() || m_product->NumberOfGems >= 1)
        ShowRewards(m_product->NumberOfGems * m_multiplier, shown,
                    shown.empty() ? UIShowLayer::MostTop : UIShowLayer::PopupNear);
    DropBonusItemsFromGemPack();
    GrantBattlePassLastCard();

    DailyGoalsManager::Instance()->RegistActionSatisfyOnce(GameActionTypeID::ShopShopping);
    OnShopPackDelivered.Raise();
    ia_point_premiumpack();
}

// A last card of the battle pass holds the month's item in its pack list, which the rest of the default delivery leaves
// alone: without this the card would be paid for and marked bought with nothing given.
void PurchaseDelivery::GrantBattlePassLastCard() {
    const PremiumCurrencyPackDefinition& product = *m_product;
    if (!product.IsBattlePassLastPayOffer_Pay() && !product.IsBattlePassLastPayOffer_Normal())
        return;
    // Copied before multiplying, as for the sales pack, so that the product keeps its amounts for
    // the next purchase.
    auto rewards = product.RewardPackList;
    if (rewards.empty())
        return;
    for (RewardPackItem& reward : rewards)
        reward.Num *= m_multiplier;
    m_granted = true;
    RewardPackSystem::Instance()->GiveReward(rewards);
}

// Called by Run once the order counts as delivered, so a declined order that gave nothing adds to
// none of these totals.
void PurchaseDelivery::CountPurchase() {
    CumulativeByDayManager::Instance()->TrySetPayToday();
    InnerMetrics::SetNumPurchasesMade(InnerMetrics::NumPurchasesMade() + 1);
    InnerMetrics::SetMostRecentSpend(TimeStamp::Current());
    // The cost is added unscaled, because m_multiplier raises the goods and not the price.
    InnerMetrics::SetTotalPurchasePrice(InnerMetrics::TotalPurchasePrice() + m_product->Cost);
    UserDayAction::OnPurchaseSuccess(m_product->VantelID, m_product->Cost);
    AdjustEvents::OnPurchase();
    AudioManager::Play(AudioManager::SFX_PremiumPurchased);
    UserLayer::OnPaySuccess(m_product);

    if (m_product->IsAutoChooseShopPay()) {
        // The report has to come before the basket is emptied: Find may return the very object
        // m_product points to, and its items would then be gone. Emptying it keeps this selection
        // from being carried into the next purchase.
        Analytics::BuyAutoChooseShopPack(AnalyticsPack(m_product));
        if (const auto basket = PremiumCurrencyPackDefinition::Find(m_product->SaveID)) {
            basket->NumberOfGems = 0;
            basket->BundleItems.clear();
        }
    }
    // While an area loads, the one left has no board to save; what was bought waits in its own files.
    if (const auto level = PlayLevel::ActiveLevel(); level && RewardDrop::BoardIsUp())
        ZoSaveLoad::SaveLevel(level);
    PremiumShopSystem::Instance()->OnPaySuccessBilling(m_product->VantelID);
}

// Less than one gem is no refusal: the method returns without touching either flag, and the rest
// of the pack decides the outcome. Otherwise the flag is set before the credit, so it holds even
// if a later line throws.
void PurchaseDelivery::CreditGems() {
    if (m_product->NumberOfGems < 1)
        return;
    m_granted = true;
    Currencies::Grant(CurrencyID::Premium, m_product->NumberOfGems * m_multiplier, EnumEconEarnType::IAP, {},
                      m_product);
    InnerMetrics::SetGemsPurchased(InnerMetrics::GemsPurchased() + m_product->NumberOfGems);
    EffectManager::CreateMainFaceFlyingEffect(CurrencyID::Premium);
}

// Gives the bundle items or, if there are none, the gift list, but not both. DropObjects applies
// the multiplier to each item and Multiplied applies it to the gifts, so neither source is scaled
// twice.
void PurchaseDelivery::DropBonusItemsFromGemPack() {
    Log::Info("package enter billing post progress func DropBonusItemsFromGemPack, saveID is " + m_product->SaveID);
    for (const BundleItem& item : m_product->BundleItems)
        DropObjects(item, false);
    if (m_product->BundleItems.empty() && !m_product->GiftRewards.empty()) {
        m_granted = true;
        UIGlobal::GiveReward_WithTip("", Multiplied(m_product->GiftRewards_EventFix()), EnumEconEarnType::BILLING,
                                     false, false);
    }
}

void PurchaseDelivery::DropBounsItemsFromEventPack() {
    for (const BundleItem& item : m_product->BundleItems) {
        // Separates objects from currencies and the like. An object for Event goes to the event
        // alone, and one for GardenAndEvent goes to both places: amount 2 gives 2 there and 2 at
        // home. Anything that is no object passes through the second call alone, as it would
        // otherwise be credited twice.
        const bool isObject = UIGlobal::JustifyRewardType(item.BundleItemID) == RewardNameType::Prefab;
        if (isObject &&
            (item.RewardTarget == RewardTargetType::Event || item.RewardTarget == RewardTargetType::GardenAndEvent))
            DropObjects(item, true);
        if (!isObject || item.RewardTarget != RewardTargetType::Event)
            DropObjects(item, false);
    }
}

void PurchaseDelivery::DropObjects(const BundleItem& item, bool forEvent) {
    const int count = item.Amount * m_multiplier;
    // A currency is credited in one call for the whole count, and nothing is left to place on a
    // board. Other rewards fall through to the loop.
    if (UIGlobal::TryCreditCurrency(UIGlobal::JustifyRewardType(item.BundleItemID), count,
                                    "DropBounsItemsFromEventPack")) {
        m_granted = true;
        return;
    }
    // Decided once for the whole item: a board must be up and must be of the kind the item is
    // meant for, an event area or the home level.
    const bool here = RewardDrop::BoardIsUp() &&
                      (forEvent ? PlayState::InAnEventArea()
                                : PlayState::InLevelOrHome() && Level::IsHomeLevel(PlayState::CurrentLevelID()));
    // Objects are placed one by one, because InFreeCell may return null for some of them. If 3 of
    // 5 find a place, the other 2 go to the saved rewards of the event or of home. The last one
    // placed stays in m_lastDropped, which Run hands to RewardDrop::Follow. A count of zero leaves
    // m_granted as it was.
    for (int i = 0; i < count; ++i) {
        if (const auto dropped = here ? RewardDrop::InFreeCell(item.BundleItemID) : nullptr)
            m_lastDropped = dropped;
        else if (forEvent)
            SaveLoad::AddItemToSavedRewards_InEvent(item.BundleItemID);
        else
            SaveLoad::AddItemToSavedBringHomeRewards(item.BundleItemID);
        m_granted = true;
    }
}

void PurchaseDelivery::ShowRewards(int gems, const std::vector<GiftReward>& rewards, UIShowLayer layer) const {
    UIManager::Instance()->ShowUI(MakeShared<UIPanelData_RewardsPanel>(gems, rewards, BonusTitle(), "", "", layer));
}

void PurchaseDelivery::ReportActivity(const std::string& label, const std::string& catalog) const {
    Analytics::trackActivityEvent(label, catalog, m_product->Cost, true);
}

void PurchaseDelivery::ia_point_premiumpack() const {
    static const OrderedMap<int, std::string> kActions = {
        {12, "ia_purchase_5c"},         {13, "ia_purchase_10c"},        {14, "ia_purchase_20c"},
        {15, "ia_purchase_50c"},        {16, "ia_purchase_100c"},       {156, "ia_purchase_starter1a"},
        {157, "ia_purchase_starter1b"}, {158, "ia_purchase_starter1c"}, {159, "ia_purchase_starter2"}};
    // Pay ids outside the table send no action; 12, for example, sends ia_purchase_5c.
    if (kActions.ContainsKey(m_product->PayID))
        Analytics::ia_analysis_action(kActions.At(m_product->PayID));
}

// Takes the list by value, so the scaling happens on a copy and the product's rewards stay as they
// are. Amounts of 3 and 1 come back as 6 and 2 for a doubled pack.
std::vector<GiftReward> PurchaseDelivery::Multiplied(std::vector<GiftReward> rewards) const {
    for (GiftReward& reward : rewards)
        reward.num *= m_multiplier;
    return rewards;
}

std::vector<GiftReward> PurchaseDelivery::BundleRewards() const {
    // These are the amounts of the product itself. A caller that wants the scaled ones passes the
    // result through Multiplied.
    return BundleItem::AsGifts(m_product->BundleItems);
}
