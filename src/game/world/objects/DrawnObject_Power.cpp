#include "game/world/objects/DrawnObject.h"

#include "game/core/config/Consts.h"
#include "game/core/data/ObjectEnums.h"
#include "game/core/play/GameStateID.h"
#include "game/core/play/PlayState.h"
#include "game/persistence/records/level/StatsRecords.h"
#include "game/persistence/service/ZoSaveLoad.h"
#include "game/presentation/effects/FloatingText.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/world/definitions/MatchObjectDefinition.h"

AT_START_UP((UIGlobal::LiveTumlinsPower = [] { return DrawnObject::TotalDragonPower; }, true));
AT_START_UP(Engine::OnWorldEnd(&DrawnObject::ForgetCampPower));

void DrawnObject::ForgetCampPower() {
    TotalDragonPower = 0;
    lastTrackTotalDragonPower = -1;
    lastTrackDate = {};
}

bool DrawnObject::ShouldCountDragonPower() const {
    return !IsIcon && Definition && Definition->HasDragonPower();
}

void DrawnObject::TryTrackNewDragonPower() {
    if (std::exchange(m_dragonPowerTalliedThisLoad, true) || !ShouldCountDragonPower())
        return;
    AddDragonPower(Definition->DragonPower);
    // The area's power is held (the camp's statistics, the goals that follow it), and is saved as the object's place
    // is: once the area is loaded, so that a load, which counts its objects up to the power that the saves hold, asks
    // for nothing.
    AskToSavePlace();
    if (!LoadedFromSave && PlayState::InAHomeArea())
        ThrowDragonPowerFloatingText();
}

void DrawnObject::ReduceDragonPower() {
    // An object that goes before its first frame has not been counted.
    if (!std::exchange(m_dragonPowerTalliedThisLoad, false) || !ShouldCountDragonPower())
        return;
    AddDragonPower(-Definition->DragonPower);
    // A sold creature leaves the power only once it has shrunk, after the sale's own save.
    AskToSavePlace();
}

void DrawnObject::AddDragonPower(int amount) {
    const int previous = TotalDragonPower;
    TotalDragonPower += amount;
    if (PlayState::InAHomeArea()) {
        TrackCampPowerRecord();
        AnnounceCampPower(previous);
    }
    OnDragonPowerChanged.Raise(previous, TotalDragonPower);
}

void DrawnObject::TrackCampPowerRecord() {
    constexpr double kSecondsBetweenReports = 3;
    if (lastTrackTotalDragonPower < 1) {
        if (const Shared<SaveData_HomeStats> stats = ZoSaveLoad::LoadHomeStats(Consts::LEVEL_HOME))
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
    OnCampPowerChanged.Raise(previous);
    OnCampPowerAnnounced.Raise();
}

void DrawnObject::ThrowDragonPowerFloatingText() {
    if (DragonPowerHeadlineStyle == DragonPowerHeadlineStyleID::SpecificToEveryDragon)
        StartRoutine(Co_ThrowDragonPowerFloatingText());
}

Routine DrawnObject::Co_ThrowDragonPowerFloatingText() {
    co_await Seconds(4);
    if (Verify())
        FloatingText::CreateDragonPowerUp(this, Definition->DragonPower);
}

int DrawnObject::GetCampDragonPower() {
    const bool isCounted =
        PlayState::InAHomeArea() && PlayState::GameState != GameStateID::LoadingLevel && TotalDragonPower > 0;
    return isCounted ? TotalDragonPower : TryGetCampDragonPower_FromSavedHomeStats();
}

int DrawnObject::TryGetCampDragonPower_FromSavedHomeStats() {
    return SavedCampPower ? SavedCampPower() : 0;
}

void DrawnObject::CheatDragonPowerTo(int power) {
    OnDragonPowerChanged.Raise(std::exchange(TotalDragonPower, power), power);
}
