#pragma once

#include "game/core/patterns/Singleton.h"

class FogMap;
class MapData;

// TODO(seasonal-events): not built yet.

NAMED_ENUM(SeasonIsland_Season, None = 0, Season_A = 1, Season_B = 2, Season_C = 3, Season_D = 4)

// The island beside the camp that changes with the seasons.
class SeasonIslandSystem : public SingletonClass<SeasonIslandSystem> {
public:
    // Spring starts in March.
    SeasonIsland_Season CurrentSeason() const {
        return static_cast<SeasonIsland_Season>((DateTime::UtcNow().Month() + 9) % 12 / 3 + 1);
    }
    void LoadData() {}
    void CleanOnSceneChange() {}
    void AddSeasonIslandFogData(const Shared<MapData>&, FogMap&) {}
    void CreateHomeSeasonIslandFogUI() {}
    void RefreshPowerEnoughUIOpen() {}
    Vec3 GetCurrentUIWorldPos() const { return {}; }
    void TryAddSeasonGoalScore(int) {}
    void CameraFollowIsland() {}
    bool CanBuyFreeNow() const { return false; }
    void RefreshFreeFinishDate() {}

    bool isInit = false;
    bool isOpen = false;
    DateTimeOffset FreeCardRefreshDate;
};
