/*
 * Saves the daily quest and the daily pass in sync and byte forms, with the same visits for
 * reading and writing. The sync forms carry an extra key about the encoding of times, and a record
 * without it has its times converted after the fields are read.
 */
#include "game/persistence/records/player/DailyRecords.h"

#include "game/core/time/ZoDate.h"
#include "game/persistence/records/ByteArchive.h"
#include "game/persistence/records/FileTime.h"
#include "game/persistence/records/SyncArchive.h"

namespace {

// Its presence says that the record's times are in the current encoding.
constexpr int kTimeEncodingKey = -1;

} // namespace

void SaveData_DailyQuest::VisitSync(SyncArchive& sync) {
    int timeEncoding = 1;
    sync.Value(kTimeEncodingKey, timeEncoding);
    sync.Run(SyncKeys_DailyQuest::NumOfTimesPlayerEnteredCamp, numOfTimesPlayerEnteredCamp, numOfQuestsCompleted,
             isEnabled, hasFeature, playerHasLookedAtQuest, lastRefreshTime, previousQuestId, hasActiveQuest);
    // The run above ends with hasActiveQuest, so a read knows by now whether the quest's own
    // fields follow.
    if (hasActiveQuest)
        sync.Run(SyncKeys_DailyQuest::QuestId, questId, questTextKey, requestedItemId, requestedItemCount,
                 collectedItemCount, rewardedItemId, rewardItemCount, bonusChance, bonusItemId, bonusItemCount);
    if (!sync.Has(kTimeEncodingKey))
        lastRefreshTime = FileTime::FromUtc(FileTime::ToUtc(lastRefreshTime).ToLocalTime());
}

void SaveData_DailyQuest::VisitBytes(ByteArchive& bytes) {
    // Changes the record itself, not just the bytes: in a binary write of an active quest, a
    // missing item ID becomes an empty string. Stream writes leave it missing.
    if (bytes.IsWriting() && bytes.IsBinary() && hasActiveQuest) {
        rewardedItemId = rewardedItemId.value_or("");
        bonusItemId = bonusItemId.value_or("");
    }
    bytes.Version(1);
    bytes.Values(numOfTimesPlayerEnteredCamp, numOfQuestsCompleted, isEnabled, hasFeature, playerHasLookedAtQuest,
                 lastRefreshTime, previousQuestId);
    bytes.Optional(hasActiveQuest, questId, questTextKey, requestedItemId, requestedItemCount, collectedItemCount,
                   rewardedItemId, rewardItemCount, bonusChance, bonusItemId, bonusItemCount);
}

void SaveData_DailyPass::VisitSync(SyncArchive& sync) {
    int timeEncoding = 2;
    sync.Value(kTimeEncodingKey, timeEncoding);
    sync.Run(SyncKeys_DailyPass::GemsPerDay, GemsPerDay, TotalDaysStartedWith, DaysCollected, DaysLeftToCollect,
             CreationTime, LastCollectedTime, LastUpdatedTime);
    if (sync.Has(kTimeEncodingKey))
        return;
    for (DateTime* time : {&CreationTime, &LastCollectedTime, &LastUpdatedTime}) {
        // MinValue is exempt from the conversion, so it still compares equal to MinValue
        // afterwards.
        if (*time != DateTime::MinValue())
            *time = time->ToUniversalTime();
    }
}

void SaveData_DailyPass::VisitBytes(ByteArchive& bytes) {
    const std::string failure =
        Concat(bytes.IsStream() ? "Restore " : "", "Failed to load Daily Pass data. Filling with defaults.");
    // FailedRead sets all seven fields, so a read that breaks off halfway leaves no mix of read
    // and older values.
    if (!bytes.Attempt(failure, [&] { VisitFields(bytes); }))
        FailedRead();
}

void SaveData_DailyPass::VisitFields(ByteArchive& bytes) {
    bytes.Version(2);
    bytes.ValuesSince(1, GemsPerDay, TotalDaysStartedWith, DaysCollected, DaysLeftToCollect, CreationTime,
                      LastCollectedTime);
    // Format 1 has no update time, so the collection time read just above takes its place.
    if (bytes.Since(2))
        bytes.Value(LastUpdatedTime);
    else
        LastUpdatedTime = LastCollectedTime;
}

void SaveData_DailyPass::FailedRead() {
    // The defaults describe an untouched pass: 30 days at the start, 0 collected and 30 left, with
    // all three times set to now.
    GemsPerDay = 25;
    TotalDaysStartedWith = DaysLeftToCollect = 30;
    DaysCollected = 0;
    CreationTime = LastCollectedTime = LastUpdatedTime = ZoDate::UtcNow();
}
