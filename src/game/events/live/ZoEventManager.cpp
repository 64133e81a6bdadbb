/*
 * Drives the loading of the live event and keeps the player's record of each one. LoadEvent marks
 * the load as in progress and asks for the schedule or opens a newbie window; OnEventSuccess then
 * parses the event, builds the shared definition, updates the record and fetches the level's
 * config. Each step starts the next from a callback, and the steps share eventFetchStatus, which
 * must leave InProgress before LoadEvent will run again. Records are matched by event type and
 * level name together, and an event that starts after the recorded end resets its record.
 */
#include "game/events/live/ZoEventManager.h"

#include "game/backend/account/FirebaseSystem.h"
#include "game/backend/config/DownloadLevelConfigManager.h"
#include "game/backend/documents/LevelDocuments.h"
#include "game/core/logging/LogUtils.h"
#include "game/core/play/PlaySession.h"
#include "game/core/play/PlayState.h"
#include "game/core/time/TimeSystem.h"
#include "game/economy/gifts/CycleGiftConfig.h"
#include "game/economy/gifts/CycleGiftSpecialEntry.h"
#include "game/events/collections/TumlinsTreeSystem.h"
#include "game/events/live/Event_Active.h"
#include "game/level/Level.h"
#include "game/level/LevelData.h"
#include "game/level/PlayLevel.h"
#include "game/persistence/records/level/SaveData_Level.h"
#include "game/persistence/records/player/SaveData_Event.h"
#include "game/persistence/records/player/SaveData_EventList.h"
#include "game/persistence/records/player/SaveData_EventPoints.h"
#include "game/persistence/records/player/SaveData_PlayerData.h"
#include "game/persistence/service/ZoSaveLoad.h"
#include "game/persistence/stores/MMUtils.h"
#include "game/social/rankings/Rank_Event.h"
#include "game/ui/text/GuiManager.h"

namespace {

// These two are keys in the device's key/value store, so a changed text loses the values already
// stored under the old one.
constexpr const char* kNeedReloadEventMapDataKey = "NeedReloadEventMapData";
constexpr const char* kRankTipShownKey = "MM_EventRankTipShow";
constexpr const char* kUndefinedName = "UNDEFINED";
// Resuming checks for a new event at most this often, in seconds of game time.
constexpr float kRefetchInterval = 1800;

void SavePlayerData() {
    ZoSaveLoad::SavePlayerData(SaveData_PlayerData::GetSaveDataObject());
}

void RefreshEventButton() {
    ZoEventManager::OnButtonChanged.Raise();
}

} // namespace

ZoEventManager::ReloadMapFlag::operator bool() const {
    // The first read marks the flag as fetched and takes it from the store; later reads use
    // memory. StartNewGame clears both fields, so the next read goes to the store again.
    if (!std::exchange(hasGetNeedReloadEventMapData, true))
        _NeedReloadEventMapData = MMUtils::GetBool(kNeedReloadEventMapDataKey);
    return _NeedReloadEventMapData;
}

ZoEventManager::ReloadMapFlag& ZoEventManager::ReloadMapFlag::operator=(bool value) {
    // A write counts as a fetch too, or the next read would go to the store instead of using this
    // value.
    hasGetNeedReloadEventMapData = true;
    _NeedReloadEventMapData = value;
    MMUtils::SetBool(kNeedReloadEventMapDataKey, value);
    return *this;
}

void ZoEventManager::LoadEvent() {
    if (eventFetchStatus == EventFetchStatus::InProgress)
        return;
    eventFetchStatus = EventFetchStatus::InProgress;
    LoadEventFromGameSparks();
}

void ZoEventManager::LoadEventFromGameSparks() {
    TimeSystem::TryExecuteWithServerTime([] {
        // Passed by reference, so the check can change it; its value afterwards picks the first or
        // the second newbie window.
        bool isFirst = true;
        if (!CanFreshmanEventsShowing(isFirst))
            Event_Active::Instance()->Request();
        else
            OpenFreshmanWindow(isFirst);
    });
}

void ZoEventManager::OpenFreshmanWindow(bool isFirst) {
    const DateTimeOffset now = TimeSystem::ServerUtcNow();
    if (isFirst) {
        // Must come before the next call, which passes on the three times as this one leaves them.
        ResetFreshmanDataNowOrLoad(now);
        Event_Active::Instance()->AddFreshmanEventOpen(freshmanEvent_Notice, freshmanEvent_Start, freshmanEvent_End);
    } else {
        ResetFreshmanData2NowOrLoad(now);
        Event_Active::Instance()->AddFreshmanEventOpen(freshmanEvent_Notice2, freshmanEvent_Start2, freshmanEvent_End2);
    }
}

bool ZoEventManager::IsEventOver(const LiveEventRO& liveEventRO) {
    // The comparison is strict: an event that ends at 2000 is not yet over at 2000.
    return TimeSystem::ServerUtcNow() > DateTime::FromUnixTimeSeconds(liveEventRO.EndDateTimestamp);
}

bool ZoEventManager::IsEventLoadedWithError() {
    return eventFetchStatus == EventFetchStatus::Error || eventFetchStatus == EventFetchStatus::BundleFailed;
}

void ZoEventManager::OnEventSuccess(const LiveEventRO& liveEventRO) {
    // The check for an event that is over applies only while an active event is set; without one,
    // the event goes straight on to parsing.
    if (Event_Active::CurrentActiveEvent) {
        if (IsEventOver(liveEventRO)) {
            // An event that keeps arriving over is asked for twice more, then left.
            if (retry > 1)
                return;
            ++retry;
            // LoadEvent returns at once while the status is InProgress, so the status has to
            // change before the retry.
            eventFetchStatus = EventFetchStatus::Error;
            return LoadEvent();
        }
        retry = 0;
    }
    // Parsed before the download starts, so malformed data ends the load here and leaves the
    // current definition and the records as they were.
    ZoEventCustomData customData;
    try {
        customData = ZoEventCustomData::Parse(liveEventRO.CustomData);
    } catch (const std::exception& e) {
        LogUtils::LogErrorToSDK("Failed to parse event data from server111", e);
        eventFetchStatus = EventFetchStatus::Error;
        return;
    }
    // The event and its custom data are captured by value, because the callback may run after this
    // call and its reference argument are gone.
    DownloadLevelConfigManager::Instance()->DownloadConfigVersionAsync([liveEventRO, customData] {
        // The outer handler does not cover this callback, so it needs its own; otherwise a throw
        // would leave the status at InProgress and block later loads.
        try {
            CycleGiftConfig::Instance()->ReReadConfig();
            CycleGiftSpecialEntry::Instance()->ReReadConfig();
            const auto definition = MakeShared<ZoEventDefinition>(liveEventRO);
            // Set before the record is looked up below, since GetEventSaveDataForCurrentEvent
            // searches by this definition.
            eventDefinition = definition;
            SaveEventData(liveEventRO, customData, definition);
            if (RestoreUtils::IsConnecting()) {
                Player_Event::SendLiveEvent();
                Rank_Event::Instance()->CheckEventRankInit();
            }
            if (!NeedReloadEventMapData)
                return FinalLoadEventABAndConfig(definition, customData);
            // Null when the level name or the event type is empty, even right after SaveEventData,
            // because the lookup matches no empty key.
            const Shared<SaveData_Event> record = GetEventSaveDataForCurrentEvent();
            if (!record) {
                // Without a record there is nothing to reload into; the next load starts afresh.
                eventFetchStatus = EventFetchStatus::Error;
                return;
            }
            // SaveEventData has just brought the recorded end to this event's end, so this holds
            // for an event that starts before it ends.
            if (liveEventRO.StartDateTimestamp < record->m_timeOfEventEnd) {
                return LoadNetLeveEvent(customData.level_name, [definition, customData] {
                    // Cleared only once the cloud step has finished, so a load that breaks off
                    // earlier leaves the flag set for the next one.
                    NeedReloadEventMapData = false;
                    FinalLoadEventABAndConfig(definition, customData);
                });
            }
            NeedReloadEventMapData = false;
            FinalLoadEventABAndConfig(definition, customData);
        } catch (const std::exception& e) {
            LogUtils::LogErrorToSDK("Failed to parse event data from server ", e);
            eventFetchStatus = EventFetchStatus::Error;
        }
    });
}

void ZoEventManager::FinalLoadEventABAndConfig(const Shared<ZoEventDefinition>&, const ZoEventCustomData& customData) {
    // The status is set before the event is raised, so listeners that ask for it see the outcome.
    // Both callbacks hold their own copy of this lambda.
    const auto finish = [](EventFetchStatus status) {
        eventFetchStatus = status;
        RefreshEventButton();
    };
    DownloadLevelConfigManager::Instance()->DownloadRemoteOrLocalLevelConfigAsync(
        false, customData.level_name, customData.event_type, [finish] { finish(EventFetchStatus::Success); },
        [finish] { finish(EventFetchStatus::Error); });
}

// Fetches the cloud copy of the event's level and writes it to the local saves before going on. A
// level that is absent, or a save that fails, still calls finishCB, so the event loads with what
// the device has.
void ZoEventManager::LoadNetLeveEvent(const std::string& eventId, Action<> finishCB) {
    try {
        Level_Event::Instance()->RequestCallBack([eventId, finishCB] {
            const Shared<SaveData_Level> level = Level_Event::Instance()->OnSync(eventId);
            if (!level)
                return finishCB();
            SyncFiles files;
            files.Set(eventId, level->Export());
            ZoSaveLoad::SaveAllSyncObjects(files, [finishCB](bool saved) {
                if (!saved)
                    GuiManager::ErrorMessage(
                        "Failed to save event data remote cloud data! Deactivating cloud saves...");
                finishCB();
            });
        });
    } catch (const std::exception& e) {
        // The load is given up here, so that the next one starts afresh instead of waiting for good.
        LogUtils::LogErrorToSDK("LoadNetLeveEvent error!", e);
        eventFetchStatus = EventFetchStatus::Error;
    }
}

// A load that succeeded or is running is left alone until its event has finished. With Success and
// a live event this gives false, with Success and a finished one true, and with Error or no
// definition true.
bool ZoEventManager::ShouldTryFetchNewEvent() {
    const bool loadingOrLoaded =
        eventFetchStatus == EventFetchStatus::Success || eventFetchStatus == EventFetchStatus::InProgress;
    if (loadingOrLoaded && eventDefinition)
        return eventDefinition->GetEventState() == ZoEventState::Finished;
    return true;
}

Routine ZoEventManager::WaitAndFetchEventData() {
    const float now = Time::Now();
    // With the last time at 0, a call at 1200 seconds ends here and one at 1900 goes on.
    if (now - _lastWaitAndFetchTime < kRefetchInterval)
        co_return;
    // Stamped before the wait, so a second resume within that second ends at the check above.
    _lastWaitAndFetchTime = now;
    co_await Seconds(1);
    if (ShouldTryFetchNewEvent())
        LoadEvent();
}

void ZoEventManager::OnSave(SaveData_PlayerData& playerData) {
    SaveData_EventList::Hand(playerData, userEventData);
}

void ZoEventManager::OnLoad(const SaveData_PlayerData& playerData) {
    userEventData = playerData.eventsData();
}

// Both the type and the level must match, so the same event type on another level has a record of
// its own. Null for a null definition or when nothing matches.
Shared<SaveData_Event> ZoEventManager::GetEventSaveData(const Shared<ZoEventDefinition>& definition) {
    if (!definition)
        return nullptr;
    const std::string& type = definition->zoEventCustomData.event_type;
    const std::string& level = definition->zoEventCustomData.level_name;
    for (const Shared<SaveData_Event>& record : userEventData) {
        // A record without a type is read as empty and then skipped.
        const std::string recordType = record->m_eventType.value_or("");
        if (!recordType.empty() && !record->m_eventId.empty() && recordType == type && record->m_eventId == level)
            return record;
    }
    return nullptr;
}

Shared<SaveData_Event> ZoEventManager::GetEventSaveDataForCurrentEvent() {
    return GetEventSaveData(eventDefinition);
}

// Matches the type alone, so where several levels share it, the first record in the list is
// returned whatever its level.
Shared<SaveData_Event> ZoEventManager::GetEventNameSaveData(const std::string& eventType) {
    if (eventType.empty())
        return nullptr;
    for (const Shared<SaveData_Event>& record : userEventData) {
        if (record->m_eventType == eventType)
            return record;
    }
    return nullptr;
}

// Looks at the saved records rather than the loaded definition, so it can answer before any event
// has loaded. A record whose end equals the current time no longer counts.
Shared<SaveData_Event> ZoEventManager::GetEventUnderWay() {
    const DateTime now = TimeSystem::ServerUtcNow();
    for (const Shared<SaveData_Event>& record : userEventData) {
        if (record->m_hasUserStartedEvent && DateTime::FromUnixTimeSeconds(record->m_timeOfEventEnd) > now)
            return record;
    }
    return nullptr;
}

bool ZoEventManager::HasEventBeenStarted(const Shared<ZoEventDefinition>& definition) {
    const Shared<SaveData_Event> record = GetEventSaveData(definition);
    return record && record->m_hasUserStartedEvent;
}

void ZoEventManager::AddLevelToStartedList(const Shared<ZoEventDefinition>& definition) {
    if (const Shared<SaveData_Event> record = GetEventSaveData(definition))
        record->m_hasUserStartedEvent = true;
    // Runs even when no record was found.
    SavePlayerData();
}

// Brings the record in line with the event. An event that overlaps the recorded run keeps the
// player's progress; one that starts at or after the recorded end is a new run and resets the
// record.
void ZoEventManager::SaveEventData(const LiveEventRO& liveEventRO, const ZoEventCustomData& customData,
                                   const Shared<ZoEventDefinition>& definition) {
    Shared<SaveData_Event> record = GetEventSaveData(definition);
    if (!record) {
        record = MakeShared<SaveData_Event>(customData.level_name, customData.event_type);
    }
    const std::string name = liveEventRO.Name.empty() ? kUndefinedName : liveEventRO.Name;
    // With a recorded end of 2000, an event from 1500 to 2500 only moves the end and refreshes
    // name and art, while one that starts at 2000 falls through to the reset. The reward tiers
    // stay as they were when the run was set up.
    if (liveEventRO.StartDateTimestamp < record->m_timeOfEventEnd) {
        if (record->m_timeOfEventEnd == liveEventRO.EndDateTimestamp)
            return;
        record->m_eventName = name;
        record->m_timeOfEventEnd = liveEventRO.EndDateTimestamp;
        record->m_eventAtlasName = customData.event_atlas_name;
        record->m_eventIconName = customData.event_icon_sprite_name;
        return SavePlayerData();
    }

    SaveData_EventPoints::Clear(*record);
    record->m_hasUserStartedEvent = false;
    record->m_timeOfLastFreeGacha = 0;
    record->m_timeOfEventEnd = liveEventRO.EndDateTimestamp;
    record->m_hasTeaserBeenShown = false;
    record->m_hasEventStartedBeenShown = false;
    record->m_eventName = name;
    // These three lists run in parallel: entry i of each belongs to tier i, so they must be
    // cleared and filled together.
    record->m_rewardIds.clear();
    record->m_rewardProgressThresholds.clear();
    record->m_rewardCounts.clear();
    for (const LiveEventRewardTierRO& tier : liveEventRO.RewardData.Tiers) {
        record->m_rewardIds.push_back(tier.RewardObjectID);
        record->m_rewardProgressThresholds.push_back(tier.Tier);
        record->m_rewardCounts.push_back(tier.RewardCount);
    }
    record->m_rewardAgainAdTimes.clear();
    record->m_hasUserSeenEventUpSellPopup = false;
    record->m_hasUserSeenDoubleOffer = false;
    record->m_eventAtlasName = customData.event_atlas_name;
    record->m_eventIconName = customData.event_icon_sprite_name;
    record->hasBuyEventPack = false;
    record->hasBuyBubblePack = false;
    record->hasGiveGoalReward = false;
    record->freeCardWatchADCount = 0;
    record->m_hasRankRewards = false;
    record->m_leaderBoardId.clear();
    record->hasPayPremiumPassPack = false;

    // A record found in the list was reset in place; only a newly made one is added, which keeps
    // the list free of duplicates.
    if (!Lists::Contains(userEventData, record))
        userEventData.push_back(record);
    // Raised once the record is complete and listed, so a handler that looks it up finds the new
    // run.
    OnEventTumlinsRecalled.Raise();
    SavePlayerData();
    ClearOutOfDataEventLevel(customData.level_name);
    MMUtils::DeleteKey(kRankTipShownKey);
    TumlinsTreeSystem::Instance()->ResetEventRewardTier();
}

// Discards the level left from the event's earlier run. An empty id and the home level are
// refused, so the player's home is never deleted from here.
void ZoEventManager::ClearOutOfDataEventLevel(const std::string& levelEventID) {
    if (levelEventID.empty() || levelEventID == Level::LevelHomeID)
        return;
    // A level that is not being played can lose its files at once. The one being played is only
    // marked for deletion below, and the session is then asked to go home.
    if (PlayState::CurrentLevelID() != levelEventID)
        return Level::DeleteSaveFileAndBackup(levelEventID);
    if (const Shared<LevelData> level = PlayLevel::CurrentLevelData()) {
        level->TimesExitedWithoutEnd = 0;
        level->IsDeleteCurrentLevel = true;
    }
    if (const Ref<PlaySession> game = PlaySession::Current()) {
        // Marked before the request, so the flag is already in place when the session starts to
        // leave.
        game->DeleteCurrentLevel = true;
        game->Request_LoadHome();
    }
}
