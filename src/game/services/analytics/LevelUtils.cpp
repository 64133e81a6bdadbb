#include "game/services/analytics/LevelUtils.h"

#include "game/economy/currency/Currencies.h"
#include "game/level/Level.h"
#include "game/level/LevelData.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"

namespace {

// The total over all levels is not counted.
constexpr int kUnknownTotal = -1;

} // namespace

void LevelUtils::StartLevel(const Shared<Level>& level) {
    if (!level)
        return;
    const LevelData& data = *level->Data;
    ZoAnalyticsHelper::SendStartLevelEvent(data.IsAHomeArea, !level->HasSaveFile(), level->ID, data.TimesWon,
                                           data.TimesPlayed(), kUnknownTotal, Currencies::Emblems(),
                                           Currencies::Premium(), Currencies::Stone(), data.IsSecret, data.IsChallenge);
}

void LevelUtils::EndLevel(const Shared<Level>& level, EnumLevelEndStatus status) {
    if (!level)
        return;
    const bool atHome = level->Data->IsAHomeArea;
    ZoAnalyticsHelper::SendEndLevelEvent(atHome ? EnumLevelEndStatus::CAMP : status, level->ID,
                                         level->Data->TimesPlayed(), kUnknownTotal, level->Points,
                                         levelStats.vorivCount, levelStats.movesCount, levelStats.orderCount,
                                         atHome ? level->SessionDuration() : level->PlayerTime());
}
