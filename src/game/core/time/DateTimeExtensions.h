#pragma once

// Epoch arithmetic and calendar questions. Weeks begin on Monday, and week 1 holds 1 January.
class DateTimeExtensions {
public:
    // Whether "now" is the clock of `Oxa::TimerSystem` rather than the device's.
    static inline bool useServiceTime = true;

    static DateTime Epoch() { return DateTime::UnixEpoch(); }
    static DateTime FromEpochSeconds(int64_t totalSeconds);
    // Seconds or milliseconds, rounded to the nearest. The date's reading is taken as UTC whatever its kind.
    static int64_t GetUTCNowTimestamp(bool second = true);
    static int64_t GetUTCTimestamp(DateTime dataTime, bool second = true);
    static DateTime GetDayStart(DateTime dataTime);
    static DateTime GetDayEnd(DateTime dataTime);
    // 1 for Monday to 7 for Sunday.
    static int GetDayOfWeek(DateTime date);
    static int GetWeekOfYear(DateTime date);

    static bool IsYear(DateTime date);
    static bool IsToday(DateTime date);
    static bool IsWeek(DateTime date);
    static bool IsMonth(DateTime date);

    // Text without a zone is UTC. Empty text gives the epoch, and text that is no date the smallest date.
    static DateTime ToServerUTCTime(const std::string& value);

private:
    static DateTime Now();
};

// Calendar comparisons of two instants: by UTC date, except for weeks.
class DateTimeOffsetExtensions {
public:
    static bool IsDateToday(DateTimeOffset date, DateTimeOffset now);
    static bool IsDateBeforeToday(DateTimeOffset date, DateTimeOffset now);
    static bool IsTheSameMonth(DateTimeOffset date, DateTimeOffset now);
    // These weeks begin on Sunday, by each instant's own clock time.
    static bool IsTheSameWeek(DateTimeOffset date, DateTimeOffset now);
};
