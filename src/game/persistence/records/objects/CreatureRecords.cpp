/*
 * Saves what a creature adds to its object, and who uses a creature home. The sync tree and binary
 * form of a creature include the object it carries; its stream and message do not. Guids are
 * numbers in memory and in bytes but text in the sync tree and messages, so the helpers convert
 * them at that border. Older byte formats lack some fields, and the version checks decide which
 * ones are visited.
 */
#include "game/persistence/records/objects/CreatureRecords.h"

#include "game/backend/ServerUtils.h"
#include "game/core/data/DataExtensions.h"
#include "game/persistence/records/ByteArchive.h"
#include "game/persistence/records/SyncArchive.h"
#include "game/persistence/service/ZoSaveLoad.h"

namespace {

// Serves both directions: the list is turned to text, visited, then rebuilt from the result. In
// writing this gives back the same guids; in reading the visited texts replace the old ones. A
// text that is no number is logged and skipped, so "12", "x", "34" gives 12 and 34.
void VisitGuids(SyncArchive& sync, SyncKeys_MonsterHome key, std::vector<uint64_t>& guids, const std::string& failure) {
    std::vector<std::string> texts = ServerUtils::ToStringList(guids);
    sync.Value(key, texts);
    guids.clear();
    for (const std::string& text : texts) {
        if (const std::optional<uint64_t> guid = Parse::UInt64(text))
            guids.push_back(*guid);
        else
            Log::Error(failure + text);
    }
}

std::vector<uint64_t> ParseGuids(const Json& member) {
    // Stricter than VisitGuids: value() throws std::bad_optional_access on a text that is no
    // number, so no partial list is returned.
    return Lists::Select(ServerUtils::NestedList(member),
                         [](const Json& guid) { return Parse::UInt64(guid.ToString()).value(); });
}

} // namespace

void SaveData_Monster::SetHomeAndCurrentIDsToBaseCamp() {
    m_homeLevelID = m_currentLevelID = ZoSaveLoad::CAMP;
}

void SaveData_Monster::VisitSync(SyncArchive& sync) {
    sync.Run(SyncKeys_Monster::HomeLevelID, m_homeLevelID, m_currentLevelID);
    // The carried object has a flag beside its pointer, so it is visited apart from the plain runs
    // around it.
    sync.RecordOrEmpty(SyncKeys_Monster::CarryObject, m_exists_carryObject, m_carryObject);
    sync.Run(SyncKeys_Monster::WorkCapacityLeft, m_workCapacityLeft, m_name);
}

void SaveData_Monster::VisitBinary(ByteArchive& bytes) {
    if (bytes.Version(2) < 1)
        return;
    bytes.Values(m_homeLevelID, m_currentLevelID);
    bytes.Optional(m_exists_carryObject, m_carryObject);
    bytes.Value(m_workCapacityLeft);
    // Format 1 ends before the name.
    bytes.ValuesSince(2, m_name);
}

void SaveData_Monster::VisitStream(ByteArchive& bytes) {
    // The level IDs are in format 2 and again from format 4 on. In format 3 the capacity comes
    // directly after the version, so reading IDs there would consume the wrong bytes.
    if (bytes.Version(4) == 2 || bytes.Since(4))
        bytes.Values(m_homeLevelID, m_currentLevelID);
    bytes.Values(m_workCapacityLeft, m_name);
}

Json SaveData_Monster::GetMessage() const {
    Json message = Json::Object();
    ServerUtils::SendString(message, "level_id", m_currentLevelID);
    // The camp is the implied home: Parse fills it in when the key is absent.
    if (m_homeLevelID != ZoSaveLoad::CAMP)
        message.Set("home_id", m_homeLevelID);
    ServerUtils::SendInt(message, "capacity", m_workCapacityLeft);
    ServerUtils::SendString(message, "name", m_name);
    return message;
}

Shared<SaveData_Monster> SaveData_Monster::Parse(const std::string& json) {
    return ParseRecord<SaveData_Monster>(json, [](SaveData_Monster& monster, const Json& message) {
        monster.m_homeLevelID = message["home_id"].AsString(ZoSaveLoad::CAMP);
        monster.m_currentLevelID = message["level_id"].ToString();
        monster.m_workCapacityLeft = message["capacity"].AsInt();
        monster.m_name = message["name"].ToString();
    });
}

void SaveData_MonsterHome::VisitSync(SyncArchive& sync) {
    // Sleepers and relaxers share the helper and differ only in key and log text.
    VisitGuids(sync, SyncKeys_MonsterHome::SleeperGuids, m_sleeperGuids, "Failed to import sleeper guid: ");
    VisitGuids(sync, SyncKeys_MonsterHome::RelaxerGuids, m_relaxerGuids, "Failed to import relaxer guid: ");
    sync.Optional(SyncKeys_MonsterHome::SleepTimeAppointment, m_existsSleepAppt, m_sleepTimeAppointment);
}

void SaveData_MonsterHome::VisitBytes(ByteArchive& bytes) {
    if (!bytes.SupportedVersion(1, "SaveData_MonsterHome", ""))
        return;
    bytes.Values(m_sleeperGuids, m_relaxerGuids);
    bytes.Optional(m_existsSleepAppt, m_sleepTimeAppointment);
}

Json SaveData_MonsterHome::GetMessage() const {
    // Guids are sent as text because a 64-bit value can pass 2^53, beyond which a Json number read
    // as a double loses digits.
    Json message = Json::Object({{"sleeps", ServerUtils::ToStringList(m_sleeperGuids)},
                                 {"relaxer", ServerUtils::ToStringList(m_relaxerGuids)}});
    // Both the flag and the pointer are required, since the pointer is read here and Parse takes
    // the key's presence as the flag.
    if (m_existsSleepAppt && m_sleepTimeAppointment)
        message.Set("appointment", ToText(m_sleepTimeAppointment->m_timestamp));
    return message;
}

Shared<SaveData_MonsterHome> SaveData_MonsterHome::Parse(const std::string& json) {
    return ParseRecord<SaveData_MonsterHome>(json, [](SaveData_MonsterHome& home, const Json& message) {
        home.m_sleeperGuids = ParseGuids(message["sleeps"]);
        home.m_relaxerGuids = ParseGuids(message["relaxer"]);
        home.m_existsSleepAppt = message.Has("appointment");
        // Without the key no time stamp is made and the pointer stays as it was, null in a new
        // record.
        if (home.m_existsSleepAppt)
            home.m_sleepTimeAppointment =
                MakeShared<SaveData_TimeStamp>(DataExtensions::GetUlong(message, "appointment"));
    });
}
