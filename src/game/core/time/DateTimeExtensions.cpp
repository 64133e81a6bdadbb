/*
 * Converts between dates and epoch counts, and compares dates by day, week, month and year. The
 * first class measures against its own Now(), which follows useServiceTime, whereas
 * GetUTCNowTimestamp reads the device's clock whatever that switch says. The second class is
 * handed both instants and reads no clock. Their weeks begin on different days, so the two week
 * tests can disagree about the same pair of dates.
 */
#include "game/core/time/DateTimeExtensions.h"

#include "game/core/time/TimerSystem.h"

DateTime DateTimeExtensions::FromEpochSeconds(int64_t totalSeconds) {
    return DateTime::FromUnixTimeSeconds(totalSeconds);
}

int64_t DateTimeExtensions::GetUTCNowTimestamp(bool second) {
    return GetUTCTimestamp(DateTime::UtcNow(), second);
}

int64_t DateTimeExtensions::GetUTCTimestamp(DateTime dataTime, bool second) {
    const TimeSpan elapsed = dataTime - Epoch();
    return std::llrint(second ? elapsed.TotalSeconds() : elapsed.TotalMilliseconds());
}

DateTime DateTimeExtensions::GetDayStart(DateTime dataTime) {
    return dataTime.Date();
}

DateTime DateTimeExtensions::GetDayEnd(DateTime dataTime) {
    // This is the last whole second of the day; the fraction of a second after it lies beyond the
    // result.
    return dataTime.Date() + TimeSpan(23, 59, 59);
}

int DateTimeExtensions::GetDayOfWeek(DateTime date) {
    return date.DayOfWeek() == DayOfWeek::Sunday ? 7 : static_cast<int>(date.DayOfWeek());
}

int DateTimeExtensions::GetWeekOfYear(DateTime date) {
    // Counts the days of the first week that fall before 1 January. If that is a Wednesday the
    // count is 2, so 5 January gives (4 + 2) / 7 + 1 = 1 and Monday 6 January gives 7 / 7 + 1 = 2.
    const int daysOfFirstWeekInOldYear = GetDayOfWeek(DateTime(date.Year(), 1, 1)) - 1;
    return (date.DayOfYear() - 1 + daysOfFirstWeekInOldYear) / 7 + 1;
}

bool DateTimeExtensions::IsYear(DateTime date) {
    return date.Year() == Now().Year();
}

bool DateTimeExtensions::IsToday(DateTime date) {
    return date.Date() == Now().Date();
}

bool DateTimeExtensions::IsWeek(DateTime date) {
    // Week numbers repeat each year, so the year must match too. A week that spans New Year
    // therefore counts as two.
    return IsYear(date) && GetWeekOfYear(date) == GetWeekOfYear(Now());
}

bool DateTimeExtensions::IsMonth(DateTime date) {
    return IsYear(date) && date.Month() == Now().Month();
}

DateTime DateTimeExtensions::ToServerUTCTime(const std::string& value) {
    if (value.empty())
        return Epoch();
    const DateTime parsed = DateTime::TryParse(value).value_or(DateTime::MinValue());
    // Only a local reading is shifted; any other keeps its clock reading and is just marked as
    // UTC.
    return parsed.Kind() == DateTimeKind::Local ? parsed.ToUniversalTime()
                                                : DateTime::SpecifyKind(parsed, DateTimeKind::Utc);
}

DateTime DateTimeExtensions::Now() {
    return useServiceTime ? Oxa::TimerSystem::ServerUtcNow().UtcDateTime() : DateTime::UtcNow();
}

bool DateTimeOffsetExtensions::IsDateToday(DateTimeOffset date, DateTimeOffset now) {
    return date.UtcDateTime().Date() == now.UtcDateTime().Date();
}

bool DateTimeOffsetExtensions::IsDateBeforeToday(DateTimeOffset date, DateTimeOffset now) {
    return date.UtcDateTime().Date() < now.UtcDateTime().Date();
}

bool DateTimeOffsetExtensions::IsTheSameMonth(DateTimeOffset date, DateTimeOffset now) {
    const DateTime first = date.UtcDateTime();
    const DateTime second = now.UtcDateTime();
    return first.Year() == second.Year() && first.Month() == second.Month();
}

bool DateTimeOffsetExtensions::IsTheSameWeek(DateTimeOffset date, DateTimeOffset now) {
    const auto dayOfWeekStart = [](DateTimeOffset instant) {
        // Gives the day number of the week's Sunday: Wednesday, day 100, and Saturday, day 103,
        // both give 97. Whole day numbers keep weeks in different years apart.
        return instant.Ticks() / TimeSpan::TicksPerDay - static_cast<int>(instant.DayOfWeek());
    };
    // The smallest date matches no week, not even its own.
    return date != DateTimeOffset::MinValue() && dayOfWeekStart(date) == dayOfWeekStart(now);
}
