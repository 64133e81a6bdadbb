/*
 * Saves the parts that can belong to an object or cell: build sites, loot, labels, dead land and
 * enemy spawn points. Each record visits its fields in one fixed order for reading and writing,
 * and most also have a Json message with short keys. Loot streams replace template names with
 * numeric codes, which depend on a table that must be set before such a stream is read or written.
 * Dead land is also repaired after some reads, so that its hit points fit its maximum.
 */
#include "game/persistence/records/objects/ComponentRecords.h"

#include "game/backend/ServerUtils.h"
#include "game/persistence/records/ByteArchive.h"
#include "game/persistence/records/SyncArchive.h"
#include "game/persistence/records/objects/SaveData_DrawnObject.h"

namespace {

// Both function pointers start null, which the lookups below test before calling.
DefinitionCodes::Table s_definitionCodes{};

} // namespace

void DefinitionCodes::SetTable(const Table& table) {
    s_definitionCodes = table;
}

int DefinitionCodes::FromName(const std::string& prefabName) {
    return s_definitionCodes.codeOf ? s_definitionCodes.codeOf(prefabName) : 0;
}

std::string DefinitionCodes::ToName(int code) {
    // Code 0 marks an unknown name, so it and negative codes give an empty name without asking the
    // table.
    return code > 0 && s_definitionCodes.nameOf ? s_definitionCodes.nameOf(code) : "";
}

template <class Stored>
void DefinitionCodes::VisitList(ByteArchive& bytes, std::vector<std::string>& names) {
    bytes.List<Stored>(names, [&](std::string& name) {
        // Only writing looks up a code; in reading, the 0 is a placeholder that the stored code
        // replaces.
        int code = bytes.IsWriting() ? FromName(name) : 0;
        bytes.Narrow<Stored>(code);
        name = ToName(code);
    });
    // Unknown codes are dropped only once the whole list is read, since each code's bytes must be
    // consumed first. With 5 and 7 known, the codes 5, 0, 7 leave two names.
    if (bytes.IsReading())
        std::erase(names, "");
}

// The template's body is visible only in this file, so other files can link just these two stored
// types. A further type needs its own line here.
template void DefinitionCodes::VisitList<int>(ByteArchive&, std::vector<std::string>&);
template void DefinitionCodes::VisitList<uint16_t>(ByteArchive&, std::vector<std::string>&);

void SaveData_Constructible::VisitSync(SyncArchive& sync) {
    sync.Run(SyncKeys_Constructible::TargetPrefabName, m_targetPrefabName, m_timeLeft, m_speedUpCost);
}

void SaveData_Constructible::VisitBytes(ByteArchive& bytes) {
    if (bytes.SupportedVersion(1, "SaveData_Constructible"))
        bytes.Values(m_targetPrefabName, m_timeLeft, m_speedUpCost);
}

Json SaveData_Constructible::GetMessage() const {
    Json message = Json::Object();
    ServerUtils::SendString(message, "target", m_targetPrefabName);
    // The key is left out when the site has no timer.
    if (m_timeLeft)
        message.Set("left", m_timeLeft->GetMessage());
    ServerUtils::SendInt(message, "speedup", m_speedUpCost);
    return message;
}

Shared<SaveData_Constructible> SaveData_Constructible::Parse(const std::string& json) {
    return ParseRecord<SaveData_Constructible>(json, [](SaveData_Constructible& site, const Json& message) {
        site.m_targetPrefabName = message["target"].ToString();
        site.m_timeLeft = SaveData_Timer::Parse(message["left"].ToString());
        site.m_speedUpCost = message["speedup"].AsInt();
    });
}

void SaveData_LootBundle::VisitSync(SyncArchive& sync) {
    sync.Run(SyncKeys_LootBundle::LootPrefabNames, m_lootPrefabNames, m_instanceLoot);
}

void SaveData_LootBundle::VisitBinary(ByteArchive& bytes) {
    // The names are optional, so a presence mark comes before the list and keeps an unset list
    // distinct from an empty one.
    if (bytes.Version(2) >= 1)
        bytes.Present(m_lootPrefabNames, [&](auto& names) { bytes.FlaggedList(names); });
    bytes.ValuesSince(2, m_instanceLoot);
}

void SaveData_LootBundle::VisitStream(ByteArchive& bytes) {
    bytes.Version(2);
    // Names travel as int codes here, so a template without a code does not survive the stream.
    bytes.Present(m_lootPrefabNames, [&](auto& names) { DefinitionCodes::VisitList<int>(bytes, names); });
    bytes.ValuesSince(2, m_instanceLoot);
    // Objects left without a template name are removed after the whole list is read, so the bytes
    // that follow stay aligned.
    if (bytes.IsReading())
        std::erase_if(m_instanceLoot, [](const auto& object) { return object->m_prefabName.empty(); });
}

Json SaveData_LootBundle::GetMessage() const {
    // An unset list is sent as null. Parse always assigns a list, so unset comes back as set but
    // possibly empty, which HasLoot treats alike.
    Json message = Json::Object({{"loots", m_lootPrefabNames ? Json(*m_lootPrefabNames) : Json()}});
    if (!m_instanceLoot.empty())
        message.Set("ins", Lists::Select(m_instanceLoot, [](const auto& object) { return object->GetMessage(); }));
    return message;
}

Shared<SaveData_LootBundle> SaveData_LootBundle::Parse(const std::string& json) {
    return ParseRecord<SaveData_LootBundle>(json, [](SaveData_LootBundle& bundle, const Json& message) {
        bundle.m_lootPrefabNames =
            Lists::Select(ServerUtils::NestedList(message["loots"]), std::mem_fn(&Json::ToString));
        if (message.Has("ins"))
            bundle.m_instanceLoot = ParseRecords<SaveData_DrawnObject>(ServerUtils::NestedList(message["ins"]));
    });
}

void SaveData_ObjectLabelComponent::VisitSync(SyncArchive& sync) {
    sync.Value(SyncKeys_ObjectLabelComponent::LabelText, m_labelText);
}

void SaveData_ObjectLabelComponent::VisitBytes(ByteArchive& bytes) {
    // The binary form takes any version from 1 up, while the other form goes through the
    // supported-version check with its own message texts.
    const bool supported = bytes.IsBinary() ? bytes.Version(1) >= 1
                                            : bytes.SupportedVersion(1, "SaveData_ObjectLabelComponent",
                                                                     "SaveData_ObjectLabelComponent Restore ");
    if (supported)
        bytes.Value(m_labelText);
}

Json SaveData_ObjectLabelComponent::GetMessage() const {
    Json message = Json::Object();
    // An unset label is sent as empty text, so the message does not tell the two apart.
    ServerUtils::SendString(message, "text", m_labelText.value_or(""));
    return message;
}

void SaveData_DeathComponent::VisitSync(SyncArchive& sync) {
    sync.Run(SyncKeys_DeathComponent::DeadLevel, m_deadLevel, m_HP_Target, m_maxHP, m_revivalPoints,
             m_revivalPointsMultiplier);
    // Writing must leave the fields as they are; only values just read are repaired.
    if (sync.IsReading())
        RepairHitPoints();
}

void SaveData_DeathComponent::VisitBinary(ByteArchive& bytes) {
    if (bytes.Version(1) >= 1)
        bytes.Values(m_deadLevel, m_HP_Target, m_maxHP, m_revivalPoints, m_revivalPointsMultiplier);
    if (bytes.IsReading())
        RepairHitPoints();
}

void SaveData_DeathComponent::VisitStream(ByteArchive& bytes) {
    if (bytes.Version(1) < 1)
        return;
    // The level takes one signed byte, so its range is -128 to 127. The multiplier is not part of
    // the stream.
    bytes.Narrow<int8_t>(m_deadLevel);
    bytes.Values(m_HP_Target, m_maxHP, m_revivalPoints);
}

// Climbs the table from the saved level until a maximum covers the target. With level 2, target 50
// and maximum 0, a table giving 30 hp at level 2 and 60 at level 3 ends with maximum 60 and the
// revival points of level 3. The saved level itself does not change, and a maximum that already
// covers the target is left alone.
void SaveData_DeathComponent::RepairHitPoints() {
    for (int level = m_deadLevel; m_maxHP < m_HP_Target; ++level) {
        const std::optional<DeadLevelPoints> deadLevel = s_deadLevel ? s_deadLevel(level) : std::nullopt;
        // The end of the table, or having no table, stops the climb.
        if (!deadLevel)
            break;
        m_maxHP = deadLevel->hp;
        m_revivalPoints = deadLevel->revivalScore;
    }
    // If the table ran out first, the target comes down instead: a target of 50 with a last
    // maximum of 30 becomes 30.
    m_HP_Target = std::min(m_HP_Target, m_maxHP);
}

Json SaveData_DeathComponent::GetMessage() const {
    Json message = Json::Object();
    ServerUtils::SendInt(message, "lv", m_deadLevel);
    ServerUtils::SendInt(message, "hp", m_HP_Target);
    ServerUtils::SendInt(message, "max_hp", m_maxHP);
    ServerUtils::SendInt(message, "rev", m_revivalPoints);
    return message;
}

Shared<SaveData_DeathComponent> SaveData_DeathComponent::Parse(const std::string& json) {
    return ParseRecord<SaveData_DeathComponent>(json, [](SaveData_DeathComponent& death, const Json& message) {
        death.m_deadLevel = message["lv"].AsInt();
        death.m_HP_Target = message["hp"].AsInt();
        // A message with no maximum gets both the maximum and the revival points from the table,
        // so level and target must be set before this.
        if (!message.Has("max_hp"))
            return death.RepairHitPoints();
        death.m_maxHP = message["max_hp"].AsInt();
        death.m_revivalPoints = message["rev"].AsInt();
    });
}

void SaveData_EnemyNexus::VisitSync(SyncArchive& sync) {
    sync.Run(SyncKeys_EnemyNexus::EnemyPrefabName, m_enemyPrefabName, m_spawned);
}

void SaveData_EnemyNexus::VisitBytes(ByteArchive& bytes) {
    // The stream's format byte counts as unsigned.
    const int format = bytes.Version(1);
    // A negative value therefore still counts as a high format in a stream, while the binary form
    // rejects it.
    if (bytes.IsStream() ? format != 0 : format > 0)
        bytes.Values(m_enemyPrefabName, m_spawned);
}

Json SaveData_EnemyNexus::GetMessage() const {
    Json message = Json::Object();
    ServerUtils::SendString(message, "enemy", m_enemyPrefabName);
    ServerUtils::SendBool(message, "spawned", m_spawned);
    return message;
}
