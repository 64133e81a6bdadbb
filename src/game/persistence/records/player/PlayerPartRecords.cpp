/*
 * Lets each small part of the player record list its stored fields once and runs that list for
 * both loading and saving, with the archive deciding the direction. Sync forms find a field by its
 * key, while byte forms find it by position alone, so there the order of the visits is the format.
 * A byte form that stores anything opens with its version.
 */
#include "game/persistence/records/player/PlayerPartRecords.h"

#include "game/core/time/TimeStamp.h"
#include "game/persistence/records/ByteArchive.h"
#include "game/persistence/records/FileTime.h"
#include "game/persistence/records/SyncArchive.h"
#include "game/persistence/records/player/SaveData_PlayerData.h"

void SaveData_PermaCostIncs::VisitSync(SyncArchive& sync) {
    if (sync.IsReading()) {
        const ZoSyncObject amounts = sync.Node().GetSyncObjectReference(SyncKeys_PermaCostIncs::PermaIncrements);
        // The stored object maps tag to amount, so its own keys serve as the list of tags. Entries
        // already in the dictionary are not cleared first.
        for (const std::string& tag : amounts.GetKeys())
            PermaIncrements.Add(tag, amounts.GetInt(tag));
        return;
    }
    ZoSyncObject amounts;
    for (const auto& [tag, amount] : PermaIncrements)
        amounts.SetValue(tag, amount);
    sync.Tree(SyncKeys_PermaCostIncs::PermaIncrements, amounts);
}

void SaveData_PermaCostIncs::VisitBytes(ByteArchive& bytes) {
    if (!bytes.SupportedVersion(1, "SaveData_PermaCostIncs"))
        return;
    std::vector<std::string> tags = PermaIncrements.Keys();
    // The tag must come before its amount: on reading, the tag just read picks or creates the
    // entry that the amount is read into.
    bytes.List<int>(tags, [&](std::string& tag) {
        bytes.Value(tag);
        bytes.Value(PermaIncrements.GetOrAdd(tag));
    });
}

VictoryChestSlot SaveData_VictoryChest::ToVictoryChestVO(int format) const {
    VictoryChestSlot chest;
    chest.m_chestPrefabName = m_chestPrefabName;
    // `UpgradeTimes` converts the time and raises the record's format together, so an upgraded
    // record must be passed with its new format, or its seconds would be taken for a file time.
    chest.m_timeUnlockStarted = format >= SaveData_PlayerData::Format
                                    ? DateTime::FromUnixTimeSeconds(m_timeUnlockStarted)
                                    : FileTime::ToUtc(m_timeUnlockStarted);
    chest.m_hasStartedUnlocking = m_hasStartedUnlocking;
    return chest;
}

void SaveData_VictoryChest::VisitSync(SyncArchive& sync) {
    sync.Run(SyncKeys_VictoryChest::ChestPrefabName, m_chestPrefabName, m_timeUnlockStarted, m_hasStartedUnlocking);
}

void SaveData_VictoryChest::VisitBytes(ByteArchive& bytes) {
    if (bytes.Version(1) >= 1)
        bytes.Values(m_chestPrefabName, m_timeUnlockStarted, m_hasStartedUnlocking);
}

void SaveData_PurpleStarManager::VisitSync(SyncArchive& sync) {
    sync.Run(SyncKeys_PurpleStarManager::PurpleStarAppt, m_purpleStarAppt, m_purpleStarsLeft);
}

void SaveData_PurpleStarManager::VisitBinary(ByteArchive& bytes) {
    constexpr int kSecondsToNextStar = 28800;
    const auto visitFields = [&] {
        // The count comes before the appointment here, the reverse of the sync form's order.
        if (bytes.SupportedVersion(1, "SaveData_PurpleStarManager"))
            bytes.Values(m_purpleStarsLeft, m_purpleStarAppt);
    };
    if (bytes.Attempt("Failed to load Purple Star Manager data. Filling with defaults.", visitFields))
        return;
    // A failed attempt may already have filled one field, so both are set again.
    m_purpleStarsLeft = 0;
    m_purpleStarAppt = MakeShared<SaveData_TimeStamp>(TimeStamp(kSecondsToNextStar).GetTime());
}

void SaveData_Wallet::VisitSync(SyncArchive& sync) {
    sync.Value("emblems", m_emblems);
    sync.Value("premium", m_premium);
    sync.Value("stone", m_stone);
    sync.Value("energy", m_energy);
    sync.Value("cap_emblems", m_cap_emblems);
    sync.Value("cap_stone", m_cap_stone);
    sync.Value("cap_premium", m_cap_premium);
    sync.Value("cap_energy", m_cap_energy);
}
