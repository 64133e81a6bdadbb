/*
 * Saves granted buffs, and the list that holds them, in sync and binary form under one shared
 * format number.
 */
#include "game/persistence/records/player/BuffRecords.h"

#include "game/persistence/records/ByteArchive.h"
#include "game/persistence/records/SyncArchive.h"

namespace {

constexpr int kBuffFormat = 21;

// Buff records store an enum by its member's name.
template <class E, class Visit>
void VisitByName(E& member, Visit visit) {
    // The name passes through a local string in both directions: a write sends it out, and a read
    // replaces it before it is parsed back. A name that fits no member gives the enum's zero
    // value.
    std::string name = EnumName(member);
    visit(name);
    member = EnumParse<E>(name).value_or(E{});
}

} // namespace

void SaveData_BuffImprove::VisitSync(SyncArchive& sync) {
    using Keys = SyncData_BuffImprove::Keys;
    VisitByName(buffId, [&](std::string& name) { sync.Value(Keys::BuffId, name); });
    sync.Value(Keys::BuffValue, buffValue);
    VisitByName(buffType, [&](std::string& name) { sync.Value(Keys::BuffType, name); });
    sync.Run(Keys::StartTime, startTime, endTime, numberOfTimes, sourceName);
}

void SaveData_BuffImprove::VisitBinary(ByteArchive& bytes) {
    // Data below format 20 leaves the buff's fields untouched. Format 20 lacks only sourceName,
    // which then keeps its default.
    if (bytes.Version(kBuffFormat) < 20)
        return;
    const auto text = [&](std::string& name) { bytes.Value(name); };
    VisitByName(buffId, text);
    bytes.Value(buffValue);
    VisitByName(buffType, text);
    bytes.Values(startTime, endTime, numberOfTimes);
    bytes.ValuesSince(21, sourceName);
}

void SaveData_BuffImproveManager::VisitSync(SyncArchive& sync) {
    sync.Value(SyncData_BuffImproveManager::Keys::BuffList, m_buffList);
}

void SaveData_BuffImproveManager::VisitBinary(ByteArchive& bytes) {
    if (bytes.VersionFrom(kBuffFormat, kBuffFormat, "SaveData_BuffImproveManager"))
        bytes.Value(m_buffList);
}
