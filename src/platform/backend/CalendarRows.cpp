#include "platform/backend/CalendarRows.h"

#include "base/Csv.h"
#include "base/Format.h"
#include "base/Parse.h"

#include <algorithm>
#include <cmath>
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

} // namespace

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
    std::vector<Csv::Record> records;
    try {
        records = Csv::ParseRecords(text);
    } catch (const std::exception& e) {
        mistakes.push_back({1, e.what()});
        return rows;
    }
    if (!records.empty()) {
        for (const char* column : kCalendarColumns) {
            if (!records.front().ContainsKey(column)) {
                mistakes.push_back({1, Format("the column {0} is missing", column)});
                return rows;
            }
        }
    }
    std::set<std::string> ids;
    int line = 1;
    for (const Csv::Record& record : records) {
        ++line;
        const auto fail = [&](const std::string& what) { mistakes.push_back({line, what}); };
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
