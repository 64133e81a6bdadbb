/*
 * Opens the shop panel, pays out the permanent cards' gems once per UTC day and unlocks premium
 * lands. A card's state is two time stamps in ShopSaveManager, one for the purchase and one for
 * the last collection, and the HUD questions, the collection check and the payout all read these.
 * RefreshShowMainPanelTip then tells the HUD and the open shop to look again. Lands go through
 * UnlockLand, which sets the flag before it completes the goal and lifts the fog; ClaimLand adds
 * the check that a free land is given once.
 */
#include "game/economy/premium/PremiumShopSystem.h"

#include "game/core/config/Consts.h"
#include "game/core/data/CurrencyID.h"
#include "game/core/debug/DebugSetting.h"
#include "game/core/play/PlayState.h"
#include "game/core/time/ZoDate.h"
#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/economy/catalog/ShopSaveManager.h"
#include "game/economy/currency/Currencies.h"
#include "game/economy/gifts/DailyPass.h"
#include "game/economy/purchase/Billing.h"
#include "game/economy/purchase/BillingDataBase.h"
#include "game/goals/level/Goal.h"
#include "game/goals/level/GoalManager.h"
#include "game/persistence/records/player/SaveData_PlayerData.h"
#include "game/persistence/service/SaveSet.h"
#include "game/persistence/service/ZoSaveLoad.h"
#include "game/presentation/effects/EffectManager.h"
#include "game/services/analytics/EconomyReasons.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/ui/dialogs/CommonPopupRecords.h"
#include "game/ui/dialogs/ModalDialogDefinition.h"
#include "game/ui/framework/UIEnums.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/world/board/Board.h"
#include "game/world/fog/Component_FogArea.h"
#include "game/world/fog/FogMap.h"

namespace {

// Keeps the collection stamp apart from the purchase stamp: a card saved as "card" is collected
// under "card/collected", so collecting does not move the time of purchase.
std::string CollectionStampId(const std::string& saveID) {
    return saveID + "/collected";
}

} // namespace

void PremiumShopSystem::ShowPanel(bool /*centerOnFirstDoubleReward*/, const std::string& source) {
    openSource = source;
    purchasesThisVisit = 0;
    UIManager::Instance()->OpenUIPanel(Consts::UIPanel_PremiumShop, UIShowLayer::Normal, ShowUIType::RefreshSame);
}

void PremiumShopSystem::ShowPanel(Action<> startCB, Action<> endCB, Action<> hideEndCB) {
    openSource = "default";
    purchasesThisVisit = 0;
    const auto record = MakeShared<ModalDialogDefinition>(Consts::UIPanel_PremiumShop, UIShowLayer::Normal);
    // Set only when a callback was given, so the wrapper never calls an empty one; it also drops
    // the panel argument, which the caller does not take.
    if (hideEndCB)
        record->SetHideCallBack({}, [hideEndCB](Ref<Oxa::UI::UIBase>) { hideEndCB(); });
    UIManager::Instance()->ShowUI(record, std::move(startCB), std::move(endCB));
}

void PremiumShopSystem::OnPaySuccessBilling(const std::string& /*payId*/) {
    // Counts payments since the last ShowPanel, as both overloads set it back to zero.
    ++purchasesThisVisit;
    RefreshShowMainPanelTip();
}

void PremiumShopSystem::RefreshShowMainPanelTip() {
    OnMainPanelTipDue.Raise();
    OnShopChanged.Raise();
}

bool PremiumShopSystem::DailyGemsWantsToShow() {
    return DailyPass::HasGemsToCollectToday() || Instance()->CanCollectPermanentCardTodayInAll();
}

bool PremiumShopSystem::DailyGemsPurchaseInTime() {
    const auto pass = DailyPass::Instance();
    // A missing daily pass counts as none running, and the answer then rests on the permanent
    // cards alone.
    return (pass && pass->DaysLeftToCollect > 0) || Instance()->HasPaidPermanentCardInAll();
}

std::vector<Shared<PremiumCurrencyPackDefinition>> PremiumShopSystem::PermanentCardDefList() {
    // Works on a copy, since erasing from Definitions itself would remove the other products from
    // the catalogue.
    auto cards = PremiumCurrencyPackDefinition::Definitions;
    std::erase_if(cards, [](const auto& product) { return !product->IsPernamentPack(); });
    return cards;
}

bool PremiumShopSystem::HasPaidPermanentCard(const std::string& saveID) {
    const auto card = PremiumCurrencyPackDefinition::Find(saveID);
    // A buy time of 0 means not bought. The product type is checked too, so the id of another
    // product gives false even after its purchase.
    return card && card->IsPernamentPack() && ShopSaveManager::GetBuyTime(saveID) != 0;
}

bool PremiumShopSystem::HasPaidPermanentCardInAll() {
    return std::ranges::any_of(PermanentCardDefList(),
                               [&](const auto& card) { return HasPaidPermanentCard(card->SaveID); });
}

bool PremiumShopSystem::HasCollectedPermanentCardToday(const std::string& saveID) {
    // A clock set back gives no second helping.
    const DateTime collected(ShopSaveManager::GetBuyTime(CollectionStampId(saveID)));
    // Compares calendar days, not 24 hours: gems taken at 23:50 UTC can be taken again at 00:10,
    // since the stamp's day is then before today.
    return HasPaidPermanentCard(saveID) && collected.Date() >= ZoDate::UtcNow().Date();
}

bool PremiumShopSystem::CanCollectPermanentCardTodayInAll() {
    return std::ranges::any_of(PermanentCardDefList(), [&](const auto& card) {
        return HasPaidPermanentCard(card->SaveID) && !HasCollectedPermanentCardToday(card->SaveID);
    });
}

// Returns false and changes nothing for an unknown card, an unpaid one or one already collected
// today.
bool PremiumShopSystem::TryGiveTodayGemsReward(const std::string& saveID) {
    const auto card = PremiumCurrencyPackDefinition::Find(saveID);
    if (!card || !HasPaidPermanentCard(saveID) || HasCollectedPermanentCardToday(saveID))
        return false;
    // The stamp and the gems both come before the save, so one written record holds the two
    // together. The stamp also makes a second call on the same day fail the check above.
    ShopSaveManager::Stamp(CollectionStampId(saveID));
    Currencies::Grant(CurrencyID::Premium, card->NumberOfGems, EnumEconEarnType::PERMANENT_CARD);
    ZoSaveLoad::SavePlayerData(SaveData_PlayerData::GetSaveDataObject());
    EffectManager::CreateMainFaceFlyingEffect(CurrencyID::Premium);
    RefreshShowMainPanelTip();
    return true;
}

// The save comes last so that it covers the purchase and any gifts. No event is raised here; the
// refresh after a payment comes from OnPaySuccessBilling.
void PremiumShopSystem::GivePayPermanentCardReward(const Shared<PremiumCurrencyPackDefinition>& def) {
    ShopSaveManager::PurchaseNow(def);
    if (!def->GiftRewards.empty()) {
        UIGlobal::GiveReward_WithTip(ScriptLocalization::Get("SceneUI/PremiumShop/LifetimeCardTitle"), def->GiftRewards,
                                     EnumEconEarnType::PERMANENT_CARD);
    }
    ZoSaveLoad::SavePlayerData(SaveData_PlayerData::GetSaveDataObject());
}

void PremiumShopSystem::ShowPermanentConfirm(const Shared<PremiumCurrencyPackDefinition>& def, Action<> success) {
    std::string body = Format(ScriptLocalization::Get("Script/Login_Bonus_Day_Permanent"), def->NumberOfGems);
    if (!def->GiftRewards.empty())
        body += "\n" + ScriptLocalization::Get("Dialogs/IAP_Bonus_Objects");
    // Holds its own copies of the product and the callback, because the button is pressed after
    // this method has returned.
    const auto buy = [def, success] {
        Billing::TryMakePurchase(def, [success](const Shared<BillingDataBase>&) { success(); });
    };
    // When the store gives no price text, the button shows the general buy label instead.
    UIManager::Show(MakeShared<UIPanelData_CommonPopupSmallWithScrollView>(
        ScriptLocalization::Get("SceneUI/PremiumShop/LifetimeCardTitle"), body, UIBtnType::Green,
        Billing::tryGetPriceText(def->PayID).value_or(ScriptLocalization::Get("UI/Shop/Buy")), buy, Action<>{},
        UIShowLayer::PopupNear, def->GiftRewards));
}

namespace {

struct PremiumLand {
    Shared<Goal> (*goal)();
    Ref<Component_FogArea> (FogMap::*fog)() const;
};

// Indexed by land number minus one, so the rows must stay in land order.
constexpr std::array<PremiumLand, 5> kPremiumLands{{
    {GoalManager::GetPremiumLandGoal, &FogMap::GetPremiumFogArea},
    {GoalManager::GetPremiumLandGoal2, &FogMap::GetPremiumFogArea2},
    {GoalManager::GetPremiumLandGoal3, &FogMap::GetPremiumFogArea3},
    {GoalManager::GetPremiumLandGoal4, &FogMap::GetPremiumFogArea4},
    {GoalManager::GetPremiumLandGoal5, &FogMap::GetPremiumFogArea5},
}};

// The event that reports a land given without a payment.
std::string ClaimEvent(int land) {
    // Land 4 reports "premium_land_4_gems", while land 5 reports "premium_land_5".
    return land == 4 ? "premium_land_4_gems" : Concat("premium_land_", land);
}

} // namespace

// A number outside 1 to 5 throws at the lookup, before the flag is changed. The fog comes last and
// depends on the board, so the purchase is recorded even when no home area is being played.
void PremiumShopSystem::UnlockLand(int land) {
    const PremiumLand& info = kPremiumLands.at(land - 1);
    ShopSaveManager::PremiumLandFlag(land) = true;
    SaveSet::Request(0);
    if (const auto goal = info.goal())
        goal->ForceComplete();
    LiftLandFog(land);
}

void PremiumShopSystem::LiftLandFog(int land) {
    const PremiumLand& info = kPremiumLands.at(land - 1);
    const auto board = Board::Instance();
    // Away from a home area, or before the board has its fog map, there is nothing to lift, and
    // the call returns quietly.
    if (!PlayState::InAHomeArea() || !board || !board->m_fogMap)
        return;
    if (const auto area = ((*board->m_fogMap).*info.fog)())
        area->Unfog();
}

bool PremiumShopSystem::ClaimLand(int land) {
    // Only lands 4 and 5 may be claimed: land 3 is logged and refused here, although UnlockLand
    // accepts it.
    if (land < 4 || land > 5) {
        DebugSetting::LogError(Concat("premium land ", land, " is not given without a payment"));
        return false;
    }
    if (ShopSaveManager::PremiumLandFlag(land))
        return false;
    // An exception from the goal, the fog or the event is logged and the claim still counts,
    // because UnlockLand sets the flag before those steps.
    try {
        UnlockLand(land);
        ZoAnalyticsHelper::CustomSendEvent(ClaimEvent(land), {});
    } catch (const std::exception& e) {
        DebugSetting::LogError(Concat("TryConfirmPurchasePremiumLand", land, " error!", e.what()));
    }
    return true;
}
