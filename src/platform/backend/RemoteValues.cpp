/*
 * Answers the game's configuration getters through one lookup, `Value`, which asks the script's
 * overrides, then the calendar at the current time, then the texts loaded from the assets. Nothing
 * is cached between calls, so a new override or a schedule that comes due shows at the next read.
 */
#include "platform/backend/RemoteValues.h"

#include "platform/backend/Calendar.h"

namespace Platform {

RemoteValues::RemoteValues(NativeMethods& methods, const Calendar& calendar) : m_calendar(calendar) {
    for (const std::string& path : Assets::List("remote/values", ".json")) {
        const std::optional<Json> values = Json::TryParse(Assets::Read(path));
        if (!values || !values->IsObject())
            throw Error(path + " does not hold a JSON object");
        // A string keeps its bare text and another value becomes its JSON text, so 5 is held as
        // "5".
        for (const auto& [key, value] : values->Members())
            m_values.Set(key, value.IsString() ? value.AsString() : value.Dump());
    }

    // The handlers capture this object's address, so it must stay where it is while they can be
    // called.
    const auto valueFor = [this](const Arguments& args) { return Json(Value(args.String(0))); };
    methods.Add("getRemoteConfigString", valueFor);
    methods.Add("getRemoteConfigInt", [=](const Arguments& args) { return valueFor(args).AsInt(); });
    methods.Add("getRemoteConfigLong", [=](const Arguments& args) { return valueFor(args).AsInt64(); });
    methods.Add("getRemoteConfigDouble", [=](const Arguments& args) { return valueFor(args).AsDouble(); });
    methods.Add("getRemoteConfigBoolean", [=](const Arguments& args) { return valueFor(args).AsBool(); });
}

void RemoteValues::Override(const std::string& key, const std::string& value) {
    m_overrides.Set(key, value);
    NativeBridge::Post("onRemoteConfigPrepared", "");
}

std::string RemoteValues::Value(const std::string& key) const {
    if (const std::string* value = m_overrides.Find(key))
        return *value;
    if (std::optional<std::string> scheduled = m_calendar.Value(key, DateTime::UtcNow()))
        return *scheduled;
    return m_values.Get(key);
}

} // namespace Platform
