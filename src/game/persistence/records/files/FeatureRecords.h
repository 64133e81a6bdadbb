/*
 * Declares the save records for the profile shown to friends, the ad chest, the sign-in cycle and
 * the ad shop. Each record is a holder of public fields with one private visitor for each form it
 * supports, so a field that must be saved has to be added to every visitor that should carry it.
 * The ad shop nests one task record per list entry, and the other records stand alone.
 */
#pragma once

#include "game/persistence/records/SaveRecord.h"
#include "game/persistence/sync/ZoSyncObject.h"

class ByteArchive;
class SyncArchive;

// Order matters here: where a visitor gives Run a first key and a row of fields, names and fields
// pair by position, so a name put in the middle would shift those behind it.
SYNC_KEYS(UserModalPlayer, ProfilePicUrl, Name, CampName, Tag, DragonPower, DragonsDiscovered, Score, StarCount,
          BestLevelId, HalvexId, Disabled, GuildId, GuildRole, GoogleAchieveMonsterNumber);
SYNC_KEYS(ChestRoom_ADChest, lastWatchDateTime, todayIsCollected, todayWatchTimes, todayPrefabName);
SYNC_KEYS(LoginReward, lastResetDateTime, isCollectedInDayArray, isCollectedDoubleInDayArray);
SYNC_KEYS(ADShop, lastWatchDateTime, adShopInfoList);
SYNC_KEYS(ADShopInfo, taskKey, todayTotalCollectTimes, todayTotalWatchADTimes);

// The player's profile as friends see it.
class SaveData_UserModalPlayer : public SyncForm, public BinaryForm {
public:
    std::string ProfilePicUrl;
    std::string Name;
    std::string CampName;
    std::string Tag;
    int DragonPower = 0;
    int DragonsDiscovered = 0;
    int Score = 0;
    int StarCount = 0;
    std::string BestLevelId;
    std::string HalvexId;
    bool Disabled = false;
    std::string GuildId;
    int GuildRole = 0;
    // One flag per position, in spite of the name.
    std::vector<bool> m_googleAchieveMonsterNumber;

private:
    void VisitSync(SyncArchive& sync) override;
    void VisitBinary(ByteArchive& bytes) override;
};

// Today's state of the chest room's ad chest.
class SaveData_ChestRoom_ADChest : public SyncForm, public BinaryForm {
public:
    DateTime lastWatchDateTime;
    bool todayIsCollected = false;
    int todayWatchTimes = 0;
    // Optional, so that no prefab chosen stays distinct from an empty name.
    std::optional<std::string> todayPrefabName;

private:
    void VisitSync(SyncArchive& sync) override;
    void VisitBinary(ByteArchive& bytes) override;
};

// Which days of the sign-in cycle were collected.
class SaveData_LoginReward : public SyncForm, public BinaryForm, public StreamForm {
public:
    DateTime lastResetDateTime;
    // Unset differs from present but empty, so test it before indexing by day.
    std::optional<std::vector<bool>> isCollectedInDayArray;
    std::optional<std::vector<bool>> isCollectedDoubleInDayArray;

private:
    void VisitSync(SyncArchive& sync) override;
    void VisitBinary(ByteArchive& bytes) override;
    // The sign-in record is the only one here with a stream form as well.
    void VisitStream(ByteArchive& bytes) override;
};

// Today's counts of one ad-shop task.
class SaveData_ADShopInfo : public SyncForm, public BinaryForm {
public:
    std::string taskKey;
    int todayTotalCollectTimes = 0;
    int todayTotalWatchADTimes = 0;

private:
    void VisitSync(SyncArchive& sync) override;
    void VisitBinary(ByteArchive& bytes) override;
};

// Today's state of the ad shop.
class SaveData_ADShop : public SyncForm, public BinaryForm {
public:
    DateTime lastWatchDateTime;
    // Entries are shared: a copy of this record points at the same task records, and a change
    // through one copy shows in the other.
    std::vector<Shared<SaveData_ADShopInfo>> adShopInfoList;

private:
    void VisitSync(SyncArchive& sync) override;
    void VisitBinary(ByteArchive& bytes) override;
};
