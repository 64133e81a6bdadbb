/*
 * Reads the live-event configuration from Firestore and turns it into the current event. Read
 * fetches a document and passes its ID and JSON as one text to ParseCloudData, which picks the
 * handler by that ID. The schedule goes to EvaluateSchedule, which takes the first entry that is
 * active and showing and reads its detail document; OnDetailDocument then fills the event's record
 * and may hand the event to ZoEventManager. Detail, score and league IDs are recognised by their
 * key in a static map, so a key has to be set before its document is read.
 */
#include "game/events/live/Event_Active.h"

#include "game/backend/ServerUtils.h"
#include "game/backend/account/FirebaseSystem.h"
#include "game/backend/documents/Player_BaseInfo.h"
#include "game/core/time/TimeSystem.h"
#include "game/events/live/ZoEventManager.h"
#include "game/events/maps/CrazyVorivManager.h"
#include "game/events/passes/NewPassManager.h"
#include "game/events/versus/ActivitySystem_FindTreasure.h"
#include "game/events/versus/ActivitySystem_FindTreasureCombo.h"
#include "game/persistence/service/CampKeys.h"
#include "game/sdk/bridge/ZentaSdk.h"
#include "game/ui/helpers/UIGlobal.h"

namespace {

// The offset is looked for after the first ten characters, where a date ends. In "01-05-2024" the
// closing "-2024" would otherwise pass for an offset, while "2024-05-01T08:00:00+02:00" still
// matches on "+02:00".
bool NamesAZone(const std::string& text) {
    if (text.ends_with('Z') || text.ends_with('z'))
        return true;
    static const Regex offset(R"([+-]\d\d:?\d\d$)");
    return text.size() > 10 && offset.IsMatch(text.substr(10));
}

// The text's reading on the UTC clock when it names a zone, else as written.
std::optional<DateTime> UtcReading(const std::string& text) {
    if (NamesAZone(text)) {
        const std::optional<DateTimeOffset> instant = DateTimeOffset::TryParse(text);
        return instant ? std::optional(instant->UtcDateTime()) : std::nullopt;
    }
    return DateTime::TryParse(text);
}

// The text's reading on the device's clock: converted when it names a zone, else as written.
std::optional<DateTime> DeviceReading(const std::string& text) {
    if (NamesAZone(text)) {
        const std::optional<DateTimeOffset> instant = DateTimeOffset::TryParse(text);
        // The kind is dropped after the conversion, as InShowingTime does with the time it
        // compares this to.
        return instant ? std::optional(DateTime::SpecifyKind(instant->LocalDateTime(), DateTimeKind::Unspecified))
                       : std::nullopt;
    }
    return DateTime::TryParse(text);
}

// A list that may come as an array or as the text of one.
Json ListOf(const Json& member) {
    if (member.IsArray())
        return member;
    // Text that does not parse gives an empty array, and so does a member that is missing or of
    // another type, so callers can loop without a check.
    if (member.IsString())
        return Json::TryParse(member.AsString()).value_or(Json::Array());
    return Json::Array();
}

// The counterpart of ListOf for an object that may come as text; what cannot be read becomes an
// empty object.
Json ObjectOf(const Json& member) {
    if (member.IsObject())
        return member;
    if (member.IsString())
        return Json::TryParse(member.AsString()).value_or(Json::Object());
    return Json::Object();
}

bool IsMiniEvent(const std::string& eventId) {
    return Text::Contains(eventId, "mini");
}

} // namespace

DateTime EventOpenTime::NoticeTime() const {
    return ServerUtils::ToServerUTCTime(notice.empty() ? start : notice);
}

DateTime EventOpenTime::OpenStartTime() const {
    return ServerUtils::ToServerUTCTime(start);
}

DateTime EventOpenTime::OpenEndTime() const {
    return ServerUtils::ToServerUTCTime(end);
}

EventOpenInfo EventOpenInfo::Parse(const Json& entry) {
    EventOpenInfo info;
    info.event_id = entry["event_id"].ToString();
    info.active = entry["active"].AsBool(false);
    info.open_version = entry["open_version"].ToString();
    info.open_ios = entry["open_ios"].ToString();
    for (const Json& window : ListOf(entry["dates"]).Items()) {
        EventOpenTime time;
        time.notice = window["notice"].ToString();
        time.start = window["start"].ToString();
        time.end = window["end"].ToString();
        time.cycle = window["cycle"].AsInt(0);
        info.dates.push_back(time);
    }
    return info;
}

// Tries the windows in order. A one-off window shows strictly between its notice and its end. A
// repeating one is moved forward cycle by cycle until it holds `now` or its notice is still ahead,
// and a match rewrites its texts, which is why the method is not const.
bool EventOpenInfo::InShowingTime(DateTime now) {
    const DateTime utcNow = DateTime::SpecifyKind(now, DateTimeKind::Unspecified);
    for (EventOpenTime& window : dates) {
        if (window.cycle < 1) {
            if (now >= window.OpenEndTime() || window.NoticeTime() >= now)
                continue;
            return true;
        }
        std::optional<DateTime> notice = DeviceReading(window.notice);
        std::optional<DateTime> start = DeviceReading(window.start);
        std::optional<DateTime> end = DeviceReading(window.end);
        // A repeating window needs a notice of its own; the fallback to the start serves one-off
        // windows. If a date is absent or unreadable, the entry counts as not showing and its
        // later windows are not tried.
        if (window.notice.empty() || !notice || !start || !end)
            return false;
        const TimeSpan cycle = TimeSpan::FromDays(window.cycle);
        // Straight to the cycle whose end is the first after now, instead of walking there.
        if (utcNow >= *end) {
            // Counts the whole cycles that fit between the end and now. With a 7-day cycle, an end
            // on June 10 and now June 25, 15 days hold 2 cycles, so the end moves to June 24. It
            // is still not after now, and the loop below adds the last cycle, to July 1. The cycle
            // is at least one day here, so the division is defined.
            const int64_t skipped = (utcNow - *end).Ticks() / cycle.Ticks();
            const TimeSpan jump(skipped * cycle.Ticks());
            *notice += jump;
            *start += jump;
            *end += jump;
        }
        while (true) {
            // The window's next showing has not begun, so the search goes on with the next window.
            if (utcNow <= *notice)
                break;
            if (utcNow < *end) {
                // Written back so that those who read the window later, such as OnDetailDocument,
                // get the current cycle's dates and not the first one's.
                window.notice = notice->ToString();
                window.start = start->ToString();
                window.end = end->ToString();
                return true;
            }
            *notice += cycle;
            *start += cycle;
            *end += cycle;
        }
    }
    return false;
}

bool EventOpenInfo::IsActive() const {
    return Player_BaseInfo::CompareLargeOrEqualLocalVersion(open_version) || active;
}

// Counts from the start, not from the notice, and moves no repeating window: such a window is
// judged by the dates last written in it.
bool EventOpenInfo::InOpenTime(DateTime now) const {
    return Lists::Any(
        dates, [&](const EventOpenTime& window) { return window.OpenStartTime() < now && now < window.OpenEndTime(); });
}

void Event_Active::Read(const std::string& documentId) {
    // Stays false until ParseCloudData gets a reply; a failed read does not set it.
    is_SyncData = false;
    const auto parse = [this, documentId](const std::string& json) {
        Log::Guard("reading the configuration " + documentId, [&] { ParseCloudData(documentId + "|" + json); });
    };
    // A failed read changes nothing: the schedule, the current event and the records stay.
    FirebaseSystem::Instance()->ReadFirestoreAsync(CollectionName, documentId, Bind(this, parse),
                                                   [](const std::string&) {});
}

void Event_Active::Request() {
    if (!OPEN_EVENT_ACTIVE)
        return;
    ActivitySystem_FindTreasureCombo::Instance()->TrySetCanOpenActivity();
    Read(Event_Config_Name);
}

// Splits at the first bar, so the JSON may hold bars but a document ID may not. Text with no bar,
// or with nothing after it, gets an empty ID and matches none of the fixed names. The branches are
// tried in order, so an ID in MatchEventMap is handled there even if EventInfoMap has it too.
void Event_Active::ParseCloudData(const std::string& text) {
    if (!OPEN_EVENT_ACTIVE)
        return;
    is_SyncData = true;
    const size_t bar = text.find('|');
    const bool split = bar != std::string::npos && bar + 1 < text.size();
    const std::string id = split ? text.substr(0, bar) : "";
    const std::string json = split ? text.substr(bar + 1) : text;

    if (id == Event_Config_Name) {
        const Json schedule = Json::Parse(json);
        if (ZoEventManager::CanUnlockEvent()) {
            // The schedule is captured by value, since the callback may run after this method has
            // returned.
            TimeSystem::TryExecuteWithServerTime(Bind(this, [this, schedule] { EvaluateSchedule(schedule); }));
        }
        // Stands apart from the unlock check above, so score events are read even while live
        // events are locked. The member may be text or plain JSON; the latter is dumped to text,
        // the form the parser takes.
        if (schedule.Has("scoreevents_v2")) {
            const std::string scoreEvents = schedule["scoreevents_v2"].IsString()
                                                ? schedule["scoreevents_v2"].AsString()
                                                : schedule["scoreevents_v2"].Dump();
            TimeSystem::TryExecuteWithServerTime([scoreEvents] {
                // Score events are left alone unless the server's time was obtained.
                if (TimeSystem::IsGetServerSuccess())
                    ActivitySystem_FindTreasure::Instance()->ParseEventConfig_ScoreEvent(scoreEvents, CollectionName);
            });
        }
    } else if (id == league_Event_Config_Name) {
        OnLeagueEventDates.Raise(json);
    } else if (MatchEventMap.ContainsKey(id)) {
        MatchEventMap.Set(id, json);
        ActivitySystem_FindTreasure::Instance()->ParseFindTreasureActivity_EventJson(json);
        ActivitySystem_FindTreasure::Instance()->RefreshSystemData();
    } else if (EventInfoMap.ContainsKey(id)) {
        OnDetailDocument(id, json);
    } else if (LeagueEventInfoMap.ContainsKey(id)) {
        OnLeagueEventConfig.Raise(json);
    } else if (id == "event_crazymerge") {
        CrazyVorivManager::Instance()->ParseEventConfig_ScoreEvent(json);
    }
}

// Rewrites each readable date as UTC text and leaves the others as they are. The clock time is
// taken as the device's local time: on a device two hours ahead of UTC, 08:00Z becomes 06:00Z,
// which DeviceReading turns back into 08:00. It must run once per parsed list, as a second pass
// would shift the dates by the device's offset again.
void Event_Active::NormaliseWindows() {
    for (EventOpenInfo& entry : eventOpenList) {
        for (EventOpenTime& window : entry.dates) {
            for (std::string* text : {&window.notice, &window.start, &window.end}) {
                if (const std::optional<DateTime> reading = UtcReading(*text)) {
                    const DateTime local = DateTime::SpecifyKind(*reading, DateTimeKind::Local);
                    *text = DateTime::SpecifyKind(local.ToUniversalTime(), DateTimeKind::Utc).ToString("u");
                }
            }
        }
    }
}

void Event_Active::EvaluateSchedule(const Json& schedule) {
    bool isFirst = true;
    // While a newbie event can show, the list and the current event stay as AddFreshmanEventOpen
    // set them.
    if (ZoEventManager::CanFreshmanEventsShowing(isFirst))
        return;
    eventOpenList.clear();
    for (const Json& entry : ListOf(schedule["events"]).Items()) {
        if (entry.IsObject())
            eventOpenList.push_back(EventOpenInfo::Parse(entry));
    }
    if (!ZoEventManager::HasUnfinishEvent_CheckOne())
        NormaliseWindows();
    CurrentActiveEvent.reset();
    // Kept beyond this call: OnDetailDocument uses it as the earliest time to judge the windows
    // by.
    reqServerTime = TimeSystem::ServerUtcNow();
    if (eventOpenList.empty())
        return;
    for (EventOpenInfo& entry : eventOpenList) {
        // The empty record lets ParseCloudData recognise the detail document when it arrives, and
        // drops what an earlier read stored. The loop stops at the first match, so the order of
        // the schedule decides between events that overlap.
        EventInfoMap.Set(entry.event_id, Record());
        if (entry.IsActive() && entry.InShowingTime(reqServerTime)) {
            // Copied after InShowingTime, so the copy holds the dates of the current cycle.
            CurrentActiveEvent = entry;
            break;
        }
    }
    NewPassManager::Instance()->DownLoadSprite();
    if (CurrentActiveEvent)
        Read(CurrentActiveEvent->event_id);
    else
        ZoEventManager::OnEventTumlinsRecalled.Raise();
}

// The ID must already be a key of EventInfoMap, because the result of Find is used unchecked;
// ParseCloudData tests for it first. The record is filled step by step, so an early return leaves
// what was stored up to then, at least the raw text under "Data".
void Event_Active::OnDetailDocument(const std::string& id, const std::string& json) {
    Record& record = *EventInfoMap.Find(id);
    record.Set("Data", json);
    const Json document = Json::Parse(json);
    if (!document.IsObject() || document.Size() == 0)
        return;

    LiveEventRO event;
    event.ID = document["id"].ToString();
    event.Name = document["name"].ToString();
    event.Description = document["description"].ToString();
    event.IconPrefix = document["icon_prefix"].ToString();
    event.IsActive = true;
    for (const char* key : {"id", "name", "description", "icon_prefix"})
        record.Set(key, document[key].ToString());

    // Looked up by the ID inside the document, not by the document's own name. An event with no
    // scheduled window is not handed over.
    const std::optional<EventOpenInfo> schedule = GetEventOpenInfo(event.ID);
    if (!schedule || schedule->dates.empty())
        return;
    const DateTime now = TimeSystem::ServerUtcNow();
    // The later of the two times, so that the windows are not judged by a time before the one at
    // which the schedule was evaluated.
    const DateTime at = std::max(reqServerTime, now);
    for (const EventOpenTime& window : schedule->dates) {
        // If no window matches, the record gets no "notice", "start" or "end" from this document,
        // yet the rewards are still read.
        if (window.NoticeTime() < at && at < window.OpenEndTime()) {
            event.TeaserStartDateTimestamp = window.NoticeTime().ToUnixTimeSeconds();
            event.StartDateTimestamp = window.OpenStartTime().ToUnixTimeSeconds();
            event.EndDateTimestamp = window.OpenEndTime().ToUnixTimeSeconds();
            record.Set("notice", event.TeaserStartDateTimestamp);
            record.Set("start", event.StartDateTimestamp);
            record.Set("end", event.EndDateTimestamp);
            break;
        }
    }

    Json rows = ListOf(document["rewards"]);
    // The order matters: TryRefrehMiniTumlinReward moves the saved position on, so it must run
    // last, once the event is known to be a mini one and the swap is possible.
    bool swap = IsMiniEvent(event.ID) && IsCanReplaceMiniTumlinReward() && TryRefrehMiniTumlinReward(event.ID);
    std::vector<LiveEventRewardTierRO> tiers;
    for (int i = 0; i < rows.Size(); ++i) {
        Json& row = rows.Edit(i);
        // Skipped rows remain in the stored "rewards", so a tier's place in `tiers` can differ
        // from its row's.
        if (!row.IsObject() || row.Size() == 0)
            continue;
        // Edits the row in place, so the "rewards" stored below hold the swapped names. The tier
        // reads other members and is not affected.
        if (swap)
            ApplyMiniSwap(row);
        LiveEventRewardTierRO tier;
        tier.Tier = row["point"].AsInt(0);
        tier.RewardObjectID = UIGlobal::TryGetSeasonItemNowPrefab(row["item"].ToString());
        tier.RewardCount = row["num"].AsInt(0);
        tier.AgainGems = row["gems"].AsInt(0);
        tiers.push_back(tier);
    }
    record.Set("rewards", rows);
    event.RewardData = LiveEventRewardRO(event.ID, tiers);
    event.CustomData = document["custom_data"].ToString();
    record.Set("custom_data", event.CustomData);

    if (const Json goals = ListOf(document["goal_reward"]); goals.Size() > 0)
        record.Set("goal_reward", goals);
    for (const char* pack : {"event_pack2", "event_pack3", "event_pack4"}) {
        const std::string key = std::string(pack) + "_key";
        if (document.Has(key))
            record.Set(key, document[key].ToString());
        if (document.Has(pack)) {
            // Both the pack and its "items" may come as text, so each is unpacked and stored as
            // JSON.
            Json parsed = ObjectOf(document[pack]);
            if (parsed.Has("items"))
                parsed.Set("items", ListOf(parsed["items"]));
            record.Set(pack, parsed);
        }
    }
    // Prices by the name of a fog group, which GetCurrentEventKeyCloudGems looks up. An empty set
    // is not stored.
    if (document.Has("key_gems")) {
        Json gems = Json::Object();
        for (const auto& [group, price] : ObjectOf(document["key_gems"]).Members())
            gems.Set(group, price.AsInt(0));
        if (gems.Size() > 0)
            record.Set("key_gems", gems);
    }

    // The record is refreshed in either case; the manager gets the event when it wants a new one
    // or asked for a reload.
    if (ZoEventManager::ShouldTryFetchNewEvent() || ZoEventManager::NeedReloadEventMapConfig) {
        // Cleared before the call, so a reload asked for during OnEventSuccess would still stand.
        ZoEventManager::NeedReloadEventMapConfig = false;
        ZoEventManager::OnEventSuccess(event);
    }
}

std::optional<Json> Event_Active::GetEventKey(const std::string& key) {
    if (!CurrentActiveEvent)
        return std::nullopt;
    const Record* record = EventInfoMap.Find(CurrentActiveEvent->event_id);
    if (!record)
        return std::nullopt;
    const Json* value = record->Find(key);
    return value ? std::optional(*value) : std::nullopt;
}

// Gives 0 when there is no current event, its record holds no prices yet or the group has none, so
// a caller cannot tell these from a price of 0.
int Event_Active::GetCurrentEventKeyCloudGems(FogGroupID fogGroupId) const {
    const std::optional<Json> gems = GetEventKey("key_gems");
    if (!gems || !gems->IsObject())
        return 0;
    const std::string group = EnumName(fogGroupId);
    return gems->Has(group) ? (*gems)[group].AsInt(0) : 0;
}

std::optional<EventOpenInfo> Event_Active::GetEventOpenInfo(const std::string& eventId) const {
    if (!OPEN_EVENT_ACTIVE || eventId.empty())
        return std::nullopt;
    // The current event's copy comes first, as its window was moved to the cycle it was chosen
    // for.
    if (CurrentActiveEvent && CurrentActiveEvent->event_id == eventId)
        return CurrentActiveEvent;
    for (const EventOpenInfo& entry : eventOpenList) {
        if (entry.event_id == eventId)
            return entry;
    }
    return std::nullopt;
}

void Event_Active::RequestTreause(bool useEventConfig, const std::string& oldVersionEventName) {
    is_SyncData = false;
    if (useEventConfig)
        return Read(Event_Config_Name);
    if (oldVersionEventName.empty())
        return;
    CurrentScoreEvent = ScoreEventOpenInfo{oldVersionEventName, "1.1.4", {}};
    CurrentScoreEventOpenDate = ScoreEventOpenDate{};
    // Set before the read, so that ParseCloudData passes the reply to the score event system.
    MatchEventMap.Set(oldVersionEventName, "");
    Read(oldVersionEventName);
}

void Event_Active::RequestTreauseCombo(const std::vector<std::string>& ids) {
    for (const std::string& id : ids) {
        // An empty ID ends the list: of "a", "" and "b", just "a" is read.
        if (id.empty())
            break;
        Read(id);
    }
}

// Enters a newbie event as if the schedule had listed it: one window that does not repeat, and
// `active` set so that the version gate cannot hold it back. If the window is not showing now,
// nothing is registered or read.
void Event_Active::AddFreshmanEventOpen(DateTimeOffset notice, DateTimeOffset start, DateTimeOffset end) {
    bool isFirst = true;
    if (!ZoEventManager::CanFreshmanEventsShowing(isFirst))
        return;
    EventOpenInfo entry;
    entry.event_id = isFirst ? Event_Newbie : Event_Newbie2;
    entry.active = true;
    const auto sortable = [](DateTimeOffset time) {
        // This format ends in "Z", so the text names its zone when it is read back.
        return DateTime::SpecifyKind(time.UtcDateTime(), DateTimeKind::Utc).ToString("u");
    };
    entry.dates.push_back({sortable(notice), sortable(start), sortable(end), 0});
    entry.open_version = entry.open_ios = "1.0.0";
    if (!entry.InShowingTime(TimeSystem::ServerUtcNow()))
        return;
    eventOpenList.push_back(entry);
    CurrentActiveEvent = entry;
    EventInfoMap.Set(entry.event_id, Record());
    RequestFreshmanEvent(entry.event_id);
    if (isFirst)
        ZoEventManager::NeedShowNewbieGuide = true;
}

void Event_Active::RequestFreshmanEvent(const std::string& eventId) {
    if (OPEN_EVENT_ACTIVE)
        Read(eventId);
}

void Event_Active::RequestLeagueEventOpenDate() {
    Read(league_Event_Config_Name);
}

void Event_Active::RequestLeagueEventConfig(const std::string& configId) {
    // Marks the ID as a league document for ParseCloudData. The value stays empty, since the JSON
    // goes out through OnLeagueEventConfig.
    LeagueEventInfoMap.Set(configId, "");
    Read(configId);
}

// Counts an event from its notice on and leaves CurrentActiveEvent as it is. Asking can move a
// repeating window in the list, and InShowingTime does not move one back, so a time ahead of now
// can leave it on a later cycle.
std::string Event_Active::TryCheckOpenEvent(DateTime time) {
    for (EventOpenInfo& entry : eventOpenList) {
        if (entry.IsActive() && entry.InShowingTime(time))
            return entry.event_id;
    }
    return "";
}

void Event_Active::ReadMiniTumlinForm() {
    isReadErrorInFun_ReadMiniTumlinForm = false;
    MiniTumlinForm.clear();
    const std::optional<Json> names = Json::TryParse(ZentaSdk::Instance()->GetRemoteConfigString("eventmini_tumlin"));
    if (!names || !names->IsArray() || names->Size() == 0) {
        isReadErrorInFun_ReadMiniTumlinForm = true;
        return;
    }
    for (const Json& name : names->Items())
        MiniTumlinForm.push_back(name.ToString());
}

// Reads the names afresh at each call, but the saved event and position just once, until
// ResetMiniTumlinReplaceData asks for them again.
bool Event_Active::IsCanReplaceMiniTumlinReward() {
    ReadMiniTumlinForm();
    if (!m_miniIndexLoaded) {
        if (CampKeys::HasKey(SaveID_LastMiniEventName, CampKeys::From::KeyValueStore))
            lastMiniEventName = CampKeys::GetString(SaveID_LastMiniEventName, "", CampKeys::From::KeyValueStore);
        if (CampKeys::HasKey(SaveID_MiniReplaceTimes, CampKeys::From::KeyValueStore))
            miniReplaceTimes = CampKeys::GetInt(SaveID_MiniReplaceTimes, 0, CampKeys::From::KeyValueStore);
        m_miniIndexLoaded = true;
    }
    // The swap works on a pair of names, so it needs at least two.
    if (MiniTumlinForm.size() < 2 || isReadErrorInFun_ReadMiniTumlinForm)
        return false;
    if (lastMiniEventName.empty())
        return true;
    // The saved position may come from a longer list than the one just read.
    return miniReplaceTimes >= 0 && miniReplaceTimes < Lists::Count(MiniTumlinForm);
}

// The same event keeps its pair however often its document is read. A new one moves on by two
// names and wraps: with five names the positions run 0, 2, 4, 1, 3 and then 0 again. One
// subtraction is enough, since the caller has checked that the old position lies within the list.
bool Event_Active::TryRefrehMiniTumlinReward(const std::string& eventId) {
    if (eventId == lastMiniEventName)
        return true;
    const bool first = lastMiniEventName.empty();
    lastMiniEventName = eventId;
    miniReplaceTimes = first ? 0 : miniReplaceTimes + 2;
    bool wrapped = false;
    if (miniReplaceTimes > Lists::Count(MiniTumlinForm) - 1) {
        miniReplaceTimes -= Lists::Count(MiniTumlinForm);
        wrapped = true;
    }
    CampKeys::SetString(SaveID_LastMiniEventName, lastMiniEventName);
    CampKeys::SetInt(SaveID_MiniReplaceTimes, miniReplaceTimes);
    // After a wrap the names are read again and the new position is checked against them. It has
    // been saved by then, whatever the answer.
    return !wrapped || IsCanReplaceMiniTumlinReward();
}

void Event_Active::ApplyMiniSwap(Json& row) const {
    if (MiniTumlinForm.size() < 2 || miniReplaceTimes < 0 || miniReplaceTimes >= Lists::Count(MiniTumlinForm))
        return;
    const std::string& first = MiniTumlinForm[miniReplaceTimes];
    // The last name pairs with the first: with five names, position 4 gives the fifth and the
    // first.
    const std::string& second =
        MiniTumlinForm[miniReplaceTimes + 1 < Lists::Count(MiniTumlinForm) ? miniReplaceTimes + 1 : 0];
    // Must come before the replacement, which works on "buy_item" and so has to find the v2 text
    // there.
    if (row.Has("buy_item_v2"))
        row.Set("buy_item", row["buy_item_v2"].ToString());
    const std::string item = row["buy_item"].ToString();
    // One placeholder is replaced per row; "Tumlin2" is looked for when "Tumlin1" is absent.
    if (Text::Contains(item, "Tumlin1"))
        row.Set("buy_item", Text::Replace(item, "Tumlin1", first));
    else if (Text::Contains(item, "Tumlin2"))
        row.Set("buy_item", Text::Replace(item, "Tumlin2", second));
    if (row.Has("buy_num_v2"))
        row.Set("buy_num", row["buy_num_v2"]);
}

// Clears the values in memory and leaves the stored keys alone, so the next
// IsCanReplaceMiniTumlinReward loads them again.
void Event_Active::ResetMiniTumlinReplaceData() {
    miniReplaceTimes = 0;
    lastMiniEventName.clear();
    m_miniIndexLoaded = false;
}
