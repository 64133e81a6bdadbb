#pragma once

#include "game/persistence/records/SaveRecord.h"
#include "game/persistence/records/ValueRecords.h"
#include "game/persistence/sync/ZoSyncObject.h"

class ByteArchive;
class SaveData_DrawnObject;
class SyncArchive;

SYNC_KEYS(Constructible, TargetPrefabName, TimeLeft, SpeedUpCost);
SYNC_KEYS(LootBundle, LootPrefabNames, LootInstances);
SYNC_KEYS(ObjectLabelComponent, LabelText);
SYNC_KEYS(DeathComponent, DeadLevel, HpTarget, HpMax, RevivalPoints, RevivalMultiplier);
SYNC_KEYS(EnemyNexus, EnemyPrefabName, IsSpawned);

// Stream forms store a template name as its definition's code: 0 for an unknown name, empty for an unknown code.
namespace DefinitionCodes {
// The definitions' table of codes, which the world gives as the program starts. Without it every name is unknown.
struct Table {
    int (*codeOf)(const std::string& prefabName);
    std::string (*nameOf)(int code);
};
void SetTable(const Table& table);
int FromName(const std::string& prefabName);
std::string ToName(int code);
// Names as a count and their codes, both of the stored type. Unknown codes are dropped.
template <class Stored>
void VisitList(ByteArchive& bytes, std::vector<std::string>& names);
} // namespace DefinitionCodes

// A saved build site.
class SaveData_Constructible : public SyncForm, public TwinByteForms {
public:
    Json GetMessage() const;
    static Shared<SaveData_Constructible> Parse(const std::string& json);

    std::string m_targetPrefabName;
    Shared<SaveData_Timer> m_timeLeft;
    int m_speedUpCost = 0;

private:
    void VisitSync(SyncArchive& sync) override;
    void VisitBytes(ByteArchive& bytes) override;
};

// The loot an object holds: templates still to be spawned, and whole saved objects.
class SaveData_LootBundle : public SyncForm, public BinaryForm, public StreamForm {
public:
    bool HasLoot() const { return (m_lootPrefabNames && !m_lootPrefabNames->empty()) || !m_instanceLoot.empty(); }
    Json GetMessage() const;
    static Shared<SaveData_LootBundle> Parse(const std::string& json);

    std::optional<std::vector<std::string>> m_lootPrefabNames;
    std::vector<Shared<SaveData_DrawnObject>> m_instanceLoot;

private:
    void VisitSync(SyncArchive& sync) override;
    void VisitBinary(ByteArchive& bytes) override;
    void VisitStream(ByteArchive& bytes) override;
};

// The saved label over an object.
class SaveData_ObjectLabelComponent : public SyncForm, public TwinByteForms {
public:
    Json GetMessage() const;

    std::optional<std::string> m_labelText; // A term key.

private:
    void VisitSync(SyncArchive& sync) override;
    void VisitBytes(ByteArchive& bytes) override;
};

// The saved dead land of a cell.
class SaveData_DeathComponent : public SyncForm, public BinaryForm, public StreamForm {
public:
    // One level of the dead-level table.
    struct DeadLevelPoints {
        int hp = 0;
        int revivalScore = 0;
    };
    // The dead-level table, which the world gives as the program starts. Without it no level is known.
    static void SetDeadLevels(std::optional<DeadLevelPoints> (*deadLevel)(int level)) { s_deadLevel = deadLevel; }

    Json GetMessage() const;
    static Shared<SaveData_DeathComponent> Parse(const std::string& json);

    int m_deadLevel = 0;
    int m_HP_Target = 0;
    int m_maxHP = 0;
    int m_revivalPoints = 0;
    float m_revivalPointsMultiplier = 1;

private:
    void VisitSync(SyncArchive& sync) override;
    void VisitBinary(ByteArchive& bytes) override;
    void VisitStream(ByteArchive& bytes) override;
    // Makes the maximum at least the target, from the dead-level table.
    void RepairHitPoints();

    static inline std::optional<DeadLevelPoints> (*s_deadLevel)(int level) = nullptr;
};

// A saved enemy spawn point.
class SaveData_EnemyNexus : public SyncForm, public TwinByteForms {
public:
    Json GetMessage() const;

    std::string m_enemyPrefabName;
    bool m_spawned = false;

private:
    void VisitSync(SyncArchive& sync) override;
    void VisitBytes(ByteArchive& bytes) override;
};
