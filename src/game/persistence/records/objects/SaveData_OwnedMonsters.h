#pragma once

#include "game/core/collections/UberDictionary.h"
#include "game/persistence/records/SaveRecord.h"
#include "game/persistence/records/objects/SaveData_DrawnObject.h"
#include "game/persistence/sync/ZoSyncObject.h"

class ByteArchive;
class SyncArchive;
class ZoSyncObject;

NAMED_ENUM(SyncKeys_OwnedMonsters, Monsters);

class SyncData_OwnedMonsters : public SyncData<SyncKeys_OwnedMonsters> {
public:
    static bool HasData(const ZoSyncObject& file) { return !file.GetSyncObjectReference(Keys::Monsters).IsEmpty(); }
};

// Every creature the player owns, by guid. Bound to a level, its stream form holds that level's creatures only.
class SaveData_OwnedMonsters : public SyncForm, public TwinByteForms {
public:
    SaveData_OwnedMonsters() = default;
    explicit SaveData_OwnedMonsters(std::string levelName) : levelId(std::move(levelName)) {}

    // The live registry's creatures whose home is a level, which the registry gives as the program starts. Without
    // it a level has none.
    static void SetCreaturesAtHome(std::vector<Shared<SaveData_DrawnObject>> (*creaturesAtHome)(const std::string&)) {
        s_creaturesAtHome = creaturesAtHome;
    }

    // Takes the creatures whose home is the bound level from the live registry.
    void GetOwnedMonsterLevelList();
    static bool IsInvalidMonsterData(const Shared<SaveData_DrawnObject>& loadedData, int monsterNumber);
    Json GetMessage() const;

    UberDictionary<uint64_t, Shared<SaveData_DrawnObject>> OwnedMonsters{"Owned Monsters", "OwnedMonsterManager"};

private:
    using Creatures = std::vector<Shared<SaveData_DrawnObject>>;

    static inline Creatures (*s_creaturesAtHome)(const std::string& levelId) = nullptr;

    void VisitSync(SyncArchive& sync) override;
    void VisitBytes(ByteArchive& bytes) override;

    void TakeValidCreatures(const Creatures& creatures, bool fromStream);

    std::string levelId;
};
