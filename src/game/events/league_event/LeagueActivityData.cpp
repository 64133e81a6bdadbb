/*
 * Reads the server's JSON about a league event into two kinds of state: the event's schedule with
 * its current phase, and one club's event with the points of its members. A schedule is parsed
 * first and then compared with the server's time, which sets one phase flag and, before the start,
 * arms a timer that opens the event. A club's event is filled by one of the two init functions,
 * and a later update replaces the points only when its club and event ids equal the stored ones.
 * Bad input ends in null or false, as the parsing functions catch the exceptions raised on the
 * way.
 */
#include "game/events/league_event/LeagueActivityData.h"

#include "game/core/time/TimeSystem.h"
#include "game/social/league/LeagueSystem.h"
#include "game/ui/framework/UIManager.h"

namespace {

// Nested values may come as JSON or as text that holds the same JSON.
Json EventNested(const Json& value) {
    if (value.IsString())
        return Json::TryParse(value.AsString()).value_or(Json());
    return value;
}

// A missing key and an explicit null both give the empty string, so callers have one test for an
// absent value.
std::string EventText(const Json& object, std::string_view key) {
    return object.Has(key) && !object[key].IsNull() ? object[key].AsString() : std::string();
}

// A schedule date: every "Z" taken out, and read as UTC unless it names its offset.
std::optional<DateTimeOffset> ScheduleDate(std::string text) {
    std::erase(text, 'Z');
    const std::optional<DateTime> parsed = DateTime::TryParse(text);
    if (!parsed)
        return std::nullopt;
    // The search for a sign starts at the time part, since the dashes of the date would otherwise
    // pass for an offset. In "2024-05-01 10:00+02:00" the first sign found is the plus; in
    // "2024-05-01 10:00" there is none, so the time is taken as UTC.
    const size_t time = text.find_first_of("T ");
    const bool namesOffset = time != std::string::npos && text.find_first_of("+-", time) != std::string::npos;
    if (namesOffset)
        return DateTimeOffset::TryParse(text);
    return DateTimeOffset(DateTime::SpecifyKind(*parsed, DateTimeKind::Utc));
}

// A member's value must be an object of whole numbers; anything else fails the whole read.
OrderedMap<std::string, int> IntegersOf(const Json& value) {
    const Json object = EventNested(value);
    if (!object.IsObject())
        throw Error("a member is not an object of integers");
    OrderedMap<std::string, int> numbers;
    for (const auto& [key, number] : object.Members()) {
        const std::optional<int> read = Parse::Int(number.AsString());
        if (!read)
            throw Error("a member's value is not an integer");
        numbers.Set(key, *read);
    }
    return numbers;
}

} // namespace

// --- Schedule ---

Shared<LeagueActivityTimeInfo> LeagueActivityTimeInfo::ToInfo(const std::string& json) {
    try {
        const std::optional<Json> parsed = Json::TryParse(json);
        if (!parsed || !parsed->IsObject() || !parsed->Has("salon_event"))
            return nullptr;
        auto info = MakeShared<LeagueActivityTimeInfo>();
        const Json entries = EventNested((*parsed)["salon_event"]);
        // All entries and all their date blocks write into the same info: a later one overwrites
        // the fields it names and leaves the others as they were.
        for (const Json& entry : entries.Items()) {
            if (entry.Has("event_id"))
                info->Event_ID = EventText(entry, "event_id");
            if (entry.Has("open_version"))
                info->Event_version = EventText(entry, "open_version");
            for (const Json& dates : EventNested(entry["dates"]).Items()) {
                const std::pair<const char*, DateTimeOffset*> fields[] = {{"notice", &info->NoticeDate},
                                                                          {"start", &info->StartDate},
                                                                          {"end", &info->EndDate},
                                                                          {"close", &info->CloseDate}};
                for (const auto& [key, field] : fields) {
                    if (dates.Has(key)) {
                        // A date that cannot be read leaves the field's earlier value, so one bad
                        // date does not cost the whole schedule.
                        if (const std::optional<DateTimeOffset> date = ScheduleDate(EventText(dates, key)))
                            *field = *date;
                    }
                }
            }
        }
        return info;
    } catch (const std::exception&) {
        return nullptr;
    }
}

// ConvertIDToDate reads the digits back as UTC, so the two undo each other only for a date whose
// offset is zero. 12:30 at +02:00 ends in "1230" and comes back as 12:30 UTC. Seconds are lost.
std::string LeagueActivityTimeInfo::ConvertDateToID(DateTimeOffset date) {
    return date.DateTime().ToString("yyMMddHHmm");
}

bool LeagueActivityTimeInfo::ConvertIDToDate(const std::string& id, DateTimeOffset& date) {
    date = {};
    if (id.size() != 10)
        return false;
    // "2405011030" is spelt out as "2024-05-01 10:30" before the exact parse, which turns down
    // letters and impossible dates such as month 13. The century is fixed at 20.
    const std::optional<DateTime> parsed =
        DateTime::TryParseExact(Format("20{0}-{1}-{2} {3}:{4}", id.substr(0, 2), id.substr(2, 2), id.substr(4, 2),
                                       id.substr(6, 2), id.substr(8, 2)),
                                "yyyy-MM-dd HH:mm");
    if (!parsed)
        return false;
    date = DateTimeOffset(DateTime::SpecifyKind(*parsed, DateTimeKind::Utc));
    return true;
}

// The flags are cleared first, so at most one is set on return. Both ends of the open phase belong
// to it: at StartDate and at EndDate the event is open. IsClose covers the stretch after EndDate
// up to and including CloseDate; past CloseDate all three are false, as they are without a server
// time or with dates out of order.
void LeagueActivityTimeInfo::RefreshOpenInfo() {
    IsNotice = IsOpen = IsClose = false;
    if (!TimeSystem::IsGetServerSuccess() || StartDate >= EndDate || NoticeDate > StartDate)
        return;
    const DateTimeOffset now = TimeSystem::ServerDateTimeOffsetNow();
    if (now < NoticeDate || now > CloseDate)
        return;
    if (now < StartDate) {
        IsNotice = true;
        // An earlier timer is removed first, so repeated refreshes in the notice phase leave one
        // timer and OnNoticeEnd runs once.
        const auto time = TimeSystem::Instance();
        if (noticeEndTimer)
            time->RemoveTimer(noticeEndTimer->TimerID);
        // Timers run on the device's clock; the start is a server time.
        const TimeSpan ahead = now - TimeSystem::ClientDateTimeOffsetUtcNow();
        // With the server at 12:05 and the device at 12:00, ahead is five minutes, and a start at
        // 13:00 server time fires at 12:55 on the device's clock.
        noticeEndTimer = time->AddTimer(StartDate - ahead, {}, Bind(this, &LeagueActivityTimeInfo::OnNoticeEnd));
        return;
    }
    if (now <= EndDate)
        IsOpen = true;
    else
        IsClose = true;
}

// Runs from the timer armed in the notice phase. The flags change before the league refreshes, so
// code reached by those calls already sees the event as open.
void LeagueActivityTimeInfo::OnNoticeEnd() {
    IsNotice = false;
    IsOpen = true;
    const auto league = LeagueSystem::Instance();
    league->isNoticeEvent = false;
    if (const auto ui = UIManager::Instance()) {
        if (ui->ContainesUI("Kivo/UIPanel_League_EventPreview"))
            ui->CloseUIPanel("Kivo/UIPanel_League_EventPreview");
    }
    league->RefreshLeagueEventState();
    league->RefreshOpenEventTab();
}

// Measured from CloseDate, not EndDate: while IsClose is set this is still false.
bool LeagueActivityTimeInfo::IsEnd() const {
    return TimeSystem::ServerDateTimeOffsetNow() > CloseDate;
}

// Negative once the close has passed.
TimeSpan LeagueActivityTimeInfo::LeftCloseDate() const {
    return CloseDate - TimeSystem::ServerDateTimeOffsetNow();
}

// --- One instance ---

void LeagueActivityData::AddMembers(const Json& members) {
    // A member without both numbers is left out, and one already listed keeps its first values. A
    // value that is no object of integers throws, with the members before it already added.
    for (const auto& [uid, value] : members.Members()) {
        const OrderedMap<std::string, int> numbers = IntegersOf(value);
        const int* point = numbers.Find("point");
        const int* wish = numbers.Find("wish_well");
        if (!point || !wish || EventPointsDataDict.ContainsKey(uid))
            continue;
        EventPointsDataDict.Set(uid, LeagueEventAmountPair{*point, *wish});
    }
}

void LeagueActivityData::SumTotals() {
    // Summed wide and kept within the 32 bits of each total, so that members whose shares add up past it give its
    // most rather than a total that wraps below the club's first tier.
    int64_t points = 0;
    int64_t coins = 0;
    for (const auto& [uid, pair] : EventPointsDataDict) {
        points += pair.eventPoint;
        coins += pair.wishWellPoint;
    }
    // Two shares of 2,000,000,000 and 500,000,000 give 2,147,483,647 here instead of a negative
    // number.
    const auto within = [](int64_t sum) {
        return static_cast<int>(
            std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    };
    EventPoints_LeagueTotal = {within(points), within(coins)};
    // When my_uid is not among the members, the own points known so far stay; zeros are filled in
    // only where there were none, so EventPoints_Myself holds a value after this call.
    if (const LeagueEventAmountPair* mine = EventPointsDataDict.Find(my_uid))
        EventPoints_Myself = *mine;
    if (!EventPoints_Myself)
        EventPoints_Myself = LeagueEventAmountPair{};
}

// Fields are written as they are read, so a read that fails midway can leave some of them new and
// some old. IsInitSuccess tells whether they belong together: it is cleared first and set again
// only by TakeMembers at the end.
bool LeagueActivityData::InitLeagueActivityData(const std::string& userStr, const std::string& eventStr,
                                                const std::string& uid, DateTimeOffset endDate) {
    IsInitSuccess = false;
    try {
        if (userStr.empty() || eventStr.empty())
            return false;
        my_uid = uid;
        const Json user = Json::Parse(userStr);
        if (user.Has("is_collect"))
            IsCollectedReward = Parse::Bool(user["is_collect"].AsString()).value_or(false);
        const std::string eventId = EventText(user, "league_event_id");
        if (eventId.empty())
            return false;
        EventID = eventId;
        DateTimeOffset start;
        // The start time is the part of the id after its last underscore: "salon_2405011030"
        // starts on 2024-05-01 at 10:30 UTC. For an id with no underscore, rfind gives npos,
        // adding one wraps to 0, and the whole id is read.
        if (!LeagueActivityTimeInfo::ConvertIDToDate(eventId.substr(eventId.rfind('_') + 1), start))
            return false;
        StartDate = start;
        EndDate = endDate;
        const std::string leagueId = EventText(user, "league_id");
        if (leagueId.empty())
            return false;
        BelongToLeagueID = leagueId;
        const Json event = Json::Parse(eventStr);
        if (EventText(event, "league_id").empty() || EventText(event, "league_event_id").empty())
            return false;
        return TakeMembers(event);
    } catch (const std::exception&) {
        IsInitSuccess = false;
        return false;
    }
}

bool LeagueActivityData::TakeMembers(const Json& from) {
    if (from.Has("members")) {
        AddMembers(EventNested(from["members"]));
        SumTotals();
    }
    return IsInitSuccess = true;
}

bool LeagueActivityData::InitLeagueActivityCollectData(const std::string& userStr) {
    try {
        const Json user = Json::Parse(userStr);
        if (user.Has("is_collect"))
            IsCollectedReward = Parse::Bool(user["is_collect"].AsString()).value_or(false);
        const std::string eventId = EventText(user, "league_event_id");
        const std::string leagueId = EventText(user, "league_id");
        const Json collect = user.Has("collect_event") ? EventNested(user["collect_event"]) : Json();
        // Up to this test only the collected flag may have changed, so a reply without a last
        // event leaves the result of an earlier init standing.
        if (eventId.empty() || leagueId.empty() || !collect.IsObject() || collect.Size() == 0)
            return false;
        EventID = eventId;
        BelongToLeagueID = leagueId;
        IsInitSuccess = false;
        const std::string collectLeague = EventText(collect, "league_id");
        const std::string collectEvent = EventText(collect, "league_event_id");
        if (collectLeague.empty() || collectEvent.empty())
            return false;
        // The ids inside "collect_event" win over those of the user object, and later updates are
        // compared with them.
        BelongToLeagueID = collectLeague;
        EventID = collectEvent;
        return TakeMembers(collect);
    } catch (const std::exception&) {
        IsInitSuccess = false;
        return false;
    }
}

bool LeagueActivityData::UpdateLeaguActivityMemberstData(const std::string& json) {
    try {
        const std::optional<Json> data = json.empty() ? std::nullopt : Json::TryParse(json);
        if (!data)
            return false;
        // A reply that brings no event, or an event without members, has nothing to replace and
        // counts as a success.
        if (!data->Has("event"))
            return true;
        const Json event = EventNested((*data)["event"]);
        const std::string leagueId = EventText(event, "league_id");
        const std::string eventId = EventText(event, "league_event_id");
        if (leagueId.empty() || leagueId != BelongToLeagueID || eventId.empty() || eventId != EventID)
            return false;
        if (!event.Has("members"))
            return true;
        const Json members = EventNested(event["members"]);
        // Read every member before anything changes, so that a bad one leaves the old points.
        for (const auto& [uid, value] : members.Members())
            IntegersOf(value);
        // The clear is needed because AddMembers skips members that are already listed and would
        // keep their old points.
        EventPointsDataDict.Clear();
        AddMembers(members);
        SumTotals();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void LeagueActivityData::SetStartAndEndTime(DateTimeOffset start, DateTimeOffset end) {
    StartDate = start;
    EndDate = end;
}

void LeagueActivityData::SetDefaultID(const std::string& leagueID, const std::string& eventID) {
    BelongToLeagueID = leagueID;
    EventID = eventID;
}

void LeagueActivityData::SetEventConfig(const Shared<LeagueEventConfig>& config) {
    nowEventConfig = config;
}
