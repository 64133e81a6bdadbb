#pragma once

#include "game/core/patterns/Singleton.h"
#include "game/core/time/TimeStamp.h"

// The window of the monthly battle pass: one calendar month in UTC. It is fixed when the game starts, so a game left
// running over the month's end keeps its season until the next start. Its clock is held at the latest moment that the
// saves have seen, so a start whose clock was put back into an earlier month keeps the season that the game reached.
class CompetitionSeason : public SingletonClass<CompetitionSeason> {
public:
    void UpdateSeason() { SetSeasonTimeInMonthly(); }
    void SetSeasonTimeInMonthly();
    // The first of the month of `utc` and the first of the month after, at 00:00 UTC.
    static std::pair<DateTime, DateTime> MonthWindow(DateTime utc);
    // The clock that the season is read from: the device's UTC clock, or the latest moment the saves have seen.
    static DateTime SeasonClock();

    TimeStamp SeasonStartTime = TimeStamp::TimeZero();
    TimeStamp SeasonEndTime = TimeStamp::TimeZero();
};
