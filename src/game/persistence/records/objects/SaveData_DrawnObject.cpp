/*
 * Carries one world object's state between memory and four saved forms: sync nodes, binary, stream
 * and JSON. A visit method runs the same steps for reading and writing, so in the byte forms the
 * order of calls is the format itself, and later fields depend on the format number. Sync and byte
 * reads resolve the template's definition as soon as the name is known. JSON takes a path of its
 * own through GetMessage and ReadMessage and carries fewer fields than the other forms.
 */
#include "game/persistence/records/objects/SaveData_DrawnObject.h"

#include "game/backend/ServerUtils.h"
#include "game/core/data/DataExtensions.h"
#include "game/core/globals/GlobalValues.h"
#include "game/core/logging/LogUtils.h"
#include "game/core/wiring/NeededAnswers.h"
#include "game/persistence/records/ByteArchive.h"
#include "game/persistence/records/SyncArchive.h"
#include "game/ui/text/GuiManager.h"

namespace {

// Both byte forms visit this number first, and their Since checks decide by it which later fields
// the data holds. A field added to either form needs a higher number and a check of its own, or
// data already saved would be read out of step.
constexpr int kObjectByteFormat = 10;
constexpr int kObjectSyncFormat = 6;

// The flag comes from the key alone, before the part is parsed. A missing key clears the flag and
// leaves the pointer as it was.
template <class T>
void ParsePart(const Json& message, const char* key, bool& exists, Shared<T>& part) {
    exists = message.Has(key);
    if (exists)
        part = T::Parse(message[key].ToString());
}

} // namespace

// A definition that was found is cached in the mutable member. A miss is not remembered, so the
// next call asks again, and a lookup that is set later can still answer.
Shared<SavedObjectDefinition> SaveData_DrawnObject::Definition() const {
    if (!_definition && !m_prefabName.empty() && s_lookup)
        _definition = s_lookup(m_prefabName);
    return _definition;
}

// Asks the lookup afresh rather than the cache, so the answer fits the name as it stands now and
// the record stays unchanged.
bool SaveData_DrawnObject::IsValid() const {
    return s_lookup && s_lookup(m_prefabName);
}

bool SaveData_DrawnObject::HasLoot() const {
    return m_exists_customLootBundle && m_customLootData && m_customLootData->HasLoot();
}

// An empty node passes, so a caller that must not import one has to test for that itself, as the
// sync read of the owned monsters does.
bool SaveData_DrawnObject::ValidateDrawnObjectGuid(const ZoSyncObject& drawnObject) {
    return drawnObject.IsEmpty() || Parse::UInt64(drawnObject.GetString(SyncKeys_DrawnObject::Guid)).has_value();
}

// Replaces the cached definition even when the lookup finds none, so a record read again under
// another name does not keep the definition of the old one. With an empty name or no lookup the
// cache is left as it was.
void SaveData_DrawnObject::SetDefFromLoadedPrefabNameIfValid() {
    if (m_prefabName.empty())
        GuiManager::ErrorMessage("m_prefabName is null!");
    else if (s_lookup)
        _definition = s_lookup(m_prefabName);
}

// A record without a definition, or with one that sets no limit, keeps the count it has.
void SaveData_DrawnObject::TakeSpawnChargesFromDefinition() {
    if (const Shared<SavedObjectDefinition> definition = Definition())
        if (const std::optional<int> charges = definition->LimitedSpawnCharges())
            m_spawnChargesLeft = *charges;
}

void SaveData_DrawnObject::VisitSync(SyncArchive& sync) {
    using Key = SyncKeys_DrawnObject;
    VisitSyncIdentity(sync);
    sync.Optional(Key::TapsLeft, m_exists_tapsLeft, m_tapsLeft, m_startingTaps);
    sync.Optional(Key::TapRechargeTimer, m_exists_tapRechargeTimer, m_tapRechargeTimer);
    sync.Value(Key::TapCostPaid, m_onTapCostPaid);
    sync.Optional(Key::HarvestChargesLeft, m_exists_harvestCharges, m_harvestChargesLeft, m_startingHarvestCharges);
    sync.Optional(Key::DeathTimer, m_exists_deathTimer, m_deathTimerData);
    // A write needs both the flag and the part. A read always goes in, since only the node can
    // tell whether there is a part.
    if (sync.IsReading() || (m_exists_constructible && m_constructibleData))
        sync.RecordOrEmpty(Key::ConstructibleData, m_exists_constructible, m_constructibleData);
    sync.Optional(Key::CustomLootData, m_exists_customLootBundle, m_customLootData);
    sync.Optional(Key::SpawnChargesLeft, m_exists_spawnChargesLeft, m_spawnChargesLeft);
    sync.Optional(Key::ObjectLabel, m_exists_objectLabelComponent, m_objectLabelComponent);
    sync.Optional(Key::MonsterData, m_exists_monsterData, m_monsterData);
    sync.Optional(Key::EnemyNexus, m_exists_enemyNexus, m_enemyNexus);
    sync.Value(Key::Hitpoints, m_hp);
    sync.Optional(Key::DynamicStrength, m_exists_dynamicStrength, m_dynamicStrength);
    sync.Optional(Key::MonsterHome, m_exists_monsterHome, m_monsterHomeComponent);
    // One key is given for several fields, which are listed in the order of the keys that follow
    // it in SYNC_KEYS, here IsBeingCarried and then WasDeadWhenSaved. Keep the key list and these
    // calls in step.
    sync.Run(Key::IsBeingCarried, m_isBeingCarried, m_wasDeadWhenSaved);
    sync.Optional(Key::AlarmBonusID, m_exists_alarmBonus, m_alarmBonusId, m_alarmBonusStartingTime);
    // Only a read clamps the time: a stored -5 becomes 0, while a write leaves the field as it is.
    if (sync.IsReading())
        m_alarmBonusStartingTime = std::max<int64_t>(m_alarmBonusStartingTime, 0);
    sync.Run(Key::WidthInTiles, m_widthInTiles, m_heightInTiles, m_requiresCellPlacement);
    VisitSyncAdditions(sync);
}

void SaveData_DrawnObject::VisitSyncIdentity(SyncArchive& sync) {
    using Key = SyncKeys_DrawnObject;
    sync.Run(Key::Guid, m_guid, m_prefabName);
    // A write sends a checked copy, so the record's own position does not change. VisitBinary
    // differs here, as it stores the checked value back.
    if (sync.IsWriting()) {
        Vec3 position = m_exists_position ? GlobalValues::InfinityAndNaNCheck(m_position) : m_position;
        return sync.Optional(Key::Position, m_exists_position, position);
    }
    // The guid is tested as raw text so that the log can show what was stored. A bad guid does not
    // stop the read: the definition and the position are still taken.
    if (const std::string guid = sync.Node().GetString(Key::Guid); !Parse::UInt64(guid))
        Log::Error("Failed to import DrawnObject guid: '" + guid + "' -- user data is probably corrupted!");
    SetDefFromLoadedPrefabNameIfValid();
    sync.Optional(Key::Position, m_exists_position, m_position);
}

void SaveData_DrawnObject::VisitSyncAdditions(SyncArchive& sync) {
    using Key = SyncKeys_DrawnObject;
    int format = kObjectSyncFormat;
    sync.Value(Key::Version, format);
    // Only the presence of the key counts here, not its number. A record read without it is taken
    // as already initialized, although the field's default is false.
    if (sync.Has(Key::Version))
        sync.Value(Key::IsOriginalObjectInitialized, m_isOriginalObjectInitialized);
    else
        m_isOriginalObjectInitialized = true;
    sync.Run(Key::DupeADCount, dupeADCount, seasonIslandWaterOriginPrefab);
    // On a read the three values are taken together or not at all: a node that lacks one of the
    // keys leaves all three fields as they were.
    if (sync.Has(Key::FogChestID) && sync.Has(Key::FogChestEnd) && sync.Has(Key::FogChestStart))
        sync.Run(Key::FogChestID, fogChestID, fogChestEndUtc, fogChestStartUtc);
}

void SaveData_DrawnObject::VisitBinary(ByteArchive& bytes) {
    bytes.Version(kObjectByteFormat);
    bytes.Values(m_guid, m_prefabName);
    // The name has just been visited, so a read can resolve the definition now, ahead of the spawn
    // charges that are taken from it further down.
    if (bytes.IsReading())
        SetDefFromLoadedPrefabNameIfValid();
    else
        m_position = GlobalValues::InfinityAndNaNCheck(m_position);
    bytes.Optional(m_exists_position, m_position);
    // Needed for reads, where the position has only now come out of the data. On a write the value
    // was already checked before it went out.
    m_position = GlobalValues::InfinityAndNaNCheck(m_position);
    bytes.Optional(m_exists_tapsLeft, m_tapsLeft, m_startingTaps);
    bytes.Optional(m_exists_tapRechargeTimer, m_tapRechargeTimer);
    bytes.Value(m_onTapCostPaid);
    bytes.Optional(m_exists_harvestCharges, m_harvestChargesLeft, m_startingHarvestCharges);
    bytes.Optional(m_exists_deathTimer, m_deathTimerData);
    bytes.Optional(m_exists_constructible, m_constructibleData);
    bytes.Optional(m_exists_customLootBundle, m_customLootData);
    bytes.Optional(m_exists_spawnChargesLeft, m_spawnChargesLeft);
    // Has to follow the visit of the flag, which tells whether the data brought its own charges.
    // Only if it did not does the definition supply the count.
    if (bytes.IsReading() && !m_exists_spawnChargesLeft)
        TakeSpawnChargesFromDefinition();
    bytes.Optional(m_exists_objectLabelComponent, m_objectLabelComponent);
    bytes.Optional(m_exists_monsterData, m_monsterData);
    // Data below format 3 holds a flag here, followed by names if the flag is set. Both are read
    // and thrown away, because leaving them in place would shift the fields after them.
    if (!bytes.Since(3) && bytes.Unused<bool>())
        bytes.UnusedNames();
    bytes.Optional(m_exists_enemyNexus, m_enemyNexus);
    bytes.Value(m_hp);
    bytes.Optional(m_exists_dynamicStrength, m_dynamicStrength);
    bytes.Optional(m_exists_monsterHome, m_monsterHomeComponent);
    bytes.Value(m_isBeingCarried);
    bytes.ValuesSince(2, m_wasDeadWhenSaved);
    if (bytes.Since(4))
        bytes.Optional(m_exists_alarmBonus, m_alarmBonusId, m_alarmBonusStartingTime);
    // From here on the data may end early. A read of format 5 takes these three values and nothing
    // below them, so in a new record m_isOriginalObjectInitialized stays false and dupeADCount
    // stays 0.
    bytes.ValuesSince(5, m_widthInTiles, m_heightInTiles, m_requiresCellPlacement);
    bytes.ValuesSince(6, m_isOriginalObjectInitialized);
    bytes.ValuesSince(7, dupeADCount);
    bytes.ValuesSince(8, seasonIslandWaterOriginPrefab);
    bytes.ValuesSince(9, fogChestID, fogChestEndUtc);
    bytes.ValuesSince(10, fogChestStartUtc);
}

void SaveData_DrawnObject::VisitStream(ByteArchive& bytes) {
    if (bytes.IsWriting())
        return VisitStreamFields(bytes);
    // Only a read depends on bytes from outside the record, so it alone runs inside the guard.
    bytes.Guard("SaveData_DrawnObject ReadStream error!", [&] { VisitStreamFields(bytes); });
}

void SaveData_DrawnObject::VisitStreamFields(ByteArchive& bytes) {
    bytes.Version(kObjectByteFormat);
    bytes.Value(m_guid);
    // The stream holds a numeric code in place of the template name. A write derives it from the
    // name, while a read starts at 0 and turns the code it receives back into the name below.
    int code = bytes.IsWriting() ? DefinitionCodes::FromName(m_prefabName) : 0;
    // The width has to match the data: below format 8 the code takes 16 bits, and reading it at
    // any other width would misplace what follows.
    if (bytes.Since(8))
        bytes.Value(code);
    else
        bytes.Narrow<uint16_t>(code);
    if (bytes.IsReading()) {
        m_prefabName = DefinitionCodes::ToName(code);
        SetDefFromLoadedPrefabNameIfValid();
    }
    VisitStreamPosition(bytes);
    bytes.Value(m_exists_tapsLeft);
    // The flag is visited on its own first, so that a read knows whether the two counts follow.
    // They take 16 bits each, which holds values up to 32767, and the harvest charges below work
    // the same way.
    if (m_exists_tapsLeft)
        bytes.Narrow<int16_t>(m_tapsLeft, m_startingTaps);
    bytes.Value(m_exists_harvestCharges);
    if (m_exists_harvestCharges)
        bytes.Narrow<int16_t>(m_harvestChargesLeft, m_startingHarvestCharges);
    bytes.Optional(m_exists_constructible, m_constructibleData);
    bytes.Optional(m_exists_customLootBundle, m_customLootData);
    bytes.Optional(m_exists_monsterData, m_monsterData);
    bytes.Optional(m_exists_monsterHome, m_monsterHomeComponent);
    bytes.Value(m_wasDeadWhenSaved);
    if (bytes.Since(4))
        bytes.Optional(m_exists_alarmBonus, m_alarmBonusId, m_alarmBonusStartingTime);
    VisitStreamFootprint(bytes);
    bytes.Values(m_requiresCellPlacement, m_isOriginalObjectInitialized);
    // Data below format 7 ends here, so these reads leave the fields below as they were, such as
    // an m_hp of 0 in a new record. Fields of later formats have to stay behind this point.
    if (!bytes.Since(7))
        return;

    bytes.Optional(m_exists_tapRechargeTimer, m_tapRechargeTimer);
    bytes.Value(m_onTapCostPaid);
    bytes.Optional(m_exists_deathTimer, m_deathTimerData);
    bytes.Optional(m_exists_spawnChargesLeft, m_spawnChargesLeft);
    bytes.Optional(m_exists_objectLabelComponent, m_objectLabelComponent);
    bytes.Optional(m_exists_enemyNexus, m_enemyNexus);
    bytes.Value(m_hp);
    bytes.Optional(m_exists_dynamicStrength, m_dynamicStrength);
    bytes.Value(m_isBeingCarried);
    bytes.ValuesSince(9, fogChestID, fogChestEndUtc);
    bytes.ValuesSince(10, fogChestStartUtc);
}

// A creature's position is left out. Its record keeps it, because the registry's live records are the ones written.
void SaveData_DrawnObject::VisitStreamPosition(ByteArchive& bytes) {
    // The flag and the position are visited through locals, so a write that leaves out a
    // creature's position does not clear it in the live record.
    bool exists = m_exists_position && !m_exists_monsterData;
    Vec2 position = GlobalValues::InfinityAndNaNCheck(Vec2{m_position.x, m_position.y});
    bytes.Optional(exists, position);
    if (bytes.IsWriting())
        return;
    m_exists_position = exists;
    // Only x and y are in the stream, and z is set to y: a position of (3, 7) is read back as (3,
    // 7, 7).
    m_position = GlobalValues::InfinityAndNaNCheck(Vec3{position.x, position.y, position.y});
}

void SaveData_DrawnObject::VisitStreamFootprint(ByteArchive& bytes) {
    // A creature, or an object of 1 by 1, writes only a false flag, and the read then sets both
    // sides to 1. An object of 2 by 1 writes true, 2 and 1. A size of 0 by 0 also differs from 1
    // and is written out. Each side takes 8 bits, so 127 is the largest that fits.
    bool hasSize = !m_exists_monsterData && (m_widthInTiles != 1 || m_heightInTiles != 1);
    bytes.Value(hasSize);
    if (hasSize)
        bytes.Narrow<int8_t>(m_widthInTiles, m_heightInTiles);
    else if (bytes.IsReading())
        m_widthInTiles = m_heightInTiles = 1;
}

Json SaveData_DrawnObject::GetMessage() const {
    // Sent as text because many JSON readers hold numbers as doubles, which are exact only up to
    // 2^53, while a guid uses 64 bits. The alarm time below is sent as text too.
    Json message = Json::Object({{"guid", ToText(m_guid)}});
    ServerUtils::SendString(message, "name", m_prefabName);
    if (m_exists_tapsLeft) {
        message.Set("taps", m_tapsLeft);
        ServerUtils::SendInt(message, "start_taps", m_startingTaps);
    }
    ServerUtils::SendBool(message, "paid", m_onTapCostPaid);
    // The pointer is followed on the word of the flag, so a set flag requires the part to be
    // there. The same holds for the loot, the monster data and the monster home.
    if (m_exists_constructible)
        message.Set("constructible", m_constructibleData->GetMessage());
    if (m_exists_customLootBundle)
        message.Set("custom_loot", m_customLootData->GetMessage());
    // A creature's message has no "pos", so the record read from it has m_exists_position false.
    if (m_exists_monsterData)
        message.Set("monster_data", m_monsterData->GetMessage());
    else if (m_exists_position)
        message.Set("pos", ServerUtils::ToDict(GlobalValues::InfinityAndNaNCheck(Vec2{m_position.x, m_position.y})));
    if (m_exists_monsterHome)
        message.Set("monster_home", m_monsterHomeComponent->GetMessage());
    if (m_exists_alarmBonus) {
        message.Set("alarm_id", m_alarmBonusId);
        message.Set("alarm_time", ToText(m_alarmBonusStartingTime));
    }
    ServerUtils::SendBool(message, "placement", m_requiresCellPlacement);
    // A side of 1 is left out, and ReadMessage fills it in again: an object of 2 by 1 sends "w"
    // alone and gets its height of 1 from the default.
    if (m_widthInTiles != 1)
        message.Set("w", m_widthInTiles);
    if (m_heightInTiles != 1)
        message.Set("h", m_heightInTiles);
    ServerUtils::SendBool(message, "save_dead", m_wasDeadWhenSaved);
    ServerUtils::SendBool(message, "original", m_isOriginalObjectInitialized);
    ServerUtils::SendInt(message, "dupeADCount", dupeADCount);
    ServerUtils::SendString(message, "seasonOriginPrefab", seasonIslandWaterOriginPrefab);
    if (!fogChestID.empty() && !fogChestEndUtc.empty() && !fogChestStartUtc.empty()) {
        message.Set("fogchest_id", fogChestID);
        message.Set("fogchest_end", fogChestEndUtc);
        message.Set("fogchest_start", fogChestStartUtc);
    }
    return message;
}

// An exception that leaves ReadMessage is logged with the whole text and ends as null, so the
// caller has to test the result.
Shared<SaveData_DrawnObject> SaveData_DrawnObject::Parse(const std::string& json) {
    try {
        return ParseRecord<SaveData_DrawnObject>(json, &SaveData_DrawnObject::ReadMessage);
    } catch (const std::exception& e) {
        LogUtils::LogErrorToSDK("SaveData_DrawnObject parse error,jsonstr:" + json, e);
        return nullptr;
    }
}

// Does not resolve the definition, which Definition() looks up by name when it is first asked for.
// Fields that the message does not carry, such as m_hp and the timers, are left untouched.
void SaveData_DrawnObject::ReadMessage(const Json& message) {
    m_guid = DataExtensions::GetUlong(message, "guid");
    m_prefabName = message["name"].ToString();
    m_exists_tapsLeft = message.Has("taps");
    if (m_exists_tapsLeft) {
        m_tapsLeft = message["taps"].AsInt();
        m_startingTaps = message["start_taps"].AsInt();
    }
    m_onTapCostPaid = DataExtensions::GetBool(message, "paid");
    ParsePart(message, "constructible", m_exists_constructible, m_constructibleData);
    ParsePart(message, "custom_loot", m_exists_customLootBundle, m_customLootData);
    ParsePart(message, "monster_data", m_exists_monsterData, m_monsterData);
    ParsePart(message, "monster_home", m_exists_monsterHome, m_monsterHomeComponent);
    m_exists_position = message.Has("pos");
    if (m_exists_position) {
        const Vec2 position = ServerUtils::ToVector2(message["pos"].ToString());
        // As in the stream form, z takes the value of y.
        m_position = {position.x, position.y, position.y};
    }
    m_exists_alarmBonus = message.Has("alarm_id");
    if (m_exists_alarmBonus) {
        m_alarmBonusId = message["alarm_id"].ToString();
        m_alarmBonusStartingTime = message["alarm_time"].AsInt64();
    }
    m_requiresCellPlacement = DataExtensions::GetBool(message, "placement");
    m_widthInTiles = DataExtensions::GetInt(message, "w", 1);
    m_heightInTiles = DataExtensions::GetInt(message, "h", 1);
    m_wasDeadWhenSaved = DataExtensions::GetBool(message, "save_dead");
    m_isOriginalObjectInitialized = DataExtensions::GetBool(message, "original");
    dupeADCount = message["dupeADCount"].AsInt();
    seasonIslandWaterOriginPrefab = message["seasonOriginPrefab"].ToString();
    if (message.Has("fogchest_id") && message.Has("fogchest_end") && message.Has("fogchest_start")) {
        fogChestID = message["fogchest_id"].ToString();
        fogChestEndUtc = message["fogchest_end"].ToString();
        fogChestStartUtc = message["fogchest_start"].ToString();
    }
}

// The lambda reads s_lookup when it is called, not when this static is initialized, so the lookup
// may be set afterwards.
const bool SaveData_DrawnObject::s_lookupNeeded =
    NeededAnswers::Need("definitions of saved objects", [] { return s_lookup != nullptr; });
