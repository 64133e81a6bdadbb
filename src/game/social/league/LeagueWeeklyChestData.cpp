/*
 * Reads the dated windows of activities and one week of a club's chest from JSON, and works out
 * which window is open at the server's time. ActivityOpenInfo::ToInfo builds the windows, and
 * RefreshOpenInfo then asks them in list order until one is open. For the chest,
 * InitLeagueWeeklyChestData fixes the league and week, after which
 * UpdateLeagueWeeklyChestMemberstData accepts points for that same pair. Both end in ReadMembers,
 * which replaces the points together or not at all. Bad input is reported as null or false rather
 * than thrown.
 */
#include "game/social/league/LeagueWeeklyChestData.h"

#include "game/core/time/TimeSystem.h"
#include "game/social/league/LeagueChestRewardData.h"

namespace {

// Nested values may come as JSON or as text holding JSON.
Json WeekNested(const Json& value) {
    // Text that does not parse becomes a null Json, so the IsObject checks of the callers turn it
    // away.
    if (value.IsString())
        return Json::TryParse(value.AsString()).value_or(Json());
    return value;
}

DateTimeOffset ParseWindowDate(const std::string& text, bool assumeUtc) {
    const std::optional<DateTime> parsed = DateTime::TryParse(text);
    if (!parsed)
        return {};
    // The zone is looked for after the time begins, because the dashes of the date would otherwise
    // pass for a negative offset. "2024-05-01 10:00:00" names no zone, while
    // "2024-05-01T10:00:00+02:00" does.
    const size_t time = text.find_first_of("T ");
    const bool namesZone = time != std::string::npos && text.find_first_of("Z+-", time) != std::string::npos;
    if (namesZone)
        return DateTimeOffset(parsed->ToUniversalTime()).ToUniversalTime();
    if (assumeUtc)
        return DateTimeOffset(DateTime::SpecifyKind(*parsed, DateTimeKind::Utc));
    return DateTimeOffset(DateTime::SpecifyKind(*parsed, DateTimeKind::Local).ToUniversalTime());
}

} // namespace

// A cycle of 0 means the window does not repeat, and negative values are brought to 0. A date that
// cannot be parsed stays at its default; if both are, start equals end and RefreshDate keeps the
// window closed.
ActivityOpenInfoItem::ActivityOpenInfoItem(const std::string& start, const std::string& end, int cycle, bool assumeUtc)
    : startDateStr(start),
      endDateStr(end),
      cycleDate(std::max(0, cycle)),
      StartDate(ParseWindowDate(start, assumeUtc)),
      EndDate(ParseWindowDate(end, assumeUtc)) {}

void ActivityOpenInfoItem::RefreshDate() {
    const DateTimeOffset now = TimeSystem::ServerDateTimeOffsetNow();
    // The closed state is set first, so each early return below leaves the window closed with
    // nothing to wait for.
    IsOpen = false;
    NextRefreshDate = DateTimeOffset::MaxValue();
    DateTimeOffset start = StartDate;
    DateTimeOffset end = EndDate;
    if (start.UtcTicks() >= end.UtcTicks())
        return;
    DateTimeOffset next = DateTimeOffset::MaxValue();
    const TimeSpan cycle = TimeSpan::FromDays(cycleDate);
    if (cycleDate > 0 && end <= now) {
        // Straight to the repetition that holds now, rather than a step a week.
        const int64_t steps = (now - start).Ticks() / cycle.Ticks();
        // The jump stops one repetition short and the loop below does the rest, since a window
        // longer than its cycle may still be open from the repetition before. With days 0 to 10, a
        // cycle of 7 and now at day 15, steps is 2, the jump gives 7 to 17, and that one is open.
        start += TimeSpan::FromTicks(std::max<int64_t>(0, steps - 1) * cycle.Ticks());
        end += TimeSpan::FromTicks(std::max<int64_t>(0, steps - 1) * cycle.Ticks());
    }
    while (true) {
        // The start belongs to the window and the end does not. The open repetition is written
        // back to StartDate and EndDate, so the next call counts on from it; while closed they are
        // left alone.
        if (start <= now && end > now) {
            IsOpen = true;
            StartDate = start;
            EndDate = end;
            next = end;
            break;
        }
        // Here the window is already over: without a cycle it is finished for good, otherwise the
        // next repetition is tried.
        if (start <= now) {
            if (cycleDate < 1)
                return;
            start += cycle;
            end += cycle;
            continue;
        }
        next = start;
        break;
    }
    NextRefreshDate = next <= now ? DateTimeOffset::MaxValue() : next;
}

Shared<ActivityOpenInfo> ActivityOpenInfo::ToInfo(const std::string& json, bool assumeUtc) {
    try {
        const Json list = Json::Parse(json);
        if (!list.IsArray())
            return nullptr;
        const auto info = MakeShared<ActivityOpenInfo>();
        for (const Json& window : list.Items()) {
            const std::string start = window["start"].IsNull() ? "" : window["start"].AsString();
            const std::string end = window["end"].IsNull() ? "" : window["end"].AsString();
            // One window without a start or end rejects the whole list. An empty list is still
            // valid and gives an info that never opens.
            if (start.empty() || end.empty())
                return nullptr;
            info->OpenInfo.emplace_back(start, end, std::max(0, window["cycle"].AsInt(0)), assumeUtc);
        }
        return info;
    } catch (const std::exception&) {
        return nullptr;
    }
}

std::string ActivityOpenInfo::ConvertDateToID(DateTimeOffset date) {
    return date.UtcDateTime().ToString("yyMMdd");
}

// The inverse of ConvertDateToID down to the day: "240506" gives 6 May 2024 at midnight UTC. Years
// are taken as 20xx, and on failure the date is left at its default.
bool ActivityOpenInfo::ConvertIDToDate(const std::string& id, DateTimeOffset& date) {
    date = {};
    if (id.size() != 6)
        return false;
    const std::optional<DateTime> parsed = DateTime::TryParseExact(
        Format("20{0}-{1}-{2}", id.substr(0, 2), id.substr(2, 2), id.substr(4, 2)), "yyyy-MM-dd");
    if (!parsed)
        return false;
    date = DateTimeOffset(DateTime::SpecifyKind(*parsed, DateTimeKind::Utc));
    return true;
}

void ActivityOpenInfo::RefreshOpenInfo() {
    StartDate = EndDate = NextRefreshDate = DateTimeOffset::MaxValue();
    IsOpen = false;
    // Until the server's time is known, the activity counts as closed.
    if (!TimeSystem::IsGetServerSuccess())
        return;
    for (ActivityOpenInfoItem& item : OpenInfo) {
        item.RefreshDate();
        // The first open window wins, so the list's order decides between overlapping ones; those
        // after it are not refreshed.
        if (item.IsOpen) {
            StartDate = item.StartDate;
            EndDate = item.EndDate;
            NextRefreshDate = item.NextRefreshDate;
            IsOpen = true;
            return;
        }
    }
}

bool LeagueWeeklyChestData::InitLeagueWeeklyChestData(const std::string& json, const std::vector<int>& chestLvConfig,
                                                      const std::vector<RewardPackItem>& chestRewardConfig,
                                                      const std::string& uid, DateTimeOffset endDate) {
    IsInitSuccess = false;
    try {
        const Json week = Json::TryParse(json).value_or(Json());
        if (!week.IsObject())
            return false;
        // The player's id must be stored before ReadMembers runs, which uses it to pick out the
        // player's own points.
        my_uid = uid;
        ChestLevelPointsConfig = chestLvConfig;
        ChestLevelsRewardConfig = chestRewardConfig;
        if (week.Has("chest_collected"))
            IsCollectedChest = Text::ToLower(week["chest_collected"].AsString()) == "true";
        if (!week.Has("weekly_chest"))
            return IsInitSuccess = true;
        const Json chest = WeekNested(week["weekly_chest"]);
        const std::string leagueId = chest["league_id"].AsString();
        const std::string weekId = chest["week_id"].AsString();
        DateTimeOffset start;
        if (!chest.IsObject() || leagueId.empty() || weekId.empty() ||
            !ActivityOpenInfo::ConvertIDToDate(weekId, start))
            return false;
        // The ids and dates are stored once all of them have been checked, so a malformed chest
        // leaves the earlier ones in place.
        BelongToLeagueID = leagueId;
        WeeklyID = weekId;
        StartDate = start;
        EndDate = endDate;
        return IsInitSuccess = ReadMembers(chest);
    } catch (const std::exception&) {
        return IsInitSuccess = false;
    }
}

bool LeagueWeeklyChestData::ReachedAChestLevel() const {
    return LeagueChestLevelWalk::Of(ChestLevelPointsConfig, WeeklyChestPoints_LeagueTotal).level > 0;
}

bool LeagueWeeklyChestData::UpdateLeagueWeeklyChestMemberstData(const std::string& json) {
    try {
        const Json data = Json::TryParse(json).value_or(Json());
        if (!data.IsObject())
            return false;
        if (!data.Has("weekly_chest"))
            return true;
        const Json chest = WeekNested(data["weekly_chest"]);
        const std::string leagueId = chest["league_id"].AsString();
        const std::string weekId = chest["week_id"].AsString();
        // An answer for another league or week is refused, so a late reply cannot overwrite the
        // points of the current one.
        if (leagueId.empty() || leagueId != BelongToLeagueID || weekId.empty() || weekId != WeeklyID)
            return false;
        return ReadMembers(chest);
    } catch (const std::exception&) {
        return false;
    }
}

bool LeagueWeeklyChestData::ReadMembers(const Json& weeklyChest) {
    if (!weeklyChest.Has("members"))
        return true;
    const Json members = WeekNested(weeklyChest["members"]);
    if (!members.IsObject())
        return false;
    // Filled on the side and moved in at the end: one value that is not a whole number returns
    // false with the earlier points and total intact.
    OrderedMap<std::string, int> points;
    // Summed wide and kept within the 32 bits of the total: points that add up past it give its most, never a total
    // that wraps below the chest's first level.
    int64_t total = 0;
    for (const auto& [uid, value] : members.Members()) {
        const std::optional<int> point = Parse::Int(value.AsString());
        if (!point)
            return false;
        points.Set(uid, *point);
        total += *point;
    }
    WeeklyChestPointsDataDict = std::move(points);
    WeeklyChestPoints_LeagueTotal =
        static_cast<int>(std::clamp<int64_t>(total, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    if (const int* mine = WeeklyChestPointsDataDict.Find(my_uid))
        WeeklyChestPoints_Myself = *mine;
    return true;
}
