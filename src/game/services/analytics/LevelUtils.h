#pragma once

#include "game/core/time/Timer.h"

NAMED_ENUM(EnumLevelEndStatus, SUCCESS = 1, LOSE = 2, LEAVE = 3, CAMP = 4, RESTART = 5);

// What the player has done since the last scene change. The "earned" counters count credits, not amounts.
struct LevelStats {
    void Reset() { *this = {}; }

    int vorivCount = 0;
    int movesCount = 0;
    int orderCount = 0;
    int comboCount = 0;
    int coinsEarned = 0;
    int gemsEarned = 0;
    int stonesEarned = 0;
    int lifeEarned = 0;
    int noOfTilesHealedByVoriv = 0;
    int noOfTilesHealedByHearts = 0;
    int noOfTilesHealedByBoosts = 0;
    int noOfTilesHealedByAutomaticallyAtEnd = 0;
    bool allTilesHealed = false;
};

// What the reports of a level's start and end tell of it, as the level gives them when it reports.
struct LevelFacts {
    std::string id;
    bool isHomeArea = false;
    bool hasSaveFile = false;
    bool isSecret = false;
    bool isChallenge = false;
    int timesWon = 0;
    int timesPlayed = 0;
    int points = 0;
    // The home area's session, or the player's time on a level.
    Timer duration;
};

// Holds the running statistics and reports the start and end of each level.
class LevelUtils {
public:
    static inline LevelStats levelStats;
    static LevelStats& Stats() { return levelStats; }

    // Nothing is reported of a missing level.
    static void StartLevel(const std::optional<LevelFacts>& level);
    static void EndLevel(const std::optional<LevelFacts>& level, EnumLevelEndStatus status);
};
