#include "game/events/passes/CompetitionSeason.h"

std::pair<DateTime, DateTime> CompetitionSeason::MonthWindow(DateTime utc) {
    const DateTime start(utc.Year(), utc.Month(), 1, 0, 0, 0, DateTimeKind::Utc);
    return {start, start.AddMonths(1)};
}

void CompetitionSeason::SetSeasonTimeInMonthly() {
    const auto [start, end] = MonthWindow(DateTime::UtcNow());
    SeasonStartTime = TimeStamp(start);
    SeasonEndTime = TimeStamp(end);
}
