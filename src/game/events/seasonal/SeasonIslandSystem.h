#pragma once

#include "game/core/data/IntVector2.h"
#include "game/core/patterns/Singleton.h"
#include "game/goals/actions/GameActionTypeID.h"

class DrawnObject;
class FogMap;
class MapData;
class SeasonIslandMarker;

NAMED_ENUM(SeasonIsland_Season, None = 0, Season_A = 1, Season_B = 2, Season_C = 3, Season_D = 4)

// One goal of the island: the points that clear one of its cells.
struct SeasonGoal {
    std::string goalID;
    int goalNeedCount = 0;
    IntVector2 cellGrid;
};

// The island beside the camp under a purple season fog. Once the camp's creature power reaches 88 the player opens it;
// then merges of seasonal objects at home leave water drops, whose points fill the island's goals one after another,
// and each filled goal readies a cell whose fog a tap clears. It also knows the season of the year and when the shop's
// free season card comes back.
class SeasonIslandSystem : public SingletonClass<SeasonIslandSystem> {
public:
    static constexpr int OpenLimitPower = 88;
    static constexpr int kIslandMin = -10;
    static constexpr int kIslandMax = 4;
    static constexpr const char* Key_IsOpen = "SeasonIsland_IsOpen";
    static constexpr const char* Key_Unlock = "SeasonIsland_Unlock";
    static constexpr const char* Key_Wait = "SeasonIsland_Wait";
    static constexpr const char* Key_GoalID = "SeasonIsland_GoalID";
    static constexpr const char* Key_FinishCount = "SeasonIsland_FinishCount";
    static constexpr const char* Key_RefreshDate = "SeasonIsland_RefreshDate";

    // The season of the device's UTC month, reckoned once a run: spring starts in March.
    SeasonIsland_Season CurrentSeason();
    static SeasonIsland_Season SeasonOfMonth(int month);

    void AddSeasonIslandFogData(const Shared<MapData>& map, FogMap& fogMap);
    void CreateHomeSeasonIslandFogUI();
    void RefreshPowerEnoughUIOpen();
    void TapUnlockSeasonIsland();
    bool FogTap(IntVector2 cell);
    // A puff of the island answers as its cell's marker does, and as the closed island's while it is closed.
    void TapFog(Ref<DrawnObject> fog);
    void TryAddSeasonGoalScore(int score);
    Vec3 GetCurrentUIWorldPos() const;
    void CameraFollowIsland();
    bool CanBuyFreeNow() const;
    void RefreshFreeFinishDate();
    static bool PowerEnoughToOpen();

    void LoadData();
    void SaveData_All() const;
    std::string GetUnlockStr() const { return CellsText(UnlockSeasonIslandGridList); }
    std::string GetWaitStr() const { return CellsText(WaitForUnlockSeasonIslandGridList); }
    void CleanOnSceneChange();
    void InitFriendCampSeasonIslandFog() {}

    // "x,y" pairs joined by ";"; an entry that does not read is left out.
    static std::string CellsText(const std::vector<IntVector2>& cells);
    static std::vector<IntVector2> ParseCells(const std::string& text);

    bool isInit = false;
    bool isOpen = false;
    OrderedMap<std::string, SeasonGoal> seasonGoalDict;
    std::vector<IntVector2> SeasonIslandGridList;
    OrderedMap<IntVector2, Ref<DrawnObject>> FogDict;
    OrderedMap<IntVector2, Ref<SeasonIslandMarker>> worldUIDict;
    Ref<SeasonIslandMarker> seasonIslandUnlockSliderUI;
    std::vector<IntVector2> WaitForUnlockSeasonIslandGridList;
    std::vector<IntVector2> UnlockSeasonIslandGridList;
    std::string currentSeasonGoalID;
    int currentSeasonGoalFinishedCount = 0;
    DateTimeOffset FreeCardRefreshDate;

private:
    void Initialize();
    void AddScoreAction(GameActionTypeID action, Ref<DrawnObject> target);
    void RefreshCurrentGoal();
    bool PickCurrentGoal();
    bool IsTaken(IntVector2 cell) const;
    void ShowWaitingCells();
    void OpenIsland();
    Ref<SeasonIslandMarker> CreateWidget(IntVector2 cell, bool waterIcon, Vec3 position);

    SeasonIsland_Season _currentSeason = SeasonIsland_Season::None;
    bool addListener = false;
};
