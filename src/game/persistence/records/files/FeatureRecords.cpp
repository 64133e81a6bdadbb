/*
 * Ties the fields of several feature records to their sync keys and to byte layouts, each with its
 * own lowest readable format. A stored format below that bound ends the visit with the fields
 * untouched and no message. One visitor serves both directions, so reordering its fields changes
 * what is stored.
 */
#include "game/persistence/records/files/FeatureRecords.h"

#include "game/persistence/records/ByteArchive.h"
#include "game/persistence/records/SyncArchive.h"

void SaveData_UserModalPlayer::VisitSync(SyncArchive& sync) {
    // The fourteen values take consecutive keys, the last one ProfilePicUrl + 13, so inserting one
    // in the middle shifts every key after it.
    sync.Run(SyncKeys_UserModalPlayer::ProfilePicUrl, ProfilePicUrl, Name, CampName, Tag, DragonPower,
             DragonsDiscovered, Score, StarCount, BestLevelId, HalvexId, Disabled, GuildId, GuildRole,
             m_googleAchieveMonsterNumber);
}

void SaveData_UserModalPlayer::VisitBinary(ByteArchive& bytes) {
    constexpr int kFormat = 33;
    bytes.Version(kFormat);
    // A stored 32 moves nothing here, while writing passes because Version then leaves 33 in
    // m_format.
    bytes.ValuesSince(kFormat, ProfilePicUrl, Name, CampName, Tag, DragonPower, DragonsDiscovered, Score, StarCount,
                      BestLevelId, HalvexId, Disabled, GuildId, GuildRole, m_googleAchieveMonsterNumber);
}

void SaveData_ChestRoom_ADChest::VisitSync(SyncArchive& sync) {
    // Visited first, so an unreadable date throws before the other fields change.
    sync.RequiredDate(SyncKeys_ChestRoom_ADChest::lastWatchDateTime, lastWatchDateTime);
    sync.Run(SyncKeys_ChestRoom_ADChest::todayIsCollected, todayIsCollected, todayWatchTimes, todayPrefabName);
}

void SaveData_ChestRoom_ADChest::VisitBinary(ByteArchive& bytes) {
    if (bytes.Version(4) < 4)
        return;
    bytes.TickText(lastWatchDateTime);
    bytes.Values(todayIsCollected, todayWatchTimes, todayPrefabName);
}

void SaveData_LoginReward::VisitSync(SyncArchive& sync) {
    sync.RequiredDate(SyncKeys_LoginReward::lastResetDateTime, lastResetDateTime);
    sync.Run(SyncKeys_LoginReward::isCollectedInDayArray, isCollectedInDayArray, isCollectedDoubleInDayArray);
}

void SaveData_LoginReward::VisitBinary(ByteArchive& bytes) {
    // A stored 1 stops here. A stored 2 goes on to read the date and the first list, then
    // ValuesSince(3) skips the second, which keeps its value.
    if (bytes.Version(3) < 2)
        return;
    bytes.TickText(lastResetDateTime);
    bytes.Value(isCollectedInDayArray);
    bytes.ValuesSince(3, isCollectedDoubleInDayArray);
}

void SaveData_LoginReward::VisitStream(ByteArchive& bytes) {
    if (bytes.Version(3) < 2)
        return;
    // Raw 64-bit ticks, where the binary form keeps decimal text.
    bytes.Value(lastResetDateTime);
    // The int8_t count limits each list to 127 days; writing a longer one throws.
    const auto visitDays = [&](std::vector<bool>& days) { bytes.List<int8_t>(days); };
    bytes.Present(isCollectedInDayArray, visitDays);
    if (bytes.Since(3))
        bytes.Present(isCollectedDoubleInDayArray, visitDays);
}

void SaveData_ADShopInfo::VisitSync(SyncArchive& sync) {
    sync.Run(SyncKeys_ADShopInfo::taskKey, taskKey, todayTotalCollectTimes, todayTotalWatchADTimes);
}

void SaveData_ADShopInfo::VisitBinary(ByteArchive& bytes) {
    if (bytes.Version(3) >= 3)
        bytes.Values(taskKey, todayTotalCollectTimes, todayTotalWatchADTimes);
}

void SaveData_ADShop::VisitSync(SyncArchive& sync) {
    sync.RequiredDate(SyncKeys_ADShop::lastWatchDateTime, lastWatchDateTime);
    // Supplies the keys 0, 1, 2 and so on. KeyedList asks for a key just for non-null records, so
    // a null between two records leaves no gap: they get 0 and 1.
    int position = 0;
    sync.KeyedList(SyncKeys_ADShop::adShopInfoList, adShopInfoList,
                   [&](const SaveData_ADShopInfo&) { return position++; });
}

void SaveData_ADShop::VisitBinary(ByteArchive& bytes) {
    if (bytes.Version(2) < 2)
        return;
    bytes.TickText(lastWatchDateTime);
    // Each entry carries its own format number, separate from this record's.
    bytes.Value(adShopInfoList);
}
