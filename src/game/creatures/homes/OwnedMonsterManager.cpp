/*
 * Keeps the registry of owned creatures, keyed by GUID, and sends creatures back to camp by
 * changing the current level in their entries. Init or GetSaveData must come first; until then
 * queries come back empty and changes are refused with a logged complaint. BringUp writes live
 * creatures into the registry, either in place or in a copy made for saving. Queries go through
 * Select and hand out the shared entries themselves, so changing a result changes the registry.
 * Portal hooks and event recalls are wired up at program start.
 */
#include "game/creatures/homes/OwnedMonsterManager.h"

#include "game/core/data/ObjectEnums.h"
#include "game/core/debug/DebugSetting.h"
#include "game/core/logging/LogUtils.h"
#include "game/creatures/behaviour/Monster.h"
#include "game/creatures/behaviour/MonsterDefinition.h"
#include "game/events/live/ZoEventManager.h"
#include "game/goals/achievements/GoogleAchievementManager.h"
#include "game/level/Level.h"
#include "game/level/LevelData.h"
#include "game/level/LevelDataManager.h"
#include "game/persistence/records/objects/CreatureRecords.h"
#include "game/persistence/records/objects/SaveData_DrawnObject.h"
#include "game/persistence/records/objects/SaveData_OwnedMonsters.h"
#include "game/persistence/service/ZoSaveLoad.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/presentation/effects/FloatingText.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/world/board/Board.h"
#include "game/world/globals/Globals.h"
#include "game/world/objects/DrawnObject.h"
#include "game/world/objects/ObjectAnim.h"
#include "game/world/taps/CustomCalls.h"

void CustomCalls::SummonDragonFromPortal(Ref<DrawnObject> portalCreated, MonsterTypeID monsterType,
                                         bool isBackupSummon) {
    if (!portalCreated->CreatedByMatch)
        return;
    const Shared<SaveData_DrawnObject> record = OwnedMonsterManager::GetMonsterOfTypeFromHomeArea(monsterType);
    // A type with no creature at home falls back to any type, but just once: the second call asks
    // for RANDOM, so if that finds none either, it ends with the message instead of calling again.
    if (!record) {
        if (monsterType == MonsterTypeID::RANDOM)
            FloatingText::CreateInfoText(ScriptLocalization::Get("Script/NoDragonsToSummon"), InfoTextColorID::Red,
                                         portalCreated);
        else
            SummonDragonFromPortal(portalCreated, MonsterTypeID::RANDOM, true);
        return;
    }

    const Ref<DrawnObject> summoned = DrawnObject::Create(record->m_prefabName);
    if (!summoned)
        return;
    summoned->SetRootPosition(portalCreated->RootPosition());
    // The new object is made from the prefab name alone, so the creature's own name has to be
    // carried over. A record without one leaves the object's name as it is.
    if (summoned->IsAMonster() && record->m_monsterData && !record->m_monsterData->m_name.empty())
        summoned->AsMonster()->FirstName = record->m_monsterData->m_name;
    ObjectAnim::PlayNewObjectAppear(summoned);
    DrawnObject::CreateMatchParticlesFor(summoned);
    // A substitute of another type arrives without this text.
    if (!isBackupSummon)
        FloatingText::CreateInfoText(ScriptLocalization::Get("Script/SummonedFromCamp"), InfoTextColorID::Green,
                                     summoned);
}

namespace {

// The hook passes just the portal, so each type gets a function of its own to register.
template <MonsterTypeID Type>
void SummonOfType(Ref<DrawnObject> portal) {
    CustomCalls::SummonDragonFromPortal(portal, Type);
}

} // namespace

AT_START_UP(CustomCalls::RegisterObjectHook("Created_DragonPortal_Random", &SummonOfType<MonsterTypeID::RANDOM>));
AT_START_UP(CustomCalls::RegisterObjectHook("Created_DragonPortal_Harvester", &SummonOfType<MonsterTypeID::Harvester>));
AT_START_UP(CustomCalls::RegisterObjectHook("Created_DragonPortal_Trophy", &SummonOfType<MonsterTypeID::Trophy>));
AT_START_UP(CustomCalls::RegisterObjectHook("Created_DragonPortal_Defender", &SummonOfType<MonsterTypeID::Defender>));
AT_START_UP(CustomCalls::RegisterObjectHook("Created_DragonPortal_Zoomer", &SummonOfType<MonsterTypeID::Zoomer>));

namespace {

// The Tumlins summoned for an event come home when the event says so.
// The achievements count the Tumlins owned.
[[maybe_unused]] const bool kHearsEventRecalls =
    (ZoEventManager::OnEventTumlinsRecalled.Add(&OwnedMonsterManager::UnSummonAllEvent),
     GoogleAchievementManager::OwnedTumlins = &OwnedMonsterManager::GetOwnedMonstersCount, true);

} // namespace

void OwnedMonsterManager::Init(const Shared<SaveData_OwnedMonsters>& data) {
    _loadedMonstersData = data ? data : MakeShared<SaveData_OwnedMonsters>();
}

Shared<SaveData_OwnedMonsters> OwnedMonsterManager::GetSaveData() {
    // Init keeps a registry that exists and makes an empty one otherwise, so the result is never
    // null.
    Init(_loadedMonstersData);
    return _loadedMonstersData;
}

int OwnedMonsterManager::GetOwnedMonstersCount() {
    return _loadedMonstersData ? _loadedMonstersData->OwnedMonsters.Count() : 0;
}

// Callers build the complaint before the test, so its text is put together even when nothing is
// logged.
bool OwnedMonsterManager::CheckInitialized(const std::string& complaint) {
    if (!_loadedMonstersData)
        DebugSetting::LogError(complaint);
    return bool(_loadedMonstersData);
}

bool OwnedMonsterManager::MonsterBelongsInOwnedList(Ref<Monster> monster) {
    return monster->ShouldSave() && monster->HasAHome();
}

// Differs from MonsterBelongsInOwnedList on HasAHome, so no creature passes both tests. One with
// neither a home nor a current level passes neither.
bool OwnedMonsterManager::ShouldSaveMonsterToNormalLevelFile(Ref<Monster> monster) {
    return monster->ShouldSave() && !monster->HasAHome() && !monster->m_currentLevelID.empty();
}

void OwnedMonsterManager::TryAddMonster(Ref<Monster> monster) {
    if (CheckInitialized("[OwnedMonsters] Tried to add monster before initializing: " +
                         monster->Definition->PrefabName))
        _loadedMonstersData->OwnedMonsters.TryAdd(monster->GUID(), monster->GetSaveDataObject());
}

void OwnedMonsterManager::TryRemoveMonster(Ref<Monster> monster) {
    if (CheckInitialized("[OwnedMonsters] Tried to remove monster before initializing: " +
                         monster->Definition->PrefabName))
        _loadedMonstersData->OwnedMonsters.Remove(monster->GUID());
}

namespace {

// Brings a creature's entry in the registry up to date with the creature.
void BringUp(SaveData_OwnedMonsters& registry, Ref<Monster> monster) {
    // A creature that belongs here has its entry replaced by fresh data, and one that no longer
    // does loses it. The exception below matters because UnSummon has already written the home
    // level into the entry; dropping it during the fade would lose the creature.
    if (OwnedMonsterManager::MonsterBelongsInOwnedList(monster))
        registry.OwnedMonsters.Set(monster->GUID(), monster->GetSaveDataObject());
    // One that is fading back to the camp is no longer saved here, but is still owned.
    else if (monster->m_deathReason != DeathReasonID::UnSummoned)
        registry.OwnedMonsters.Remove(monster->GUID());
}

} // namespace

void OwnedMonsterManager::UpdateMonsterData(Ref<Monster> monster) {
    if (CheckInitialized("[OwnedMonsters] Tried to update monster before initializing: " + monster->ToString()))
        BringUp(*_loadedMonstersData, monster);
}

void OwnedMonsterManager::UpdateAllOwnedMonsterDataFromCurrentLevel() {
    for (const Ref<Monster>& monster : Monster::Monsters)
        UpdateMonsterData(monster);
}

// Does the work of UpdateAllOwnedMonsterDataFromCurrentLevel on a new map, so entries added or
// dropped here leave the loaded registry's own list as it was. The copy is shallow: entries
// carried over are shared with the registry.
Shared<SaveData_OwnedMonsters> OwnedMonsterManager::SaveDataFromCurrentLevel() {
    const auto registry = MakeShared<SaveData_OwnedMonsters>();
    if (!_loadedMonstersData)
        return registry;
    // Creatures away from this level have no live Monster here, so their entries must be carried
    // over first; BringUp then replaces or removes those of the creatures present.
    for (const auto& [guid, entry] : _loadedMonstersData->OwnedMonsters)
        registry->OwnedMonsters.Add(guid, entry);
    for (const Ref<Monster>& monster : Monster::Monsters)
        BringUp(*registry, monster);
    return registry;
}

// Reads the registry unchecked, so callers run CheckInitialized first. Entries that are null or
// lack monster data are dropped here, which lets the accepting functions and SendCampCreaturesHome
// use m_monsterData without a test.
OwnedMonsterManager::Entries OwnedMonsterManager::Select(const std::function<bool(const SaveData_Monster&)>& accepts) {
    return Lists::Where(_loadedMonstersData->OwnedMonsters.Values(), [&](const Shared<SaveData_DrawnObject>& entry) {
        return entry && entry->m_monsterData && accepts(*entry->m_monsterData);
    });
}

OwnedMonsterManager::Entries OwnedMonsterManager::GetMonstersWithHomeLevel(const std::string& levelID) {
    if (!CheckInitialized("[OwnedMonsters] GetMonstersWithHomeLevel Tried to get monster before initializing: " +
                          levelID))
        return {};
    return Select([&](const SaveData_Monster& monster) { return monster.m_homeLevelID == levelID; });
}

OwnedMonsterManager::Entries OwnedMonsterManager::GetMonstersWithCurrentLevel(const std::string& currentLevelID) {
    if (!CheckInitialized("[OwnedMonsters] Tried to get monster before initializing: " + currentLevelID))
        return {};
    return Select([&](const SaveData_Monster& monster) { return monster.m_currentLevelID == currentLevelID; });
}

OwnedMonsterManager::Entries OwnedMonsterManager::GetHomeMonstersWithPortalsTraval() {
    if (!CheckInitialized("[OwnedMonsters] Tried to get portal monster power in home camp "))
        return {};
    return Select([](const SaveData_Monster& monster) {
        // An empty current level names no place to bring a creature back from, so such an entry is
        // left out.
        return Level::IsHomeLevel(monster.m_homeLevelID) && !monster.m_currentLevelID.empty() && !monster.IsAtHome();
    });
}

Shared<SaveData_DrawnObject>
OwnedMonsterManager::GetMonsterOfTypeFromHomeArea(MonsterTypeID type, bool allowMonstersThatAreCarryingSomething) {
    if (!CheckInitialized("[OwnedMonsters] Tried to get monster from home area before initializing: " + EnumName(type)))
        return nullptr;
    const Entries available = Select([&](const SaveData_Monster& monster) {
        return monster.IsAtHome() && (allowMonstersThatAreCarryingSomething || !monster.m_exists_carryObject);
    });
    return Globals::RandomElement(Lists::Where(available, [&](const Shared<SaveData_DrawnObject>& entry) {
        // The type is read from the object's definition. A record whose definition is not a
        // MonsterDefinition drops out, even when RANDOM is asked for.
        const auto definition = MatchObjectDefinition::OfRecord(*entry).As<MonsterDefinition>();
        return definition && (type == MonsterTypeID::RANDOM || definition->MonsterType == type);
    }));
}

void OwnedMonsterManager::UnSummon(Ref<Monster> monster) {
    if (!CheckInitialized("[OwnedMonsters] Tried to unsummon monster before initializing"))
        return;
    // The creature and its entry both get the home level, and the registry goes to the save,
    // before the fade starts. The record therefore does not depend on the animation running to its
    // end.
    monster->m_currentLevelID = monster->m_homeLevelID;
    if (const auto entry = _loadedMonstersData->OwnedMonsters.Get(monster->GUID()))
        entry->m_monsterData->m_currentLevelID = monster->m_homeLevelID;
    ZoSaveLoad::SaveMonsters(_loadedMonstersData);

    Globals::CreateFromPrefabAt("ParticleRoot_UnSummon", monster->RootPosition());
    AudioManager::PlayAt(AudioManager::SFX_UnSummonDragon, monster->RootPosition());
    FloatingText::CreateInfoText(ScriptLocalization::Get("Script/Info_ReturningToCamp"), InfoTextColorID::Green,
                                 monster);
    DrawnObject::CreateMatchParticlesFor(monster);
    // If the fade is refused, the creature is removed at once. Both ways give UnSummoned as the
    // reason, the one BringUp looks for when it keeps an entry.
    if (!monster->TrySetToSetToDying(DeathReasonID::UnSummoned, false, k_unSummonTime))
        monster->DestroyDrawnObject(DeathReasonID::UnSummoned);
}

void OwnedMonsterManager::SendCampCreaturesHome(const std::string& operation,
                                                const std::function<bool(const LevelData&)>& mustLeave) {
    if (!CheckInitialized("[OwnedMonsters " + operation + "] Tried to unsummon monster before initializing"))
        return;
    // An exception in the loop skips the save, though entries already changed keep their new level
    // in memory.
    try {
        for (const auto& entry : GetHomeMonstersWithPortalsTraval()) {
            // The entry is shared with the registry, so the edit below is the recall itself. A
            // level that cannot be found leaves its creatures where they are.
            SaveData_Monster& monster = *entry->m_monsterData;
            const Shared<LevelData> level = LevelDataManager::Find(monster.m_currentLevelID);
            if (level && mustLeave(*level))
                monster.m_currentLevelID = monster.m_homeLevelID;
        }
        // Saves whenever something is owned, even if no creature had to leave.
        if (GetOwnedMonstersCount() > 0)
            ZoSaveLoad::SaveMonsters(_loadedMonstersData);
    } catch (const std::exception& e) {
        LogUtils::LogErrorToSDK(operation + " error!", e);
    }
}

void OwnedMonsterManager::UnSummonAllLevel() {
    SendCampCreaturesHome("UnSummonAllLevel", [](const LevelData& level) {
        // Creatures are recalled from a pass level just when no save file loads for it; as long as
        // one does, they stay.
        return level.IsPassLevel() && !Level::LoadSaveFileWithID(level.LevelID);
    });
}

void OwnedMonsterManager::UnSummonAllEvent() {
    SendCampCreaturesHome("UnSummonAllEvent", &LevelData::IsEventLevel);
}

void OwnedMonsterManager::ConsoleUnSummonAllEvent() {
    SendCampCreaturesHome("ConsoleUnSummonAllEvent", &LevelData::IsEventLevel);
}

// Cloud records carry no positions, so the creatures are strewn over the inhabited part of the camp.
void OwnedMonsterManager::UpdatePremiumLandMonsterPosition(const Shared<SaveData_OwnedMonsters>& monsterData) {
    if (!monsterData || !Board::Instance())
        return;
    const Rect camp = Board::Instance()->m_bounds.ToRect();
    const float emptyRows = Board::MapGridToWorld(0, 17).y;
    for (const auto& [guid, entry] : monsterData->OwnedMonsters) {
        // The offset is added to the stored position, so the result lies within the camp when that
        // position is zero. With a camp from x = 0 to 100, a record at 0 lands between 5 and 90.
        entry->m_position.x += Globals::Random(camp.min.x + 5, camp.max.x - 10);
        entry->m_position.y += Globals::Random(camp.min.y + emptyRows, camp.max.y - 10);
        entry->m_exists_position = true;
    }
}

namespace {

// The bool exists so that its initializer runs at program start and hands over the query.
[[maybe_unused]] const bool kCreaturesAtHomeGiven =
    (SaveData_OwnedMonsters::SetCreaturesAtHome(&OwnedMonsterManager::GetMonstersWithHomeLevel), true);

} // namespace
