#pragma once

#include "platform/backend/CalendarRows.h"

namespace Platform {

// What the calendar serves at one instant: the schedule, the detail documents of "configs" and remote values.
struct CalendarServing {
    Json eventConfig = Json::Object();
    OrderedMap<std::string, Json> documents;
    OrderedMap<std::string, std::string> values;
    // The instant served, for kinds whose window outlasts the period's end.
    DateTime now;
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
// game's clock moves the events along.
class Calendar {
public:
    static constexpr const char* kFile = "remote/calendar.csv";

    // Reads the file and the templates it names. A row with a mistake is left out and logged.
    Calendar();
    // For tests: rows and their templates as given.
    Calendar(std::vector<CalendarRow> rows, OrderedMap<std::string, Json> templates);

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
