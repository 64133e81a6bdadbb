#pragma once

#include "game/core/patterns/Singleton.h"
#include "game/core/time/TimeStamp.h"

// The window of the monthly battle pass: one calendar month in UTC. It is fixed when the game starts, so a game left
// running over the month's end keeps its season until the next start.
class CompetitionSeason : public SingletonClass<CompetitionSeason> {
public:
    void UpdateSeason() { SetSeasonTimeInMonthly(); }
    void SetSeasonTimeInMonthly();
    // The first of the month of `utc` and the first of the month after, at 00:00 UTC.
    static std::pair<DateTime, DateTime> MonthWindow(DateTime utc);

    TimeStamp SeasonStartTime = TimeStamp::TimeZero();
    TimeStamp SeasonEndTime = TimeStamp::TimeZero();
};
