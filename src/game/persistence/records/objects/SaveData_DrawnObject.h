#pragma once

#include "game/persistence/records/SaveRecord.h"
#include "game/persistence/records/ValueRecords.h"
#include "game/persistence/records/objects/ComponentRecords.h"
#include "game/persistence/records/objects/CreatureRecords.h"
#include "game/persistence/records/objects/SavedObjectDefinition.h"
#include "game/persistence/sync/ZoSyncObject.h"

class ByteArchive;
class SyncArchive;
class ZoSyncObject;

SYNC_KEYS(DrawnObject, Guid, PrefabName, Position, TapsLeft, StartingTaps, TapCostPaid, TapRechargeTimer,
          HarvestChargesLeft, StartingHarvestCharges, DeathTimer, ConstructibleData, CustomLootData, SpawnChargesLeft,
          DynamicStrength, ObjectLabel, MonsterData, EnemyNexus, MonsterHome, Hitpoints, IsBeingCarried,
          WasDeadWhenSaved, AlarmBonusID, AlarmBonusStartTime, WidthInTiles, HeightInTiles, RequiresCellPlacement,
          IsOriginalObjectInitialized, Version, DupeADCount, SeasonOriginPrefab, FogChestID, FogChestEnd,
          FogChestStart);

// The saved state of one world object. What follows an m_exists_ flag means something only while the flag is set.
class SaveData_DrawnObject : public SyncForm, public BinaryForm, public StreamForm {
public:
    // What the record asks of the object definitions, which the world gives as the program starts: the definition of
    // a template name, or none. Without it no template is known and no object takes spawn charges from its definition.
    using DefinitionLookup = Shared<SavedObjectDefinition> (*)(const std::string& prefabName);
    static void SetDefinitionLookup(DefinitionLookup lookup) { s_lookup = lookup; }

    // The definition of the record's template, looked up once it is asked for; none for a record without a template
    // name or of an unknown one.
    Shared<SavedObjectDefinition> Definition() const;
    Shared<SavedObjectDefinition> GetDefIfValid() const { return Definition(); }
    // Whether a definition has this template name.
    bool IsValid() const;
    bool HasLoot() const;
    // The key under which a level or the creature registry stores the object.
    int ShortGuid() const { return static_cast<int>(m_guid); }
    static bool ValidateDrawnObjectGuid(const ZoSyncObject& drawnObject);

    Json GetMessage() const;
    static Shared<SaveData_DrawnObject> Parse(const std::string& json);

    uint64_t m_guid = 0;
    std::string m_prefabName;
    bool m_exists_position = false;
    Vec3 m_position;
    bool m_exists_tapsLeft = false;
    int m_tapsLeft = 0;
    int m_startingTaps = 0;
    bool m_onTapCostPaid = false;
    bool m_exists_tapRechargeTimer = false;
    Shared<SaveData_Timer> m_tapRechargeTimer;
    bool m_exists_harvestCharges = false;
    int m_harvestChargesLeft = 0;
    int m_startingHarvestCharges = 0;
    bool m_exists_deathTimer = false;
    Shared<SaveData_Timer> m_deathTimerData;
    bool m_exists_constructible = false;
    Shared<SaveData_Constructible> m_constructibleData;
    bool m_exists_customLootBundle = false;
    Shared<SaveData_LootBundle> m_customLootData;
    bool m_exists_spawnChargesLeft = false;
    int m_spawnChargesLeft = 0;
    bool m_exists_dynamicStrength = false;
    float m_dynamicStrength = 0;
    bool m_exists_objectLabelComponent = false;
    Shared<SaveData_ObjectLabelComponent> m_objectLabelComponent;
    bool m_exists_monsterData = false;
    Shared<SaveData_Monster> m_monsterData;
    bool m_exists_enemyNexus = false;
    Shared<SaveData_EnemyNexus> m_enemyNexus;
    bool m_exists_monsterHome = false;
    Shared<SaveData_MonsterHome> m_monsterHomeComponent;
    float m_hp = 0;
    bool m_isBeingCarried = false;
    bool m_wasDeadWhenSaved = false;
    bool m_exists_alarmBonus = false;
    std::string m_alarmBonusId;
    int64_t m_alarmBonusStartingTime = 0;
    int m_widthInTiles = 0;
    int m_heightInTiles = 0;
    bool m_requiresCellPlacement = false;
    bool m_isOriginalObjectInitialized = false;
    int dupeADCount = 0;
    std::string seasonIslandWaterOriginPrefab;
    std::string fogChestID;
    std::string fogChestStartUtc;
    std::string fogChestEndUtc;

private:
    void VisitSync(SyncArchive& sync) override;
    void VisitBinary(ByteArchive& bytes) override;
    void VisitStream(ByteArchive& bytes) override;
    void VisitSyncIdentity(SyncArchive& sync);
    void VisitSyncAdditions(SyncArchive& sync);
    void VisitStreamFields(ByteArchive& bytes);
    void VisitStreamPosition(ByteArchive& bytes);
    void VisitStreamFootprint(ByteArchive& bytes);
    void ReadMessage(const Json& message);
    // Run as soon as a read knows the template name.
    void SetDefFromLoadedPrefabNameIfValid();
    void TakeSpawnChargesFromDefinition();

    mutable Shared<SavedObjectDefinition> _definition;
    static inline DefinitionLookup s_lookup = nullptr;
    // Names the answer above as needed by every full start-up.
    static const bool s_lookupNeeded;
};
