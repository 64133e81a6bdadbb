#include "platform/backend/Calendar.h"

#include <gmock/gmock.h>

namespace {

using Platform::CalendarMistake;
using Platform::CalendarRow;
using testing::HasSubstr;

DateTime Utc(int year, int month, int day, int hour = 0) {
    return DateTime(year, month, day, hour, 0, 0, DateTimeKind::Utc);
}

const char* const kHeader = "id,kind,template,anchor,period_days,live_days,teaser_hours\n";

// Every 14 days, live for 6, announced a day before.
CalendarRow Fortnightly() {
    std::vector<CalendarMistake> mistakes;
    std::vector<CalendarRow> rows =
        Platform::ReadCalendarRows(std::string(kHeader) + "moon,live,moon,2026-12-28T00:00:00Z,14,6,24\n", mistakes);
    EXPECT_TRUE(mistakes.empty());
    return rows.at(0);
}

} // namespace

TEST(Calendar, ServesThePeriodUnderWayOrElseTheNextOne) {
    struct Case {
        DateTime now;
        DateTime currentStart;
    };
    const Case cases[] = {
        {Utc(2026, 12, 1), Utc(2026, 12, 28)},    // before the anchor: the first period is next
        {Utc(2026, 12, 27), Utc(2026, 12, 28)},   // at the first notice
        {Utc(2027, 1, 2, 23), Utc(2026, 12, 28)}, // an hour before the end
        {Utc(2027, 1, 3), Utc(2027, 1, 11)},      // at the end: the next period
        {Utc(2027, 1, 10), Utc(2027, 1, 11)},     // at the next notice
        {Utc(2031, 5, 28), Utc(2031, 5, 26)},     // years on, without walking there
        {Utc(2031, 6, 5, 12), Utc(2031, 6, 9)},   // and between two periods
    };
    const CalendarRow row = Fortnightly();
    for (const Case& c : cases) {
        const auto [current, next] = Platform::CalendarWindows(row, c.now);
        EXPECT_EQ(current.start, c.currentStart) << c.now.ToString("u");
        EXPECT_EQ(current.notice, current.start - TimeSpan::FromDays(1));
        EXPECT_EQ(current.end, current.start + TimeSpan::FromDays(6));
        EXPECT_EQ(next.start, current.start + TimeSpan::FromDays(14));
        EXPECT_EQ(current.cycleDays, 14);
    }
    EXPECT_EQ(Platform::CalendarWindows(row, Utc(2027, 1, 1)).first.ToJson(),
              Json::Parse(R"({"notice":"2026-12-27 00:00:00Z","start":"2026-12-28 00:00:00Z",)"
                          R"("end":"2027-01-03 00:00:00Z","cycle":14})"));
}

TEST(Calendar, NamesTheRowOfEachMistake) {
    struct Case {
        const char* line;
        const char* mistake;
    };
    const Case cases[] = {
        {"a,party,a,2026-12-28T00:00:00Z,14,6,24", "kind 'party' is unknown"},
        {"a,live,,2026-12-28T00:00:00Z,14,6,24", "template is empty"},
        {"a,live,a,2026-12-28 00:00:00,14,6,24", "no UTC instant"},
        {"a,live,a,soon,14,6,24", "no UTC instant"},
        {"a,live,a,2026-12-28T00:00:00Z,0,0,0", "period"},
        {"a,live,a,2026-12-28T00:00:00Z,7,7,1", "longer than the period"},
        {"a,live,a,2026-12-28T00:00:00Z,7,x,1", "numbers of 0 or more"},
        {",live,a,2026-12-28T00:00:00Z,7,1,1", "id is empty"},
        {"a,live,a,2026-12-28T00:00:00Z", "4 cells, where the calendar has 7 columns"},
        {"a,live,a,2026-12-28T00:00:00Z,14,6,24,9", "8 cells, where the calendar has 7 columns"},
    };
    for (const Case& c : cases) {
        std::vector<CalendarMistake> mistakes;
        const std::string text = std::string(kHeader) + "ok,value,ok,2026-12-28T00:00:00Z,7,1,1\n" + c.line + "\n";
        EXPECT_EQ(Platform::ReadCalendarRows(text, mistakes).size(), 1u) << c.line;
        ASSERT_EQ(mistakes.size(), 1u) << c.line;
        EXPECT_EQ(mistakes[0].line, 3);
        EXPECT_THAT(mistakes[0].what, HasSubstr(c.mistake));
    }
    std::vector<CalendarMistake> mistakes;
    Platform::ReadCalendarRows(std::string(kHeader) + "a,live,a,2026-12-28T00:00:00Z,14,6,24\n" +
                                   "a,newbie,a,2026-12-28T00:00:00Z,14,6,24\n",
                               mistakes);
    ASSERT_EQ(mistakes.size(), 1u);
    EXPECT_THAT(mistakes[0].what, HasSubstr("used twice"));
}

TEST(Calendar, EachKindWritesItsPart) {
    std::vector<CalendarMistake> mistakes;
    std::vector<CalendarRow> rows = Platform::ReadCalendarRows(
        std::string(kHeader) + "moon,live,moon,2026-12-28T00:00:00Z,14,6,24\n" +
            "newbie,newbie,newbie,2026-12-28T00:00:00Z,1,1,0\n" + "party,value,party,2026-12-15T00:00:00Z,365,22,0\n",
        mistakes);
    OrderedMap<std::string, Json> templates;
    templates.Set("moon", Json::Parse(R"({"id":"moon"})"));
    templates.Set("newbie", Json::Parse(R"({"id":"newbie"})"));
    templates.Set("party", Json::Parse(R"({"dates":[{"startDate":"{start}","endDate":"{end}","cycle":"{cycle}"}]})"));
    const Platform::Calendar calendar(rows, templates);
    const DateTime now = Utc(2026, 12, 30);

    const Json schedule = *calendar.Document("configs", "event_config", now);
    ASSERT_EQ(schedule["events"].Size(), 1);
    EXPECT_EQ(schedule["events"][0]["event_id"].AsString(), "moon");
    EXPECT_EQ(schedule["events"][0]["dates"].Size(), 2);
    EXPECT_EQ(schedule["events"][0]["dates"][1]["start"].AsString(), "2027-01-11 00:00:00Z");
    EXPECT_EQ(calendar.Document("configs", "newbie", now)->Dump(), R"({"id":"newbie"})");
    EXPECT_FALSE(calendar.Document("configs", "party", now));
    EXPECT_FALSE(calendar.Document("other", "moon", now));
    EXPECT_EQ(*calendar.Value("party", now),
              R"({"dates":[{"startDate":"2026-12-15 00:00:00Z","endDate":"2027-01-06 00:00:00Z","cycle":365}]})");
    EXPECT_FALSE(calendar.Value("moon", now));
}

TEST(Calendar, TheLeagueEventScheduleShowsItsResultsUntilTheClose) {
    std::vector<CalendarMistake> mistakes;
    std::vector<CalendarRow> rows = Platform::ReadCalendarRows(
        std::string(kHeader) + "event_salon,salon,event_salon,2024-01-01T00:00:00Z,7,6.5,0\n", mistakes);
    ASSERT_TRUE(mistakes.empty());
    const Platform::Calendar calendar(rows, {{"event_salon", Json::Object({{"id", "event_salon"}})}});
    const struct {
        DateTime now;
        const char* start;
    } cases[] = {
        {Utc(2026, 6, 10), "2026-06-08 00:00:00Z"},     // a Wednesday: this week
        {Utc(2026, 6, 14, 18), "2026-06-08 00:00:00Z"}, // Sunday evening: the results of this week
        {Utc(2026, 6, 15, 1), "2026-06-15 00:00:00Z"},  // Monday: the next week
    };
    for (const auto& c : cases) {
        const std::optional<Json> schedule = calendar.Document("configs", "event_salon_config", c.now);
        ASSERT_TRUE(schedule);
        const Json& dates = (*schedule)["salon_event"][0]["dates"];
        // The game keeps the last dates it reads.
        EXPECT_EQ(dates[dates.Size() - 1]["start"].AsString(), c.start) << c.now.ToString();
        EXPECT_EQ(dates[dates.Size() - 1]["close"].AsString().substr(11), "23:59:00Z");
    }
    EXPECT_TRUE(calendar.Document("configs", "event_salon", Utc(2026, 6, 10)));
}

TEST(Calendar, AValueIsWhatTheWholeServingHoldsUnderItsKey) {
    const Platform::Calendar calendar;
    ASSERT_FALSE(calendar.Empty());
    for (const DateTime now : {Utc(2026, 6, 10, 10), Utc(2026, 12, 30, 12), Utc(2027, 1, 5), Utc(2027, 1, 9, 23)}) {
        const Platform::CalendarServing serving = calendar.At(now);
        EXPECT_GT(serving.values.Count(), 2);
        for (const auto& [key, value] : serving.values)
            EXPECT_EQ(calendar.Value(key, now), value) << key << " at " << now.ToString("s");
        for (const char* other : {"event_harvest", "event_config", "display_userlayer_pack", ""})
            EXPECT_EQ(calendar.Value(other, now), std::nullopt) << other << " at " << now.ToString("s");
    }
}

// The game shows one live event at a time, the first of the schedule whose window (from its notice to its end) holds
// now; one score event, the first whose run or result day holds now; and the league event's schedule holds one event.
// Rows of one such kind whose windows meet in any of their periods are named at the row that stands later, which the
// game would not show, with the first such windows.
TEST(Calendar, NamesTheWindowsOfEventsThatRunOneAtATimeWhereTheyMeet) {
    const char* const harvest = "event_harvest,live,h,2026-12-28T00:00:00Z,14,6,24\n";
    const char* const moon = "event_minimoon,live,m,2027-01-04T00:00:00Z,14,6,24\n";
    struct Case {
        std::string rows;
        int line; // 0 for none
        const char* mistake;
    };
    const Case cases[] = {
        // Windows that touch, end to notice, do not meet.
        {std::string(harvest) + moon, 0, ""},
        // A new row placed first, over the mini moon event's window.
        {std::string("event_new,live,n,2027-01-05T00:00:00Z,14,3,0\n") + harvest + moon, 4,
         "event_minimoon from 2027-01-03 00:00:00Z to 2027-01-10 00:00:00Z meets event_new (line 2) from "
         "2027-01-05 00:00:00Z to 2027-01-08 00:00:00Z"},
        // Every 21 days: the first window falls between the harvest's, the second within one.
        {std::string(harvest) + "event_late,live,l,2027-01-06T00:00:00Z,21,2,0\n", 3,
         "event_late from 2027-01-27 00:00:00Z to 2027-01-29 00:00:00Z meets event_harvest (line 2) from "
         "2027-01-24 00:00:00Z to 2027-01-31 00:00:00Z"},
        // Every 28 days, always in the harvest's gap.
        {std::string(harvest) + "event_gap,live,g,2027-01-04T00:00:00Z,28,6,24\n", 0, ""},
        // Remote values and kinds apart do not exclude each other.
        {std::string(harvest) + "pk_dates,value,p,2026-12-28T00:00:00Z,14,6,24\n" +
             "event_score,score,s,2026-12-28T00:00:00Z,14,6,24\n",
         0, ""},
        // A score event's run is followed by its result day.
        {"s1,score,s,2026-12-28T00:00:00Z,14,5,24\ns2,score,s,2027-01-02T12:00:00Z,14,3,0\n", 3,
         "s2 from 2027-01-02 12:00:00Z to 2027-01-06 12:00:00Z meets s1 (line 2) from 2026-12-27 00:00:00Z to "
         "2027-01-03 00:00:00Z"},
        // The league event's schedule holds one event, whatever its windows.
        {"a,salon,a,2024-01-01T00:00:00Z,7,6.5,0\nb,salon,b,2024-01-04T00:00:00Z,14,1,0\n", 3, "meets a (line 2)"},
    };
    for (const Case& c : cases) {
        std::vector<CalendarMistake> mistakes;
        const std::vector<CalendarRow> rows = Platform::ReadCalendarRows(std::string(kHeader) + c.rows, mistakes);
        ASSERT_TRUE(mistakes.empty()) << c.rows;
        const std::vector<CalendarMistake> clashes = Platform::CalendarClashes(rows);
        if (c.line == 0) {
            EXPECT_TRUE(clashes.empty()) << c.rows << (clashes.empty() ? "" : clashes[0].what);
            continue;
        }
        ASSERT_EQ(clashes.size(), 1u) << c.rows;
        EXPECT_EQ(clashes[0].line, c.line) << c.rows;
        EXPECT_THAT(clashes[0].what, HasSubstr(c.mistake)) << c.rows;
    }
}
