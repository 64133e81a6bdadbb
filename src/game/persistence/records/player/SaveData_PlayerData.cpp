/*
 * Maps the player-wide record to its sync, binary and stream forms, and links it to the live
 * features through registered hooks. For a save, the capture hook fills a new record, which a form
 * then writes; for a load, a form fills the record, `UpgradeTimes` brings old times to seconds,
 * and the restore hook hands the state back. The two byte forms share one head, which settles the
 * format before any field is visited. Event records keep their forms private, so they pass through
 * wrappers that share the record rather than copy it.
 */
#include "game/persistence/records/player/SaveData_PlayerData.h"

#include "game/core/time/TimeStamp.h"
#include "game/core/wiring/NeededAnswers.h"
#include "game/persistence/records/ByteArchive.h"
#include "game/persistence/records/FileTime.h"
#include "game/persistence/records/SyncArchive.h"
#include "game/persistence/records/player/BuffRecords.h"
#include "game/persistence/records/player/DailyRecords.h"
#include "game/persistence/records/player/PlayerPartRecords.h"
#include "game/persistence/records/player/SaveData_Event.h"
#include "game/persistence/records/player/SaveData_Shop.h"
#include "game/persistence/stores/MMHelper.h"

namespace {

template <class T>
void CreateIfAbsent(Shared<T>& part) {
    if (!part)
        part = MakeShared<T>();
}

// What formats 12 and 13 added for features that are gone.
void VisitRetiredSlots(ByteArchive& bytes) {
    // The values read here are dropped, but they must still be visited, or the fields of format 14
    // and later would be read from the wrong place. On writing, the same slots get zeros, a
    // default time stamp and an empty list.
    int number = 0;
    auto stamp = MakeShared<SaveData_TimeStamp>();
    std::vector<Shared<SaveData_Event_Challenge>> challenges;
    bytes.ValuesSince(12, number, number, stamp, number, number, challenges);
    bytes.ValuesSince(13, number, number, number);
}

} // namespace

// The only reader of an event's record: its forms are private to it and to the player data that holds it.
class SaveData_PlayerData::EventForm final : public SyncForm, public BinaryForm {
public:
    // Starts with an empty record of its own, ready to be filled by reading.
    EventForm() : record(MakeShared<SaveData_Event>()) {}
    // Wraps a record that already exists, so that writing works on that very record.
    explicit EventForm(Shared<SaveData_Event> read) : record(std::move(read)) {}

    std::string Id() const { return record->m_eventId; }

    Shared<SaveData_Event> record;

private:
    void VisitSync(SyncArchive& sync) override { record->VisitSync(sync); }
    void VisitBinary(ByteArchive& bytes) override { record->VisitBinary(bytes); }
};

std::vector<Shared<SaveData_PlayerData::EventForm>> SaveData_PlayerData::EventForms() const {
    std::vector<Shared<EventForm>> forms;
    // A null record stays a null form, which keeps every position in the list; `TakeEventForms`
    // does the same on the way back.
    for (const Shared<SaveData_Event>& record : m_events)
        forms.push_back(record ? MakeShared<EventForm>(record) : nullptr);
    return forms;
}

void SaveData_PlayerData::TakeEventForms(const std::vector<Shared<EventForm>>& forms) {
    m_events.clear();
    for (const Shared<EventForm>& form : forms)
        m_events.push_back(form ? form->record : nullptr);
}

void SaveData_PlayerData::VisitSync(SyncArchive& sync) {
    using Key = SyncKeys_Player;
    // Each run must cover neighbouring keys only, as its fields are numbered on from the first:
    // `CapEmblems` is 4, so the four caps take 4 to 7. A field whose neighbour in the key list is
    // stored elsewhere is visited on its own.
    sync.Run(Key::ShowingInfoBar, m_showingInfoBar, m_scrollLockActive, m_optOutFromAnalytics, m_guidCounter);
    sync.Run(Key::CapEmblems, m_cap_emblems, m_cap_stone, m_cap_premium, m_cap_energy);
    sync.Run(Key::Emblems, m_emblems, m_stone, m_premium, m_energy, m_saveDataNextEnergyTimestamp);
    sync.Value(Key::EarnedAdditionalConcurrentHarvesters, m_earnedAdditionalConcurrentHarvesters);
    sync.Run(Key::MostRecentHomeId, m_mostRecentHomeID, m_unlockedAnyCamps, m_wasSavedInLevel, m_savedInLevelID);
    sync.Value(Key::PermaCostIncs, m_permaCostIncs);
    sync.Value(Key::ShopSaveData, m_shopSaveData);
    sync.Run(Key::PurpleStarManagerData, m_purpleStarManagerData, m_dailyQuestData);
    sync.Run(Key::NotificationsPermissionAsked1, m_notificationsPermission_asked_1, m_notificationsPermission_asked_2);
    sync.Run(Key::SpawnedStarGoals, spawnedStarGoals, purchasedAlarmIds, totalSleepReduction);
    sync.Run(Key::EventCurrencyValue, eventCurrencyValue, timeOfLastFreeGacha, startedEvents, timeOfEventEnd);
    sync.Run(Key::TimeOfLastDailyChest, timeOfLastDailyChest, totalDailyChestsReceived, numOfTimesPlayerEnteredCamp);
    sync.Value(Key::VictoryChestsInventory, victoryChestsInventory);
    // On writing, an empty list leaves its key out altogether; on reading, the key is always
    // visited.
    if (sync.IsReading() || !m_events.empty()) {
        std::vector<Shared<EventForm>> forms = EventForms();
        sync.KeyedList(Key::EventsData, forms, &EventForm::Id);
        // The forms are a temporary list, so what was read reaches `m_events` only through this
        // step.
        if (sync.IsReading())
            TakeEventForms(forms);
    }
    sync.Value(Key::HasReceivedFreeTimeBoost, HasReceivedFreeTimeBoost);
    sync.Run(Key::CampVorivRequiresOverlap, m_campVorivRequiresOverlap, m_campAllowChainReactions);
    sync.Run(Key::DragonWakingTimestamp, m_dragonWakingTimestamp, m_totalDragonActions, m_socialDragonClaimed);
    sync.Run(Key::InvitesSent, m_invitesSent, m_inviteResetTimestamp, m_giftsSent, m_giftResetTimestamp);
    sync.Run(Key::FindFriendsResetTimestamp, m_findFriendsResetTimestamp, m_cachedFindFriendsIds);
    sync.Value(Key::BuffSaveData, m_buffAdditive);
}

Shared<SaveData_Event> SaveData_PlayerData::FindEvent(const std::string& eventId) const {
    // Null entries are skipped, and the first match is returned as the shared record itself, so
    // changes made through it are changes to the saved one.
    for (const Shared<SaveData_Event>& record : m_events)
        if (record && record->m_eventId == eventId)
            return record;
    return nullptr;
}

Shared<SaveData_Event> SaveData_PlayerData::AddEvent(const std::string& eventId) {
    // Looking first keeps a second record from being added under the same id. Calling this twice
    // with one id returns the same record, with its points untouched.
    if (Shared<SaveData_Event> kept = FindEvent(eventId))
        return kept;
    // Only the id is given, so the new record has no type.
    auto record = MakeShared<SaveData_Event>(eventId);
    m_events.push_back(record);
    return record;
}

void SaveData_PlayerData::RemoveEvent(const std::string& eventId) {
    // Removes every record with the id and leaves null entries in place. Whoever else shares a
    // removed record still holds it.
    std::erase_if(m_events,
                  [&](const Shared<SaveData_Event>& record) { return record && record->m_eventId == eventId; });
}

// The byte forms have no way to say that one of these is absent.
void SaveData_PlayerData::FillRequiredParts() {
    // The hook must be asked before the empty default below is made, since afterwards the part
    // would no longer be absent and the live quests would be left out.
    if (!m_dailyQuestData && s_hooks.dailyQuests)
        m_dailyQuestData = s_hooks.dailyQuests();
    // Takes the time of a fresh `TimeStamp`, unlike the other stamps, which get a default record.
    if (!m_saveDataNextEnergyTimestamp)
        m_saveDataNextEnergyTimestamp = MakeShared<SaveData_TimeStamp>(TimeStamp().GetTime());
    CreateIfAbsent(m_dailyQuestData);
    CreateIfAbsent(m_permaCostIncs);
    CreateIfAbsent(m_shopSaveData);
    CreateIfAbsent(m_dragonWakingTimestamp);
    CreateIfAbsent(m_inviteResetTimestamp);
    CreateIfAbsent(m_giftResetTimestamp);
    CreateIfAbsent(m_findFriendsResetTimestamp);
    CreateIfAbsent(m_buffAdditive);
}

void SaveData_PlayerData::VisitByteHead(ByteArchive& bytes) {
    // On reading, the format found is kept for `UpgradeTimes` and for the chests' times. On
    // writing, the absent parts are filled here because the head itself already visits some of
    // them, the energy stamp first.
    const int format = bytes.Version(Format);
    if (bytes.IsReading())
        getFormat = format;
    else
        FillRequiredParts();
    bytes.Values(m_guidCounter, m_cap_emblems, m_cap_stone, m_cap_premium, m_cap_energy);
    bytes.Values(m_emblems, m_stone, m_premium, m_energy, m_saveDataNextEnergyTimestamp);
    bytes.Values(m_earnedAdditionalConcurrentHarvesters, m_mostRecentHomeID, m_unlockedAnyCamps);
    // The stream form does not carry this flag, so a record read from a stream keeps the value it
    // had.
    if (bytes.IsBinary())
        bytes.Value(m_optOutFromAnalytics);
    bytes.Optional(m_wasSavedInLevel, m_savedInLevelID);
    bytes.Values(m_showingInfoBar, m_scrollLockActive, m_permaCostIncs, m_shopSaveData);
}

void SaveData_PlayerData::VisitBinary(ByteArchive& bytes) {
    VisitByteHead(bytes);
    // Only a form older than format 2 holds this part. Writing uses the current format, so it is
    // never written and `FillRequiredParts` need not create it.
    if (!bytes.Since(2))
        bytes.Value(m_purpleStarManagerData);
    bytes.ValuesSince(3, m_notificationsPermission_asked_1, m_notificationsPermission_asked_2);
    bytes.ValuesSince(4, spawnedStarGoals, purchasedAlarmIds, totalSleepReduction);
    bytes.ValuesSince(5, eventCurrencyValue);
    bytes.ValuesSince(6, timeOfLastFreeGacha);
    bytes.ValuesSince(7, startedEvents);
    bytes.ValuesSince(8, timeOfEventEnd);
    bytes.ValuesSince(9, timeOfLastDailyChest, totalDailyChestsReceived, numOfTimesPlayerEnteredCamp,
                      victoryChestsInventory, m_dailyQuestData);
    // Unlike the sync form, this visits an empty list too, since a byte form cannot skip a field
    // without shifting those after it.
    if (bytes.Since(10)) {
        std::vector<Shared<EventForm>> forms = EventForms();
        bytes.Value(forms);
        if (bytes.IsReading())
            TakeEventForms(forms);
    }
    bytes.ValuesSince(11, HasReceivedFreeTimeBoost);
    // Has to stay between formats 11 and 14, where its bytes lie.
    VisitRetiredSlots(bytes);
    // Older records keep the defaults, so chain reactions stay allowed for them.
    bytes.ValuesSince(14, m_campVorivRequiresOverlap, m_campAllowChainReactions);
    bytes.ValuesSince(15, m_dragonWakingTimestamp);
    bytes.ValuesSince(16, m_totalDragonActions);
    bytes.ValuesSince(17, m_socialDragonClaimed, m_invitesSent, m_inviteResetTimestamp, m_giftsSent,
                      m_giftResetTimestamp);
    bytes.ValuesSince(18, m_findFriendsResetTimestamp, m_cachedFindFriendsIds);
    // A later field goes after this one under a new format number. `Format` also marks where
    // stored times turn into seconds, so raising it moves that mark in `UpgradeTimes` and
    // `ToVictoryChestVO` as well.
    bytes.ValuesSince(19, m_buffAdditive);
}

void SaveData_PlayerData::VisitStream(ByteArchive& bytes) {
    VisitByteHead(bytes);
    // No field after the head is tied to a format here. Events, notifications and social counters
    // are not part of this form and stay as they were.
    bytes.Values(spawnedStarGoals, purchasedAlarmIds, totalSleepReduction);
    bytes.Values(timeOfLastDailyChest, totalDailyChestsReceived, numOfTimesPlayerEnteredCamp, victoryChestsInventory,
                 m_dailyQuestData);
    bytes.Values(HasReceivedFreeTimeBoost, m_campVorivRequiresOverlap, m_campAllowChainReactions);
}

void SaveData_PlayerData::UpgradeTimes() {
    // Keeps a second call from converting seconds as if they were file times. `VisitSync` does not
    // set `getFormat`, so a new record read from the sync form holds 19 and is left alone unless
    // `getFormat` is lowered first.
    if (getFormat >= Format)
        return;
    const auto toUnixSeconds = [](int64_t& time) {
        // File times count from 1601, so an unset 0 would become -11644473600 seconds; the clamp
        // turns it into 0, the unset value of the new unit.
        time = std::max<int64_t>(FileTime::ToUtc(time).ToUnixTimeSeconds(), 0);
    };
    toUnixSeconds(timeOfLastDailyChest);
    for (const auto& chest : victoryChestsInventory)
        toUnixSeconds(chest->m_timeUnlockStarted);
    if (m_dailyQuestData)
        toUnixSeconds(m_dailyQuestData->lastRefreshTime);
    // Raised together with the conversion, so that later readers of the chests' times take them as
    // seconds.
    getFormat = Format;
}

Shared<SaveData_PlayerData> SaveData_PlayerData::GetSaveDataObject() {
    const auto data = MakeShared<SaveData_PlayerData>();
    if (s_hooks.capture)
        s_hooks.capture(*data);
    // Filled after the capture, so that only stamps the hook left absent get a default.
    CreateIfAbsent(data->m_inviteResetTimestamp);
    CreateIfAbsent(data->m_giftResetTimestamp);
    CreateIfAbsent(data->m_findFriendsResetTimestamp);
    return data;
}

void SaveData_PlayerData::InitGameWithLoadedPlayerData(int /*subType*/) {
    if (s_hooks.restore)
        s_hooks.restore(*this);
}

// The check is passed as a function, since the hooks are registered later than this static is set
// up. It holds only when all three are present.
const bool SaveData_PlayerData::s_hooksNeeded = NeededAnswers::Need("saved player data", [] {
    return s_hooks.capture != nullptr && s_hooks.restore != nullptr && s_hooks.dailyQuests != nullptr;
});
