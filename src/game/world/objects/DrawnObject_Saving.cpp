/*
 * Turns live objects into save records and builds objects back from them. Writing goes from
 * GetSaveDataObject through placement, counters and components, and most optional parts get an
 * exists flag that the reading side tests before it uses the part. Loading enters at
 * LoadFromSave_Entity, which picks a real object, a placeholder or a loot orb, and
 * InitFromSaveData then reads identity, counters and components in that order before
 * MainInitialization. A placeholder carries its record's values through to the next save, since it
 * may have no definition to ask.
 */
#include "game/world/objects/DrawnObject.h"

#include "game/core/data/ObjectEnums.h"
#include "game/core/play/PlayState.h"
#include "game/core/time/Timer.h"
#include "game/creatures/enemies/EnemySpawnNexus.h"
#include "game/creatures/homes/Component_MonsterHome.h"
#include "game/creatures/homes/OwnedMonsterManager.h"
#include "game/creatures/homes/ZoAlarmClockManager.h"
#include "game/economy/shop/Component_Constructible.h"
#include "game/level/Level.h"
#include "game/persistence/records/ValueRecords.h"
#include "game/persistence/records/objects/ComponentRecords.h"
#include "game/persistence/records/objects/SaveData_DrawnObject.h"
#include "game/persistence/service/SaveLoad.h"
#include "game/ui/text/GuiManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/world/board/Board.h"
#include "game/world/board/Cell.h"
#include "game/world/components/Component_AlarmBonus.h"
#include "game/world/components/Component_ObjectLabel.h"
#include "game/world/definitions/CategoryID.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/definitions/OnTapBehaviorDefinition.h"
#include "game/world/definitions/SpawnBehaviorDefinition.h"
#include "game/world/globals/Globals.h"
#include "game/world/loot/LootBundle.h"
#include "game/world/loot/LootOrb.h"
#include "game/world/objects/MetaCell.h"

namespace {

std::string TimeToSave(DateTimeOffset time) {
    return time == DateTimeOffset::MinValue() ? "" : time.ToString();
}

// Text that does not parse gives MinValue, the value that TimeToSave treats as no time set, so a
// damaged field loads as an unset time and does not throw.
DateTimeOffset TimeFromSave(const std::string& text) {
    return DateTimeOffset::TryParse(text).value_or(DateTimeOffset::MinValue());
}

// No timer gives a null record, which is why ReadCounters tests the pointer as well as the flag.
Shared<SaveData_Timer> TimerToSave(const std::optional<Timer>& timer) {
    return timer ? timer->GetSaveDataObject() : nullptr;
}

// A part that the object may lack is stored with a flag that says whether it is there.
template <class Record>
void StorePart(bool& exists, Shared<Record>& field, std::type_identity_t<Shared<Record>> record) {
    // The flag must be taken before the move, because the moved-from pointer can no longer tell
    // whether there was a record. The type_identity_t on the last parameter keeps it out of
    // deduction, so Record comes from the field alone.
    exists = static_cast<bool>(record);
    field = std::move(record);
}

} // namespace

// Not const, because it may draw new counters on the object itself. That has to happen before
// WriteCounters, which copies the members as they stand.
Shared<SaveData_DrawnObject> DrawnObject::GetSaveDataObject() {
    // An object that has not had its first frame yet is stored as the fresh one that it would have become.
    if (IsTemporary || (!m_initialized && !LoadedFromSave))
        SaveDataConvertOriginalDefinition_Universal();
    const auto data = MakeShared<SaveData_DrawnObject>();
    data->m_guid = m_guid;
    // The definition's name wins. Without one, the object's own PrefabName is written, which
    // ReadIdentity took from the record, so a placeholder keeps its name over any number of loads
    // and saves.
    data->m_prefabName =
        OriginalDefinition && !OriginalDefinition->PrefabName.empty() ? OriginalDefinition->PrefabName : PrefabName;
    data->m_isOriginalObjectInitialized = isOriginalObjectInitialized;
    data->dupeADCount = dupeADCount;
    data->seasonIslandWaterOriginPrefab = seasonIslandWaterOriginPrefab;
    data->fogChestID = FogChest_ID;
    data->fogChestStartUtc = TimeToSave(FogChest_StartDateTimeOffset);
    data->fogChestEndUtc = TimeToSave(FogChest_EndDateTimeOffset);
    // The match state itself is not written here. Being carried is the one state that
    // InitFromSaveData puts back, and an object saved in mid-swoop comes back without its swoop.
    data->m_isBeingCarried = _matchState == MatchStateID::BeingCarried;
    data->m_wasDeadWhenSaved = Dead();
    WritePlacement(*data);
    WriteCounters(*data);
    WriteComponents(*data);
    return data;
}

void DrawnObject::SaveDataConvertOriginalDefinition_Universal() {
    if (OriginalDefinition)
        DrawCountersFrom(OriginalDefinition);
}

void DrawnObject::WritePlacement(SaveData_DrawnObject& data) const {
    data.m_widthInTiles = OriginalDefinition ? OriginalDefinition->WidthInTiles : WidthCell;
    data.m_heightInTiles = OriginalDefinition ? OriginalDefinition->HeightInTiles : HeightCell;
    data.m_requiresCellPlacement = RequiresCellPlacement();
    // Without a savable position m_position keeps the record's default, and ReadIdentity stops
    // before it would move the object there.
    data.m_exists_position = HasSavablePosition();
    if (!data.m_exists_position)
        return;

    // The place where the object belongs is stored, not where it is drawn. An object drawn at x =
    // 3.1 while it swoops to its cell centred at x = 4 is saved at 4, so it is not left between
    // cells after a load. Loot on its way off the grid gets its target, or the spring's position
    // in a home area.
    Vec2 position = Position2D();
    if (RequiresCellPlacement() && m_metaCell)
        position = m_metaCell->Center;
    else if (IsLoot() && _matchState == MatchStateID::SwoopingToOffGridLocation)
        position = PlayState::InAHomeArea() ? Level::Level_Home_Spring_Position : m_offGridSwoopTarget;
    // Only x and y are replaced by the resting place. The height is the object's present one.
    data.m_position = Vec3(position, Z());
    if (OriginalDefinition)
        data.m_position = Globals::WideLevelBoundsCheck(Definition, data.m_position);
    // Checked here, on the game's thread, as the level's text may be written on another.
    data.m_position = Globals::InfinityAndNaNCheck(data.m_position);
}

void DrawnObject::WriteCounters(SaveData_DrawnObject& data) const {
    const Shared<MatchObjectDefinition>& original = OriginalDefinition;
    // Without a definition nobody knows which counters matter, so they are all kept for the day that it returns.
    data.m_exists_tapsLeft = original ? original->NumTaps.Max != 0 : m_startingTaps != 0;
    data.m_tapsLeft = m_tapsLeft;
    data.m_startingTaps = m_startingTaps;
    data.m_onTapCostPaid = m_onTapCostPaid;
    data.m_tapRechargeTimer = TimerToSave(m_tapRechargeTimer);
    data.m_exists_tapRechargeTimer =
        m_tapRechargeTimer && original && original->TapBehavior && original->TapBehavior->RechargesTaps;

    data.m_exists_harvestCharges = !original || original->HarvestIsExhaustible();
    data.m_harvestChargesLeft = m_harvestChargesLeft;
    data.m_startingHarvestCharges = m_startingHarvestCharges;
    data.m_deathTimerData = TimerToSave(m_deathTimer);
    data.m_exists_deathTimer = m_deathTimer && original && original->DiesAfterTimeout();

    // A placeholder repeats the flag that ReadCounters took from its record and so never touches
    // Definition. For other objects the flag is true only with a limited number of spawns; with
    // infinite spawns no count is stored.
    data.m_exists_spawnChargesLeft =
        IsTemporary ? spawnComponentExists
                    : Definition->SpawnsObjects() && !Definition->SpawnDefinition->HasInfiniteSpawns();
    if (data.m_exists_spawnChargesLeft)
        data.m_spawnChargesLeft = m_spawnChargesLeft;
    // HP never goes into the record above the definition's starting value: with StartingHP 3, an
    // HP of 5 is stored as 3 and an HP of 2 stays 2. A placeholder's HP is passed on unclamped.
    data.m_hp = IsTemporary ? HP : std::min<float>(HP, Definition->StartingHP);
    data.m_exists_dynamicStrength = !original || original->UsesDynamicStrength;
    data.m_dynamicStrength = m_dynamicStrength;
}

// Each part is asked for only if the object has it, and StorePart still leaves the flag false when
// the component returns a null record. A skipped part keeps the record's defaults.
void DrawnObject::WriteComponents(SaveData_DrawnObject& data) {
    if (Constructible)
        StorePart(data.m_exists_constructible, data.m_constructibleData, Constructible->GetSaveDataObject());
    if (HasCustomLoot())
        StorePart(data.m_exists_customLootBundle, data.m_customLootData, m_customLootBundle->GetSaveDataObject());
    // A creature's label is its name, shown while it is selected: the screen's, which its record keeps apart.
    if (ObjectLabel && !ObjectLabel->localeKey().empty() && !IsAMonster())
        StorePart(data.m_exists_objectLabelComponent, data.m_objectLabelComponent, ObjectLabel->GetSaveDataObject());
    if (IsAMonster())
        StorePart(data.m_exists_monsterData, data.m_monsterData, AsMonster()->GetMonsterSaveDataObject());
    if (const auto nexus = GetComponent<EnemySpawnNexus>())
        StorePart(data.m_exists_enemyNexus, data.m_enemyNexus, nexus->GetSaveDataObject());
    if (m_homeComponent)
        StorePart(data.m_exists_monsterHome, data.m_monsterHomeComponent, m_homeComponent->GetSaveDataObject());
    // The alarm has no record of its own. Its clock's id and starting time lie directly in the
    // object's record, and only once a clock has been assigned.
    if (const auto alarm = GetComponent<Component_AlarmBonus>(); alarm && alarm->alarmClock) {
        data.m_exists_alarmBonus = true;
        data.m_alarmBonusId = alarm->alarmClock->id;
        data.m_alarmBonusStartingTime = alarm->startingTime;
    }
}

// The three reading steps come before MainInitialization, so that it runs on an object with its
// saved values in place. A missing required part destroys the object and skips the rest. A
// std::exception ends the reading at the step that threw and is logged, not passed on.
void DrawnObject::InitFromSaveData(const Shared<SaveData_DrawnObject>& data) {
    try {
        ReadIdentity(*data);
        ReadCounters(*data);
        if (!ReadComponents(*data)) {
            DestroyDrawnObject_Immediate();
            return;
        }
        // This goes through SetMatchState and so also wakes the object and may request a save.
        if (data->m_isBeingCarried)
            SetMatchState(MatchStateID::BeingCarried);
        WasDeadWhenSaved = data->m_wasDeadWhenSaved;
        // An object that was dead when saved loses its immunity on creation, so that it can die
        // again after the load. The flag is settled before MainInitialization runs.
        MakeImmuneToDeathOnCreation = MakeImmuneToDeathOnCreation && !WasDeadWhenSaved;
        MainInitialization();
    } catch (const std::exception& e) {
        Log::Error(Concat("InitFromSaveData error", e));
    }
}

// The record is not const here because the bounds check writes the corrected position back into
// it.
void DrawnObject::ReadIdentity(SaveData_DrawnObject& data) {
    // This also keeps GetSaveDataObject from drawing fresh counters over the loaded ones if a save
    // comes before the object's first frame.
    LoadedFromSave = true;
    // DroppedFromInstanceLoot must therefore be set before InitFromSaveData is called, as
    // LoadFromSave_Entity does.
    m_hasEnteredWorld = !DroppedFromInstanceLoot;
    m_guid = data.m_guid;
    m_guidString = ToText(m_guid);
    PrefabName = data.m_prefabName;
    isOriginalObjectInitialized = data.m_isOriginalObjectInitialized;
    seasonIslandWaterOriginPrefab = data.seasonIslandWaterOriginPrefab;
    dupeADCount = data.dupeADCount;
    FogChest_ID = data.fogChestID;
    FogChest_StartDateTimeOffset = TimeFromSave(data.fogChestStartUtc);
    FogChest_EndDateTimeOffset = TimeFromSave(data.fogChestEndUtc);

    // A definition found for the record wins over the stored numbers. An object saved 2 cells wide
    // whose definition now says 3 loads 3 wide; the stored size counts only when no definition is
    // found.
    const Shared<SavedObjectDefinition> stored = data.Definition();
    WidthCell = stored ? stored->WidthInTiles : data.m_widthInTiles;
    HeightCell = stored ? stored->HeightInTiles : data.m_heightInTiles;
    _requiresCellPlacement = stored ? stored->RequiresCellPlacement : data.m_requiresCellPlacement;
    // Called after the guid has been read, so that the object is not entered under the guid that
    // it had at creation.
    AddToGuidMap();

    // The object stays where its creation put it.
    if (!data.m_exists_position)
        return;
    if (OriginalDefinition)
        data.m_position = Globals::WideLevelBoundsCheck(OriginalDefinition, data.m_position);
    SetRootPosition(data.m_position.x, data.m_position.y, data.m_position.z);
}

void DrawnObject::ReadCounters(const SaveData_DrawnObject& data) {
    // What the record does not hold is as on a fresh object.
    if (OriginalDefinition)
        DrawCountersFrom(OriginalDefinition);
    // With a definition the saved taps are used only if flagged. Without one they are taken in any
    // case, as there is nothing to draw fresh ones from.
    if (!OriginalDefinition || data.m_exists_tapsLeft) {
        m_tapsLeft = data.m_tapsLeft;
        m_startingTaps = data.m_startingTaps;
    }
    m_onTapCostPaid = data.m_onTapCostPaid;
    // An object with a definition takes the saved timer only if it already has a recharge timer of
    // its own, so one that no longer recharges does not get it back. A placeholder takes it as it
    // is.
    if (data.m_exists_tapRechargeTimer && data.m_tapRechargeTimer && (IsTemporary || m_tapRechargeTimer)) {
        m_tapRechargeTimer.emplace(data.m_tapRechargeTimer);
        // The full period comes from the present definition: if it was 60 seconds at the save and
        // is 30 now, 30 applies. It has to follow the emplace, which replaces the whole timer.
        if (!IsTemporary)
            m_tapRechargeTimer->SetOriginalTime(Definition->TapBehavior->RechargeTapEveryNSeconds);
    }
    // The record and the present definition must both limit the harvests. If the definition no
    // longer does, the saved charges are ignored.
    if (data.m_exists_harvestCharges && (IsTemporary || Definition->HarvestIsExhaustible())) {
        m_harvestChargesLeft = data.m_harvestChargesLeft;
        m_startingHarvestCharges = data.m_startingHarvestCharges;
    }
    // The saved time goes into the timer that the object already has. Without one, no timer is
    // made and the object does not age.
    if (data.m_exists_deathTimer && data.m_deathTimerData && m_deathTimer)
        m_deathTimer->InitFromSaveData(data.m_deathTimerData);
    spawnComponentExists = data.m_exists_spawnChargesLeft;
    if (spawnComponentExists)
        m_spawnChargesLeft = data.m_spawnChargesLeft;
    // Clamped again, as StartingHP may have dropped since the save: a stored 10 loads as 6 if the
    // definition now says 6.
    HP = IsTemporary ? data.m_hp : std::min<float>(data.m_hp, Definition->StartingHP);
    if (data.m_exists_dynamicStrength && (IsTemporary || Definition->UsesDynamicStrength))
        m_dynamicStrength = data.m_dynamicStrength;
    // Last, when the tap counts have their final values.
    if (!IsTemporary)
        TryInitTapVisualizer();
}

// False when the record lacks a part that the object cannot do without.
bool DrawnObject::ReadComponents(const SaveData_DrawnObject& data) {
    // A constructible object without its entry cannot be restored, and false makes
    // InitFromSaveData destroy it.
    if (Constructible) {
        if (!data.m_exists_constructible || !data.m_constructibleData) {
            GuiManager::ErrorMessage("Destroying object marked as Constructible in its definition, but the save data "
                                     "for it had no Constructible entry: " +
                                     ToString());
            return false;
        }
        // An entry without a target name or a time left is not applied. The object is kept, with
        // its component as it was created.
        if (!data.m_constructibleData->m_targetPrefabName.empty() && data.m_constructibleData->m_timeLeft)
            Constructible->InitFromSaveData(data.m_constructibleData);
    }
    // Must come before the label, which sets IsLevelReward on this bundle. If the object already
    // has a bundle, that one stays and the saved one is dropped after the message.
    if (data.m_exists_customLootBundle) {
        if (m_customLootBundle)
            GuiManager::ErrorMessage("Loading a custom loot bundle from save file, but this object already has a loot "
                                     "bundle. Is that okay? --> " +
                                     ToString());
        InitCustomLootBundleData(data.m_customLootData);
    }
    if (data.m_exists_objectLabelComponent && data.m_objectLabelComponent) {
        constexpr const char* kRewardLabel = "Script/Level_OrbRewardsLable";
        const std::string text = data.m_objectLabelComponent->m_labelText.value_or("");
        SetLabel(text);
        // The label can hold either the key or its translated text, so both are compared.
        if (m_customLootBundle)
            m_customLootBundle->IsLevelReward = text == kRewardLabel || text == ScriptLocalization::Get(kRewardLabel);
        // The record keeps no scale, and the orb must come back as large as it was made.
        if (m_loot && Level::IsLevelLootOrbLabel(text)) {
            // The resting scale is changed first, so that the restore applies the new size and not
            // the old one.
            ScaleRestingScale(Level::kLevelLootOrbScale);
            RestoreLocalScale();
        }
    }
    if (IsAMonster() && data.m_exists_monsterData)
        AsMonster()->InitMonsterFromSaveData(data.m_monsterData);
    // Same rule as for the constructible: the component without its entry means that the object is
    // destroyed.
    if (const auto nexus = GetComponent<EnemySpawnNexus>()) {
        if (!data.m_exists_enemyNexus) {
            GuiManager::ErrorMessage("Destroying object marked as having EnemyNexus in its definition, but the save "
                                     "data for it had no Nexus entry: " +
                                     ToString());
            return false;
        }
        nexus->InitFromSaveData(data.m_enemyNexus);
    }
    // A home is restored only if the record has one and the object still has the component. The
    // saved entry is otherwise skipped and the object is kept.
    if (data.m_exists_monsterHome) {
        m_homeComponent = GetComponent<Component_MonsterHome>();
        if (m_homeComponent)
            m_homeComponent->InitFromSaveData(data.m_monsterHomeComponent);
    }
    if (const auto alarm = GetComponent<Component_AlarmBonus>(); alarm && data.m_exists_alarmBonus)
        alarm->InitFromSave(data);
    return true;
}

// The first bundle wins: a call on an object that already has one changes nothing.
void DrawnObject::InitCustomLootBundleData(const Shared<SaveData_LootBundle>& data) {
    if (!m_customLootBundle)
        m_customLootBundle = MakeShared<LootBundle>(data);
}

Ref<DrawnObject> DrawnObject::LoadFromSave_Entity(const Shared<SaveData_DrawnObject>& loadData,
                                                  bool droppedFromInstanceLoot) {
    if (!loadData) {
        GuiManager::ErrorMessage("Save file contains prefab that no longer exists: ");
        return {};
    }
    try {
        const Shared<MatchObjectDefinition> definition = MatchObjectDefinition::GetDefinition(loadData->m_prefabName);
        // Create is not tried without a definition. If it fails despite one, the placeholder is
        // given that definition.
        Ref<DrawnObject> object = definition ? Create(loadData->m_prefabName) : nullptr;
        // A placeholder of the stored size keeps the neighbours off the object's cells.
        if (!object)
            object = CreateTemporaryObject(loadData->m_prefabName, loadData->m_widthInTiles, loadData->m_heightInTiles,
                                           definition);
        if (!object) {
            // The orb holds the whole record and is put at the stored position. It returns before
            // InitFromSaveData, since the record describes its contents and not the orb.
            const Ref<DrawnObject> orb = LootOrb::Create(std::vector{loadData});
            orb->SetRootPosition(loadData->m_position);
            return orb;
        }
        object->DroppedFromInstanceLoot = droppedFromInstanceLoot;
        object->InitFromSaveData(loadData);
        return object;
    } catch (const std::exception& e) {
        Log::Error(Concat("LoadFromSave_Entity error!", e));
        return {};
    }
}

// Creatures are decided by OwnedMonsterManager alone, and none of the tests below apply to them.
bool DrawnObject::ShouldSaveToLevelFile() {
    if (IsAMonster())
        return OwnedMonsterManager::ShouldSaveMonsterToNormalLevelFile(AsMonster());
    // What the object holds and its definition are asked first, its name and its cells last: a crowded camp's
    // objects lie all over the heap, and most of the time goes in reaching them. Every test is a question only.
    // What flies to the interface has been paid out already, and would be again after a restart.
    if (IsFlyingToUI() || !ShouldSave())
        return false;
    if (HasCategory(CategoryID::Dragons) && PlayState::InAHomeArea() && ObjectName().starts_with("NeedDownLoad_"))
        return false;
    if (InFog())
        return false;
    // An object shown as dead is also left out when the cell under it belongs to a fog area. Where
    // there is no cell, it is saved.
    if (ShowDead()) {
        const Ref<Cell> cell = Board::Instance()->GetCell(X(), Y());
        if (cell && cell->FogArea())
            return false;
    }
    return true;
}

std::vector<Ref<DrawnObject>> DrawnObject::GetSaveList() {
    // The waiting list is emptied before the loop, so an object that MainInitialization adds to it
    // goes to the next round and does not disturb this one. Newcomers already destroyed are
    // skipped.
    for (const Ref<DrawnObject> newcomer : std::exchange(s_awaitingFirstFrame, {})) {
        if (newcomer && !newcomer->m_destroyedProperly)
            newcomer->MainInitialization();
    }
    return Lists::Where(GetAllDrawnObjects(),
                        [](Ref<DrawnObject> object) { return object && object->ShouldSaveToLevelFile(); });
}

// The records of `GetSaveList`, in one pass that chooses each object and builds its record while its memory is at
// hand.
std::vector<Shared<SaveData_DrawnObject>> DrawnObject::GetSaveDataForAllDrawnObjects() {
    for (const Ref<DrawnObject> newcomer : std::exchange(s_awaitingFirstFrame, {})) {
        if (newcomer && !newcomer->m_destroyedProperly)
            newcomer->MainInitialization();
    }
    // Taken after the newcomers have been set up, and as a copy, so a change to the live list
    // while records are built cannot upset the loop.
    const std::vector<Ref<DrawnObject>> all = GetAllDrawnObjects();
    std::vector<Shared<SaveData_DrawnObject>> records;
    records.reserve(all.size());
    for (const Ref<DrawnObject>& object : all) {
        if (object && object->ShouldSaveToLevelFile())
            records.push_back(object->GetSaveDataObject());
    }
    return records;
}

// Builds the record by making a real object, initializing it by hand without waiting for a frame,
// and destroying it again. The definition must not be null. The reward processing comes before
// GetSaveDataObject so that its changes reach the record.
Shared<SaveData_DrawnObject> DrawnObject::Create_SaveData(const Shared<MatchObjectDefinition>& defToCreateFrom) {
    const Ref<DrawnObject> object = Create(defToCreateFrom->PrefabName, "", k_particleZPush, false);
    object->SetMatchState(MatchStateID::ForSaveData);
    object->m_root->SetActive(false);
    object->MainInitialization();
    SaveLoad::ProcessRewardObjectForSave(object);
    const Shared<SaveData_DrawnObject> record = object->GetSaveDataObject();
    object->DestroyDrawnObject_Immediate();
    return record;
}
