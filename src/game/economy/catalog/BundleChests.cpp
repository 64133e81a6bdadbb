/*
 * Connects chests on the board to the bundle, timer and purchase services. The start-up lines at
 * the end register tap functions and creation hooks by name. When a chest is created, its hook
 * fills it or gives it a countdown; when it is tapped, the dialog functions meet in
 * OpenDialogForTimedBundleOrStarterPack, which hands out the bundle, opens its offer or gives the
 * expired contents. One id serves as the key for a bundle, its timer and its CampKeys entry, so
 * the three have to match.
 */
#include "game/core/data/BundleItem.h"
#include "game/core/data/CurrencyID.h"
#include "game/core/data/ObjectEnums.h"
#include "game/core/logging/LogUtils.h"
#include "game/core/services/ZoServices.h"
#include "game/core/time/TimerData.h"
#include "game/core/time/TimerService.h"
#include "game/economy/catalog/BundleService.h"
#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/economy/catalog/ShopSaveManager.h"
#include "game/economy/currency/Currencies.h"
#include "game/economy/premium/UIPanelData_Premium.h"
#include "game/persistence/service/CampKeys.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/ui/framework/UIManager.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/loot/LootBundle.h"
#include "game/world/meters/Component_ProgressMeter.h"
#include "game/world/meters/ProgressMeter_TimeDown.h"
#include "game/world/objects/DrawnObject.h"
#include "game/world/taps/Component_OnTapBehavior.h"
#include "game/world/taps/CustomCalls.h"

// The chests on the board that hold a shop bundle: the starter pack's gold chest and vault, and the timed bundles'
// chests, which open the bundle's offer while it runs and give its objects once it is bought or over.
namespace {

constexpr const char* kStarterBundle = "starter_pack_bundle";
// Stored in CampKeys under the timer's id when the timer expires. Opening the gold chest stores 1
// under the starter bundle's id.
constexpr int kBundleExpired = 3;

void CreditCurrenciesOf(const BundleData& bundle) {
    static const OrderedMap<BundleItemType, CurrencyID> currencies{{BundleItemType::GEM, CurrencyID::Premium},
                                                                   {BundleItemType::STONE, CurrencyID::Stone},
                                                                   {BundleItemType::COIN, CurrencyID::Emblems}};
    // Only the three currency types are credited. For a bundle of 50 gems and one board object,
    // this grants 50 Premium and passes over the object, which reaches the player through the
    // chest's loot.
    for (const BundleItem& item : bundle.BundleItems) {
        if (const CurrencyID* currency = currencies.Find(item.Type))
            Currencies::Grant(*currency, item.Amount, "OpenDialogForTimedBundleOrStarterPack");
    }
}

void ReportStarterPackStep(const std::string& step) {
    ZoAnalyticsHelper::SendStoreFunnelIAPEvent("starter_pack", step,
                                               PremiumCurrencyPackDefinition::GetStarterPackDefinition(), "camp");
}

// Replaces what the chest holds by the objects of a shop bundle.
void FillFromBundle(Ref<DrawnObject> chest, const std::string& bundleId) {
    // Clearing comes before the lookup, so an unknown bundle id leaves the chest empty instead of
    // with its former contents.
    chest->CustomLootBundle()->Clear();
    const Shared<BundleData> bundle = ZoServices::GetBundleService()->GetBundle(bundleId);
    if (!bundle)
        return;
    for (const BundleItem& item : bundle->BundleItems) {
        // Currency lines of the bundle are skipped here.
        if (item.Type == BundleItemType::IN_GAME_ITEM)
            chest->CustomLootBundle()->AddLoot(item.BundleItemID);
    }
}

void StarterPackGoldChestOpen(Component_OnTapBehavior& tap) {
    const Ref<DrawnObject> chest = tap.Owner();
    // Opening a filled chest is what starts the starter bundle's timer. A chest without custom
    // loot drops nothing and starts no timer, but it is still destroyed and reported.
    if (chest->HasCustomLoot()) {
        tap.DropLoot_NotInOrbs();
        tap.DropLoot_UseLootOrbs();
        CampKeys::SetInt(kStarterBundle, 1);
        ZoServices::GetBundleService()->StartBundleTimer(kStarterBundle, true);
    }
    chest->DestroyDrawnObject();
    ReportStarterPackStep("starterPackClicked");
}

void StarterPackDialogOpen(Component_OnTapBehavior& tap) {
    Component_OnTapBehavior::OpenDialogForTimedBundleOrStarterPack(tap, kStarterBundle,
                                                                   ShopSaveManager::DidPurchaseStarterPack);
}

void TimedBundleDialogOpen(Component_OnTapBehavior& tap) {
    // The chest's prefab name in lower case is the key to its bundle, timer and purchase record,
    // so renaming the prefab cuts it off from all three.
    const std::string bundleId = Text::ToLower(tap.Owner()->Definition->PrefabName);
    Component_OnTapBehavior::OpenDialogForTimedBundleOrStarterPack(
        tap, bundleId, ShopSaveManager::HasPurchasedTimedBundleChest(bundleId));
}

void StopBundleWhenExpired(const std::string& timerId, const std::string& offerType, const std::string& chestId) {
    // The listener runs long after this function has returned, so it holds its own copies of both
    // strings.
    ZoServices::GetTimerService()->AddListener(
        timerId, [offerType, chestId](const std::string& id, double, double remaining, EnumTimerStatus status) {
            // Other status changes reach the listener as well; only expiry is recorded, reported
            // and followed by stopping the timer.
            if (status != EnumTimerStatus::EXPIRED)
                return;
            CampKeys::SetInt(id, kBundleExpired);
            ZoAnalyticsHelper::SendTimedBundleEvent(offerType, "expired", chestId, remaining);
            ZoServices::GetTimerService()->StopTimer(id);
            LogUtils::Log(">>>>>>>>>>>>> StopBundleTimer > " + id);
        });
}

void AttachProgressMeterTimer(Ref<DrawnObject> obj, const Shared<TimerData>& timerData) {
    obj->IsUnExChange = true;
    const Ref<Component_ProgressMeter> meter = obj->AttachProgressBar("Kivo/InWorld/WorldUI_TimedownMeter");
    meter->KeepClearOfTheHud();
    // The callback shares ownership of the timer data, which therefore lives as long as the
    // callback does. Without a timer, duration and time left are both 0. A countdown already
    // marked as expired is no longer written to.
    meter->CallOnUpdatePerSec([timerData](Ref<ProgressMeter_TimeDown> countdown, Ref<Label>) {
        if (!countdown || countdown->m_expired)
            return;
        countdown->m_label_header->SetTerm("Script/BonusVault");
        countdown->m_duration = timerData ? static_cast<float>(timerData->Duration) : 0;
        countdown->m_secondsLeft = timerData ? static_cast<float>(timerData->RemainingTime) : 0;
    });
}

void CreatedTimedBundle(const std::string& timerId, const std::string& chestId, Ref<DrawnObject> drawnObject) {
    if (timerId == "starter_pack_bundle")
        return;
    const Shared<ITimerService> timers = ZoServices::GetTimerService();
    const Shared<TimerData> timer = timers->GetTimer(timerId);
    const bool isStarterPack = timerId.starts_with("starter_pack");
    const std::string offerType = isStarterPack ? "starter_pack" : "timed_bundle";
    if (timer && timer->Status == EnumTimerStatus::STARTED) {
        // Several chests may share one timer. A second listener would report the same expiry
        // twice, so only the first chest adds one.
        if (!timers->HasListener(timerId))
            StopBundleWhenExpired(timerId, offerType, chestId);
        ZoAnalyticsHelper::SendTimedBundleEvent(offerType, "visible", chestId, timer->RemainingTime);
        return AttachProgressMeterTimer(drawnObject, timer);
    }
    const bool bought = isStarterPack ? ShopSaveManager::DidPurchaseStarterPack
                                      : ShopSaveManager::HasPurchasedTimedBundleChest(timerId);
    // Reached when no timer is running. A chest without a timer gets a countdown at zero, bought
    // or not. With a timer that is not running, it gets one only if the bundle was not bought.
    if (!timer || !bought)
        AttachProgressMeterTimer(drawnObject, {});
}

void Created_GoldChest_SetCustomLootContents(Ref<DrawnObject> chest) {
    FillFromBundle(chest, "starter_pack_goldchest_bundle");
}

void Created_GoldVault_SetCustomLootContents(Ref<DrawnObject> vault) {
    CreatedTimedBundle("starter_pack_bundle", "starter_pack", vault);
}

void Created_TimeBundleChest(Ref<DrawnObject> chest) {
    // The timer id is in lower case, just as TimedBundleDialogOpen builds it, so creation and tap
    // find the same timer. The name sent to analytics keeps its capitals.
    CreatedTimedBundle(Text::ToLower(chest->Definition->PrefabName), chest->Definition->PrefabName, chest);
}

} // namespace

void Component_OnTapBehavior::OpenDialogForTimedBundleOrStarterPack(Component_OnTapBehavior& tap,
                                                                    const std::string& bundleId,
                                                                    bool wasBundlePurchased) {
    const Ref<DrawnObject> chest = tap.Owner();
    const Shared<BundleData> bundle = ZoServices::GetBundleService()->GetBundle(bundleId);
    const Shared<TimerData> timer = ZoServices::GetTimerService()->GetTimer(bundleId);
    // The purchase is checked before the timer, so a bought bundle is handed over even when its
    // time has run out.
    if (wasBundlePurchased) {
        // The bundle's objects must be in the chest before it is emptied. Currencies do not pass
        // through the chest but are credited directly.
        ZoServices::GetBundleService()->CreateLootContentsFromBundle(bundle, chest);
        CreditCurrenciesOf(*bundle);
        tap.EmptyIntoOrbs();
    } else if (bundleId == kStarterBundle) {
        // The starter bundle's offer opens whatever its timer says; only the other bundles depend
        // on theirs.
        UIManager::Instance()->OpenUIPanel(MakeShared<UIPanelData_TimedBundle>(bundle));
        ReportStarterPackStep("itemClicked");
        ReportStarterPackStep("storeOpen");
        ZoAnalyticsHelper::SendTimedBundleEvent("starter_pack", "click", "starter_pack", 0);
    } else if (timer && timer->Status != EnumTimerStatus::EXPIRED) {
        UIManager::Instance()->OpenUIPanel(MakeShared<UIPanelData_TimedBundle>(bundle));
        ZoAnalyticsHelper::SendTimedBundleEvent("timed_bundle", "click", bundleId, timer->RemainingTime);
    } else {
        // A missing timer counts as expired. The chest then gives the contents of the expired
        // bundle in place of its own, with no dialog.
        FillFromBundle(chest, "starter_pack_expired_bundle");
        tap.EmptyIntoOrbs();
    }
}

// These functions are local to the file and are reached from elsewhere only through the registered
// names. The strings must stay as they are even if a function is renamed.
AT_START_UP(Component_OnTapBehavior::RegisterTapFunction("CustomCall_StarterPackGoldChestOpen",
                                                         &StarterPackGoldChestOpen));
AT_START_UP(Component_OnTapBehavior::RegisterTapFunction("CustomCall_StarterPackDialogOpen", &StarterPackDialogOpen));
AT_START_UP(Component_OnTapBehavior::RegisterTapFunction("CustomCall_TimedBundleDialogOpen", &TimedBundleDialogOpen));
AT_START_UP(CustomCalls::RegisterObjectHook("Created_GoldChest_SetCustomLootContents",
                                            &Created_GoldChest_SetCustomLootContents));
AT_START_UP(CustomCalls::RegisterObjectHook("Created_GoldVault_SetCustomLootContents",
                                            &Created_GoldVault_SetCustomLootContents));
AT_START_UP(CustomCalls::RegisterObjectHook("Created_TimeBundleChest", &Created_TimeBundleChest));
