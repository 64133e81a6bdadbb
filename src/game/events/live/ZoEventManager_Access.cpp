/*
 * Decides from the home area's power and the saved event records whether a player may see, unlock
 * or enter a live event, and runs the two newbie event windows. Nearly every gate goes through
 * GetHomeTumlinsPowerByServerData, which keeps its best value in LevelHomeTumlinsPower. Window
 * times live in fields that are filled from the key-value store on first need, written back to it
 * on saving, and mirrored in Firestore. Those fields must be loaded before they are tested or
 * replaced, because an unloaded window looks like one that was never opened.
 */
#include "game/events/live/ZoEventManager.h"

#include "game/backend/account/FirebaseSystem.h"
#include "game/backend/documents/LevelDocuments.h"
#include "game/core/play/PlayState.h"
#include "game/core/time/TimeSystem.h"
#include "game/events/live/Event_Active.h"
#include "game/level/Level.h"
#include "game/level/LevelManager.h"
#include "game/persistence/records/level/StatsRecords.h"
#include "game/persistence/records/player/SaveData_Event.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/service/ZoSaveLoad.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/world/objects/DrawnObject.h"

namespace {

// Names the three stored tick counts of one newbie window, and the Firestore entry that holds the
// same window as a JSON document.
struct FreshmanWindowKeys {
    const char* notice;
    const char* start;
    const char* end;
    const char* collection;
};
constexpr FreshmanWindowKeys kFirstWindow{"freshmanEvent_Notice", "freshmanEvent_Start", "freshmanEvent_End",
                                          "freshmanEvent1_Time"};
constexpr FreshmanWindowKeys kSecondWindow{"freshmanEvent_Notice2", "freshmanEvent_Start2", "freshmanEvent_End2",
                                           "freshmanEvent2_Time"};
constexpr const char* kHasCheckUnfinishKey = "hasCheckUnfinishEvent";
constexpr const char* kUnfinishEndKey = "unfinishEventEnd";

// A key that was never written reads as MinValue, which IsSet takes as "no time". MinValue is 0
// ticks, so an unset time that is saved and read back stays unset.
DateTimeOffset ReadUtcTicks(const char* key) {
    if (!CampKeys::HasKey(key, CampKeys::From::KeyValueStore))
        return DateTimeOffset::MinValue();
    return DateTimeOffset(CampKeys::GetLong(key, 0, CampKeys::From::KeyValueStore), TimeSpan::Zero());
}

bool IsSet(const DateTimeOffset& time) {
    return time != DateTimeOffset::MinValue();
}

// A record without a type matches neither name and so counts as an ordinary event.
bool IsNewbieType(const std::optional<std::string>& type) {
    return type == ZoEventManager::kNewbieEvent || type == ZoEventManager::kNewbieEvent2;
}

void SaveWindow(const FreshmanWindowKeys& keys, const DateTimeOffset& notice, const DateTimeOffset& start,
                const DateTimeOffset& end) {
    CampKeys::SetLong(keys.notice, notice.UtcTicks());
    CampKeys::SetLong(keys.start, start.UtcTicks());
    CampKeys::SetLong(keys.end, end.UtcTicks());
    const Json document =
        Json::Object({{"Notice", notice.UtcTicks()}, {"Start", start.UtcTicks()}, {"End", end.UtcTicks()}});
    // The cloud's copy of the window follows the save of the set that holds it.
    FirebaseSystem::Instance()->SetFirestoreAfterSave(keys.collection, document.Dump());
}

// The callback keeps references to its arguments and may run after this function has returned, so
// the keys and the three times must outlive the read. The callers pass constants and the manager's
// own fields.
void ReadWindowFromCloud(const FreshmanWindowKeys& keys, DateTimeOffset& notice, DateTimeOffset& start,
                         DateTimeOffset& end) {
    FirebaseSystem::Instance()->ReadFirestoreAsync(
        keys.collection, [&keys, &notice, &start, &end](const std::string& json) {
            // A rejected document leaves the fields and the local keys as they were, since the
            // parser assigns nothing until all three times have passed.
            if (!ZoEventManager::ParseFreshmanWindow(json, notice, start, end))
                return;
            CampKeys::SetLong(keys.notice, notice.UtcTicks());
            CampKeys::SetLong(keys.start, start.UtcTicks());
            CampKeys::SetLong(keys.end, end.UtcTicks());
        });
}

} // namespace

// The server's value and, in a home area, the live total can raise the cached power but not lower
// it. With a cache of 0, a server value of 120 and a live total of 150, the result is 150 and no
// saved stats are loaded.
int ZoEventManager::GetHomeTumlinsPowerByServerData() {
    if (Level_Home::server_homeTumlinsPower >= 1)
        LevelHomeTumlinsPower = std::max(LevelHomeTumlinsPower, Level_Home::server_homeTumlinsPower);
    if (PlayState::InAHomeArea() && DrawnObject::TotalDragonPower >= 1)
        LevelHomeTumlinsPower = std::max(LevelHomeTumlinsPower, DrawnObject::TotalDragonPower);
    if (LevelHomeTumlinsPower >= 1)
        return LevelHomeTumlinsPower;
    // The saved stats are a fallback for when neither source has given at least 1. If they hold 0
    // as well, the next call loads them again.
    const Shared<SaveData_HomeStats> stats = ZoSaveLoad::LoadHomeStats(Level::LevelHomeID);
    if (!stats)
        return 0;
    LevelHomeTumlinsPower = stats->m_dragonPower;
    return LevelHomeTumlinsPower;
}

// An unfinished newbie record with rewards unlocks events from UnlockPower on. Everyone else needs
// the threshold that the event definition gives.
bool ZoEventManager::CanUnlockEvent() {
    const int power = GetHomeTumlinsPowerByServerData();
    if (power >= UnlockPower) {
        for (const Shared<SaveData_Event>& record : userEventData) {
            if (!record->m_rewardIds.empty() && !record->IsEventOver() && IsNewbieType(record->m_eventType))
                return true;
        }
    }
    return power >= ZoEventDefinition::GetDragonPowerThreshold();
}

bool ZoEventManager::IsNewbieEventId(const std::string& id) {
    return id == kNewbieRecordId || id == kNewbieEvent || id == kNewbieEvent2;
}

bool ZoEventManager::CanSeeEventPopup() {
    if (!eventDefinition)
        return false;
    // The newbie event shows itself earlier than the others, from ShowIconPower on, before it can
    // be unlocked.
    if (GetHomeTumlinsPowerByServerData() >= ShowIconPower && IsNewbieEventId(eventDefinition->liveEventRO.ID))
        return true;
    return CanUnlockEvent();
}

bool ZoEventManager::AreEventsUnlockedForPlayer() {
    return eventDefinition && CanSeeEventPopup();
}

bool ZoEventManager::DoesCurrentAndActiveEventExist() {
    // CanSeeEventPopup is false without a definition, so it has to come first: the last test
    // dereferences eventDefinition.
    return CanSeeEventPopup() && TimeSystem::IsGetServerSuccess() &&
           eventDefinition->GetEventState() != ZoEventState::Finished;
}

bool ZoEventManager::IsPlayerInEventLevelAndEventIsPlayable(const std::string& currentLevelID) {
    return eventFetchStatus == EventFetchStatus::Success && !currentLevelID.empty() && eventDefinition &&
           currentLevelID == eventDefinition->GetLevelId() && AreEventsUnlockedForPlayer() &&
           eventDefinition->GetEventState() == ZoEventState::Live;
}

void ZoEventManager::EnterEvent() {
    if (!eventDefinition)
        return;
    // The funnel step goes out before the level manager is called, so it is counted whatever comes
    // of the charge.
    ZoAnalyticsHelper::SendEventFunnelEvent(eventDefinition->GetEventName(), "confirm_okay");
    LevelManager::EnterLevelAndChargeEnergy(eventDefinition->GetLevelId());
}

void ZoEventManager::LoadHasUnfinishEventData() {
    HasCheckUnfinishOldEvent = CampKeys::GetBool(kHasCheckUnfinishKey, false, CampKeys::From::KeyValueStore);
    UnfinishEventEndDate = ReadUtcTicks(kUnfinishEndKey);
}

void ZoEventManager::SaveHasUnfinishEventData() {
    CampKeys::SetBool(kHasCheckUnfinishKey, HasCheckUnfinishOldEvent);
    CampKeys::SetLong(kUnfinishEndKey, UnfinishEventEndDate.UtcTicks());
}

// Looks for a record with rewards whose event is not over, and remembers the answer between
// sessions. If none is found, the end date is stored as MinValue, which is before any server time,
// so later calls return false without a scan. If one is found, the scan repeats until its end date
// has passed.
bool ZoEventManager::HasUnfinishEvent_CheckOne() {
    LoadHasUnfinishEventData();
    if (HasCheckUnfinishOldEvent && UnfinishEventEndDate < DateTimeOffset(TimeSystem::ServerUtcNow()))
        return false;
    HasCheckUnfinishOldEvent = true;
    UnfinishEventEndDate = DateTimeOffset::MinValue();
    bool found = false;
    for (const Shared<SaveData_Event>& record : userEventData) {
        if (!record->m_rewardIds.empty() && !record->IsEventOver()) {
            // The record holds its end in Unix seconds, while the stored date is written in ticks.
            UnfinishEventEndDate = DateTimeOffset::FromUnixTimeSeconds(record->m_timeOfEventEnd);
            found = true;
            break;
        }
    }
    SaveHasUnfinishEventData();
    return found;
}

bool ZoEventManager::CanFreshmanEventsShowIcon() {
    const int power = GetHomeTumlinsPowerByServerData();
    return power >= ShowIconPower && power < UnlockPower;
}

void ZoEventManager::LoadFreshmanData() {
    freshmanEvent_Notice = ReadUtcTicks(kFirstWindow.notice);
    freshmanEvent_Start = ReadUtcTicks(kFirstWindow.start);
    freshmanEvent_End = ReadUtcTicks(kFirstWindow.end);
    freshmanEvent_Notice2 = ReadUtcTicks(kSecondWindow.notice);
    freshmanEvent_Start2 = ReadUtcTicks(kSecondWindow.start);
    freshmanEvent_End2 = ReadUtcTicks(kSecondWindow.end);
    hasLoadFreshmanEventData = true;
}

// Below UnlockPower the records do not matter. From there on, a single record of another event
// type ends newbie status.
bool ZoEventManager::PlayerIsNewBie() {
    if (GetHomeTumlinsPowerByServerData() < UnlockPower)
        return true;
    return Lists::All(userEventData,
                      [](const Shared<SaveData_Event>& record) { return IsNewbieType(record->m_eventType); });
}

// Tells whether a newbie window is open or may be opened now; isFirst says which of the two is
// meant. For example, with the first window over, the second never opened and the power at
// UnlockPower, it returns true with isFirst false.
bool ZoEventManager::CanFreshmanEventsShowing(bool& isFirst) {
    if (!hasLoadFreshmanEventData)
        LoadFreshmanData();
    isFirst = true;
    if (!PlayerIsNewBie())
        return false;
    const DateTimeOffset now = DateTimeOffset::UtcNow();
    if (IsSet(freshmanEvent_End) && freshmanEvent_End < now)
        isFirst = false;
    // Once the second window has ended, the newbie events are finished, whatever the power.
    if (IsSet(freshmanEvent_End2) && freshmanEvent_End2 < now) {
        isFirst = false;
        return false;
    }
    // The end moment itself still counts as open. An unset end is MinValue, which lies before now,
    // so a window with only a start is not open.
    if (IsSet(freshmanEvent_Start) && freshmanEvent_Start <= now && !(freshmanEvent_End < now)) {
        isFirst = true;
        return true;
    }
    if (IsSet(freshmanEvent_Start2) && freshmanEvent_Start2 <= now && !(freshmanEvent_End2 < now)) {
        isFirst = false;
        return true;
    }
    // No window covers the present moment here, so true means that one may be opened, provided the
    // power is high enough.
    return GetHomeTumlinsPowerByServerData() >= UnlockPower;
}

// Opens a window at most once: an end that is already set, even one in the past, blocks it, and so
// does an unset server time. With days = 1 and a server time of 10:00, notice and start are 10:00
// today and the end is 10:00 tomorrow.
bool ZoEventManager::OpenWindowAt(DateTimeOffset serverUtc, int days, DateTimeOffset& notice, DateTimeOffset& start,
                                  DateTimeOffset& end) {
    // Without this load a saved window would look unset and be overwritten by a new one.
    if (!hasLoadFreshmanEventData)
        LoadFreshmanData();
    if (IsSet(end) || !IsSet(serverUtc))
        return false;
    notice = start = serverUtc;
    end = serverUtc.AddDays(days);
    return true;
}

void ZoEventManager::ResetFreshmanDataNowOrLoad(DateTimeOffset serverUtc) {
    if (OpenWindowAt(serverUtc, 1, freshmanEvent_Notice, freshmanEvent_Start, freshmanEvent_End))
        SaveFreshmanData();
}

void ZoEventManager::ResetFreshmanData2NowOrLoad(DateTimeOffset serverUtc) {
    if (OpenWindowAt(serverUtc, 2, freshmanEvent_Notice2, freshmanEvent_Start2, freshmanEvent_End2))
        SaveFreshman2Data();
}

void ZoEventManager::SaveFreshmanData() {
    SaveWindow(kFirstWindow, freshmanEvent_Notice, freshmanEvent_Start, freshmanEvent_End);
}

void ZoEventManager::SaveFreshman2Data() {
    SaveWindow(kSecondWindow, freshmanEvent_Notice2, freshmanEvent_Start2, freshmanEvent_End2);
}

// Takes all three times or none. Empty text and an empty object are refused quietly; a bad field
// is also logged.
bool ZoEventManager::ParseFreshmanWindow(const std::string& json, DateTimeOffset& notice, DateTimeOffset& start,
                                         DateTimeOffset& end) {
    if (json.empty())
        return false;
    const std::optional<Json> document = Json::TryParse(json);
    if (!document || !document->IsObject() || document->Size() == 0)
        return false;
    std::array<int64_t, 3> ticks{};
    constexpr std::array kFields{"Notice", "Start", "End"};
    for (size_t i = 0; i < kFields.size(); ++i) {
        const std::optional<int64_t> value = Parse::Int64((*document)[kFields[i]].ToString());
        // DateTimeOffset can hold ticks from 0 to MaxTicks only, so the range is checked before
        // any value is built from them.
        if (!value || *value < 0 || *value > DateTime::MaxTicks) {
            Log::Warning("A newbie event window is incomplete and was left as it was: " + json);
            return false;
        }
        ticks[i] = *value;
    }
    notice = DateTimeOffset(ticks[0], TimeSpan::Zero());
    start = DateTimeOffset(ticks[1], TimeSpan::Zero());
    end = DateTimeOffset(ticks[2], TimeSpan::Zero());
    return true;
}

void ZoEventManager::LoadFireStoreFreshmanTime() {
    // The local times go in first and stay in force unless a valid cloud window replaces them.
    if (!hasLoadFreshmanEventData)
        LoadFreshmanData();
    ReadWindowFromCloud(kFirstWindow, freshmanEvent_Notice, freshmanEvent_Start, freshmanEvent_End);
    ReadWindowFromCloud(kSecondWindow, freshmanEvent_Notice2, freshmanEvent_Start2, freshmanEvent_End2);
}

void ZoEventManager::OnDragonPowerChanged(int prevDragonPower, int currentDragonPower) {
    if (PlayState::GameState != GameStateID::InLevel || !PlayState::InAHomeArea() || eventDefinition)
        return;
    // Raised only by the change that crosses ShowIconPower and stays below UnlockPower. A jump
    // from below the first straight to the second raises nothing here.
    if (prevDragonPower < ShowIconPower && currentDragonPower >= ShowIconPower && currentDragonPower < UnlockPower) {
        OnEventButtonDue.Raise();
    }
    if (!TimeSystem::IsGetServerSuccess())
        return;
    bool isFirst = true;
    if (CanFreshmanEventsShowing(isFirst))
        OpenFreshmanWindow(isFirst);
}
