/*
 * Writes time spans as short texts and compares or parses dates. Countdowns run through
 * WriteCountdown and WriteUnits, either with localized unit words or with fixed letters. The
 * localized words are looked up once and kept in cachedUnitWords until RefreshCountDownTextCache
 * replaces them, so a change of language has to call it.
 */
#include "game/ui/helpers/UIGlobal.h"

#include "game/core/time/ZoDate.h"
#include "game/ui/text/ScriptLocalization.h"

namespace {

// For days, hours, minutes and seconds.
using UnitWords = std::array<std::string, 4>;

const UnitWords kUnitLetters = {"d", "h", "m", "s"};
std::optional<UnitWords> cachedUnitWords;

UnitWords LookUpUnitWords() {
    return {ScriptLocalization::Get("UI/Time/Day"), ScriptLocalization::Get("UI/Time/Hour"),
            ScriptLocalization::Get("UI/Time/Minute"), ScriptLocalization::Get("UI/Time/Second")};
}

// The largest units that are not zero; nothing for less than a second.
std::string WriteUnits(TimeSpan span, int unitCount, const UnitWords& words, std::string_view separator) {
    // A unit of zero is skipped and does not use up unitCount: 1 day, 0 hours and 5 minutes in two
    // units gives "1d 5m" with the letters. The order must match that of UnitWords.
    const int values[] = {span.Days(), span.Hours(), span.Minutes(), span.Seconds()};
    std::vector<std::string> units;
    for (size_t i = 0; i < words.size() && Lists::Count(units) < unitCount; ++i) {
        if (values[i] > 0)
            units.push_back(ToText(values[i]) + words[i]);
    }
    // With an empty separator, any space between units has to come from the words themselves; the
    // trim removes the one left at the end.
    return Text::TrimEnd(Text::Join(separator, units));
}

// WriteUnits would return an empty text for a span under one second or a negative one; a countdown
// shows zero seconds instead.
std::string WriteCountdown(TimeSpan span, int unitCount, const UnitWords& words, std::string_view separator) {
    return span.TotalSeconds() < 1 ? Text::TrimEnd("0" + words.back()) : WriteUnits(span, unitCount, words, separator);
}

} // namespace

void UIGlobal::RefreshCountDownTextCache() {
    cachedUnitWords = LookUpUnitWords();
}

std::string UIGlobal::GetFormatTime(const std::optional<TimeStamp>& endTimeStamp) {
    return endTimeStamp ? GetFormatTime(endTimeStamp->SecondsLeft(), 2) : "";
}

std::string UIGlobal::GetFormatTime(int secondsLeft, int unitCount) {
    return GetFormatTime(TimeSpan::FromSeconds(secondsLeft), unitCount);
}

// A unitCount of zero or less means two units.
std::string UIGlobal::GetFormatTime(TimeSpan timeSpan, int unitCount) {
    if (!cachedUnitWords)
        RefreshCountDownTextCache();
    return WriteCountdown(timeSpan, unitCount > 0 ? unitCount : 2, *cachedUnitWords, "");
}

std::string UIGlobal::GetFormatTime_BySecond_ThreeUnit(TimeSpan timeSpan) {
    return WriteCountdown(timeSpan, 3, kUnitLetters, " ");
}

std::string UIGlobal::GetFormatTime_BySecond_TwoUnit(TimeSpan timeSpan) {
    return WriteCountdown(timeSpan, 2, kUnitLetters, " ");
}

// Looks the words up on each call and does not touch the cache. A span under one second gives an
// empty text, not a zero.
std::string UIGlobal::GetTimespanString_OneUnit(TimeSpan timeSpan) {
    return WriteUnits(timeSpan, 1, LookUpUnitWords(), "");
}

// Picks the largest unit that has passed and drops the rest, so 47 hours read as one day. The
// minimum date gives an empty text, as does a date in the future or less than a second ago.
std::string UIGlobal::GetDateTimeOffsetStringAgo(DateTimeOffset dateTimeOffset) {
    using Script = ScriptLocalization::Script;
    if (dateTimeOffset <= DateTimeOffset::MinValue())
        return "";
    const TimeSpan ago = DateTimeOffset::UtcNow() - dateTimeOffset;
    // One of a unit has a text of its own, as the cloud save's age has: "a day ago", never "1 days ago".
    const auto count = [](int amount, const std::string& one, const std::string& many) {
        return amount == 1 ? one : Format(many, amount);
    };
    if (ago.Days() >= 1)
        return count(ago.Days(), Script::CloudSave_LastSave_Days_Singular(), Script::CloudSave_LastSave_Days_Plural());
    if (ago.Hours() >= 1)
        return count(ago.Hours(), Script::CloudSave_LastSave_Hours_Singular(),
                     Script::CloudSave_LastSave_Hours_Plural());
    if (ago.Minutes() >= 1)
        return count(ago.Minutes(), Script::CloudSave_LastSave_Minutes_Singular(),
                     Script::CloudSave_LastSave_Minutes_Plural());
    return ago.Seconds() >= 1 ? Script::CloudSave_LastSave_JustNow() : "";
}

// The length decides the unit: 10 characters are seconds, 13 are milliseconds, so "1700000000" and
// "1700000000000" give the same moment. Any other length fails and leaves result at its default.
bool UIGlobal::TryParseTimeStampToDateTimeOffest(const std::string& text, DateTimeOffset& result) {
    result = {};
    const std::optional<int64_t> number = Parse::Int64(text);
    if (!number || (text.size() != 10 && text.size() != 13))
        return false;
    result = DateTimeOffset::FromUnixTimeMilliseconds(text.size() == 10 ? *number * 1000 : *number);
    return true;
}

bool UIGlobal::TryToDateTimeOffse(const std::string& text, DateTimeOffset& result) {
    result = {};
    const std::optional<DateTime> parsed = DateTime::TryParse(text);
    // A text that names no zone is taken as UTC. One that does is parsed again as a
    // DateTimeOffset, which reads the offset from the text.
    if (parsed)
        result = parsed->Kind() == DateTimeKind::Unspecified ? DateTimeOffset(*parsed, TimeSpan::Zero())
                                                             : DateTimeOffset::Parse(text);
    return parsed.has_value();
}

bool UIGlobal::IsDateTimeToday(DateTime dateTime) {
    return IsDateTimeToday_ServerUtc(dateTime, ZoDate::UtcNow());
}

bool UIGlobal::IsDateTimeOffsetToday(DateTimeOffset dateTimeOffset) {
    return dateTimeOffset.Date() == DateTimeOffset::UtcNow().Date();
}

// Compares calendar days, not a span of 24 hours: 23:59 and 00:01 two minutes later are different
// days.
bool UIGlobal::IsDateTimeToday_ServerUtc(DateTime dateTime, DateTime serverUtc) {
    return dateTime.Date() == serverUtc.Date();
}

bool UIGlobal::IsInSameWeek(DateTime oldDateTime, DateTime newDateTime) {
    // DayOfWeek counts Sunday as 0; it is turned into 7 so that the week ends with it. The number
    // is the limit in days: on a Wednesday, 3, the older date must lie less than 3 days back.
    const int weekday = static_cast<int>(newDateTime.DayOfWeek());
    return (newDateTime - oldDateTime).TotalDays() < (weekday == 0 ? 7 : weekday);
}
