#pragma once

#include "base/DateTime.h"
#include "base/Json.h"
#include "platform/backend/CalendarKinds.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform {

// One row of the calendar: an event that comes back every period.
struct CalendarRow {
    std::string id;
    std::string kind;
    // A file name, without ".json", in the kind's template folder under content/remote/.
    std::string templateName;
    // The first start, in UTC.
    DateTime anchor;
    TimeSpan period;
    // How long the event is live, and how long before its start its notice falls.
    TimeSpan length;
    TimeSpan teaser;
    int line = 0; // In the file, counting the header as 1.
};

// One period of a row: from its notice through its start to its end, in UTC.
struct CalendarWindow {
    DateTime notice;
    DateTime start;
    DateTime end;
    int cycleDays = 0;

    // {"notice", "start", "end", "cycle"}, the times in the sortable universal form.
    Json ToJson() const;
};

// A row that cannot be served, and why.
struct CalendarMistake {
    int line = 0;
    std::string what;
};

// The rows of a calendar text; each mistake is added to `mistakes`, and its row left out. The stand-in server and the
// content check read the file through this one function.
std::vector<CalendarRow> ReadCalendarRows(std::string_view text, std::vector<CalendarMistake>& mistakes);
// The rows of a kind that runs one event at a time (live, score, salon) whose windows meet those of an earlier row of
// the kind in any of their periods: each named at its own line, with the first windows that meet. The game shows only
// the earlier row's event while they do.
std::vector<CalendarMistake> CalendarClashes(const std::vector<CalendarRow>& rows);
// The template folder of a kind, or empty for an unknown kind.
std::string CalendarTemplateFolder(const std::string& kind);
// The period whose notice ≤ now < end, or else the next one; then the one after it. Counted from the anchor.
std::pair<CalendarWindow, CalendarWindow> CalendarWindows(const CalendarRow& row, DateTime now);
// A time in the sortable universal form, "2026-12-28 00:00:00Z".
std::string SortableUtc(DateTime time);

} // namespace Platform
