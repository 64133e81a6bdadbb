/*
 * Sets the season to the UTC calendar month that holds the season clock.
 */
#include "game/events/passes/CompetitionSeason.h"

#include "game/persistence/service/SaveClock.h"

std::pair<DateTime, DateTime> CompetitionSeason::MonthWindow(DateTime utc) {
    const DateTime start(utc.Year(), utc.Month(), 1, 0, 0, 0, DateTimeKind::Utc);
    // The end is exclusive by use of the next month's first day, so December ends on 1 January.
    return {start, start.AddMonths(1)};
}

DateTime CompetitionSeason::SeasonClock() {
    return SaveClock::AtLeastSeen(DateTime::UtcNow()).UtcDateTime();
}

void CompetitionSeason::SetSeasonTimeInMonthly() {
    const auto [start, end] = MonthWindow(SeasonClock());
    SeasonStartTime = TimeStamp(start);
    SeasonEndTime = TimeStamp(end);
}
