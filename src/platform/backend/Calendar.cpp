#include "platform/backend/Calendar.h"

#include "base/Csv.h"
#include "base/Format.h"

namespace Platform {
namespace {

constexpr const char* kCalendarColumns[] = {"id", "kind", "template", "anchor", "period_days", "live_days", "teaser_hours"};

struct CalendarKindEntry {
    const char* name;
    const char* folder;
    CalendarWriter writer;
};

#define CALENDAR_KIND_ENTRY(name, folder) CalendarKindEntry{#name, folder, &CalendarKind_##name},
constexpr CalendarKindEntry kCalendarKinds[] = {CALENDAR_KINDS(CALENDAR_KIND_ENTRY)};
#undef CALENDAR_KIND_ENTRY

const CalendarKindEntry* FindKind(const std::string& name) {
    for (const CalendarKindEntry& kind : kCalendarKinds) {
        if (name == kind.name)
            return &kind;
    }
    return nullptr;
}

std::optional<TimeSpan> ReadSpan(const std::string& text, double unitHours) {
    const std::optional<double> count = Parse::Double(text);
    if (!count || *count < 0)
        return std::nullopt;
    return TimeSpan::FromHours(*count * unitHours);
}

std::string SortableUtc(DateTime time) {
    return DateTime::SpecifyKind(time, DateTimeKind::Utc).ToString("u");
}

// Rounds toward minus infinity, which integer division does not.
int64_t FloorDivide(int64_t a, int64_t b) {
    const int64_t quotient = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? quotient - 1 : quotient;
}

} // namespace

Json CalendarWindow::ToJson() const {
    return Json::Object({{"notice", SortableUtc(notice)},
                         {"start", SortableUtc(start)},
                         {"end", SortableUtc(end)},
                         {"cycle", cycleDays}});
}

Calendar::Calendar() {
    const std::optional<std::string> text = Assets::TryRead(kFile);
    if (!text)
        return;
    std::vector<std::string> mistakes;
    for (CalendarRow& row : ReadRows(*text, mistakes)) {
        const std::string path = Format("remote/{0}/{1}.json", TemplateFolder(row.kind), row.templateName);
        const std::optional<Json> templateJson = Json::TryParse(Assets::TryRead(path).value_or(""));
        if (!templateJson) {
            mistakes.push_back(Format("row {0}: {1} is missing or no JSON", row.line, path));
            continue;
        }
        m_templates.Set(row.id, *templateJson);
        m_rows.push_back(std::move(row));
    }
    for (const std::string& mistake : mistakes)
        Log::Error(Format("{0}: {1}", kFile, mistake));
}

Calendar::Calendar(std::vector<CalendarRow> rows, OrderedMap<std::string, Json> templates)
    : m_rows(std::move(rows)), m_templates(std::move(templates)) {}

std::vector<CalendarRow> Calendar::ReadRows(std::string_view text, std::vector<std::string>& mistakes) {
    std::vector<CalendarRow> rows;
    std::vector<Csv::Record> records;
    try {
        records = Csv::ParseRecords(text);
    } catch (const std::exception& e) {
        mistakes.push_back(Concat("row 1: ", e.what()));
        return rows;
    }
    if (!records.empty()) {
        for (const char* column : kCalendarColumns) {
            if (!records.front().ContainsKey(column)) {
                mistakes.push_back(Format("row 1: the column {0} is missing", column));
                return rows;
            }
        }
    }
    std::set<std::string> ids;
    int line = 1;
    for (const Csv::Record& record : records) {
        ++line;
        const auto fail = [&](const std::string& what) { mistakes.push_back(Format("row {0}: {1}", line, what)); };
        CalendarRow row;
        row.line = line;
        row.id = record.Get("id");
        row.kind = record.Get("kind");
        row.templateName = record.Get("template");
        const std::string& anchor = record.Get("anchor");
        const std::optional<DateTimeOffset> start = DateTimeOffset::TryParse(anchor);
        const std::optional<TimeSpan> period = ReadSpan(record.Get("period_days"), 24);
        const std::optional<TimeSpan> length = ReadSpan(record.Get("live_days"), 24);
        const std::optional<TimeSpan> teaser = ReadSpan(record.Get("teaser_hours"), 1);
        if (row.id.empty()) {
            fail("the id is empty");
        } else if (!ids.insert(row.id).second) {
            fail("the id " + row.id + " is used twice");
        } else if (!FindKind(row.kind)) {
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

std::string Calendar::TemplateFolder(const std::string& kind) {
    const CalendarKindEntry* entry = FindKind(kind);
    return entry ? entry->folder : "";
}

std::pair<CalendarWindow, CalendarWindow> Calendar::Windows(const CalendarRow& row, DateTime now) {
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

CalendarServing Calendar::At(DateTime now) const {
    CalendarServing serving;
    serving.eventConfig.Set("events", Json::Array());
    for (const CalendarRow& row : m_rows) {
        const auto [current, next] = Windows(row, now);
        const Json* templateJson = m_templates.Find(row.id);
        FindKind(row.kind)->writer(row, current, next, templateJson ? *templateJson : Json(), serving);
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
    if (m_rows.empty())
        return std::nullopt;
    CalendarServing serving = At(now);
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
void CalendarKind_newbie(const CalendarRow& row, const CalendarWindow&, const CalendarWindow&,
                         const Json& templateJson, CalendarServing& serving) {
    serving.documents.Set(row.id, templateJson);
}

namespace {

// Strings that are exactly one of the window's names become its value.
Json FillWindow(const Json& value, const CalendarWindow& current, const CalendarWindow& next) {
    if (value.IsString()) {
        const std::string& text = value.AsString();
        const OrderedMap<std::string, Json> names = {
            {"{notice}", SortableUtc(current.notice)},    {"{start}", SortableUtc(current.start)},
            {"{end}", SortableUtc(current.end)},          {"{cycle}", current.cycleDays},
            {"{next_notice}", SortableUtc(next.notice)}, {"{next_start}", SortableUtc(next.start)},
            {"{next_end}", SortableUtc(next.end)}};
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

} // namespace Platform
