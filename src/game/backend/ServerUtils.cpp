/*
 * Turns game values into members of JSON messages and reads such members back. The writers drop a
 * key whose value is zero, false or empty, so whoever reads the message has to take an absent key
 * for that value. SplitReport cuts the event texts that Snap_Message and FirebaseSystem receive.
 * Nothing here keeps state between calls except the reading of dates, which has a small cache for
 * each thread.
 */
#include "game/backend/ServerUtils.h"

#include "game/core/time/DateTimeExtensions.h"

#include <array>

namespace {

// Removing matters when a message object is used again: an older value under the same key would
// otherwise stay and be sent.
void SetOrRemove(Json& message, const std::string& key, const Json& value, bool present) {
    if (present)
        message.Set(key, value);
    else
        message.Remove(key);
}

} // namespace

void ServerUtils::SendInt(Json& message, const std::string& key, int value) {
    SetOrRemove(message, key, value, value != 0);
}

void ServerUtils::SendBool(Json& message, const std::string& key, bool value) {
    SetOrRemove(message, key, value, value);
}

void ServerUtils::SendString(Json& message, const std::string& key, const std::string& value) {
    SetOrRemove(message, key, value, !value.empty());
}

std::optional<std::string> ServerUtils::TryGetString(const Json& message, const std::string& key) {
    return message[key].IsNull() ? std::nullopt : std::optional(message[key].ToString());
}

Json ServerUtils::ToDict(float x, float y) {
    return Json::Object({{"x", ToText(x, "F2")}, {"y", ToText(y, "F2")}});
}

Json ServerUtils::ToDict(float x, float y, float z) {
    Json position = ToDict(x, y);
    position.Set("z", ToText(z, "F2"));
    return position;
}

// Reads all three coordinates through ToVector3 and drops z.
Vec2 ServerUtils::ToVector2(const std::string& json) {
    const Vec3 position = ToVector3(json);
    return {position.x, position.y};
}

Vec3 ServerUtils::ToVector3(const std::string& json) {
    const Json position = Json::Parse(json);
    return {position["x"].AsFloat(), position["y"].AsFloat(), position["z"].AsFloat()};
}

std::vector<std::string> ServerUtils::ToStringList(const std::vector<uint64_t>& numbers) {
    return Lists::Select(numbers, [](uint64_t number) { return ToText(number); });
}

int64_t ServerUtils::ToLong(const std::string& text) {
    return Parse::Int64(text).value_or(0);
}

float ServerUtils::ToFloat(const std::string& text) {
    return text.empty() ? 0 : Parse::FloatOrThrow(text);
}

// The HUD reads the same few configured dates every second, so the last dates read are kept by their text and the
// device's zone, which a date of local time depends on. A text that does not read is reported at every read.
DateTime ServerUtils::ToServerUTCTime(const std::string& text) {
    struct Read {
        std::string text;
        TimeSpan zone;
        DateTime date;
    };
    constexpr size_t kKept = 16;
    thread_local std::array<Read, kKept> kept;
    thread_local size_t next = 0;
    // Has to come before the search: unused slots hold an empty text, and an empty input could
    // match one of them.
    if (text.empty())
        return DateTimeExtensions::ToServerUTCTime(text);
    const TimeSpan zone = WallClock::ZoneOffset();
    for (const Read& read : kept)
        if (read.zone == zone && read.text == text)
            return read.date;
    if (!DateTime::TryParse(text)) {
        Log::Error("ToServerUTCTime error! value:" + text);
        return DateTimeExtensions::ToServerUTCTime(text);
    }
    const DateTime date = DateTimeExtensions::ToServerUTCTime(text);
    kept[next] = {text, zone, date};
    // The slots are filled in a ring: after slot 15 comes slot 0, so the seventeenth date kept
    // replaces the first.
    next = (next + 1) % kKept;
    return date;
}

Json ServerUtils::Nested(const Json& member) {
    return member.IsString() ? Json::Parse(member.AsString()) : member;
}

std::vector<Json> ServerUtils::NestedList(const Json& member) {
    // Not const, so that the items can be moved out of this local value at the end.
    Json list = Nested(member);
    if (!list.IsArray())
        throw Error("A list is missing from the message");
    return std::move(list).Items();
}

// "messages|a|b" gives "messages" and "a|b". Without a bar the whole text is the first part and
// the second is empty.
std::pair<std::string, std::string> ServerUtils::SplitReport(const std::string& report) {
    const size_t bar = report.find('|');
    return {report.substr(0, bar), bar == report.npos ? "" : report.substr(bar + 1)};
}
