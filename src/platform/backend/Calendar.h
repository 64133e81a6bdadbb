#pragma once

#include "platform/backend/CalendarKinds.h"

namespace Platform {

// One row of the calendar: an event that comes back every period.
struct CalendarRow {
    std::string id;
    std::string kind;
    // A file name under the kind's template folder.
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

// What the calendar serves at one instant: the schedule, the detail documents of "configs" and remote values.
struct CalendarServing {
    Json eventConfig = Json::Object();
    OrderedMap<std::string, Json> documents;
    OrderedMap<std::string, std::string> values;
};

// What one kind of row adds to what is served. `templateJson` is the row's template as it was read.
using CalendarWriter = void (*)(const CalendarRow& row, const CalendarWindow& current, const CalendarWindow& next,
                                const Json& templateJson, CalendarServing& serving);

#define CALENDAR_DECLARE_WRITER(name, folder)                                                                          \
    void CalendarKind_##name(const CalendarRow& row, const CalendarWindow& current, const CalendarWindow& next,        \
                             const Json& templateJson, CalendarServing& serving);
CALENDAR_KINDS(CALENDAR_DECLARE_WRITER)
#undef CALENDAR_DECLARE_WRITER

// The scheduled events of content/remote/calendar.csv. Every answer is computed from the time it is asked for, so the
// game's clock moves the events along. The same rows are read by the content check, which names the row of a mistake.
class Calendar {
public:
    static constexpr const char* kFile = "remote/calendar.csv";

    // Reads the file and the templates it names. A row with a mistake is left out and logged.
    Calendar();
    // For tests: rows and their templates as given.
    Calendar(std::vector<CalendarRow> rows, OrderedMap<std::string, Json> templates);

    // Reads the rows of a calendar text. Each mistake is added to `mistakes` as "row N: what", and its row dropped.
    static std::vector<CalendarRow> ReadRows(std::string_view text, std::vector<std::string>& mistakes);
    // The template folder of a kind, or empty for an unknown kind.
    static std::string TemplateFolder(const std::string& kind);
    // The period whose notice ≤ now < end, or else the next one; then the one after it. Counted from the anchor.
    static std::pair<CalendarWindow, CalendarWindow> Windows(const CalendarRow& row, DateTime now);

    CalendarServing At(DateTime now) const;
    std::optional<Json> Document(const std::string& collection, const std::string& id, DateTime now) const;
    std::optional<std::string> Value(const std::string& key, DateTime now) const;
    bool Empty() const { return m_rows.empty(); }

private:
    std::vector<CalendarRow> m_rows;
    // By row id.
    OrderedMap<std::string, Json> m_templates;
};

} // namespace Platform
