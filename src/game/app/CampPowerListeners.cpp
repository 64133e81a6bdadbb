/*
 * Spreads changes of dragon power to the features that depend on it, and answers what power the
 * camp was last recorded with. Two events arrive separately: one carries the old and new counts,
 * the other only the camp's old total.
 */
#include "game/app/CampPowerListeners.h"

#include "game/creatures/camp/TumlinStoreHouseManager.h"
#include "game/economy/offers/SalesPackSystem.h"
#include "game/events/collections/CollectCardSystem_Tumlins.h"
#include "game/events/live/ZoEventManager.h"
#include "game/events/maps/WonderLandManager.h"
#include "game/goals/achievements/GoogleAchievementManager.h"
#include "game/goals/level/GoalManager.h"
#include "game/goals/trade/FarmPanelManager.h"
#include "game/level/Level.h"
#include "game/level/LevelData.h"
#include "game/level/LevelDataManager.h"
#include "game/minigame/host/VorivTwoActivity.h"
#include "game/persistence/records/level/StatsRecords.h"
#include "game/world/objects/DrawnObject.h"

namespace {

void CountChanged(int previous, int power) {
    ZoEventManager::Instance()->OnDragonPowerChanged(previous, power);
    GoalManager::DragonPowerChanged();
}

void CampPowerChanged(int previous) {
    // The event brings only the old total, so the new one is read here; DrawnObject has to update
    // it before raising the event.
    const int power = DrawnObject::TotalDragonPower;
    GoogleAchievementManager::Instance()->UpdateGoogleAchievement_Power(previous);
    FarmPanelManager::Instance()->UpdatePower(power);
    SalesPackSystem::Instance()->UpdatePower(power);
    WonderLandManager::Instance()->UpdatePower(power);
    TumlinStoreHouseManager::Instance()->UpdatePower();
    VorivTwoActivity::Instance()->InitActivity(false);
    CollectCardSystem_Tumlins::Instance()->levelUpAction(power);
}

int SavedCampPower() {
    const Shared<LevelData> camp = LevelDataManager::Find(Level::LevelHomeID);
    // Gives 0 when the camp's data is not found or has no home figures.
    return camp && camp->HomeStats ? camp->HomeStats->m_dragonPower : 0;
}

} // namespace

void CampPowerListeners::Install() {
    // Lets only the process's first call add the handlers.
    static bool s_installed = false;
    if (std::exchange(s_installed, true))
        return;
    DrawnObject::OnDragonPowerChanged.Add(&CountChanged);
    DrawnObject::OnCampPowerChanged.Add(&CampPowerChanged);
    // A single slot that DrawnObject asks through, not a list of listeners, so it is assigned.
    DrawnObject::SavedCampPower = &SavedCampPower;
}
