/*
 * Keeps the records of owned creatures in a dictionary by guid and moves them through the sync,
 * byte and JSON forms. Writes work on a list copied from the dictionary, and reads clear the
 * dictionary before adding each accepted creature under its guid. A record bound to a level can
 * also be filled from the live registry, and its stream form is narrowed to the creatures whose
 * home is that level.
 */
#include "game/persistence/records/objects/SaveData_OwnedMonsters.h"

#include "game/persistence/records/ByteArchive.h"
#include "game/persistence/records/SyncArchive.h"
#include "game/ui/text/GuiManager.h"

void SaveData_OwnedMonsters::GetOwnedMonsterLevelList() {
    if (levelId.empty() || !s_creaturesAtHome)
        return;
    const Creatures creatures = s_creaturesAtHome(levelId);
    // The old list is cleared only once there is something to replace it with, so an empty answer
    // leaves it as it was.
    if (creatures.empty())
        return;
    OwnedMonsters.Clear();
    for (const auto& creature : creatures)
        OwnedMonsters.Add(creature->m_guid, creature);
}

// The number is the creature's place in the list and serves only the message. If both flaws are
// present, the empty prefab name is the one reported.
bool SaveData_OwnedMonsters::IsInvalidMonsterData(const Shared<SaveData_DrawnObject>& loadedData, int monsterNumber) {
    if (!loadedData->m_prefabName.empty() && loadedData->m_monsterData)
        return false;
    const char* flaw =
        loadedData->m_prefabName.empty() ? "empty prefab ID" : "null monster data in the DrawnObject definition";
    GuiManager::ErrorMessage(Concat("Found invalid monster save data (", flaw, ") when loading monster number ",
                                    monsterNumber, " Other parts of its data may be corrupted as well."));
    return true;
}

Json SaveData_OwnedMonsters::GetMessage() const {
    return Json::Object(
        {{"monsters", Lists::Select(OwnedMonsters, [](const auto& entry) { return entry.second->GetMessage(); })}});
}

void SaveData_OwnedMonsters::VisitSync(SyncArchive& sync) {
    if (sync.IsWriting()) {
        Creatures creatures = OwnedMonsters.Values();
        return sync.KeyedList(SyncKeys_OwnedMonsters::Monsters, creatures, &SaveData_DrawnObject::ShortGuid);
    }
    OwnedMonsters.Clear();
    for (const ZoSyncObject& entry :
         sync.Node().GetSyncObjectReference(SyncKeys_OwnedMonsters::Monsters).GetChildReferences()) {
        // An empty node passes this check, so the branch below has to skip it, which it does
        // without an error.
        if (!SaveData_DrawnObject::ValidateDrawnObjectGuid(entry)) {
            Log::Error("Found invalid monster in owned monsters list!");
        } else if (!entry.IsEmpty()) {
            const auto creature = ImportRecord<SaveData_DrawnObject>(entry);
            OwnedMonsters.Add(creature->m_guid, creature);
        }
    }
}

void SaveData_OwnedMonsters::VisitBytes(ByteArchive& bytes) {
    if (bytes.Version(1) < 1)
        return;
    Creatures creatures = OwnedMonsters.Values();
    if (bytes.IsStream()) {
        // Filters the copied list, not the dictionary. Bound to level "A", a creature whose home
        // is "B" is left out; without a bound level only those lacking monster data are.
        std::erase_if(creatures, [this](const auto& creature) {
            return !creature->m_monsterData || (!levelId.empty() && creature->m_monsterData->m_homeLevelID != levelId);
        });
    }
    bytes.Value(creatures);
    if (bytes.IsReading())
        TakeValidCreatures(creatures, bytes.IsStream());
}

void SaveData_OwnedMonsters::TakeValidCreatures(const Creatures& creatures, bool fromStream) {
    OwnedMonsters.Clear();
    int dropped = 0;
    for (int i = 0; i < Lists::Count(creatures); ++i) {
        const Shared<SaveData_DrawnObject>& creature = creatures[i];
        if (IsInvalidMonsterData(creature, i)) {
            ++dropped;
            continue;
        }
        // Both IDs become the bound level, so IsAtHome() is true afterwards. This has to follow
        // the validity check, which ensures that m_monsterData is there.
        if (fromStream && !levelId.empty())
            creature->m_monsterData->m_homeLevelID = creature->m_monsterData->m_currentLevelID = levelId;
        OwnedMonsters.Add(creature->m_guid, creature);
    }
    if (dropped > 0)
        GuiManager::ErrorMessage(
            Concat(fromStream ? "restore " : "", "Total errors when loading saved monster data: ", dropped));
}
