#include "platform/backend/CalendarRows.h"

#include "base/Csv.h"
#include "base/Format.h"
#include "base/Lists.h"
#include "base/Parse.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>

namespace Platform {
namespace {

constexpr const char* kCalendarColumns[] = {"id",          "kind",      "template",    "anchor",
                                            "period_days", "live_days", "teaser_hours"};

struct CalendarKindName {
    const char* name;
    const char* folder;
};

#define CALENDAR_KIND_NAME(name, folder) CalendarKindName{#name, folder},
constexpr CalendarKindName kCalendarKindNames[] = {CALENDAR_KINDS(CALENDAR_KIND_NAME)};
#undef CALENDAR_KIND_NAME

std::optional<TimeSpan> ReadCalendarSpan(const std::string& text, double unitHours) {
    const std::optional<double> count = Parse::Double(text);
    if (!count || *count < 0)
        return std::nullopt;
    return TimeSpan::FromHours(*count * unitHours);
}

// Rounds toward minus infinity, which integer division does not.
int64_t FloorDivide(int64_t a, int64_t b) {
    const int64_t quotient = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? quotient - 1 : quotient;
}

// How long, from its notice, one period of a row of a kind that runs one event at a time holds the game's one place
// for it; none for the other kinds. The live event is the schedule's first whose notice to end holds now, the score
// event the first whose run or the result day after it does, and the league event's schedule holds one event whole.
std::optional<TimeSpan> ExclusiveSpan(const CalendarRow& row) {
    if (row.kind == "live")
        return row.teaser + row.length;
    if (row.kind == "score")
        return row.teaser + row.length + TimeSpan::FromDays(1);
    if (row.kind == "salon")
        return row.period;
    return std::nullopt;
}

struct Span {
    DateTime from;
    DateTime to;
};

// Whether the spans of two rows meet in any of their periods, counted from their anchors. Their differences in start
// take every multiple of the periods' greatest common divisor, so the spans meet in some periods exactly when the
// first ones' difference, taken modulo that divisor, lies within the spans' lengths.
bool SpansEverMeet(const CalendarRow& a, TimeSpan aSpan, const CalendarRow& b, TimeSpan bSpan) {
    const int64_t divisor = std::gcd(a.period.Ticks(), b.period.Ticks());
    const int64_t apart = (((b.anchor - b.teaser) - (a.anchor - a.teaser)).Ticks() % divisor + divisor) % divisor;
    return apart < aSpan.Ticks() || apart > divisor - bSpan.Ticks();
}

// The first periods of two rows whose spans meet, when they do within the walk.
std::optional<std::pair<Span, Span>> FirstMeeting(const CalendarRow& a, TimeSpan aSpan, const CalendarRow& b,
                                                  TimeSpan bSpan) {
    const int64_t divisor = std::gcd(a.period.Ticks(), b.period.Ticks());
    const int64_t aFirst = (a.anchor - a.teaser).Ticks();
    const int64_t bFirst = (b.anchor - b.teaser).Ticks();
    const auto span = [](const CalendarRow& row, TimeSpan length, int64_t index) {
        const DateTime from = row.anchor - row.teaser + TimeSpan(row.period.Ticks() * index);
        return Span{from, from + length};
    };
    // The spans of a take every place against b's within as many periods as b's period holds divisors, once b has
    // begun; the walk goes no further than a hundred thousand periods.
    const int64_t before = std::max<int64_t>(0, bFirst - aFirst) / a.period.Ticks();
    const int64_t repeats = std::min<int64_t>(b.period.Ticks() / divisor + before + 2, 100000);
    for (int64_t index = 0; index < repeats; ++index) {
        const Span first = span(a, aSpan, index);
        // The earliest period of b that ends after this one of a starts.
        const int64_t since = (first.from - (b.anchor - b.teaser) - bSpan).Ticks();
        int64_t other = std::max<int64_t>(0, FloorDivide(since, b.period.Ticks()) + 1);
        for (Span second = span(b, bSpan, other); second.from < first.to; second = span(b, bSpan, ++other)) {
            if (first.from < second.to)
                return std::pair(first, second);
        }
    }
    return std::nullopt;
}

} // namespace

std::vector<CalendarMistake> CalendarClashes(const std::vector<CalendarRow>& rows) {
    std::vector<CalendarMistake> clashes;
    for (size_t later = 0; later < rows.size(); ++later) {
        const std::optional<TimeSpan> laterSpan = ExclusiveSpan(rows[later]);
        if (!laterSpan)
            continue;
        for (size_t first = 0; first < later; ++first) {
            const std::optional<TimeSpan> firstSpan = ExclusiveSpan(rows[first]);
            if (rows[first].kind != rows[later].kind || !firstSpan)
                continue;
            if (!SpansEverMeet(rows[later], *laterSpan, rows[first], *firstSpan))
                continue;
            const std::string why = Format("the game runs one event of the kind {0} at a time, the first of the "
                                           "calendar, so {1} would not show",
                                           rows[later].kind, rows[later].id);
            if (const auto meeting = FirstMeeting(rows[later], *laterSpan, rows[first], *firstSpan)) {
                const auto& [hidden, shown] = *meeting;
                clashes.push_back({rows[later].line, Format("the window of {0} from {1} to {2} meets {3} (line {4}) "
                                                            "from {5} to {6}: {7}",
                                                            rows[later].id, SortableUtc(hidden.from),
                                                            SortableUtc(hidden.to), rows[first].id, rows[first].line,
                                                            SortableUtc(shown.from), SortableUtc(shown.to), why)});
            } else {
                clashes.push_back({rows[later].line, Format("the windows of {0} meet those of {1} (line {2}) in some "
                                                            "period: {3}",
                                                            rows[later].id, rows[first].id, rows[first].line, why)});
            }
            break;
        }
    }
    return clashes;
}

std::string SortableUtc(DateTime time) {
    return DateTime::SpecifyKind(time, DateTimeKind::Utc).ToString("u");
}

Json CalendarWindow::ToJson() const {
    return Json::Object({{"notice", SortableUtc(notice)},
                         {"start", SortableUtc(start)},
                         {"end", SortableUtc(end)},
                         {"cycle", cycleDays}});
}

std::string CalendarTemplateFolder(const std::string& kind) {
    for (const CalendarKindName& entry : kCalendarKindNames) {
        if (kind == entry.name)
            return entry.folder;
    }
    return "";
}

std::vector<CalendarRow> ReadCalendarRows(std::string_view text, std::vector<CalendarMistake>& mistakes) {
    std::vector<CalendarRow> rows;
    std::vector<std::vector<std::string>> lines;
    try {
        lines = Csv::Parse(text);
    } catch (const std::exception& e) {
        mistakes.push_back({1, e.what()});
        return rows;
    }
    if (lines.empty())
        return rows;
    const std::vector<std::string>& columns = lines.front();
    for (const char* column : kCalendarColumns) {
        if (!Lists::Contains(columns, column)) {
            mistakes.push_back({1, Format("the column {0} is missing", column)});
            return rows;
        }
    }
    std::set<std::string> ids;
    for (size_t index = 1; index < lines.size(); ++index) {
        const int line = static_cast<int>(index) + 1;
        const auto fail = [&](const std::string& what) { mistakes.push_back({line, what}); };
        // A row of too few cells would read its missing ones as empty, and be named for the first that is required.
        if (lines[index].size() != columns.size()) {
            fail(Format("the row has {0} cells, where the calendar has {1} columns", lines[index].size(),
                        columns.size()));
            continue;
        }
        Csv::Record record;
        for (size_t column = 0; column < columns.size(); ++column)
            record.Set(columns[column], lines[index][column]);
        CalendarRow row;
        row.line = line;
        row.id = record.Get("id");
        row.kind = record.Get("kind");
        row.templateName = record.Get("template");
        const std::string anchor = record.Get("anchor");
        const std::optional<DateTimeOffset> start = DateTimeOffset::TryParse(anchor);
        const std::optional<TimeSpan> period = ReadCalendarSpan(record.Get("period_days"), 24);
        const std::optional<TimeSpan> length = ReadCalendarSpan(record.Get("live_days"), 24);
        const std::optional<TimeSpan> teaser = ReadCalendarSpan(record.Get("teaser_hours"), 1);
        if (row.id.empty()) {
            fail("the id is empty");
        } else if (!ids.insert(row.id).second) {
            fail("the id " + row.id + " is used twice");
        } else if (CalendarTemplateFolder(row.kind).empty()) {
            fail("the kind '" + row.kind + "' is unknown");
        } else if (row.templateName.empty()) {
            fail("the template is empty");
        } else if (!start || !anchor.ends_with('Z')) {
            fail("the anchor '" + anchor + "' is no UTC instant ending in Z");
        } else if (!period || period->Ticks() <= 0) {
            fail("the period must be a number of days above 0");
        } else if (!length || !teaser) {
            fail("the live days and teaser hours must be numbers of 0 or more");
        } else if (*length + *teaser > *period) {
            fail("the teaser and the live days together are longer than the period");
        } else {
            row.anchor = DateTime::SpecifyKind(start->UtcDateTime(), DateTimeKind::Utc);
            row.period = *period;
            row.length = *length;
            row.teaser = *teaser;
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

std::pair<CalendarWindow, CalendarWindow> CalendarWindows(const CalendarRow& row, DateTime now) {
    const auto window = [&](int64_t index) {
        CalendarWindow result;
        result.start = row.anchor + TimeSpan(row.period.Ticks() * index);
        result.notice = result.start - row.teaser;
        result.end = result.start + row.length;
        result.cycleDays = static_cast<int>(std::lround(row.period.TotalDays()));
        return result;
    };
    const DateTime firstNotice = row.anchor - row.teaser;
    int64_t index = std::max<int64_t>(0, FloorDivide((now - firstNotice).Ticks(), row.period.Ticks()));
    if (now >= firstNotice && !(now < window(index).end))
        ++index;
    return {window(index), window(index + 1)};
}

} // namespace Platform
