#pragma once

#include "game/persistence/records/SaveRecord.h"
#include "game/persistence/sync/ZoSyncObject.h"
#include "game/services/analytics/LevelUtils.h"

class ByteArchive;
class SyncArchive;

SYNC_KEYS(LevelStats, TimesWon, TimesLost, MaxStarsAchieved, HighScore, BestTime, TimesWonSinceLastReward,
          NumProgressRewardsCollected, TimesExitedWithoutEnd, IsDeleteData);
SYNC_KEYS(HomeStats, DragonPower, UnhealedLand, HealedLand, FogTilesLeft, RunningScore, BestDragon1, BestDragon2,
          BestDragon3, StarsEarned, HomeSleepDiscount, BestHomeId);

// The statistics of a level, which outlive its saved board.
class SaveData_LevelStats : public SyncForm, public BinaryForm, public StreamForm {
public:
    Json GetMessage() const;
    // Takes a message or the Base64 of a stream.
    static Shared<SaveData_LevelStats> Parse(const std::string& text);

    int m_timesWon = 0;
    int m_timesLost = 0;
    int m_maxStarsAchieved = 0;
    int m_highScore = 0;
    float m_bestTime = 0;
    int m_timesWonSinceLastReward = 0;
    int m_numProgressRewardsCollected = 0;
    int m_timesExitedWithoutEnd = 0;
    bool m_isDeleteData = false; // The saved board is dropped when the level is next entered.

private:
    void VisitSync(SyncArchive& sync) override;
    void VisitBinary(ByteArchive& bytes) override;
    void VisitStream(ByteArchive& bytes) override;
};

// The figures of the camp that are needed while it is not loaded.
class SaveData_HomeStats : public SyncForm, public BinaryForm {
public:
    int m_dragonPower = 0;
    int m_unhealedLand = 0;
    int m_healedLand = 0;
    int m_fogTilesLeft = 0;
    int m_runningScore = 0;
    std::string m_bestDragon1;
    std::string m_bestDragon2;
    std::string m_bestDragon3;
    int m_starsEarned = 0;
    int m_homeSleepDiscount = 1;
    std::string m_bestHomeId = "MonsterHouse_1";

private:
    void VisitSync(SyncArchive& sync) override;
    void VisitBinary(ByteArchive& bytes) override;
};
