#include "base/DateTime.h"

#include "base/Error.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

namespace {

constexpr int64_t kDaysBefore1970 = DateTime::UnixEpochTicks / TimeSpan::TicksPerDay;

std::chrono::year_month_day CalendarDateOf(const DateTime& time) {
    return std::chrono::sys_days(std::chrono::days(time.Ticks() / TimeSpan::TicksPerDay - kDaysBefore1970));
}

int64_t TicksOfDate(int year, int month, int day) {
    if (year < 1 || year > 9999 || day < 1 || day > DateTime::DaysInMonth(year, month))
        throw Error("There is no such date");
    const std::chrono::sys_days date = std::chrono::year(year) / month / day;
    return (date.time_since_epoch().count() + kDaysBefore1970) * TimeSpan::TicksPerDay;
}

int64_t TicksOfTime(int hour, int minute, int second, int millisecond) {
    if (std::min({hour, minute, second, millisecond}) < 0 || hour > 23 || minute > 59 || second > 59 ||
        millisecond > 999)
        throw Error("There is no such time of day");
    return TimeSpan(0, hour, minute, second, millisecond).Ticks();
}

// A change of zone stops at the ends of the calendar, so that the smallest and largest dates survive it.
DateTime ClampedDate(int64_t ticks, DateTimeKind kind) {
    return DateTime(std::clamp<int64_t>(ticks, 0, DateTime::MaxTicks), kind);
}

DateTime SinceUnixEpoch(int64_t count, int64_t ticksPerUnit) {
    const int64_t limit = DateTime::MaxTicks / ticksPerUnit;
    return DateTime::UnixEpoch().AddTicks(std::clamp(count, -limit, limit) * ticksPerUnit);
}

std::function<DateTime()>& WallClockSource() {
    static std::function<DateTime()> source;
    return source;
}

constinit std::optional<TimeSpan> s_fixedZoneOffset;

} // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    if (!(std::abs(milliseconds) < static_cast<double>(INT64_MAX / TicksPerMillisecond)))
        throw Error("The time span is too long");
    return TimeSpan(std::llround(milliseconds) * TicksPerMillisecond);
}

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : m_ticks(ticks), m_kind(kind) {
    if (ticks < 0 || ticks > MaxTicks)
        throw Error("The date is outside the years 1 to 9999");
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind)
    : DateTime(TicksOfDate(year, month, day) + TicksOfTime(hour, minute, second, millisecond), kind) {}

DateTime DateTime::UtcNow() {
    return WallClock::UtcNow();
}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}

DateTime DateTime::FromUnixTimeSeconds(int64_t seconds) {
    return SinceUnixEpoch(seconds, TimeSpan::TicksPerSecond);
}

DateTime DateTime::FromUnixTimeMilliseconds(int64_t milliseconds) {
    return SinceUnixEpoch(milliseconds, TimeSpan::TicksPerMillisecond);
}

int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12)
        throw Error("There is no such month");
    return static_cast<int>(static_cast<unsigned>((std::chrono::year(year) / month / std::chrono::last).day()));
}

bool DateTime::IsLeapYear(int year) {
    return std::chrono::year(year).is_leap();
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDateOf(*this).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDateOf(*this).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDateOf(*this).day()));
}

int DateTime::DayOfYear() const {
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

DateTime DateTime::AddMonths(int count) const {
    const int months = Year() * 12 + Month() - 1 + count;
    const int year = months / 12;
    const int month = months % 12 + 1;
    return DateTime(TicksOfDate(year, month, std::min(Day(), DaysInMonth(year, month))), m_kind) + TimeOfDay();
}

DateTime DateTime::ToUniversalTime() const {
    if (m_kind == DateTimeKind::Utc)
        return *this;
    return ClampedDate(m_ticks - WallClock::ZoneOffset().Ticks(), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (m_kind == DateTimeKind::Local)
        return *this;
    return ClampedDate(m_ticks + WallClock::ZoneOffset().Ticks(), DateTimeKind::Local);
}

int64_t DateTime::ToUnixTimeSeconds() const {
    return m_ticks / TimeSpan::TicksPerSecond - UnixEpochTicks / TimeSpan::TicksPerSecond;
}

int64_t DateTime::ToUnixTimeMilliseconds() const {
    return m_ticks / TimeSpan::TicksPerMillisecond - UnixEpochTicks / TimeSpan::TicksPerMillisecond;
}

DateTimeOffset::DateTimeOffset(::DateTime value)
    : DateTimeOffset(value, value.Kind() == DateTimeKind::Utc ? TimeSpan() : value - value.ToUniversalTime()) {}

DateTimeOffset::DateTimeOffset(::DateTime clockTime, TimeSpan offset)
    : m_clockTime(clockTime.Ticks()), m_offset(offset) {}

DateTime DateTimeOffset::UtcDateTime() const {
    return ClampedDate(UtcTicks(), DateTimeKind::Utc);
}

DateTimeOffset DateTimeOffset::ToOffset(TimeSpan offset) const {
    return {ClampedDate(UtcTicks() + offset.Ticks(), DateTimeKind::Unspecified), offset};
}

DateTimeOffset DateTimeOffset::ToLocalTime() const {
    return ToOffset(WallClock::ZoneOffset());
}

void WallClock::SetSource(std::function<DateTime()> source) {
    WallClockSource() = std::move(source);
}

void WallClock::SetZoneOffset(TimeSpan offset) {
    s_fixedZoneOffset = offset;
}

DateTime WallClock::UtcNow() {
    if (WallClockSource())
        return DateTime::SpecifyKind(WallClockSource()(), DateTimeKind::Utc);
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::UnixEpoch().AddTicks(std::chrono::duration_cast<Ticks>(sinceEpoch).count());
}

TimeSpan WallClock::ZoneOffset() {
    if (s_fixedZoneOffset)
        return *s_fixedZoneOffset;
    const std::time_t now = UtcNow().ToUnixTimeSeconds();
    std::tm local{};
    return localtime_r(&now, &local) ? TimeSpan(local.tm_gmtoff * TimeSpan::TicksPerSecond) : TimeSpan();
}
