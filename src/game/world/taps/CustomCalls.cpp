#include "game/world/taps/CustomCalls.h"

#include "game/core/data/CurrencyID.h"
#include "game/core/logging/LogUtils.h"
#include "game/core/play/GameStateID.h"
#include "game/core/play/PlayState.h"
#include "game/core/services/ZoServices.h"
#include "game/core/time/TimerData.h"
#include "game/core/time/TimerService.h"
#include "game/creatures/enemies/EnemySpawnNexus.h"
#include "game/creatures/homes/Component_MonsterHome.h"
#include "game/creatures/homes/OwnedMonsterManager.h"
#include "game/economy/catalog/BundleItem.h"
#include "game/economy/catalog/BundleService.h"
#include "game/economy/catalog/ShopSaveManager.h"
#include "game/economy/currency/Currencies.h"
#include "game/goals/tips/TipIDs.h"
#include "game/goals/tips/TomeTip.h"
#include "game/persistence/records/objects/SaveData_DrawnObject.h"
#include "game/persistence/stores/IPersistencyService.h"
#include "game/presentation/animation/ObjectAnim.h"
#include "game/presentation/effects/FloatingText.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/ui/text/GuiManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/dupes/ZoProgressionDupeController.h"
#include "game/world/land/Component_NeighborHealer.h"
#include "game/world/meters/Component_ProgressMeter.h"
#include "game/world/meters/ProgressMeter_TimeDown.h"
#include "game/world/objects/DrawnObject.h"

namespace {

constexpr int kBundleExpired = 3;

template <MonsterTypeID Type>
void SummonOfType(Ref<DrawnObject> portal) {
    CustomCalls::SummonDragonFromPortal(portal, Type);
}

void DoNothingWith(Ref<DrawnObject>) {}

Ref<Component_NeighborHealer> LivingHealerOf(Ref<DrawnObject> healer) {
    if (healer->IsDying())
        return {};
    const Ref<Component_NeighborHealer> component = healer->GetComponent<Component_NeighborHealer>();
    if (!component)
        GuiManager::ErrorMessage("Neighbor Healer had a meta didn't have a Component_NeighborHealer. " +
                                 healer->ToString());
    return component;
}

void ShowStorageText(Ref<DrawnObject> storage, const std::string& text) {
    FloatingText::CreateCurrencyFloatingText(text, storage->Definition->CurrencyTypeStored,
                                             storage->DrawnObjectPosition(), storage->Definition->ItemLevel);
}

void StopBundleWhenExpired(const std::string& timerId, const std::string& offerType, const std::string& chestId) {
    ZoServices::GetTimerService()->AddListener(
        timerId, [offerType, chestId](const std::string& id, double, double remaining, EnumTimerStatus status) {
            if (status != EnumTimerStatus::EXPIRED)
                return;
            ZoServices::GetDB()->SetInt(id, kBundleExpired, false);
            ZoAnalyticsHelper::SendTimedBundleEvent(offerType, "expired", chestId, remaining);
            ZoServices::GetTimerService()->StopTimer(id);
            LogUtils::Log(">>>>>>>>>>>>> StopBundleTimer > " + id);
        });
}

} // namespace

CustomCalls::ObjectHook CustomCalls::FindObjectHook(const std::string& name) {
#define HOOK(function) {#function, &function}
#define NEXUS(number)                                                                                                  \
    {"Created_EnemyNexus_Zarorod" #number,                                                                             \
     [](Ref<DrawnObject> nexus) { InitEnemyNexus(nexus, "Zarorod_" #number "_Root"); }}
    static const OrderedMap<std::string, ObjectHook> hooks{
        HOOK(NeighborHealerActivate),
        HOOK(NeighborHealerActivate_Tapped),
        HOOK(Created_CurrencyStorage),
        HOOK(Created_GoldChest_SetCustomLootContents),
        HOOK(Created_GoldVault_SetCustomLootContents),
        HOOK(Created_TimeBundleChest),
        HOOK(Created_DragonGrass_1_Root),
        HOOK(Created_ProgressionDupe_Case),
        HOOK(Created_ProgressionDupe_Case_Purchased),
        NEXUS(1),
        NEXUS(2),
        NEXUS(3),
        NEXUS(4),
        NEXUS(5),
        NEXUS(6),
        NEXUS(7),
        {"Created_DragonPortal_Random", &SummonOfType<MonsterTypeID::RANDOM>},
        {"Created_DragonPortal_Harvester", &SummonOfType<MonsterTypeID::Harvester>},
        {"Created_DragonPortal_Trophy", &SummonOfType<MonsterTypeID::Trophy>},
        {"Created_DragonPortal_Defender", &SummonOfType<MonsterTypeID::Defender>},
        {"Created_DragonPortal_Zoomer", &SummonOfType<MonsterTypeID::Zoomer>},
        {"Created_PlayFireworks_1", &DoNothingWith},
        {"Created_Home", &DoNothingWith}};
#undef NEXUS
#undef HOOK
    return hooks.Get(name);
}

CustomCalls::DestroyedHook CustomCalls::FindDestroyedHook(const std::string& name) {
    static const OrderedMap<std::string, DestroyedHook> hooks{{"Destroyed_CurrencyStorage", &Destroyed_CurrencyStorage},
                                                              {"Destroyed_MonsterHome", &Destroyed_MonsterHome}};
    return hooks.Get(name);
}

void CustomCalls::NeighborHealerActivate(Ref<DrawnObject> healer) {
    if (const Ref<Component_NeighborHealer> component = LivingHealerOf(healer))
        component->NeighborWasHealed();
}

void CustomCalls::NeighborHealerActivate_Tapped(Ref<DrawnObject> healer) {
    if (const Ref<Component_NeighborHealer> component = LivingHealerOf(healer))
        component->Tapped();
}

void CustomCalls::Created_CurrencyStorage(Ref<DrawnObject> storageCreated) {
    // The caps are saved, so a storage that was on the board is in them already.
    const bool alreadyCounted = storageCreated->LoadedFromSave && !storageCreated->DroppedFromInstanceLoot;
    if (storageCreated->Strength() == 0 || storageCreated->IsIcon || alreadyCounted)
        return;
    if (storageCreated->CreatedByMatch || storageCreated->m_justBuilt)
        ShowStorageText(storageCreated, storageCreated->Definition->Text2());
    Currencies::UpdateCurrencyCap(storageCreated->Definition->CurrencyTypeStored,
                                  static_cast<int>(storageCreated->Strength()));
}

void CustomCalls::Destroyed_CurrencyStorage(Ref<DrawnObject> storageDestroyed, DeathReasonID deathReason) {
    if (storageDestroyed->IsIcon)
        return;
    const CurrencyID currency = storageDestroyed->Definition->CurrencyTypeStored;
    const int amount = static_cast<int>(storageDestroyed->Strength());
    Currencies::UpdateCurrencyCap(currency, -amount);
    if (deathReason == DeathReasonID::SoldOrTrashed || deathReason == DeathReasonID::Sold ||
        deathReason == DeathReasonID::NoHPLeft)
        ShowStorageText(storageDestroyed,
                        Concat("- ", amount, " ",
                               ScriptLocalization::Get(currency == CurrencyID::Emblems ? "Script/CoinStorage"
                                                                                       : "Script/StoneStorage")));
}

void CustomCalls::Destroyed_MonsterHome(Ref<DrawnObject> home, DeathReasonID) {
    if (const Ref<Component_MonsterHome> component = home->GetComponent<Component_MonsterHome>())
        component->EjectAllMonstersWithoutRest();
    else
        GuiManager::ErrorMessage(
            "Could not find Component_MonsterHome on what is supposed to be a Monster Home in the custom "
            "Destroyed_MonsterHome method. " +
            home->ToString());
}

void CustomCalls::InitEnemyNexus(Ref<DrawnObject> drawnObject, const std::string& zarorodPrefab) {
    if (const Ref<EnemySpawnNexus> nexus = drawnObject->GetComponent<EnemySpawnNexus>())
        nexus->InitZarorodType_NoPositionChange(zarorodPrefab);
    else
        GuiManager::ErrorMessage("Enemy Spawn Nexus is null on an object that should have one: " +
                                 drawnObject->ToString() + " -- a nexus for " + zarorodPrefab);
}

void CustomCalls::SummonDragonFromPortal(Ref<DrawnObject> portalCreated, MonsterTypeID monsterType,
                                         bool isBackupSummon) {
    if (!portalCreated->CreatedByMatch)
        return;
    const Shared<SaveData_DrawnObject> record = OwnedMonsterManager::GetMonsterOfTypeFromHomeArea(monsterType);
    if (!record) {
        if (monsterType == MonsterTypeID::RANDOM)
            FloatingText::CreateInfoText(ScriptLocalization::Get("Script/NoDragonsToSummon"), InfoTextColorID::Red,
                                         portalCreated);
        else
            SummonDragonFromPortal(portalCreated, MonsterTypeID::RANDOM, true);
        return;
    }

    const Ref<DrawnObject> summoned = DrawnObject::Create(record->m_prefabName);
    if (!summoned)
        return;
    summoned->SetRootPosition(portalCreated->RootPosition());
    if (summoned->IsAMonster() && record->m_monsterData && !record->m_monsterData->m_name.empty())
        summoned->AsMonster()->FirstName = record->m_monsterData->m_name;
    ObjectAnim::PlayNewObjectAppear(summoned);
    DrawnObject::CreateMatchParticlesFor(summoned);
    if (!isBackupSummon)
        FloatingText::CreateInfoText(ScriptLocalization::Get("Script/SummonedFromCamp"), InfoTextColorID::Green,
                                     summoned);
}

void CustomCalls::FillFromBundle(Ref<DrawnObject> chest, const std::string& bundleId) {
    chest->CustomLootBundle()->Clear();
    const Shared<BundleData> bundle = ZoServices::GetBundleService()->GetBundle(bundleId);
    if (!bundle)
        return;
    for (const BundleItem& item : bundle->BundleItems) {
        if (item.Type == BundleItemType::IN_GAME_ITEM)
            chest->CustomLootBundle()->AddLoot(item.BundleItemID);
    }
}

void CustomCalls::Created_GoldChest_SetCustomLootContents(Ref<DrawnObject> i_drawnObjectCreated) {
    FillFromBundle(i_drawnObjectCreated, "starter_pack_goldchest_bundle");
}

void CustomCalls::Created_GoldVault_SetCustomLootContents(Ref<DrawnObject> i_drawnObjectCreated) {
    CreatedTimedBundle("starter_pack_bundle", "starter_pack", i_drawnObjectCreated);
}

void CustomCalls::Created_TimeBundleChest(Ref<DrawnObject> obj) {
    CreatedTimedBundle(Text::ToLower(obj->Definition->PrefabName), obj->Definition->PrefabName, obj);
}

void CustomCalls::CreatedTimedBundle(const std::string& timerId, const std::string& chestId,
                                     Ref<DrawnObject> drawnObject) {
    if (timerId == "starter_pack_bundle")
        return;
    const Shared<ITimerService> timers = ZoServices::GetTimerService();
    const Shared<TimerData> timer = timers->GetTimer(timerId);
    const bool isStarterPack = timerId.starts_with("starter_pack");
    const std::string offerType = isStarterPack ? "starter_pack" : "timed_bundle";
    if (timer && timer->Status == EnumTimerStatus::STARTED) {
        if (!timers->HasListener(timerId))
            StopBundleWhenExpired(timerId, offerType, chestId);
        ZoAnalyticsHelper::SendTimedBundleEvent(offerType, "visible", chestId, timer->RemainingTime);
        return AttachProgressMeterTimer(drawnObject, timer);
    }
    const bool bought = isStarterPack ? ShopSaveManager::DidPurchaseStarterPack
                                      : ShopSaveManager::HasPurchasedTimedBundleChest(timerId);
    if (!timer || !bought)
        AttachProgressMeterTimer(drawnObject, {});
}

void CustomCalls::AttachProgressMeterTimer(Ref<DrawnObject> obj, const Shared<TimerData>& timerData) {
    obj->IsUnExChange = true;
    const Ref<Component_ProgressMeter> meter = obj->AttachProgressBar("Kivo/InWorld/WorldUI_TimedownMeter");
    meter->KeepClearOfTheHud();
    meter->CallOnUpdatePerSec([timerData](Ref<ProgressMeter_TimeDown> countdown, Ref<Label>) {
        if (!countdown || countdown->m_expired)
            return;
        countdown->m_label_header->SetTerm("Script/BonusVault");
        countdown->m_duration = timerData ? static_cast<float>(timerData->Duration) : 0;
        countdown->m_secondsLeft = timerData ? static_cast<float>(timerData->RemainingTime) : 0;
    });
}

void CustomCalls::Created_DragonGrass_1_Root(Ref<DrawnObject>) {
    if (PlayState::GameState != GameStateID::InLevel || PlayState::CurrentLevelID() != "Level_1_3")
        return;
    if (DrawnObject::DrawnObjectLists.ContainsKey(MatchObjectDefinition::GetDefinition("Dreamflower_4")) ||
        DrawnObject::DrawnObjectLists.ContainsKey(MatchObjectDefinition::GetDefinition("Dreamflower_3")))
        TomeTip::ShowDialog(std::string(EnumName(GameTipTypeID::Tip_DoubleTap)));
}

void CustomCalls::Created_ProgressionDupe_Case(Ref<DrawnObject> obj) {
    if (const Ref<ZoProgressionDupeController> dupes = ZoProgressionDupeController::Instance())
        dupes->OnProgressionDupeCaseCreation(obj);
}

void CustomCalls::Created_ProgressionDupe_Case_Purchased(Ref<DrawnObject> obj) {
    if (const Ref<ZoProgressionDupeController> dupes = ZoProgressionDupeController::Instance())
        dupes->OnProgressionDupeCasePurchasedCreation(obj);
}
