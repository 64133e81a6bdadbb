/*
 * Converts loosely typed values by writing them as text and parsing that text, so the number 7 and
 * the string "7" give the same result. The numeric conversions fall back to the caller's default
 * without logging. The object, time and enum helpers report bad input through the log and then let
 * the caller carry on.
 */
#include "game/core/data/ConvertExtensions.h"

#include "game/core/logging/LogUtils.h"

int ConvertExtensions::Int(const Json& value, int defaultValue) {
    return Parse::Int(value.ToString()).value_or(defaultValue);
}

uint32_t ConvertExtensions::UInt(const Json& value, uint32_t defaultValue) {
    return Parse::UInt(value.ToString()).value_or(defaultValue);
}

int64_t ConvertExtensions::Long(const Json& value, int64_t defaultValue) {
    return Parse::Int64(value.ToString()).value_or(defaultValue);
}

uint64_t ConvertExtensions::ULong(const Json& value, uint64_t defaultValue) {
    return Parse::UInt64(value.ToString()).value_or(defaultValue);
}

float ConvertExtensions::Float(const Json& value, float defaultValue) {
    return Parse::Float(value.ToString()).value_or(defaultValue);
}

double ConvertExtensions::Double(const Json& value, double defaultValue) {
    return Parse::Double(value.ToString()).value_or(defaultValue);
}

bool ConvertExtensions::Bool(const Json& value, bool defaultValue) {
    const std::string text = Text::ToLower(value.ToString());
    // The default is joined by "or", so it can only turn a false result into true: "no" with a
    // default of true gives true.
    return text == "x" || text == "true" || text == "t" || text == "1" || defaultValue;
}

bool ConvertExtensions::TryDeserializeObject(const std::string& source, Json& value) {
    // Cleared first, so that a failed parse does not leave the caller with the value of an earlier
    // one.
    value = {};
    // Empty text fails without a log entry; malformed text is logged below.
    if (source.empty())
        return false;
    try {
        value = Json::Parse(source);
        return true;
    } catch (const Error& error) {
        LogUtils::ErrorMessage(error, "TryDeserializeObject error");
        return false;
    }
}

std::vector<int> ConvertExtensions::ToIntArray(const std::vector<std::string>& strList) {
    // An item that is no number becomes 0 and is not dropped, so positions still match the input:
    // "3", "x", "5" gives 3, 0, 5.
    return Lists::Select(strList, [](const std::string& text) { return Int(text); });
}

std::string ConvertExtensions::ConvertJsonString(const std::string& str) {
    // Blank text and the JSON text "null" both end as a null value, and the input is then returned
    // as it came.
    const Json value = Text::IsBlank(str) ? Json() : Json::Parse(str);
    return value.IsNull() ? str : value.Dump(4);
}

DateTime ConvertExtensions::ConvertUtcToDateTime(const std::string& utcTime) {
    try {
        // Text that is no integer leaves the optional empty and reaches the log line below, while
        // an error thrown by the conversion goes to the handler. Both then end at the present
        // time.
        if (const std::optional<int64_t> seconds = Parse::Int64(utcTime))
            return DateTime::FromUnixTimeSeconds(*seconds);
        LogUtils::ErrorMessage("[ConvertUtcToDateTime] error!" + utcTime);
    } catch (const Error& error) {
        LogUtils::ErrorMessage(error, "ConvertUtcToDateTime _utcTime : " + utcTime);
    }
    return DateTime::UtcNow();
}

void ConvertExtensions::LogBadEnumValue(const std::string& enumValue, const std::type_info& type) {
    // The error is built only to be logged and is not thrown, so `GetEnumValue` goes on to return
    // its zero member.
    LogUtils::ErrorMessage(Error("No such member"),
                           Format("Error when trying to parse enum value from string [{0}] with enum type [{1}]",
                                  enumValue, Demangle(type.name())));
}
