/*
 * Offers bundle chests as the camp's star total grows. Start subscribes to the star count, and
 * each report looks for the first due bundle in table order. The offer itself is a callback handed
 * to the UI manager, so Offer tests the camp's state again when it runs. A bundle whose chest
 * lands on the board is marked in the camp's save, which keeps it from being offered twice. The
 * timers and the filling of chests draw on the same bundle data.
 */
#include "game/economy/catalog/BundleService.h"

#include "game/core/config/ConfigService.h"
#include "game/core/data/ConfigRow.h"
#include "game/core/play/PlayState.h"
#include "game/core/services/GameStatsService.h"
#include "game/core/services/VorivTumlinsAppConfig.h"
#include "game/core/services/ZoServices.h"
#include "game/core/time/TimerData.h"
#include "game/core/time/TimerService.h"
#include "game/economy/catalog/CatalogItem.h"
#include "game/economy/rewards/RewardDrop.h"
#include "game/persistence/service/CampKeys.h"
#include "game/ui/framework/UIManager.h"
#include "game/world/loot/LootBundle.h"
#include "game/world/objects/DrawnObject.h"

AT_START_UP((ZoServices::SetBundleServiceMaker([]() -> Shared<IBundleService> { return MakeShared<BundleService>(); }),
             true));

namespace {

// These numbers are written to the save, so changing one would alter the meaning of marks that
// camps already hold.
enum BundleStatus { kNotOffered = 0, kOffered = 1, kExpired = 3 };

std::string StatusKey(const BundleData& bundle) {
    return "bundlestatus/" + bundle.ID;
}

// Only IDs with this prefix depend on the switch; other bundles are on regardless of it.
bool IsSwitchedOn(const BundleData& bundle) {
    return !bundle.ID.starts_with("timedbundlechest_") || VorivTumlinsAppConfig::TIMED_BUNDLE_CHESTS_ENABLED();
}

// A bundle's marks are the camp's and live in the save set; a version before kept them in the settings database, which
// stored them in the preferences, from which they are read once.
bool WasOffered(const BundleData& bundle) {
    return CampKeys::GetInt(StatusKey(bundle), kNotOffered, CampKeys::From::Preferences) != kNotOffered;
}

} // namespace

void BundleService::Start() {
    ZoServices::GetGameStatsService()->TrackStat(
        GameStatsService::kHomeTotalStars,
        Bind(this, [this](const std::string&, const Json& stars) { OnHomeStars(stars.AsInt()); }));
}

// The table is read while the list is empty and then kept, so later table changes do not reach a
// filled list. Hours become seconds: 1.5 gives 5400, and with 0 Offer starts no timer.
const std::vector<Shared<BundleData>>& BundleService::Bundles() {
    if (m_bundles.empty()) {
        for (const ConfigRow& row : ConfigService::GetTable("Catalog_Bundles")) {
            m_bundles.push_back(MakeShared<BundleData>(
                BundleData{row.GetString("ID"), BundleItem::ParseList(row.GetString("Items")), row.GetString("Product"),
                           row.GetString("Chest"), row.GetInt("Home Stars"), row.GetFloat("Hours") * 3600.0}));
        }
    }
    return m_bundles;
}

Shared<BundleData> BundleService::GetBundle(const std::string& id) {
    return Lists::Find(Bundles(), [&](const auto& bundle) { return Text::EqualsIgnoreCase(bundle->ID, id); });
}

void BundleService::OnHomeStars(int stars) {
    // Takes one bundle per report; a second one that is due waits for a later star report.
    const auto due = Lists::Find(Bundles(), [&](const auto& bundle) {
        return !bundle->ChestPrefab.empty() && stars >= bundle->HomeStars && IsSwitchedOn(*bundle) &&
               !WasOffered(*bundle);
    });
    if (due && PlayState::CanMakePurchase())
        UIManager::Instance()->TryShowTipActionWithoutUI(true, Bind(this, [this, due] { Offer(due); }));
}

void BundleService::Offer(const Shared<BundleData>& bundle) {
    if (WasOffered(*bundle) || !PlayState::InAHomeArea() || !RewardDrop::BoardIsUp() ||
        DrawnObject::ShouldSpawnIntoLootOrb(bundle->ChestPrefab))
        return;
    // The chest reads its timer when it is created.
    if (bundle->DurationSeconds > 0)
        StartBundleTimer(bundle->ID);
    // The mark is set only once the chest has found a cell, so a full board leaves the bundle due
    // for the next report.
    if (RewardDrop::InFreeCell(bundle->ChestPrefab))
        CampKeys::SetInt(StatusKey(*bundle), kOffered);
}

void BundleService::StartBundleTimer(const std::string& bundleID, bool listen) {
    // The lookup ignores case, so the timer runs under the table's spelling of the ID, not the
    // caller's. An unknown ID starts nothing.
    const auto bundle = GetBundle(bundleID);
    if (!bundle)
        return;
    const auto timers = ZoServices::GetTimerService();
    timers->AddTimer(MakeShared<TimerData>(bundle->ID, DateTime::UtcNow(), bundle->DurationSeconds), true);
    if (!listen || timers->HasListener(bundle->ID))
        return;
    timers->AddListener(bundle->ID, [](const std::string& id, double, double, EnumTimerStatus status) {
        if (status == EnumTimerStatus::EXPIRED)
            CampKeys::SetInt(id, kExpired);
    });
}

void BundleService::StopBundleTimer(const std::string& bundleID) {
    const auto timers = ZoServices::GetTimerService();
    // The listener goes first, so nothing that stopping the timer reports can reach it.
    timers->RemoveListener(bundleID);
    if (timers->GetTimer(bundleID))
        timers->StopTimer(bundleID);
}

void BundleService::CreateLootContentsFromBundle(const Shared<BundleData>& bundleData, Ref<Component> component) {
    const Ref<DrawnObject> chest = component.As<DrawnObject>();
    if (!chest)
        return;
    chest->AssignedBundleID = bundleData->ID;
    // Emptied first, so filling the same chest twice does not double its loot.
    chest->CustomLootBundle()->Clear();
    for (const BundleItem& item : bundleData->BundleItems) {
        if (item.IsObject())
            chest->CustomLootBundle()->AddLoot(item.BundleItemID, item.Amount);
    }
}
