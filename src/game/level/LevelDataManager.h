#pragma once

#include "game/core/collections/UberDictionary.h"
#include "game/level/LevelData.h"

class LevelData;

// The layout of one page of the level map, in UI units.
struct LevelPageData {
    int PageCapacity = 0;
    int PageSize = 0;
    int PageOffset = 0;
    std::string PrefabPath;
};

// The level table: every level by id, numbered chapter by chapter and laid out on the pages of the level map, with
// the player's star totals.
class LevelDataManager {
public:
    // Raised once the stars earned are counted anew: the HUD's tally shows them.
    static inline Event<> OnStarsCounted;
    // Raised with the total of stars as play, and not a reload, raises it: the achievements count it.
    static inline Event<int> OnStarsEarned;

    static constexpr int k_minPickAndChooseRewardsAllowed = 2;
    static constexpr int k_maxPickAndChooseRewardsAllowed = 10;

    static inline UberDictionary<std::string, Shared<::LevelData>> LevelData{"LevelData", "LevelDataManager"};
    // By level index: the numbered level's id, then its challenge level's id or an empty text.
    static inline std::map<int, std::array<std::string, 2>> LevelIndexInfoDict;
    static inline std::map<int, LevelPageData> LevelPageDataDict;
    static inline int MaxLevelIndex = -1;
    static inline int MaxLevelPageIndex = -1;
    static inline int EndLevelPageCapacity = 0;
    static inline int EndLevelPageCount = 0;
    static inline int ComingSoonInCurrentPageIndex = -1;
    static inline int ComingSoonPageIndex = -1;
    static inline int TotalLevelStarsEarned = 0;
    static inline int TotalLevelStarsPossible = 0;
    static inline int TotalHomeStarsEarned = 0;
    static inline int TotalHomeStarsPossible = 0;

    static void LoadLevelData();
    static void LoadSheet();
    // The rows hold the player's statistics and the totals count them: both go as the world ends, so that what the
    // next world reads before it loads its own table is nobody's, and its first count starts from none.
    static void ForgetTheWorld();
    static void ReloadFromSave();
    static void ReTallyNumStarsEarned();
    static void ReLoadFromSaveTallyNumStarsEarned();
    // A level was won or a goal of the camp reached: the next count that finds more stars than the last has them from
    // play, not from the save, and sends them up (others see the camp's stars only as the server has them).
    static void NoteStarsEarnedInPlay() { s_earnedInPlay = true; }
    static void HandleFirestoreLevelStatListLostData();
    static void SetLevelPageAndBtnIndexData();

    static Shared<::LevelData> Find(const std::string& levelID); // null when unknown
    static bool EverCompleted(const std::string& levelID);
    static bool HasWonFirstLevel() { return EverCompleted("Level_1_1"); }
    static int TotalStarsEarned() { return TotalLevelStarsEarned + TotalHomeStarsEarned; }
    static int TotalStarsPossible() { return TotalLevelStarsPossible + TotalHomeStarsPossible; }
    // The level stars that the map counts up to: the goals of the numbered levels and the stages of the challenges,
    // as they are counted into TotalLevelStarsEarned.
    static int LevelStarsOnTheMap();
    static int ComingSoonIndex() { return MaxLevelIndex + 1; }
    static int AddComingSoonMaxPageIndex() { return MaxLevelPageIndex + 1; }
    static int GetNumLevelsWon();
    static bool UnlockedRewardsYet();
    // The level whose first win lets won levels send rewards home; null when no such level is in the table.
    static Shared<::LevelData> RewardsUnlockLevel();
    static int GetNumPickAndChooseRewardsAllowed();

private:
    static void NumberChapters();
    static void AddPages();
    // `fromSaves`: the count of what the saves hold as they are read (a start, a reload), which reports no rise.
    static void TallyStars(bool afterReload, bool fromSaves = false);

    static inline bool s_earnedInPlay = false;
};
