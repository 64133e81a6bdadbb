#include "platform/backend/Calendar.h"

#include "base/Format.h"

namespace Platform {
namespace {

struct CalendarKindEntry {
    const char* name;
    CalendarWriter writer;
};

#define CALENDAR_KIND_ENTRY(name, folder) CalendarKindEntry{#name, &CalendarKind_##name},
constexpr CalendarKindEntry kCalendarKinds[] = {CALENDAR_KINDS(CALENDAR_KIND_ENTRY)};
#undef CALENDAR_KIND_ENTRY

CalendarWriter FindWriter(const std::string& name) {
    for (const CalendarKindEntry& kind : kCalendarKinds) {
        if (name == kind.name)
            return kind.writer;
    }
    return nullptr;
}

} // namespace

Calendar::Calendar() {
    const std::optional<std::string> text = Assets::TryRead(kFile);
    if (!text)
        return;
    std::vector<CalendarMistake> mistakes;
    for (CalendarRow& row : ReadCalendarRows(*text, mistakes)) {
        const std::string path = Format("remote/{0}/{1}.json", CalendarTemplateFolder(row.kind), row.templateName);
        const std::optional<Json> templateJson = Json::TryParse(Assets::TryRead(path).value_or(""));
        if (!templateJson) {
            mistakes.push_back({row.line, path + " is missing or no JSON"});
            continue;
        }
        m_templates.Set(row.id, *templateJson);
        m_rows.push_back(std::move(row));
    }
    for (const CalendarMistake& mistake : mistakes)
        Log::Error(Format("{0}:{1}: {2}", kFile, mistake.line, mistake.what));
}

Calendar::Calendar(std::vector<CalendarRow> rows, OrderedMap<std::string, Json> templates)
    : m_rows(std::move(rows)), m_templates(std::move(templates)) {}

CalendarServing Calendar::At(DateTime now) const {
    CalendarServing serving;
    serving.now = now;
    serving.eventConfig.Set("events", Json::Array());
    for (const CalendarRow& row : m_rows) {
        const auto [current, next] = CalendarWindows(row, now);
        const Json* templateJson = m_templates.Find(row.id);
        FindWriter(row.kind)(row, current, next, templateJson ? *templateJson : Json(), serving);
    }
    return serving;
}

std::optional<Json> Calendar::Document(const std::string& collection, const std::string& id, DateTime now) const {
    if (collection != "configs" || m_rows.empty())
        return std::nullopt;
    CalendarServing serving = At(now);
    if (id == "event_config")
        return serving.eventConfig;
    if (const Json* document = serving.documents.Find(id))
        return *document;
    return std::nullopt;
}

std::optional<std::string> Calendar::Value(const std::string& key, DateTime now) const {
    // A row serves a value under its own id, so only the rows of that id are worked out: the game asks for remote
    // values many times a second, most of them values that the calendar does not hold.
    CalendarServing serving;
    serving.now = now;
    for (const CalendarRow& row : m_rows) {
        if (row.id != key)
            continue;
        const auto [current, next] = CalendarWindows(row, now);
        const Json* templateJson = m_templates.Find(row.id);
        FindWriter(row.kind)(row, current, next, templateJson ? *templateJson : Json(), serving);
    }
    if (const std::string* value = serving.values.Find(key))
        return *value;
    return std::nullopt;
}

// An "events" entry of the schedule, with this period's window and the next, and the detail document.
void CalendarKind_live(const CalendarRow& row, const CalendarWindow& current, const CalendarWindow& next,
                       const Json& templateJson, CalendarServing& serving) {
    Json entry = Json::Object({{"event_id", row.id},
                               {"active", false},
                               {"open_version", "1.0.0"},
                               {"dates", Json::Array({current.ToJson(), next.ToJson()})}});
    serving.eventConfig.Edit("events").Push(std::move(entry));
    serving.documents.Set(row.id, templateJson);
}

// A detail document whose window the game computes for itself.
void CalendarKind_newbie(const CalendarRow& row, const CalendarWindow&, const CalendarWindow&, const Json& templateJson,
                         CalendarServing& serving) {
    serving.documents.Set(row.id, templateJson);
}

namespace {

// Strings that are exactly one of the window's names become its value.
Json FillWindow(const Json& value, const CalendarWindow& current, const CalendarWindow& next) {
    if (value.IsString()) {
        const std::string& text = value.AsString();
        // The period before the current one, for values that the game follows forward cycle by cycle.
        const TimeSpan period = next.start - current.start;
        const OrderedMap<std::string, Json> names = {{"{notice}", SortableUtc(current.notice)},
                                                     {"{start}", SortableUtc(current.start)},
                                                     {"{end}", SortableUtc(current.end)},
                                                     {"{cycle}", current.cycleDays},
                                                     {"{next_notice}", SortableUtc(next.notice)},
                                                     {"{next_start}", SortableUtc(next.start)},
                                                     {"{next_end}", SortableUtc(next.end)},
                                                     {"{previous_notice}", SortableUtc(current.notice - period)},
                                                     {"{previous_start}", SortableUtc(current.start - period)},
                                                     {"{previous_end}", SortableUtc(current.end - period)}};
        const Json* filled = names.Find(text);
        return filled ? *filled : value;
    }
    Json result = value;
    if (value.IsArray()) {
        for (int i = 0; i < value.Size(); ++i)
            result.Edit(i) = FillWindow(value[i], current, next);
    } else if (value.IsObject()) {
        for (const auto& [key, member] : value.Members())
            result.Set(key, FillWindow(member, current, next));
    }
    return result;
}

} // namespace

// A remote value that holds a window: its template with "{start}", "{end}" and the like filled in.
void CalendarKind_value(const CalendarRow& row, const CalendarWindow& current, const CalendarWindow& next,
                        const Json& templateJson, CalendarServing& serving) {
    const Json filled = FillWindow(templateJson, current, next);
    serving.values.Set(row.id, filled.IsString() ? filled.AsString() : filled.Dump());
}

// A detail document that holds its own window: the template with "{start}", "{end}" and the like filled in.
void CalendarKind_dated(const CalendarRow& row, const CalendarWindow& current, const CalendarWindow& next,
                        const Json& templateJson, CalendarServing& serving) {
    serving.documents.Set(row.id, FillWindow(templateJson, current, next));
}

} // namespace Platform
