#pragma once

#include "base/Enum.h"

#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

NAMED_ENUM(DayOfWeek, Sunday = 0, Monday = 1, Tuesday = 2, Wednesday = 3, Thursday = 4, Friday = 5, Saturday = 6);

enum class DateTimeKind { Unspecified, Utc, Local };

// A signed length of time in ticks of 100 ns.
class TimeSpan {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : m_ticks(ticks) {}
    constexpr TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds) {}
    constexpr TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0)
        : m_ticks(days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond +
                  milliseconds * TicksPerMillisecond) {}

    static constexpr TimeSpan Zero() { return {}; }
    static constexpr TimeSpan MinValue() { return TimeSpan(INT64_MIN); }
    static constexpr TimeSpan MaxValue() { return TimeSpan(INT64_MAX); }
    static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
    // These round to a whole millisecond, and throw when the span would not fit.
    static TimeSpan FromMilliseconds(double milliseconds);
    static TimeSpan FromSeconds(double seconds) { return FromMilliseconds(seconds * 1e3); }
    static TimeSpan FromMinutes(double minutes) { return FromMilliseconds(minutes * 6e4); }
    static TimeSpan FromHours(double hours) { return FromMilliseconds(hours * 36e5); }
    static TimeSpan FromDays(double days) { return FromMilliseconds(days * 864e5); }
    // Reads "[-][d.]hh:mm[:ss[.fffffff]]" or a whole number of days.
    static std::optional<TimeSpan> TryParse(std::string_view text);
    static TimeSpan Parse(std::string_view text);

    constexpr int64_t Ticks() const { return m_ticks; }
    constexpr int Days() const { return static_cast<int>(m_ticks / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(m_ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(m_ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(m_ticks / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(m_ticks / TicksPerMillisecond % 1000); }
    constexpr double TotalDays() const { return static_cast<double>(m_ticks) / TicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(m_ticks) / TicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(m_ticks) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(m_ticks) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(m_ticks) / TicksPerMillisecond; }
    // The absolute value.
    constexpr TimeSpan Duration() const { return m_ticks < 0 ? -*this : *this; }

    // "[-][d.]hh:mm:ss[.fffffff]", or a pattern of d, h, m, s and f such as "hh\\:mm".
    std::string ToString(std::string_view format = {}) const;

    constexpr TimeSpan operator-() const { return TimeSpan(-m_ticks); }
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(m_ticks + other.m_ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(m_ticks - other.m_ticks); }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    int64_t m_ticks = 0;
};

// A calendar date and time of day, in ticks since the start of year 1. Comparison ignores the kind, and
// leaving the years 1 to 9999 throws.
class DateTime {
public:
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

    constexpr DateTime() = default;
    explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime UtcNow();
    static DateTime Now();
    static DateTime Today() { return Now().Date(); }
    static constexpr DateTime MinValue() { return {}; }
    static DateTime MaxValue() { return DateTime(MaxTicks); }
    static DateTime UnixEpoch() { return DateTime(UnixEpochTicks, DateTimeKind::Utc); }
    static DateTime FromUnixTimeSeconds(int64_t seconds);
    static DateTime FromUnixTimeMilliseconds(int64_t milliseconds);
    static DateTime SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(value.m_ticks, kind); }
    static int DaysInMonth(int year, int month);
    static bool IsLeapYear(int year);
    // Reads the "en" forms, year-first dates and ISO 8601. A text that names a zone gives local time.
    static std::optional<DateTime> TryParse(std::string_view text);
    static DateTime Parse(std::string_view text);
    static std::optional<DateTime> TryParseExact(std::string_view text, std::string_view format);
    static DateTime ParseExact(std::string_view text, std::string_view format);

    constexpr int64_t Ticks() const { return m_ticks; }
    constexpr DateTimeKind Kind() const { return m_kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;
    ::DayOfWeek DayOfWeek() const { return static_cast<::DayOfWeek>((m_ticks / TimeSpan::TicksPerDay + 1) % 7); }
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    int Millisecond() const { return TimeOfDay().Milliseconds(); }
    TimeSpan TimeOfDay() const { return TimeSpan(m_ticks % TimeSpan::TicksPerDay); }
    DateTime Date() const { return *this - TimeOfDay(); }

    DateTime AddTicks(int64_t ticks) const { return DateTime(m_ticks + ticks, m_kind); }
    DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
    DateTime AddMilliseconds(double count) const { return Add(TimeSpan::FromMilliseconds(count)); }
    DateTime AddSeconds(double count) const { return Add(TimeSpan::FromSeconds(count)); }
    DateTime AddMinutes(double count) const { return Add(TimeSpan::FromMinutes(count)); }
    DateTime AddHours(double count) const { return Add(TimeSpan::FromHours(count)); }
    DateTime AddDays(double count) const { return Add(TimeSpan::FromDays(count)); }
    DateTime AddMonths(int count) const;
    DateTime AddYears(int count) const { return AddMonths(count * 12); }

    // An unspecified kind counts as the one being converted from.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;
    // The distance from 1970 as the value stands, whatever its kind.
    int64_t ToUnixTimeSeconds() const;
    int64_t ToUnixTimeMilliseconds() const;

    // "3/15/2024 2:05:09 PM", one of the standard forms (d, g, G, o, s, t, T, u, r) or a pattern such as "yyyy-MM-dd".
    std::string ToString(std::string_view format = {}) const;

    DateTime operator+(TimeSpan span) const { return Add(span); }
    DateTime operator-(TimeSpan span) const { return Add(-span); }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
    constexpr TimeSpan operator-(const DateTime& other) const { return TimeSpan(m_ticks - other.m_ticks); }
    constexpr bool operator==(const DateTime& other) const { return m_ticks == other.m_ticks; }
    constexpr auto operator<=>(const DateTime& other) const { return m_ticks <=> other.m_ticks; }

private:
    int64_t m_ticks = 0;
    DateTimeKind m_kind = DateTimeKind::Unspecified;
};

// An instant together with the offset from UTC at which it is shown. Comparison is by instant.
class DateTimeOffset {
public:
    constexpr DateTimeOffset() = default;
    // A UTC value gets no offset; any other is taken as local time.
    DateTimeOffset(::DateTime value);
    DateTimeOffset(::DateTime clockTime, TimeSpan offset);
    DateTimeOffset(int64_t clockTicks, TimeSpan offset) : DateTimeOffset(::DateTime(clockTicks), offset) {}
    DateTimeOffset(int year, int month, int day, int hour, int minute, int second, TimeSpan offset)
        : DateTimeOffset(::DateTime(year, month, day, hour, minute, second), offset) {}

    static DateTimeOffset UtcNow() { return ::DateTime::UtcNow(); }
    static DateTimeOffset Now() { return UtcNow().ToLocalTime(); }
    static constexpr DateTimeOffset MinValue() { return {}; }
    static DateTimeOffset MaxValue() { return {::DateTime::MaxValue(), TimeSpan()}; }
    static DateTimeOffset FromUnixTimeSeconds(int64_t seconds) { return ::DateTime::FromUnixTimeSeconds(seconds); }
    static DateTimeOffset FromUnixTimeMilliseconds(int64_t ms) { return ::DateTime::FromUnixTimeMilliseconds(ms); }
    // A text that names no zone is local time.
    static std::optional<DateTimeOffset> TryParse(std::string_view text);
    static DateTimeOffset Parse(std::string_view text);

    ::DateTime DateTime() const { return m_clockTime; }
    ::DateTime UtcDateTime() const;
    ::DateTime LocalDateTime() const { return UtcDateTime().ToLocalTime(); }
    ::DateTime Date() const { return m_clockTime.Date(); }
    constexpr TimeSpan Offset() const { return m_offset; }
    constexpr int64_t Ticks() const { return m_clockTime.Ticks(); }
    constexpr int64_t UtcTicks() const { return Ticks() - m_offset.Ticks(); }
    int Year() const { return m_clockTime.Year(); }
    int Month() const { return m_clockTime.Month(); }
    int Day() const { return m_clockTime.Day(); }
    int DayOfYear() const { return m_clockTime.DayOfYear(); }
    ::DayOfWeek DayOfWeek() const { return m_clockTime.DayOfWeek(); }
    int Hour() const { return m_clockTime.Hour(); }
    int Minute() const { return m_clockTime.Minute(); }
    int Second() const { return m_clockTime.Second(); }
    int Millisecond() const { return m_clockTime.Millisecond(); }
    TimeSpan TimeOfDay() const { return m_clockTime.TimeOfDay(); }

    DateTimeOffset Add(TimeSpan span) const { return {m_clockTime + span, m_offset}; }
    DateTimeOffset AddTicks(int64_t ticks) const { return Add(TimeSpan(ticks)); }
    DateTimeOffset AddMilliseconds(double count) const { return Add(TimeSpan::FromMilliseconds(count)); }
    DateTimeOffset AddSeconds(double count) const { return Add(TimeSpan::FromSeconds(count)); }
    DateTimeOffset AddMinutes(double count) const { return Add(TimeSpan::FromMinutes(count)); }
    DateTimeOffset AddHours(double count) const { return Add(TimeSpan::FromHours(count)); }
    DateTimeOffset AddDays(double count) const { return Add(TimeSpan::FromDays(count)); }
    DateTimeOffset AddMonths(int count) const { return {m_clockTime.AddMonths(count), m_offset}; }
    DateTimeOffset AddYears(int count) const { return AddMonths(count * 12); }

    DateTimeOffset ToOffset(TimeSpan offset) const;
    DateTimeOffset ToUniversalTime() const { return ToOffset(TimeSpan()); }
    DateTimeOffset ToLocalTime() const;
    int64_t ToUnixTimeSeconds() const { return UtcDateTime().ToUnixTimeSeconds(); }
    int64_t ToUnixTimeMilliseconds() const { return UtcDateTime().ToUnixTimeMilliseconds(); }

    // "3/15/2024 2:05:09 PM +00:00", or any format that `DateTime` takes.
    std::string ToString(std::string_view format = {}) const;

    DateTimeOffset operator+(TimeSpan span) const { return Add(span); }
    DateTimeOffset operator-(TimeSpan span) const { return Add(-span); }
    DateTimeOffset& operator+=(TimeSpan span) { return *this = *this + span; }
    DateTimeOffset& operator-=(TimeSpan span) { return *this = *this - span; }
    friend TimeSpan operator-(const DateTimeOffset& a, const DateTimeOffset& b) {
        return TimeSpan(a.UtcTicks() - b.UtcTicks());
    }
    friend bool operator==(const DateTimeOffset& a, const DateTimeOffset& b) { return a.UtcTicks() == b.UtcTicks(); }
    friend auto operator<=>(const DateTimeOffset& a, const DateTimeOffset& b) { return a.UtcTicks() <=> b.UtcTicks(); }

private:
    ::DateTime m_clockTime;
    TimeSpan m_offset;
};

// Where "now" and the local zone come from: the operating system, unless a test or a scripted run replaces them.
class WallClock {
public:
    // The source answers in UTC. An empty one restores the system clock.
    static void SetSource(std::function<DateTime()> source);
    static void SetZoneOffset(TimeSpan offset);
    static DateTime UtcNow();
    static TimeSpan ZoneOffset();
};
