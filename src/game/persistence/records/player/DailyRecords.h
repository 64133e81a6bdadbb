#pragma once

#include "game/persistence/records/SaveRecord.h"
#include "game/persistence/sync/ZoSyncObject.h"

class ByteArchive;
class SyncArchive;

SYNC_KEYS(DailyQuest, NumOfTimesPlayerEnteredCamp, NumOfQuestsCompleted, IsEnabled, HasFeature, PlayerHasLookedAtQuest,
          LastRefreshTime, PreviousQuestId, HasActiveQuest, QuestId, QuestTextKey, RequestedItemId, RequestedItemCount,
          CollectedItemCount, RewardedItemId, RewardItemCount, BonusChance, BonusItemId, BonusItemCount);
SYNC_KEYS(DailyPass, GemsPerDay, TotalDaysStartedWith, DaysCollected, DaysLeftToCollect, CreationTime,
          LastCollectedTime, LastUpdatedTime);

// The saved daily quest. The fields from questId on are stored only while a quest is active.
class SaveData_DailyQuest : public SyncForm, public TwinByteForms {
public:
    int numOfTimesPlayerEnteredCamp = 0;
    int numOfQuestsCompleted = 0;
    bool isEnabled = false;
    bool hasFeature = false;
    bool playerHasLookedAtQuest = false;
    int64_t lastRefreshTime = 0; // Seconds since 1970 from player format 19 on, a file time before.
    int curentSecondsLeft = 0;   // Never stored.
    std::string previousQuestId;
    bool hasActiveQuest = false;
    std::string questId;
    std::string questTextKey;
    std::string requestedItemId;
    int requestedItemCount = 0;
    int collectedItemCount = 0;
    std::optional<std::string> rewardedItemId;
    int rewardItemCount = 0;
    float bonusChance = 0;
    std::optional<std::string> bonusItemId;
    int bonusItemCount = 0;

private:
    void VisitSync(SyncArchive& sync) override;
    void VisitBytes(ByteArchive& bytes) override;
};

// What a pass that pays gems for a number of days holds, in play and in the save alike.
struct DailyPassDays {
    int GemsPerDay = 0;
    int TotalDaysStartedWith = 0;
    int DaysCollected = 0;
    int DaysLeftToCollect = 0;
    DateTime CreationTime;
    DateTime LastCollectedTime;
    DateTime LastUpdatedTime;
};

// A saved pass that pays gems for a number of days. One that cannot be read becomes a fresh 30-day pass.
class SaveData_DailyPass : public SyncForm, public TwinByteForms, public DailyPassDays {
public:
    void FailedRead();

private:
    void VisitSync(SyncArchive& sync) override;
    void VisitBytes(ByteArchive& bytes) override;
    void VisitFields(ByteArchive& bytes);
};
