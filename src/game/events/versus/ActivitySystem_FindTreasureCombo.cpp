/*
 * Runs a scoring event in which each day has its own list of events, and each event has tasks, a
 * free track and a gold track. Start-up goes in rounds: InitSystem_Point asks for the schedule
 * while it has none, ParseEventConfig_ScoreEvent fills the day lists and calls it again, and it
 * then settles the dates and requests the current day's documents. The event counts as open only
 * after those documents are parsed. From then on game actions are matched against the tasks,
 * points go into the matching event's save record, and claims and the gold pass change that same
 * record. Events and records are tied together by ID, and records last for one day. The dates rest
 * on server time, so nothing starts before it is known.
 */
#include "game/events/versus/ActivitySystem_FindTreasureCombo.h"

#include "game/backend/ServerUtils.h"
#include "game/backend/account/FirebaseSystem.h"
#include "game/backend/config/RemoteConfig.h"
#include "game/core/logging/LogUtils.h"
#include "game/core/time/DateTimeExtensions.h"
#include "game/core/time/TimeSystem.h"
#include "game/economy/currency/Currencies.h"
#include "game/economy/spend/Spend.h"
#include "game/events/live/Event_Active.h"
#include "game/events/versus/ActivitySystem_FindTreasure.h"
#include "game/goals/actions/GameActionHandler.h"
#include "game/goals/guide/GuidePlayManager.h"
#include "game/level/LevelDataManager.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/service/SaveSet.h"
#include "game/services/analytics/EconomyReasons.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/objects/DrawnObject.h"

namespace {

// Where these values lived before they moved into the save set; each is read from there once.
constexpr auto kComboOldStore = CampKeys::From::KeyValueStore;

// Holds the gate's decision between sessions; the mere presence of this key means that the
// decision has been made.
constexpr char kCanOpen[] = "FTCN_CanOpenActivity";
constexpr char kFirstLevel[] = "Level_1_2";
// Counted from the stored end day of the run, not from its start or from the result day.
constexpr TimeSpan kGateClosesAfter = TimeSpan::FromTicks(7 * TimeSpan::TicksPerDay);

// A key that is missing or null gives an empty text, so an optional field of a document does not
// stop the parse.
std::string ComboText(const Json& object, const char* key) {
    return object.Has(key) && !object[key].IsNull() ? object[key].ToString() : std::string();
}

Json Claims(const std::vector<bool>& claims) {
    Json list = Json::Array();
    for (const bool claimed : claims)
        list.Push(claimed);
    return list;
}

// An empty list becomes TotalLevel unclaimed flags, so a record always has flags to index by tier;
// a list with entries keeps its own length.
std::vector<bool> ClaimsOf(const Json& list) {
    std::vector<bool> claims;
    for (const Json& flag : list.Items())
        claims.push_back(flag.AsBool());
    return claims.empty() ? std::vector<bool>(ScoreEventBase::TotalLevel) : claims;
}

// Days are stored as UTC ticks. The fallback is returned only when the key is absent, which lets
// LoadData keep the value already in memory.
DateTime StoredDay(const char* key, DateTime fallback) {
    return CampKeys::HasKey(key, kComboOldStore)
               ? DateTime(CampKeys::GetLong(key, 0, kComboOldStore), DateTimeKind::Utc)
               : fallback;
}

} // namespace

// The key names are the saved format and FromJson reads the same ones, so renaming a key on one
// side alone loses saved points or claims.
Json ActivitySaveData_Sub::ToJson() const {
    return Json::Object({{"eventName", eventName},
                         {"CurrentPoints", CurrentPoints},
                         {"BuyGoldPass", BuyGoldPass},
                         {"FreeCollectedArray", Claims(FreeCollectedArray)},
                         {"GoldPassCollectedArray", Claims(GoldPassCollectedArray)}});
}

ActivitySaveData_Sub ActivitySaveData_Sub::FromJson(const Json& json) {
    ActivitySaveData_Sub record(json["eventName"].ToString());
    record.CurrentPoints = json["CurrentPoints"].AsInt();
    record.BuyGoldPass = json["BuyGoldPass"].AsBool();
    record.FreeCollectedArray = ClaimsOf(json["FreeCollectedArray"]);
    record.GoldPassCollectedArray = ClaimsOf(json["GoldPassCollectedArray"]);
    return record;
}

// ---- the gate, start-up and the day lists

void ActivitySystem_FindTreasureCombo::TrySetCanOpenActivity() {
    // The first run decides for good: a player who has already completed the first level is shut
    // out, while one who has not is let in and stays in after completing it. Storing the answer
    // matters, because asking again later would give the opposite result.
    if (!CampKeys::HasKey(kCanOpen, kComboOldStore)) {
        CanOpenActivity = !LevelDataManager::EverCompleted(kFirstLevel);
        CampKeys::SetBool(kCanOpen, CanOpenActivity);
        return;
    }
    CanOpenActivity = CampKeys::GetBool(kCanOpen, false, kComboOldStore);
    if (!CanOpenActivity || !CampKeys::HasKey("FTCN_EndDate", kComboOldStore))
        return;
    const DateTime end = StoredDay("FTCN_EndDate", DateTime::MinValue());
    // The limit is inclusive: with an end of 10 March 00:00 the gate shuts from 17 March 00:00
    // onward. The result is stored, so it stays shut.
    if (TimeSystem::ServerUtcNow() - end >= kGateClosesAfter) {
        CanOpenActivity = false;
        CampKeys::SetBool(kCanOpen, false);
    }
}

// Start-up also counts as finished when no day lists are in use, since there are then no documents
// to wait for. OpenPointsActivity is stricter and needs the lists, the documents and the gate.
bool ActivitySystem_FindTreasureCombo::InitSuccess() const {
    return InitSystem && InitOpenDateSuccess && (!InOpenData || InitEventConfigSuccess);
}

bool ActivitySystem_FindTreasureCombo::OpenPointsActivity() const {
    return CanOpenActivity && InitSystem && InitOpenDateSuccess && InOpenData && InitEventConfigSuccess &&
           activityState != ActivityState::NoOpen;
}

void ActivitySystem_FindTreasureCombo::InitSystem_Point() {
    // Every date below is taken from the server clock, so without it the method leaves before
    // marking the system as initialised.
    if (!TimeSystem::IsGetServerSuccess())
        return;
    InitSystem = true;
    // This round ends here with only InitSystem set; the rest is done on the call that
    // ParseEventConfig_ScoreEvent makes once the lists are filled.
    if (configs.empty())
        return Event_Active::Instance()->RequestTreause(true, "");
    InitOpenDateSuccess = InOpenData = true;
    if (CanOpenActivity && LevelDataManager::EverCompleted(kFirstLevel)) {
        // A stored start day means that the player's run has already begun, so its dates are
        // loaded rather than set afresh.
        if (CampKeys::HasKey("FTCN_StartDate", kComboOldStore)) {
            LoadData();
        } else {
            // The run starts at midnight UTC of the day it is first opened, whatever the hour, so
            // day indexes change at midnight. A first opening on 3 May at 18:00 gives a start of 3
            // May 00:00, and the result day ends one day after the run does.
            const DateTime today = DateTime::SpecifyKind(TimeSystem::ServerUtcNow().Date(), DateTimeKind::Utc);
            activityWarmUpDateTime = activityStartDateTime = today;
            activityEndDateTime = today.AddDays(kDays);
            activityShowResultEndDateTime = today.AddDays(kDays + 1);
            // Without this the next start would find no start day and begin the run again from day
            // 0.
            Save_Date();
        }
        // Must follow the dates, because the day's list is chosen by the time since the start. On
        // a day with no list nothing is requested.
        if (const auto* names = CurrentDayConfigNames())
            for (const std::string& name : *names)
                ReadConfigFromFireStore(name, Event_Active::CollectionName);
    }
    RefreshActivity_ByDateTime();
}

void ActivitySystem_FindTreasureCombo::ParseEventConfig_ScoreEvent(const std::string& json, const std::string&) {
    // A blank answer leaves the lists and the readiness flags as they were.
    if (Text::Trim(json).empty())
        return;
    const Json document = Json::Parse(json);
    if (document.Has("configs")) {
        // The lists may come as an array or as a string that itself holds JSON, in which case that
        // string is parsed a second time.
        const Json lists =
            document["configs"].IsString() ? Json::Parse(document["configs"].AsString()) : document["configs"];
        configs.clear();
        for (const Json& day : lists.Items()) {
            std::vector<std::string> names;
            for (const Json& name : day.Items())
                names.push_back(name.ToString());
            configs.push_back(std::move(names));
        }
    }
    InitOpenDateSuccess = true;
    // Cleared before the call below, which sets it again only if the server time is known and
    // there are day lists.
    InOpenData = false;
    InitSystem_Point();
}

void ActivitySystem_FindTreasureCombo::ReadConfigFromFireStore(const std::string& configName,
                                                               const std::string& collectionName) {
    // The answer comes later, so the name is captured by value to tell which event it belongs to.
    // A failed read does nothing, which leaves that event's slot empty and the day not ready.
    FirebaseSystem::Instance()->ReadFirestoreAsync(
        collectionName, configName,
        Bind(this,
             [this, configName](const std::string& json) { ParseFindTreasureActivity_EventJson(configName, json); }),
        [](const std::string&) {});
}

void ActivitySystem_FindTreasureCombo::ParseFindTreasureActivity_EventJson(const std::string& eventName,
                                                                           const std::string& json) {
    if (Text::Trim(json).empty())
        return;
    try {
        const Json document = Json::Parse(json);
        ActivityData_FindTreasureCombo data;
        data.ID = ComboText(document, "id");
        data.NameKey = ComboText(document, "name");
        data.EventIconName = ComboText(document, "icon_name");
        data.TipLocKey = ComboText(document, "tip");
        const RewardWord word = [] { return ActivitySystem_FindTreasure::Instance()->GetChangedReward(); };
        data.Tasks = ActivityData_FindTreasureNew::ParseTasks(document, 1);
        data.Rewards = ActivityData_FindTreasureNew::ParseRewards(document, word);
        // The list is looked up again on arrival rather than remembered from the request; if the
        // current day has none, the document is dropped.
        const auto* names = CurrentDayConfigNames();
        if (!names)
            return;
        // The first answer makes one slot for each name of the day. Slots follow the order of the
        // names, so the documents may arrive in any order.
        if (ActivityDatas.empty())
            ActivityDatas.resize(names->size());
        // The slot is found by the document's name, whereas later lookups go by the ID written
        // inside it. Both bounds are checked because the slots were sized by the first answer.
        for (size_t i = 0; i < names->size() && i < ActivityDatas.size(); ++i)
            if ((*names)[i] == eventName)
                ActivityDatas[i] = data;
        // An empty ID marks a slot still waiting: with three names and two documents parsed this
        // is false, and the third makes it true.
        InitEventConfigSuccess = std::all_of(ActivityDatas.begin(), ActivityDatas.end(),
                                             [](const auto& event) { return !event.ID.empty(); });
    } catch (const std::exception& e) {
        // The slot is filled only after a complete parse, so a malformed document leaves no
        // half-read event behind.
        InitEventConfigSuccess = false;
        LogUtils::LogErrorToSDK("[Load activity_findTreasure json error]", e);
    }
}

int ActivitySystem_FindTreasureCombo::CurrentDayIndex() const {
    // The fraction is cut off: from a start of 3 May 00:00, 5 May 18:00 is 2.75 days and gives
    // index 2, the third list.
    return static_cast<int>((TimeSystem::ServerUtcNow() - activityStartDateTime).TotalDays());
}

const std::vector<std::string>* ActivitySystem_FindTreasureCombo::CurrentDayConfigNames() const {
    const int day = CurrentDayIndex();
    // Null when the day lies outside the lists. The pointer leads into `configs`, so it must not
    // be kept across ParseEventConfig_ScoreEvent, which rebuilds them.
    return day >= 0 && day < Lists::Count(configs) ? &configs[day] : nullptr;
}

const ActivityData_FindTreasureCombo*
ActivitySystem_FindTreasureCombo::GetActivityData(const std::string& eventName) const {
    // Slots still without a document are passed over. The result points into ActivityDatas and is
    // meant for immediate use.
    for (const ActivityData_FindTreasureCombo& event : ActivityDatas)
        if (!event.ID.empty() && event.ID == eventName)
            return &event;
    return nullptr;
}

void ActivitySystem_FindTreasureCombo::RestartActivity() {
    if (!isNewPlayer || !LevelDataManager::EverCompleted(kFirstLevel))
        return;
    IsActivityStart = true;
    TakeScheduledRun();
    CurrentPoints = CurrentLevel = 0;
    // Agrees with Save_Date, reached through SaveAll, which deletes the stored open date.
    playerOpenActivityDateTime = DateTime::MinValue();
    SaveAll();
    isClaimedLeaderBoard = false;
    leaderBoardID.clear();
    CampKeys::DeleteKey(ScoreEventBase::kRewardWordKey);
}

void ActivitySystem_FindTreasureCombo::RefreshSystemData() {
    RemoteConfig::TryGet_Point_Rank_Reward({});
    if (!(InitSystem && InitOpenDateSuccess && InOpenData && InitEventConfigSuccess))
        return;
    if (configs.empty())
        RestartActivity();
    RefreshActivity_ByDateTime();
    if (CurrentPoints <= 9)
        ScoreEventBase::OnEntryDue.Raise();
}

std::string ActivitySystem_FindTreasureCombo::eventRankKey() const {
    // The key depends on the start day alone: a start of 3 May 2024 gives "point_20240503", the
    // same for each player who started that day.
    return "point_" + activityStartDateTime.ToString("yyyyMMdd");
}

// ---- the records

void ActivitySystem_FindTreasureCombo::LoadData() {
    IsActivityStart = CampKeys::GetBool("FTCN_IsActivite", false, kComboOldStore);
    if (CampKeys::HasKey("FTCN_OpenDate", kComboOldStore))
        playerOpenActivityDateTime = DateTime(CampKeys::GetLong("FTCN_OpenDate", 0, kComboOldStore), DateTimeKind::Utc);
    // Each date falls back to its present value, so a partly stored set does not wipe the others.
    activityWarmUpDateTime = StoredDay("FTCN_NoticeDate", activityWarmUpDateTime);
    activityStartDateTime = StoredDay("FTCN_StartDate", activityStartDateTime);
    activityEndDateTime = StoredDay("FTCN_EndDate", activityEndDateTime);
    activityShowResultEndDateTime = StoredDay("FTCN_ShowResultDate", activityShowResultEndDateTime);
    try {
        const std::optional<Json> list = Json::TryParse(CampKeys::GetString("FTCN_EventData", "", kComboOldStore));
        // The time of writing is saved beside the records and decides below whether they still
        // belong to today.
        const DateTime written =
            ServerUtils::ToServerUTCTime(CampKeys::GetString("FTCN_EventDataSaveTime", "", kComboOldStore));
        if (list && list->IsArray()) {
            // Records of another day are dropped: each day starts afresh.
            if (!DateTimeExtensions::IsToday(written)) {
                // With no list at all, GetSaveData builds a fresh one at its next call.
                SaveDatas.reset();
            } else {
                std::vector<std::optional<ActivitySaveData_Sub>> records;
                // A null entry stays in its place as a free slot, which GetSaveData can hand out
                // later.
                for (const Json& record : list->Items())
                    records.push_back(record.IsObject() ? std::optional(ActivitySaveData_Sub::FromJson(record))
                                                        : std::nullopt);
                // Replaced only after the whole list has been read, so an entry that throws midway
                // leaves the earlier records untouched.
                SaveDatas = std::move(records);
            }
        }
    } catch (const std::exception&) {
    }
    currentEventNameID = CampKeys::GetString("FTCN_eventID", "", kComboOldStore);
}

void ActivitySystem_FindTreasureCombo::Save_Date() {
    // Writing the dates also drops the stored open date, and so does every SaveAll.
    if (CampKeys::HasKey("FTCN_OpenDate", kComboOldStore))
        CampKeys::DeleteKey("FTCN_OpenDate");
    CampKeys::SetLong("FTCN_NoticeDate", activityWarmUpDateTime.Ticks());
    CampKeys::SetLong("FTCN_StartDate", activityStartDateTime.Ticks());
    CampKeys::SetLong("FTCN_EndDate", activityEndDateTime.Ticks());
    CampKeys::SetLong("FTCN_ShowResultDate", activityShowResultEndDateTime.Ticks());
}

void ActivitySystem_FindTreasureCombo::Save_IsActivityStart() {
    CampKeys::SetBool("FTCN_IsActivite", IsActivityStart);
}

void ActivitySystem_FindTreasureCombo::Save_EventName() {
    CampKeys::SetString("FTCN_eventID", currentEventNameID);
}

void ActivitySystem_FindTreasureCombo::Save_EventData() {
    Json list = Json::Array();
    // Free slots are written as null, so the list keeps its length when loaded again; with no list
    // an empty array is written.
    if (SaveDatas)
        for (const auto& record : *SaveDatas)
            list.Push(record ? record->ToJson() : Json());
    CampKeys::SetString("FTCN_EventData", list.Dump());
    // Has to be written along with the records each time, since LoadData drops them when this time
    // is not today's.
    CampKeys::SetString("FTCN_EventDataSaveTime", TimeSystem::ServerDateTimeOffsetNow().ToString());
    SaveSet::Request();
}

void ActivitySystem_FindTreasureCombo::SaveAll() {
    Save_IsActivityStart();
    Save_Date();
    Save_EventData();
    Save_EventName();
}

ActivitySaveData_Sub* ActivitySystem_FindTreasureCombo::GetSaveData(const std::string& eventName) {
    // The list is sized by the day's events, so ActivityDatas must be filled before the first
    // call. The callers here ensure it by starting from an event found there.
    if (!SaveDatas)
        SaveDatas.emplace(ActivityDatas.size());
    for (auto& record : *SaveDatas)
        if (record && record->eventName == eventName)
            return &*record;
    // Only after the whole list has been searched is a free slot taken; in a single pass a free
    // slot ahead of the event's own record would give it a second one. Null is returned when no
    // slot is free.
    for (auto& record : *SaveDatas)
        if (!record) {
            record.emplace(eventName);
            return &*record;
        }
    return nullptr;
}

// ---- the tracks

std::pair<const ActivityData_FindTreasureCombo*, ActivitySaveData_Sub*>
ActivitySystem_FindTreasureCombo::EventAndRecord(const std::string& name) {
    // The record is asked for only when the event is known, so a wrong name cannot use up a slot.
    // For a known event even a plain query may create its empty record.
    const ActivityData_FindTreasureCombo* event = GetActivityData(name);
    return {event, event ? GetSaveData(name) : nullptr};
}

float ActivitySystem_FindTreasureCombo::CalculateSliderProgress(const std::string& eventName) {
    const auto [event, record] = EventAndRecord(eventName);
    return event && record ? FindTreasureProgress::SliderProgress(event->Rewards, record->Points()) : 0;
}

bool ActivitySystem_FindTreasureCombo::IsFreeCanCollect(const std::string& eventName, int index) {
    const auto [event, record] = EventAndRecord(eventName);
    return event && record &&
           FindTreasureProgress::CanClaim(&event->Rewards, record->FreeCollectedArray, index, record->Points());
}

bool ActivitySystem_FindTreasureCombo::IsGoldPassCanCollect(const std::string& eventName, int index) {
    const auto [event, record] = EventAndRecord(eventName);
    // Both tracks are measured by the same points, so a pass bought late also counts what was
    // earned before it.
    return event && record && record->BuyGoldPass &&
           FindTreasureProgress::CanClaim(&event->Rewards, record->GoldPassCollectedArray, index, record->Points());
}

bool ActivitySystem_FindTreasureCombo::HasRewardCollected(const std::string& eventName) {
    // Tests both tracks tier by tier and stops at the first reward that can be claimed.
    for (int i = 0; i < ScoreEventBase::TotalLevel; ++i)
        if (IsFreeCanCollect(eventName, i) || IsGoldPassCanCollect(eventName, i))
            return true;
    return false;
}

bool ActivitySystem_FindTreasureCombo::HasRewardCollected() {
    for (const ActivityData_FindTreasureCombo& event : ActivityDatas)
        if (!event.ID.empty() && HasRewardCollected(event.ID))
            return true;
    return false;
}

void ActivitySystem_FindTreasureCombo::ShowClaimMarker() {
    ScoreEventBase::OnClaimableShown.Raise(HasRewardCollected());
}

void ActivitySystem_FindTreasureCombo::GiveReward(const std::string& eventName, bool isFree, int index) {
    const auto [event, record] = EventAndRecord(eventName);
    if (!event || !record)
        return;
    // Holds the addresses of the record's own claim lists, so marks made through it land in the
    // record that Save_EventData writes.
    const ScoreTrackClaims::ClaimedTrack track{&event->Rewards,
                                               &record->FreeCollectedArray,
                                               &record->GoldPassCollectedArray,
                                               record->Points(),
                                               record->BuyGoldPass,
                                               "point",
                                               {}};
    if (ScoreTrackClaims::Claim(track, isFree, index)) {
        Save_EventData();
        // The claim's mark and what it gave are saved together, before the player can claim again.
        SaveSet::Request(0);
    }
    // Raised after a refused claim as well, so the marker shows the present state either way.
    ShowClaimMarker();
}

bool ActivitySystem_FindTreasureCombo::TryBuyGoldPass(const std::string& eventName) {
    const auto [event, record] = EventAndRecord(eventName);
    // Covers both an unknown event and a full record list, since EventAndRecord gives null for
    // each.
    if (!record)
        return false;
    // A pass already owned counts as success and is not charged again.
    if (record->BuyGoldPass)
        return true;
    if (!Currencies::CanAffordOrTip(CurrencyID::Premium, GoldPassCost))
        return false;
    Spend{.cost = GoldPassCost,
          .spendType = EnumEconSpendType::BUY_GOLDPASS,
          .grant =
              [this, &record] {
                  record->BuyGoldPass = true;
                  Save_EventData();
                  return true;
              }}
        .Make();
    ZoAnalyticsHelper::FindTreasureEvent_BuyGoldPass();
    ZoAnalyticsHelper::trackActivityEvent("point", "pass", GoldPassCost, false);
    ShowClaimMarker();
    return true;
}

bool ActivitySystem_FindTreasureCombo::GetCurrentProgress(int& tempLevel, int& finishedInLevel, int& targetInLevel,
                                                          bool) {
    // Several events run side by side, each with its own points, so there is no single progress to
    // report; CalculateSliderProgress answers for one event.
    tempLevel = finishedInLevel = targetInLevel = 0;
    return false;
}

// ---- points

void ActivitySystem_FindTreasureCombo::AddActivityListener() {
    GameActionHandler::OnAction.Add(this, &ActivitySystem_FindTreasureCombo::FindTreasure_CategoryBasedGoalAction);
}

void ActivitySystem_FindTreasureCombo::FindTreasure_CategoryBasedGoalAction(GameActionTypeID actionType,
                                                                            Ref<DrawnObject> target) {
    if (!OpenPointsActivity() || !target || activityState != ActivityState::InProgress || !IsActivityStart ||
        ActivityDatas.empty())
        return;
    bool scored = false;
    // One action may count for several tasks and events: if it matches a 2-point task in one event
    // and a 3-point task in another, their records gain 2 and 3.
    for (const ActivityData_FindTreasureCombo& event : ActivityDatas) {
        for (const ActivityData_FindTreasureCombo::Task& task : event.Tasks) {
            if (!task.Counts(actionType, *target))
                continue;
            // Null when no slot is left for the event; the action then adds nothing and does not
            // by itself cause a save.
            if (ActivitySaveData_Sub* record = GetSaveData(event.ID)) {
                record->CurrentPoints += task.score;
                scored = true;
            }
            if (CurrentPoints > 9 && !leaderBoardID.empty() &&
                DateTime::UtcNow() >= lastUpdateTime + TimeSpan::FromSeconds(60)) {
                lastUpdateScore = CurrentPoints;
                lastUpdateTime = DateTime::UtcNow();
            }
            if (CurrentLevel != ScoreEventBase::TotalLevel && GuidePlayManager::IsNoPlay() && target)
                ScoreEventBase::FlyToFindTreasure(target->RootPosition());
            else
                ScoreEventBase::OnProgressChanged.Raise();
        }
    }
    // Saved once after the loops, because each save writes the whole list of records however many
    // tasks matched.
    if (scored)
        Save_EventData();
}
