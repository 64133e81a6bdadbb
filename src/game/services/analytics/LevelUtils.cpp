/*
 * Turns the facts of a level into its start and end events for ZoAnalyticsHelper. Without a level,
 * both calls send nothing.
 */
#include "game/services/analytics/LevelUtils.h"

#include "game/services/analytics/ZoAnalyticsHelper.h"

namespace {

// The total over all levels is not counted.
constexpr int kUnknownTotal = -1;

} // namespace

void LevelUtils::StartLevel(const std::optional<LevelFacts>& level) {
    if (!level)
        return;
    // The currency amounts are read at this moment, so the event shows what the player holds as
    // the level starts.
    ZoAnalyticsHelper::SendStartLevelEvent(
        level->isHomeArea, !level->hasSaveFile, level->id, level->timesWon, level->timesPlayed, kUnknownTotal,
        ZoAnalyticsHelper::CurrencyAmount(CurrencyID::Emblems), ZoAnalyticsHelper::CurrencyAmount(CurrencyID::Premium),
        ZoAnalyticsHelper::CurrencyAmount(CurrencyID::Stone), level->isSecret, level->isChallenge);
}

void LevelUtils::EndLevel(const std::optional<LevelFacts>& level, EnumLevelEndStatus status) {
    if (!level)
        return;
    // A home area always ends as CAMP, whatever status the caller passes. The counts come from
    // levelStats, which must still hold this level's numbers.
    ZoAnalyticsHelper::SendEndLevelEvent(level->isHomeArea ? EnumLevelEndStatus::CAMP : status, level->id,
                                         level->timesPlayed, kUnknownTotal, level->points, levelStats.vorivCount,
                                         levelStats.movesCount, levelStats.orderCount, level->duration);
}
