#include "game/economy/premium/PremiumShopSystem.h"

#include "game/core/config/Consts.h"
#include "game/core/data/CurrencyID.h"
#include "game/core/time/ZoDate.h"
#include "game/core/wiring/NeededAnswers.h"
#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/economy/catalog/ShopSaveManager.h"
#include "game/economy/currency/Currencies.h"
#include "game/economy/gifts/DailyPass.h"
#include "game/economy/purchase/Billing.h"
#include "game/economy/purchase/BillingDataBase.h"
#include "game/persistence/records/player/SaveData_PlayerData.h"
#include "game/persistence/service/ZoSaveLoad.h"
#include "game/presentation/effects/EffectManager.h"
#include "game/services/analytics/EconomyReasons.h"
#include "game/ui/dialogs/CommonPopupRecords.h"
#include "game/ui/dialogs/ModalDialogDefinition.h"
#include "game/ui/framework/UIEnums.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/ScriptLocalization.h"

namespace {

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
    if (hideEndCB)
        record->SetHideCallBack({}, [hideEndCB](Ref<Oxa::UI::UIBase>) { hideEndCB(); });
    UIManager::Instance()->ShowUI(record, std::move(startCB), std::move(endCB));
}

void PremiumShopSystem::OnPaySuccessBilling(const std::string& /*payId*/) {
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
    return (pass && pass->DaysLeftToCollect > 0) || Instance()->HasPaidPermanentCardInAll();
}

std::vector<Shared<PremiumCurrencyPackDefinition>> PremiumShopSystem::PermanentCardDefList() {
    auto cards = PremiumCurrencyPackDefinition::Definitions;
    std::erase_if(cards, [](const auto& product) { return !product->IsPernamentPack(); });
    return cards;
}

bool PremiumShopSystem::HasPaidPermanentCard(const std::string& saveID) {
    const auto card = PremiumCurrencyPackDefinition::Find(saveID);
    return card && card->IsPernamentPack() && ShopSaveManager::GetBuyTime(saveID) != 0;
}

bool PremiumShopSystem::HasPaidPermanentCardInAll() {
    return std::ranges::any_of(PermanentCardDefList(),
                               [&](const auto& card) { return HasPaidPermanentCard(card->SaveID); });
}

bool PremiumShopSystem::HasCollectedPermanentCardToday(const std::string& saveID) {
    // A clock set back gives no second helping.
    const DateTime collected(ShopSaveManager::GetBuyTime(CollectionStampId(saveID)));
    return HasPaidPermanentCard(saveID) && collected.Date() >= ZoDate::UtcNow().Date();
}

bool PremiumShopSystem::CanCollectPermanentCardTodayInAll() {
    return std::ranges::any_of(PermanentCardDefList(), [&](const auto& card) {
        return HasPaidPermanentCard(card->SaveID) && !HasCollectedPermanentCardToday(card->SaveID);
    });
}

bool PremiumShopSystem::TryGiveTodayGemsReward(const std::string& saveID) {
    const auto card = PremiumCurrencyPackDefinition::Find(saveID);
    if (!card || !HasPaidPermanentCard(saveID) || HasCollectedPermanentCardToday(saveID))
        return false;
    ShopSaveManager::Stamp(CollectionStampId(saveID));
    Currencies::Grant(CurrencyID::Premium, card->NumberOfGems, EnumEconEarnType::PERMANENT_CARD);
    ZoSaveLoad::SavePlayerData(SaveData_PlayerData::GetSaveDataObject());
    EffectManager::CreateMainFaceFlyingEffect(CurrencyID::Premium);
    RefreshShowMainPanelTip();
    return true;
}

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
    const auto buy = [def, success] {
        Billing::TryMakePurchase(def, [success](const Shared<BillingDataBase>&) { success(); });
    };
    UIManager::Show(MakeShared<UIPanelData_CommonPopupSmallWithScrollView>(
        ScriptLocalization::Get("SceneUI/PremiumShop/LifetimeCardTitle"), body, UIBtnType::Green,
        Billing::tryGetPriceText(def->PayID).value_or(ScriptLocalization::Get("UI/Shop/Buy")), buy, Action<>{},
        UIShowLayer::PopupNear, def->GiftRewards));
}

AT_START_UP(NeededAnswers::Need("premium land unlock", [] { return PremiumShopSystem::UnlockLand != nullptr; }));
AT_START_UP(NeededAnswers::Need("premium land grant", [] {
    return PremiumShopSystem::GrantLand4 != nullptr && PremiumShopSystem::GrantLand5 != nullptr;
}));
