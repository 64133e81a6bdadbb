/*
 * Reads typed values out of configuration rows and JSON objects, and adds a few helpers for
 * hashing, percentages and weekdays. Reads of a `ConfigRow` are passed on to the row's own
 * getters. Reads of JSON go through the value's text, so a number stored as a string is accepted
 * too. The weekday test depends on the server's clock.
 */
#include "game/core/data/DataExtensions.h"

#include "game/core/data/ConvertExtensions.h"
#include "game/core/logging/LogUtils.h"
#include "game/core/time/DateTimeExtensions.h"
#include "game/core/time/TimerSystem.h"

std::string DataExtensions::GetString(const ConfigRow& row, Key key, const std::string& defaultValue) {
    return row.GetString(key, defaultValue);
}

int DataExtensions::GetInt(const ConfigRow& row, Key key, int defaultValue) {
    return row.GetInt(key, defaultValue);
}

uint32_t DataExtensions::GetUInt(const ConfigRow& row, Key key, uint32_t defaultValue) {
    return row.GetUInt(key, defaultValue);
}

int64_t DataExtensions::GetLong(const ConfigRow& row, Key key, int64_t defaultValue) {
    return row.GetLong(key, defaultValue);
}

uint64_t DataExtensions::GetUlong(const ConfigRow& row, Key key, uint64_t defaultValue) {
    return row.GetUlong(key, defaultValue);
}

float DataExtensions::GetFloat(const ConfigRow& row, Key key, float defaultValue) {
    return row.GetFloat(key, defaultValue);
}

bool DataExtensions::GetBool(const ConfigRow& row, Key key, bool defaultValue) {
    return row.GetBool(key, defaultValue);
}

std::string DataExtensions::GetString(const Json& row, Key key, const std::string& defaultValue) {
    // The test is for null and not for the key, so a member that is present but null gives the
    // default as well.
    return row[key].IsNull() ? defaultValue : row[key].ToString();
}

int DataExtensions::GetInt(const Json& row, Key key, int defaultValue) {
    // Here the key decides: a member that is present but null, or holds text such as "abc", gives
    // 0 and not the default.
    return row.Has(key) ? Parse::Int(row[key].ToString()).value_or(0) : defaultValue;
}

uint32_t DataExtensions::GetUInt(const Json& row, Key key, uint32_t defaultValue) {
    return row.Has(key) ? Parse::UInt(row[key].ToString()).value_or(0) : defaultValue;
}

int64_t DataExtensions::GetLong(const Json& row, Key key, int64_t defaultValue) {
    return row.Has(key) ? Parse::Int64(row[key].ToString()).value_or(0) : defaultValue;
}

uint64_t DataExtensions::GetUlong(const Json& row, Key key, uint64_t defaultValue) {
    return row.Has(key) ? Parse::UInt64(row[key].ToString()).value_or(0) : defaultValue;
}

float DataExtensions::GetFloat(const Json& row, Key key, float defaultValue) {
    // A null member is told apart from an absent one: both give the default, but only the null one
    // is logged. Text that does not parse gives 0.
    if (!row[key].IsNull())
        return Parse::Float(row[key].ToString()).value_or(0);
    if (row.Has(key))
        LogUtils::ErrorMessage(NullError("The value of " + key + " is null"), "GetFloat error!");
    return defaultValue;
}

bool DataExtensions::GetBool(const Json& row, Key key, bool defaultValue) {
    // Only the absent key uses the default. A present value is converted without it, so "no" is
    // false even with a default of true.
    return row.Has(key) ? ConvertExtensions::Bool(row[key]) : defaultValue;
}

bool DataExtensions::IsNullOrEmpty(const Json& value) {
    // Lists and objects are judged by their number of members, other values by their text. The
    // number 0 has the text "0" and so is not empty.
    return value.IsArray() || value.IsObject() ? value.Size() == 0 : value.ToString().empty();
}

Json DataExtensions::ToSafeDeserializeJson(const std::string& jsonText) {
    return Json::TryParse(jsonText).value_or(Json::Object());
}

std::string DataExtensions::CalculateMD5Hash(const std::string& input) {
    return Digest::Md5Hex(input);
}

std::string DataExtensions::FloatToPercent(float num) {
    // Rounds the fraction to four decimals, which is two decimals of the percentage, before
    // formatting: 0.123456 becomes 1234.56, then 1235, then 0.1235, or 12.35 percent.
    return ToText(std::nearbyint(num * 1e4) / 1e4, "P");
}

bool DataExtensions::IsConfigWeeksContainToday(const std::vector<int>& configWeeks) {
    // Takes the day from the server's time in UTC, so the device's clock and time zone do not
    // decide it. On a Wednesday a list of 3 and 6 matches; an empty list matches on no day.
    const DateTime now = Oxa::TimerSystem::ServerUtcNow().UtcDateTime();
    return Lists::Contains(configWeeks, DateTimeExtensions::GetDayOfWeek(now));
}
