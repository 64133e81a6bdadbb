#pragma once

#include "game/core/collections/UberDictionary.h"
#include "game/persistence/records/SaveRecord.h"
#include "game/persistence/records/ValueRecords.h"
#include "game/persistence/sync/ZoSyncObject.h"

class ByteArchive;
class SyncArchive;
class ZoBinaryReader;

SYNC_KEYS(PermaCostIncs, PermaIncrements);
SYNC_KEYS(VictoryChest, ChestPrefabName, TimeUnlockStarted, HasStartedUnlocking);
SYNC_KEYS(PurpleStarManager, PurpleStarAppt, PurpleStarsLeft);
SYNC_KEYS(Wallet, emblems, premium, stone, energy, cap_emblems, cap_stone, cap_premium, cap_energy);

// What has been added for good to the price of each shop tag.
class SaveData_PermaCostIncs : public SyncForm, public TwinByteForms {
public:
    UberDictionary<std::string, int> PermaIncrements{"PermaIncrements for SaveData", "SaveData_PermaCostIncs"};

private:
    void VisitSync(SyncArchive& sync) override;
    void VisitBytes(ByteArchive& bytes) override;
};

// What a victory-chest slot holds, as a record reads it back: the chest's template, or "Empty", and when it started
// to unlock, in UTC.
struct VictoryChestSlot {
    static constexpr const char* k_Empty = "Empty";

    std::string m_chestPrefabName = k_Empty;
    DateTime m_timeUnlockStarted;
    bool m_hasStartedUnlocking = false;
};

// One victory-chest slot.
class SaveData_VictoryChest : public SyncForm, public TwinByteForms {
public:
    // The live slot. The format is the player record's, which decides the unit of the stored time.
    VictoryChestSlot ToVictoryChestVO(int format) const;

    std::string m_chestPrefabName;
    int64_t m_timeUnlockStarted = 0;
    bool m_hasStartedUnlocking = false;

private:
    void VisitSync(SyncArchive& sync) override;
    void VisitBytes(ByteArchive& bytes) override;
};

// A retired part that only the oldest player records carry.
class SaveData_PurpleStarManager : public SyncForm, public BinaryForm {
public:
    Shared<SaveData_TimeStamp> m_purpleStarAppt;
    int m_purpleStarsLeft = 0;

private:
    void VisitSync(SyncArchive& sync) override;
    void VisitBinary(ByteArchive& bytes) override;
};

// The four balances and caps under text keys. Its binary form is empty.
class SaveData_Wallet : public SyncForm, public BinaryForm {
public:
    int m_emblems = 0;
    int m_stone = 0;
    int m_premium = 0;
    int m_energy = 0;
    int m_cap_emblems = 0;
    int m_cap_stone = 0;
    int m_cap_premium = 0;
    int m_cap_energy = 0;

private:
    void VisitSync(SyncArchive& sync) override;
    void VisitBinary(ByteArchive&) override {}
};
