/*
 * Keeps the tower's season: twelve saved records, the twelve slots built from them, the unlock
 * progress and the level downloads. InitSystem loads the stored state, and once the server time is
 * known TryRefreshEvent finds the season, drops the records of an older one, carries out a waiting
 * reset order, fills the slots and requests missing configurations. Records take precedence over
 * the remote list, and an unlocked slot is copied into its record so that it keeps its level.
 * IsInitFinish_ResetData is the gate: until a refresh sets it, record lookups fail and reset
 * orders only wait in the store.
 */
#include "game/events/maps/TumlinsTowerSystem.h"

#include "game/persistence/stores/StoreGate.h"

#include "game/backend/Snap_Message.h"
#include "game/backend/config/DownloadLevelConfigManager.h"
#include "game/backend/config/RemoteConfig.h"
#include "game/core/play/PlaySession.h"
#include "game/core/play/PlayState.h"
#include "game/core/time/TimeSystem.h"
#include "game/economy/spend/Spend.h"
#include "game/goals/level/GoalManager.h"
#include "game/level/Level.h"
#include "game/level/LevelData.h"
#include "game/level/LevelDataManager.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/service/SaveSet.h"
#include "game/persistence/stores/MMUtils.h"
#include "game/persistence/stores/StoreGate.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/ui/helpers/UIGlobal.h"

#include <set>

namespace {

constexpr const char* kTowerVersionKey = "TumlinsTower_Version";
constexpr const char* kTowerIsOpenKey = "TumlinsTower_IsOpen";
constexpr const char* kTowerResetDateKey = "TumlinsTower_ResetDate";
constexpr const char* kTowerMaxUnlockKey = "TumlinsTower_MaxUnlockLevel";
constexpr const char* kTowerNeedShowUnlockKey = "TumlinsTower_NeedShowUnlock";

// Keys use the level number, not the array index: the record at index 0 is stored under
// "TumlinsTower_Level_1".
std::string TowerLevelKey(int levelNumber) {
    return Concat(TumlinsTowerSystem::kLevelKeyPrefix, levelNumber);
}

// Gives a string without its quotes and a number as its JSON text, so 5 and "5" read alike in the
// parsers; null becomes the empty text.
std::string TowerText(const Json& value) {
    return value.IsString() ? value.AsString() : value.IsNull() ? "" : value.Dump();
}

// The field's type picks the parser. A key that is absent, null or unparsable leaves the field as
// it was, which for a new record is its declared default, so one bad value does not cost the whole
// record.
template <class T>
void TowerReadField(const Json& json, const char* key, T& field) {
    if (!json.Has(key) || json[key].IsNull())
        return;
    const std::string text = TowerText(json[key]);
    if constexpr (std::is_same_v<T, bool>) {
        if (const auto value = Parse::Bool(text))
            field = *value;
    } else if constexpr (std::is_same_v<T, int64_t>) {
        if (const auto value = Parse::Int64(text))
            field = *value;
    } else {
        if (const auto value = Parse::Int(text))
            field = *value;
    }
}

} // namespace

// All season borders are counted from this instant, at offset zero. Moving it shifts them, and a
// stored EventResetDate that then falls outside the current window makes the next refresh wipe the
// season.
const DateTimeOffset TumlinsTowerSystem::TumlinsTower_StartDate(2022, 6, 1, 0, 0, 0, TimeSpan());

// Read from the remote configuration at the first call and kept for the run; a value that arrives
// later has no effect until the next start.
int TumlinsTowerSystem::OpenLimitPower() {
    static const int limit = RemoteConfig::GetTumlinsTowerOpenLimit();
    return limit;
}

// The key names must match those that FromJson reads; a key that differs falls back to its default
// on loading, or, for the version and the two ids, makes the record unreadable.
Json TumlinsTowerEventSaveData::ToJson() const {
    return Json::Object({{"dataVersion", dataVersion},
                         {"eventID", eventID},
                         {"levelID", levelID},
                         {"totalScore", totalScore},
                         {"hasBuyEventPack", hasBuyEventPack},
                         {"hasBuyBubblePack", hasBuyBubblePack},
                         {"hasGiveGoalReward", hasGiveGoalReward},
                         {"lastCollectFreeDate", lastCollectFreeDate},
                         {"freeCardWatchADCount", freeCardWatchADCount},
                         {"hasPayPass", hasPayPass}});
}

// Empty ids are accepted and only absent or null ones refused, because a fresh record is saved
// with both ids empty and has to load again. A version that does not parse counts as not 1.
// LoadData puts a fresh record in place of a null result.
Shared<TumlinsTowerEventSaveData> TumlinsTowerEventSaveData::FromJson(const Json& json) {
    if (!json.IsObject() || !json.Has("dataVersion") || Parse::Int(TowerText(json["dataVersion"])) != 1)
        return nullptr;
    if (!json.Has("eventID") || json["eventID"].IsNull() || !json.Has("levelID") || json["levelID"].IsNull())
        return nullptr;
    const auto record = MakeShared<TumlinsTowerEventSaveData>();
    record->eventID = TowerText(json["eventID"]);
    record->levelID = TowerText(json["levelID"]);
    TowerReadField(json, "totalScore", record->totalScore);
    TowerReadField(json, "hasBuyEventPack", record->hasBuyEventPack);
    TowerReadField(json, "hasBuyBubblePack", record->hasBuyBubblePack);
    TowerReadField(json, "hasGiveGoalReward", record->hasGiveGoalReward);
    TowerReadField(json, "lastCollectFreeDate", record->lastCollectFreeDate);
    TowerReadField(json, "freeCardWatchADCount", record->freeCardWatchADCount);
    TowerReadField(json, "hasPayPass", record->hasPayPass);
    return record;
}

// The set sorts the levels and drops duplicates: [3, 1] joined with [3, "5"] gives 1, 3 and 5.
// Text that is neither "all" nor a list adds nothing, so an empty waiting order leaves just the
// levels of the new one.
std::string TumlinsTowerSystem::JoinResets(const std::string& waiting, const std::string& next) {
    const auto all = [](const std::string& text) { return text == "all" || text == "\"all\""; };
    if (all(waiting) || all(next))
        return "all";
    std::set<int> levels;
    for (const std::string* text : {&waiting, &next})
        if (const std::optional<Json> json = Json::TryParse(*text); json && json->IsArray())
            for (const Json& entry : json->Items())
                if (const auto number = Parse::Int(TowerText(entry)))
                    levels.insert(*number);
    Json joined = Json::Array();
    for (const int level : levels)
        joined.Push(level);
    return joined.Dump();
}

void TumlinsTowerSystem::OnResetMessage(const std::string& text) {
    // An order that waits to be carried out keeps its levels beside the new one's.
    if (text == "all" || text == "\"all\"") {
        StoreGate::WriteOrder(kResetDataKey, "all", &JoinResets);
    } else if (const std::optional<Json> levels = Json::TryParse(text); levels && levels->IsArray()) {
        // An empty list writes no order, so one that already waits stays as it is.
        if (levels->Size() > 0)
            StoreGate::WriteOrder(kResetDataKey, levels->Dump(), &JoinResets);
    } else {
        // Returning here leaves a waiting order untouched and starts no refresh.
        Log::Error("The tower's reset message is neither \"all\" nor a list of levels: " + text);
        return;
    }
    // The levels go at once while the game runs; at the next start otherwise.
    if (Instance()->IsInitFinish_ResetData)
        Instance()->TryRefreshEvent();
}

void TumlinsTowerSystem::InitSystem() {
    // InitSystem runs again on each reload; the static makes sure the route is registered once.
    static const bool routed = (Snap_Message::Route(kResetDataKey, &TumlinsTowerSystem::OnResetMessage), true);
    (void)routed;
    GetRemoteConfigPassPrice();
    // A reload starts the run's state afresh from the store, which a cloud restore may just have replaced.
    IsInitFinish_ResetData = false;
    // The emptied list makes the next refresh build new slots, so no names or request times from
    // before the reload remain.
    currentShowTumlinsTowerLevel.clear();
    forceRefreshLevelID.clear();
    LoadData();
    TimeSystem::TryExecuteWithServerTime([] { TumlinsTowerSystem::Instance()->TryRefreshEvent(); });
}

// The tower's state is saved with the camp and what its claims gave; a save of an older version kept it in the
// key/value store.
constexpr CampKeys::From kTowerOldStore = CampKeys::From::KeyValueStore;

// Afterwards each of the twelve entries holds a record, a fresh one where the stored text is
// missing or refused. A reset date that cannot be read becomes the minimum date, which lies before
// the first season, so the next refresh resets the season.
void TumlinsTowerSystem::LoadData() {
    IsOpen = CampKeys::GetBool(kTowerIsOpenKey, false, kTowerOldStore);
    EventResetDate = DateTimeOffset::TryParse(CampKeys::GetString(kTowerResetDateKey, "", kTowerOldStore))
                         .value_or(DateTimeOffset::MinValue());
    needShowUnlock = CampKeys::GetBool(kTowerNeedShowUnlockKey, false, kTowerOldStore);
    // The number is used to index the slots, so a stored 0 becomes 1 and a stored 40 becomes 12.
    maxUnlockLevelNumber = std::clamp(CampKeys::GetInt(kTowerMaxUnlockKey, 1, kTowerOldStore), 1, kLevelCount);
    for (int n = 1; n <= kLevelCount; ++n) {
        Shared<TumlinsTowerEventSaveData> record;
        if (const std::optional<Json> json = Json::TryParse(CampKeys::GetString(TowerLevelKey(n), "", kTowerOldStore)))
            record = TumlinsTowerEventSaveData::FromJson(*json);
        saveDataDict[n - 1] = record ? record : MakeShared<TumlinsTowerEventSaveData>();
    }
}

// Steps forward three months while the next border is earlier than the given instant. For 15
// January 2023 the start moves from 1 June to 1 September to 1 December 2022 and stops, as 1 March
// 2023 is not earlier. An instant before the first start gets the first season.
std::pair<DateTimeOffset, DateTimeOffset> TumlinsTowerSystem::SeasonOf(DateTimeOffset now) {
    DateTimeOffset start = TumlinsTower_StartDate;
    while (start.AddMonths(3) < now)
        start = start.AddMonths(3);
    return {start, start.AddMonths(3)};
}

// The order matters: the season is settled first, then single levels are reset, and the slots are
// filled from the records that remain. It can run repeatedly; within one season the records are
// kept unless an order names them.
void TumlinsTowerSystem::TryRefreshEvent() {
    if (!TimeSystem::IsGetServerSuccess())
        return;
    const DateTimeOffset now = TimeSystem::ServerDateTimeOffsetNow();
    std::tie(eventStartDate, eventEndDate) = SeasonOf(now);
    // The last reset must lie inside the current season, borders included. A player without stored
    // state has the minimum date and so starts with a reset too.
    if (EventResetDate < eventStartDate || EventResetDate > eventEndDate)
        ResetSeason(now);
    ResetLevelsFromServer();

    // Must be set before the next call, which returns at once while this is false.
    IsInitFinish_ResetData = true;
    RefreshCurrentShowEventLevel();
    DownloadLevelConfigManager::Instance()->DownloadConfigVersionAsync([] {
        const auto tower = TumlinsTowerSystem::Instance();
        for (int n = 1; n <= tower->maxUnlockLevelNumber; ++n) {
            // The newest level is left out while its unlock has still to be shown.
            if (n == tower->maxUnlockLevelNumber && tower->needShowUnlock)
                continue;
            const auto slot = tower->Slot(n);
            // A level still counted as downloading is not asked for again. One whose request has
            // timed out is back at None and gets a new request on the next refresh.
            if (slot && tower->GetCurrentLevelCloudState(slot->eventID) == TumlinsTowerLevelCloudState::None)
                tower->RequestCloudConfig(slot, {});
        }
    });
}

// Downloads, goals and level saves are cleared first, while the records still name their levels;
// after the records are replaced those ids are gone. IsOpen is left alone, so a tower once opened
// stays open in the new season.
void TumlinsTowerSystem::ResetSeason(DateTimeOffset now) {
    for (const auto& record : saveDataDict) {
        if (!record)
            continue;
        DownloadLevelConfigManager::Instance()->RemoveLevelConfig(record->levelID);
        if (!record->levelID.empty())
            GoalManager::GoalResetForTumlinsTower(record->levelID);
        ClearOutOfDataEventLevel(record->levelID);
    }
    // Lies inside the current season, so the next refresh does not reset again.
    EventResetDate = now;
    for (auto& record : saveDataDict)
        record = MakeShared<TumlinsTowerEventSaveData>();
    maxUnlockLevelNumber = 1;
    // Puts level 1 back to WaitToUnlock, so its unlock is shown again in the new season.
    needShowUnlock = true;
    SaveData_All();
}

// Starts the named levels afresh but keeps the unlock progress: with level 5 unlocked, resetting
// level 2 leaves 2 to 5 open. The refresh that follows can give the emptied record a level again.
void TumlinsTowerSystem::ResetLevelsFromServer() {
    const std::string text = MMUtils::GetString(kResetDataKey);
    if (text.empty())
        return;
    // The order stays until the save that holds the levels started afresh is on disk: a kill before it finds the
    // order at the next start, which carries it out again.
    StoreGate::DeleteOrderWithSave(kResetDataKey, text);
    std::vector<int> levels;
    if (text == "all" || text == "\"all\"") {
        for (int n = 1; n <= kLevelCount; ++n)
            levels.push_back(n);
    } else if (const std::optional<Json> json = Json::TryParse(text); json && json->IsArray()) {
        for (const Json& entry : json->Items())
            if (const auto number = Parse::Int(TowerText(entry)))
                levels.push_back(*number);
    }
    if (levels.empty())
        return;
    // Walking the records rather than the order means that a number named twice resets once and
    // numbers outside 1 to 12 match nothing.
    for (int i = 0; i < kLevelCount; ++i) {
        // Holds on to the old record, whose level id is still needed after the array entry is
        // replaced.
        const auto old = saveDataDict[i];
        if (!old || !Lists::Contains(levels, i + 1))
            continue;
        saveDataDict[i] = MakeShared<TumlinsTowerEventSaveData>();
        DownloadLevelConfigManager::Instance()->RemoveLevelConfig(old->levelID);
        ClearOutOfDataEventLevel(old->levelID);
    }
    SaveData_All();
}

// Entry i of the list belongs to level i + 1. A slot whose record names both ids is skipped, so
// changing the list does not swap a level the player already has. The slots must exist before this
// is called.
void TumlinsTowerSystem::AssignSlotsFromRemoteList() {
    const std::optional<Json> list = Json::TryParse(RemoteConfig::TryGetRemoteConfig("tower_levels"));
    if (!list || !list->IsArray())
        return;
    for (int i = 0; i < kLevelCount && i < list->Size(); ++i) {
        const Json& entry = (*list)[i];
        const auto& record = saveDataDict[i];
        if (!entry.IsObject() || (record && !record->levelID.empty() && !record->eventID.empty()))
            continue;
        // Lowered before the prefix check, so "Level_Event_7" is accepted and kept as
        // "level_event_7". The level id keeps its case.
        const std::string eventID = Text::ToLower(TowerText(entry["event_id"]));
        const std::string levelID = TowerText(entry["level_id"]);
        if (eventID.starts_with(TumlinsTowerServer::kEventPrefix) && !levelID.empty()) {
            currentShowTumlinsTowerLevel[i]->eventID = eventID;
            currentShowTumlinsTowerLevel[i]->levelID = levelID;
        }
    }
}

void TumlinsTowerSystem::RefreshCurrentShowEventLevel() {
    if (!IsInitFinish_ResetData)
        return;
    // Built once and then updated in place, so slot pointers held elsewhere stay current and
    // lastRequestCloudDate survives a refresh.
    if (currentShowTumlinsTowerLevel.empty()) {
        for (int i = 0; i < kLevelCount; ++i) {
            const auto slot = MakeShared<TumlinsTowerShowLevel>();
            slot->levelIndex = i;
            currentShowTumlinsTowerLevel.push_back(slot);
        }
    }
    for (int i = 0; i < kLevelCount; ++i) {
        const auto& record = saveDataDict[i];
        if (record && !record->levelID.empty() && !record->eventID.empty()) {
            currentShowTumlinsTowerLevel[i]->eventID = record->eventID;
            currentShowTumlinsTowerLevel[i]->levelID = record->levelID;
        }
    }
    AssignSlotsFromRemoteList();
    // Runs after the names are settled, since the points are computed from the record and the
    // configuration of the slot's event.
    RefreshCurrentShowEventLevelPoints();
    // Writes the level of each unlocked slot into its record, which then outranks the remote list.
    // With maxUnlockLevelNumber 3 and needShowUnlock set, levels 1 and 2 are fixed and level 3 can
    // still change.
    for (int n = 1; n <= maxUnlockLevelNumber; ++n)
        if (n != maxUnlockLevelNumber || !needShowUnlock)
            FixShowUnlockSaveData(Slot(n));
}

void TumlinsTowerSystem::SaveData_TumlinsTowerCommon() const {
    CampKeys::SetInt(kTowerVersionKey, tumlinsTowerVersion);
    CampKeys::SetBool(kTowerIsOpenKey, IsOpen);
    // The round-trip form, which LoadData parses back; the season check depends on this date.
    CampKeys::SetString(kTowerResetDateKey, EventResetDate.ToString("o"));
    CampKeys::SetInt(kTowerMaxUnlockKey, maxUnlockLevelNumber);
    CampKeys::SetBool(kTowerNeedShowUnlockKey, needShowUnlock);
    SaveSet::Request(0);
}

// Writes all twelve records, whichever one changed. An entry without a record has its key removed,
// so that an older record does not come back on loading.
void TumlinsTowerSystem::SaveData_TumlinsTowerLevel() const {
    for (int n = 1; n <= kLevelCount; ++n) {
        if (const auto& record = saveDataDict[n - 1])
            CampKeys::SetString(TowerLevelKey(n), record->ToJson().Dump());
        else if (CampKeys::HasKey(TowerLevelKey(n), kTowerOldStore))
            CampKeys::DeleteKey(TowerLevelKey(n));
    }
    SaveSet::Request(0);
}

void TumlinsTowerSystem::SaveData_All() const {
    SaveData_TumlinsTowerCommon();
    SaveData_TumlinsTowerLevel();
}

// From here on PowerEnoughToOpen holds whatever the power is; neither the season reset nor a level
// reset clears the flag.
void TumlinsTowerSystem::SetDataIsOpen() {
    IsOpen = true;
    SaveData_TumlinsTowerCommon();
}

void TumlinsTowerSystem::GetRemoteConfigPassPrice() {
    GetRemoteConfigPassPriceFrom(RemoteConfig::TryGetRemoteConfig("tower_pass"));
}

// The fields are read independently, so one unreadable value leaves only that field at its
// default.
void TumlinsTowerSystem::GetRemoteConfigPassPriceFrom(const std::string& text) {
    PackRemoteConfigPriceInfo price;
    try {
        const std::optional<Json> json = Json::TryParse(text);
        if (json && json->IsObject()) {
            const auto field = [&](const char* key) { return TowerText((*json)[key]); };
            if (const auto pay = Parse::Bool(field("pay")))
                price.isPay = *pay;
            if (const auto payId = Parse::Int(field("payid")))
                price.payID = *payId;
            if (const auto gems = Parse::Int(field("gems")))
                price.gems = *gems;
        }
    } catch (const std::exception&) {
        // Drops the fields read before the exception, so the price is not a mix of remote and
        // default values.
        price = {};
    }
    packRemoteConfigPriceInfo = price;
}

// The dereference relies on GetRemoteConfigPassPrice setting the record even when the remote text
// is unreadable. The reference points at the member, whose content changes when InitSystem reads
// the price again.
const PackRemoteConfigPriceInfo& TumlinsTowerSystem::PassPrice() {
    if (!packRemoteConfigPriceInfo)
        GetRemoteConfigPassPrice();
    return *packRemoteConfigPriceInfo;
}

bool TumlinsTowerSystem::IsInTumlinsTowerLevel(const std::string& levelID) const {
    Shared<TumlinsTowerShowLevel> slot;
    return IsInTumlinsTowerLevel(levelID, slot);
}

// Looks at all slots, including those of levels still locked; before the first refresh there are
// none and the answer is false.
bool TumlinsTowerSystem::IsInTumlinsTowerLevel(const std::string& levelID, Shared<TumlinsTowerShowLevel>& slot) const {
    return TryGetShowLevel_ByLevelID(levelID, slot);
}

bool TumlinsTowerSystem::TryGetShowLevel_ByLevelID(const std::string& levelID,
                                                   Shared<TumlinsTowerShowLevel>& slot) const {
    return FindShowLevel(&TumlinsTowerShowLevel::levelID, levelID, slot);
}

bool TumlinsTowerSystem::TryGetShowLevel_ByEventID(const std::string& eventID,
                                                   Shared<TumlinsTowerShowLevel>& slot) const {
    return FindShowLevel(&TumlinsTowerShowLevel::eventID, eventID, slot);
}

// The member pointer lets one search serve both ids. If two slots share a value, the lower level
// wins.
bool TumlinsTowerSystem::FindShowLevel(std::string TumlinsTowerShowLevel::* key, const std::string& value,
                                       Shared<TumlinsTowerShowLevel>& slot) const {
    slot = nullptr;
    // Slots without a level have empty ids, so an empty value would match the first of them.
    if (value.empty())
        return false;
    for (const auto& candidate : currentShowTumlinsTowerLevel)
        if ((*candidate).*key == value) {
            slot = candidate;
            return true;
        }
    return false;
}

// Searches the records, not the slots: a level that the remote list has placed in a slot is not
// found until its ids are written to the record.
bool TumlinsTowerSystem::TryGetSaveData(const std::string& eventID, Shared<TumlinsTowerEventSaveData>& record) const {
    record = nullptr;
    // Before the refresh has finished, the loaded records may still belong to a past season or be
    // named in a reset order.
    if (eventID.empty() || !IsInitFinish_ResetData)
        return false;
    for (const auto& candidate : saveDataDict)
        if (candidate && candidate->eventID == eventID) {
            record = candidate;
            return true;
        }
    return false;
}

Shared<TumlinsTowerShowLevel> TumlinsTowerSystem::Slot(int levelNumber) const {
    if (levelNumber < 1 || levelNumber > static_cast<int>(currentShowTumlinsTowerLevel.size()))
        return nullptr;
    return currentShowTumlinsTowerLevel[levelNumber - 1];
}

// With maxUnlockLevelNumber 3 and needShowUnlock set, level 2 is Unlock, level 3 WaitToUnlock and
// level 4 Lock.
TumlinsTowerSystem::TumlinsTowerLevelLockState TumlinsTowerSystem::GetCurrentLevelLockState(int levelNumber) const {
    if (maxUnlockLevelNumber < levelNumber)
        return TumlinsTowerLevelLockState::Lock;
    if (levelNumber == maxUnlockLevelNumber && needShowUnlock)
        return TumlinsTowerLevelLockState::WaitToUnlock;
    return TumlinsTowerLevelLockState::Unlock;
}

TumlinsTowerSystem::TumlinsTowerLevelCloudState
TumlinsTowerSystem::GetCurrentLevelCloudState(const std::string& eventID) const {
    Shared<TumlinsTowerShowLevel> slot;
    if (!TryGetShowLevel_ByEventID(eventID, slot))
        return TumlinsTowerLevelCloudState::None;
    std::string map;
    // Both parts are needed: the downloaded map and the configuration that has been read.
    if (DownloadLevelConfigManager::Instance()->GetLevelConfig(slot->levelID, map) && ConfigOf(eventID))
        return TumlinsTowerLevelCloudState::Success;
    // Measured on the client clock, the same one RequestCloudConfig stamps with. A request 4
    // seconds old counts as Downloading; at 11 seconds without both parts the state is None and
    // the level may be asked for again.
    const TimeSpan since = TimeSystem::ClientDateTimeOffsetUtcNow() - slot->lastRequestCloudDate;
    return since.TotalSeconds() <= kDownloadingSeconds ? TumlinsTowerLevelCloudState::Downloading
                                                       : TumlinsTowerLevelCloudState::None;
}

bool TumlinsTowerSystem::PowerEnoughToOpen() const {
    return IsOpen || UIGlobal::GetHomeTumlinsPower() >= OpenLimitPower();
}

Shared<TumlinsTowerCloudConfig> TumlinsTowerSystem::ConfigOf(const std::string& eventID) const {
    return TumlinsTowerServer::Config(eventID);
}

void TumlinsTowerSystem::RequestCloudConfig(const Shared<TumlinsTowerShowLevel>& slot, Action<> finishCB) {
    if (!slot)
        return;
    // Stored under the event id before the request goes out, so it is in place whenever the answer
    // comes. A request without a callback leaves one that already waits in place.
    if (finishCB)
        requestTumlinsTowerCloudConfigSuccessCBDict.Set(slot->eventID, std::move(finishCB));
    // Opens the ten-second window in which GetCurrentLevelCloudState reports Downloading.
    slot->lastRequestCloudDate = TimeSystem::ClientDateTimeOffsetUtcNow();
    TumlinsTowerServer::Instance()->RequestTumlinsTowerConfig(slot->eventID);
}

void TumlinsTowerSystem::GetCloudConfigSuccessCB(const std::string& eventID, const std::string& levelName) {
    DownloadLevelConfigManager::Instance()->DownloadRemoteOrLocalLevelConfigAsync(
        true, levelName, eventID,
        [eventID] {
            const auto tower = TumlinsTowerSystem::Instance();
            Action<> waiting;
            if (tower->requestTumlinsTowerCloudConfigSuccessCBDict.TryGetValue(eventID, waiting)) {
                // Removed before it runs, so it runs once, and a callback that asks for the same
                // event again does not have its new entry deleted.
                tower->requestTumlinsTowerCloudConfigSuccessCBDict.Remove(eventID);
                if (waiting)
                    waiting();
            }
        },
        {});
}

// From 3 this goes to 4, and level 4 stays at WaitToUnlock until SetShowUnlockFinish. Until then a
// refresh neither requests its configuration nor writes its ids to the record.
void TumlinsTowerSystem::SetUnlockNextData() {
    maxUnlockLevelNumber = std::clamp(maxUnlockLevelNumber + 1, 1, kLevelCount);
    needShowUnlock = true;
    SaveData_TumlinsTowerCommon();
}

void TumlinsTowerSystem::SetShowUnlockSaveData(const Shared<TumlinsTowerShowLevel>& slot) {
    if (!slot || slot->levelIndex < 0 || slot->levelIndex >= kLevelCount)
        return;
    // A reference into the array, so that a record made here is stored there and not only in a
    // local.
    auto& record = saveDataDict[slot->levelIndex];
    if (!record)
        record = MakeShared<TumlinsTowerEventSaveData>();
    // Only the ids are replaced; score, purchases and claimed rewards already in the record stay.
    record->levelID = slot->levelID;
    record->eventID = slot->eventID;
    SaveData_TumlinsTowerLevel();
}

// Acts only where the record lacks an id, so a refresh neither overwrites a level already held nor
// writes the records again without need.
void TumlinsTowerSystem::FixShowUnlockSaveData(const Shared<TumlinsTowerShowLevel>& slot) {
    if (!slot || slot->levelIndex < 0 || slot->levelIndex >= kLevelCount)
        return;
    const auto& record = saveDataDict[slot->levelIndex];
    if (!record || record->levelID.empty() || record->eventID.empty())
        SetShowUnlockSaveData(slot);
}

// Moves the newest level from WaitToUnlock to Unlock. It does not touch the record;
// SetShowUnlockSaveData or the next refresh writes the ids.
void TumlinsTowerSystem::SetShowUnlockFinish() {
    needShowUnlock = false;
    ZoAnalyticsHelper::TumlinsTower_UnlockLevel(maxUnlockLevelNumber);
    SaveData_TumlinsTowerCommon();
}

int TumlinsTowerSystem::GetStarCount(const std::string& levelID, int& total) {
    total = 0;
    if (levelID.empty())
        return 0;
    const Shared<LevelData> level = LevelDataManager::Find(levelID);
    if (!level)
        return 0;
    // The goals are initialised once per level and then counted from what is there.
    // ClearGetStarCache or a reload empties the list, after which the next call initialises them
    // again.
    if (!Lists::Contains(forceRefreshLevelID, levelID)) {
        GoalManager::InitGoalsComplete(levelID);
        forceRefreshLevelID.push_back(levelID);
    }
    total = level->GoalChainTotalCount();
    return level->GoalsCompleteInAllChains();
}

// Deletes a level's save, except for the home level and for an empty id, which is what a record
// without a level holds.
void TumlinsTowerSystem::ClearOutOfDataEventLevel(const std::string& levelID) {
    if (levelID.empty() || levelID == Level::LevelHomeID)
        return;
    // The level being played is only marked, and the game is asked to load home; the return keeps
    // its files from being deleted under the running session.
    if (PlayState::CurrentLevelID() == levelID) {
        if (const Shared<LevelData> level = LevelDataManager::Find(levelID)) {
            level->TimesExitedWithoutEnd = 0;
            level->IsDeleteCurrentLevel = true;
        }
        if (const auto game = PlaySession::Current()) {
            game->DeleteCurrentLevel = true;
            game->Request_LoadHome();
        }
        return;
    }
    Level::DeleteSaveFileAndBackup(levelID);
}

namespace {

bool TowerSeasonReady() {
    return TumlinsTowerSystem::Instance()->IsInitFinish_ResetData;
}

// Meaningful only once TowerSeasonReady is true, since TryRefreshEvent sets the date before it
// sets the flag.
DateTimeOffset TowerSeasonStart() {
    return TumlinsTowerSystem::Instance()->eventStartDate;
}

// Its initialiser registers both functions with the download manager during static initialisation,
// without a call to InitSystem. The constant is otherwise unused, hence the attribute; removing it
// would remove the registration.
[[maybe_unused]] const bool kTowerSeasonGiven =
    (DownloadLevelConfigManager::SetTower({.ready = &TowerSeasonReady, .seasonStart = &TowerSeasonStart}), true);

} // namespace

// The pass is handed over inside the grant step, so the spending and the pass belong to one
// transaction. The lambda captures the arguments by reference, so it must run before this call
// returns.
bool TumlinsTowerSystem::BuyPassForGems(const std::string& eventID, int gems) {
    return Spend{.cost = gems,
                 .reason = "event_pass",
                 .grant =
                     [&] {
                         OnPayPremiumPassSuccess_Gems(eventID, gems);
                         return true;
                     }}
        .Make();
}
