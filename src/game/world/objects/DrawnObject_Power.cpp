#include "game/world/objects/DrawnObject.h"

#include "game/core/data/ObjectEnums.h"
#include "game/core/play/GameStateID.h"
#include "game/core/play/PlayState.h"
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
#include "game/persistence/service/ZoSaveLoad.h"
#include "game/presentation/effects/FloatingText.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"

bool DrawnObject::ShouldCountDragonPower() const {
    return !IsIcon && Definition && Definition->HasDragonPower();
}

void DrawnObject::TryTrackNewDragonPower() {
    if (std::exchange(m_dragonPowerTalliedThisLoad, true) || !ShouldCountDragonPower())
        return;
    AddDragonPower(Definition->DragonPower);
    GoalManager::DragonPowerChanged();
    if (!LoadedFromSave && PlayState::InAHomeArea())
        ThrowDragonPowerFloatingText();
}

void DrawnObject::ReduceDragonPower() {
    // An object that goes before its first frame has not been counted.
    if (!std::exchange(m_dragonPowerTalliedThisLoad, false) || !ShouldCountDragonPower())
        return;
    AddDragonPower(-Definition->DragonPower);
    GoalManager::DragonPowerChanged();
}

void DrawnObject::AddDragonPower(int amount) {
    const int previous = TotalDragonPower;
    TotalDragonPower += amount;
    if (PlayState::InAHomeArea()) {
        TrackCampPowerRecord();
        AnnounceCampPower(previous);
    }
    ZoEventManager::Instance()->OnDragonPowerChanged(previous, TotalDragonPower);
}

void DrawnObject::TrackCampPowerRecord() {
    constexpr double kSecondsBetweenReports = 3;
    if (lastTrackTotalDragonPower < 1) {
        if (const Shared<SaveData_HomeStats> stats = ZoSaveLoad::LoadHomeStats(Level::LevelHomeID))
            lastTrackTotalDragonPower = stats->m_dragonPower;
    }
    if (TotalDragonPower <= std::max(lastTrackTotalDragonPower, 0))
        return;
    lastTrackTotalDragonPower = TotalDragonPower;
    if ((DateTimeOffset::UtcNow() - lastTrackDate).TotalSeconds() <= kSecondsBetweenReports)
        return;
    lastTrackDate = DateTimeOffset::UtcNow();
    ZoAnalyticsHelper::trackMainLine("power", TotalDragonPower);
}

void DrawnObject::AnnounceCampPower(int previous) {
    GoogleAchievementManager::Instance()->UpdateGoogleAchievement_Power(previous);
    OnCampPowerAnnounced.Raise();
    FarmPanelManager::Instance()->UpdatePower(TotalDragonPower);
    SalesPackSystem::Instance()->UpdatePower(TotalDragonPower);
    WonderLandManager::Instance()->UpdatePower(TotalDragonPower);
    TumlinStoreHouseManager::Instance()->UpdatePower();
    VorivTwoActivity::Instance()->InitActivity(false);
    CollectCardSystem_Tumlins::Instance()->levelUpAction(TotalDragonPower);
}

void DrawnObject::ThrowDragonPowerFloatingText() {
    if (DragonPowerHeadlineStyle == DragonPowerHeadlineStyleID::SpecificToEveryDragon)
        StartRoutine(Co_ThrowDragonPowerFloatingText());
}

Routine DrawnObject::Co_ThrowDragonPowerFloatingText() {
    co_await Seconds(4);
    FloatingText::CreateDragonPowerUp(this);
}

int DrawnObject::GetCampDragonPower() {
    const bool isCounted =
        PlayState::InAHomeArea() && PlayState::GameState != GameStateID::LoadingLevel && TotalDragonPower > 0;
    return isCounted ? TotalDragonPower : TryGetCampDragonPower_FromSavedHomeStats();
}

int DrawnObject::TryGetCampDragonPower_FromSavedHomeStats() {
    const Shared<LevelData> camp = LevelDataManager::Find(Level::LevelHomeID);
    return camp && camp->HomeStats ? camp->HomeStats->m_dragonPower : 0;
}

void DrawnObject::CheatDragonPowerTo(int power) {
    ZoEventManager::Instance()->OnDragonPowerChanged(std::exchange(TotalDragonPower, power), power);
    GoalManager::DragonPowerChanged();
}
