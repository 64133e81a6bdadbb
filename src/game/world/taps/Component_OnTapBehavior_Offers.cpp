#include "game/world/taps/Component_OnTapBehavior.h"

#include "game/core/data/CurrencyID.h"
#include "game/core/data/ObjectEnums.h"
#include "game/core/services/ZoServices.h"
#include "game/core/time/TimeSystem.h"
#include "game/core/time/TimerData.h"
#include "game/core/time/TimerService.h"
#include "game/economy/catalog/BundleItem.h"
#include "game/economy/catalog/BundleService.h"
#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/economy/catalog/ShopSaveManager.h"
#include "game/economy/currency/Currencies.h"
#include "game/economy/currency/InfiniteEnergySystem.h"
#include "game/economy/currency/TumlinInfinityEnergy.h"
#include "game/economy/offers/GeneralPackPanel.h"
#include "game/economy/premium/UIPanelData_Premium.h"
#include "game/persistence/stores/IPersistencyService.h"
#include "game/services/ads/FlyADSystem.h"
#include "game/services/ads/UIPanelData_FlyAD.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/ui/dialogs/CommonPopupRecords.h"
#include "game/ui/framework/OxaUIBase.h"
#include "game/ui/framework/UIEnums.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/framework/UIPanelDataBase.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/world/components/Component_AlarmBonus.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/dupes/ZoProgressionDupeController.h"
#include "game/world/fog/FogChestSystem.h"
#include "game/world/fog/FogGroupID.h"
#include "game/world/objects/DrawnObject.h"
#include "game/world/taps/CustomCalls.h"
#include "game/world/tidying/LimitVorivCardManager.h"

namespace {

constexpr const char* kStarterBundle = "starter_pack_bundle";

void CreditCurrenciesOf(const BundleData& bundle) {
    static const OrderedMap<BundleItemType, CurrencyID> currencies{{BundleItemType::GEM, CurrencyID::Premium},
                                                                   {BundleItemType::STONE, CurrencyID::Stone},
                                                                   {BundleItemType::COIN, CurrencyID::Emblems}};
    for (const BundleItem& item : bundle.BundleItems) {
        if (const CurrencyID* currency = currencies.Find(item.Type))
            Currencies::Credit(*currency, item.Amount, "OpenDialogForTimedBundleOrStarterPack");
    }
}

void ReportStarterPackStep(const std::string& step) {
    ZoAnalyticsHelper::SendStoreFunnelIAPEvent("starter_pack", step,
                                               PremiumCurrencyPackDefinition::GetStarterPackDefinition(), "camp");
}

// How many more of a fog chest may be bought. A chest that is not on record yet is given a count of its own.
std::string DescribeFogChestStock(Ref<DrawnObject> chest, const FogChestConfigData& config) {
    if (config.Limit == 0)
        return "";
    const Ref<FogChestSystem> system = FogChestSystem::Instance();
    const std::string ownKey = chest->GUID_String() + "_oldgroup";
    if (system->fogChestIDDataDic.TryAdd(chest->GUID(), ownKey)) {
        system->fogChestLimitDataDic.TryAdd(ownKey, 0);
        system->SaveData();
        return Format(ScriptLocalization::Get("Script/Smart_Timed_Shop_Quantity_Left"), config.Limit);
    }

    const std::string recorded = system->fogChestIDDataDic.Get(chest->GUID());
    const std::optional<FogGroupID> group = EnumParse<FogGroupID>(recorded);
    if (!group && recorded != ownKey)
        return "";
    const std::string key = group ? Concat(config.FogChestID, EnumName(*group)) : ownKey;
    if (system->fogChestLimitDataDic.TryAdd(key, 0))
        system->SaveData();
    return Text::Replace(ScriptLocalization::Get("FogChest/Tips3"), "{0}",
                         Concat(config.Limit - system->fogChestLimitDataDic.Get(key), "/", config.Limit));
}

int SecondsOnCard(const Shared<MatchObjectDefinition>& card) {
    return static_cast<int>(std::ceil(card->Strength));
}

} // namespace

void Component_OnTapBehavior::CustomCall_StarterPackGoldChestOpen() {
    if (m_owner->HasCustomLoot()) {
        DropLoot_NotInOrbs();
        DropLoot_UseLootOrbs();
        ZoServices::GetDB()->SetInt(kStarterBundle, 1, false);
        ZoServices::GetBundleService()->StartBundleTimer(kStarterBundle, true);
    }
    m_owner->DestroyDrawnObject();
    ReportStarterPackStep("starterPackClicked");
}

void Component_OnTapBehavior::CustomCall_StarterPackDialogOpen() {
    OpenDialogForTimedBundleOrStarterPack(kStarterBundle, ShopSaveManager::DidPurchaseStarterPack);
}

void Component_OnTapBehavior::CustomCall_TimedBundleDialogOpen() {
    const std::string bundleId = Text::ToLower(m_owner->Definition->PrefabName);
    OpenDialogForTimedBundleOrStarterPack(bundleId, ShopSaveManager::HasPurchasedTimedBundleChest(bundleId));
}

void Component_OnTapBehavior::OpenDialogForTimedBundleOrStarterPack(const std::string& bundleId,
                                                                    bool wasBundlePurchased) {
    const Shared<BundleData> bundle = ZoServices::GetBundleService()->GetBundle(bundleId);
    const Shared<TimerData> timer = ZoServices::GetTimerService()->GetTimer(bundleId);
    if (wasBundlePurchased) {
        ZoServices::GetBundleService()->CreateLootContentsFromBundle(bundle, m_owner);
        CreditCurrenciesOf(*bundle);
        EmptyIntoOrbs();
    } else if (bundleId == kStarterBundle) {
        UIManager::Instance()->OpenUIPanel(MakeShared<UIPanelData_TimedBundle>(bundle));
        ReportStarterPackStep("itemClicked");
        ReportStarterPackStep("storeOpen");
        ZoAnalyticsHelper::SendTimedBundleEvent("starter_pack", "click", "starter_pack", 0);
    } else if (timer && timer->Status != EnumTimerStatus::EXPIRED) {
        UIManager::Instance()->OpenUIPanel(MakeShared<UIPanelData_TimedBundle>(bundle));
        ZoAnalyticsHelper::SendTimedBundleEvent("timed_bundle", "click", bundleId, timer->RemainingTime);
    } else {
        CustomCalls::FillFromBundle(m_owner, "starter_pack_expired_bundle");
        EmptyIntoOrbs();
    }
}

void Component_OnTapBehavior::EmptyIntoOrbs() {
    DropLoot_UseLootOrbs();
    m_owner->DestroyDrawnObject();
}

void Component_OnTapBehavior::CustomCall_OnTapAlarmBonus() {
    if (const Ref<Component_AlarmBonus> alarm = GetComponent<Component_AlarmBonus>())
        UIManager::Show(MakeShared<UIPanelData_TimedBonus>(alarm->alarmClock, alarm->GetTimeRemaining()));
}

void Component_OnTapBehavior::CustomCall_ProgressionDupeDialogOpen() {
    ZoProgressionDupeController::Instance()->CustomCall_ProgressionDupeDialogOpen(m_owner);
}

void Component_OnTapBehavior::CustomCall_ProgressionDupePurchasedTap() {
    ZoProgressionDupeController::Instance()->CustomCall_ProgressionDupePurchasedTap(m_owner);
}

void Component_OnTapBehavior::CustomCall_FlyADTapped() {
    UIManager::Instance()->OpenUIPanel(MakeShared<UIPanelData_FlyAD>(m_owner));
    ZoAnalyticsHelper::FlyADEvent_OpenUIPanel();
}

void Component_OnTapBehavior::CustomCall_FogChestTapped() {
    const Shared<FogChestConfigData> config = FogChestSystem::Instance()->FindConfig(m_owner->FogChest_ID);
    const Shared<PremiumCurrencyPackDefinition> pack = config ? config->PayDefinition() : nullptr;
    if (!m_owner->IsFogChest() || !pack || !Parse::Int(pack->VantelID))
        return;

    const FogChestData offer(config, m_owner->FogChest_EndDateTimeOffset);
    const auto fillPanel = [chest = m_owner, offer, pack](Ref<Oxa::UI::UIBase> panel) {
        const std::string stock = DescribeFogChestStock(chest, *offer.ConfigData);
        pack->RewardPackList = offer.ConfigData->Rewards;
        panel.As<GeneralPackPanel>()->SetDefinition(
            GeneralPackPanelType::GeneralPack_fogChest, ScriptLocalization::Get("Obj/Name/Fog_Chest"), stock, pack,
            true, offer.EndDateTimeOffset - TimeSystem::ClientDateTimeOffsetUtcNow(), chest);
    };
    UIManager::Instance()->ShowUI(
        MakeShared<UIPanelDataBase>("Kivo/GeneralPackPanel", UIShowLayer::Popup, fillPanel, nullptr));
}

// ---- Timed cards

void Component_OnTapBehavior::AskToUseCard(const std::string& titleTerm, const std::string& bodyTerm,
                                           void (*effect)(const Shared<MatchObjectDefinition>&)) {
    const std::string duration =
        UIGlobal::GetTimespanString_OneUnit(LimitVorivCardManager::DurationOf(m_owner->Definition));
    const auto use = [card = m_owner, effect] {
        if (!card || card->IsDying())
            return;
        effect(card->Definition);
        card->DestroyDrawnObject(DeathReasonID::Tapped);
    };
    UIManager::Instance()->OpenUIPanel(MakeShared<UIPanelData_CommonPopupDoubleBtn>(
        Text::Replace(ScriptLocalization::Get(titleTerm), "{0}", duration),
        Text::Replace(ScriptLocalization::Get(bodyTerm), "{0}", duration), UIBtnType::Red,
        ScriptLocalization::Get("Script/Button_Cancel"), UIBtnType::Green, ScriptLocalization::Get("UI/Btn/Continue"),
        nullptr, use));
}

void Component_OnTapBehavior::CustomCall_InfiniteEnergy() {
    AskToUseCard("Obj/Name/Element_InfiniteEnergy", "Script/Element_InfiniteEnergy",
                 [](const Shared<MatchObjectDefinition>& card) {
                     InfiniteEnergySystem::Instance()->AddInfiniteEnergyOneTime(SecondsOnCard(card));
                 });
}

void Component_OnTapBehavior::CustomCall_InfiniteOrganize() {
    AskToUseCard("Obj/Name/Element_Organize", "Script/Element_Organize", &LimitVorivCardManager::OnLimitOrganizeActive);
}

void Component_OnTapBehavior::CustomCall_InfiniteVoriv() {
    AskToUseCard("Obj/Name/Element_Voriv", "Script/Element_Voriv", &LimitVorivCardManager::OnLimitVorivActive);
}

void Component_OnTapBehavior::CustomCall_TumlinInfinityEnergy() {
    const auto use = [card = m_owner] {
        if (!card || card->IsDying())
            return;
        TumlinInfinityEnergy::Instance()->AddInfinityTime(SecondsOnCard(card->Definition));
        card->DestroyDrawnObject(DeathReasonID::Tapped);
    };
    UIManager::Show(MakeShared<UIPanelData_CommonPopupSmall>(
        m_owner->Definition->Name(), m_owner->Definition->DescriptionShort_Base(), UIBtnType::Green,
        ScriptLocalization::Get("Dialogs/TimedBonus_Alarm_Offer_ButtonLabel"), use));
}
