#pragma once

#include "game/creatures/behaviour/MonsterDefinition.h"

class LevelData;
class Monster;
class SaveData_DrawnObject;
class SaveData_Monster;
class SaveData_OwnedMonsters;

// The registry of the creatures that have a home level, wherever they are now. They are saved here and never in a
// level's own file.
class OwnedMonsterManager {
public:
    using Entries = std::vector<Shared<SaveData_DrawnObject>>;

    static constexpr float k_unSummonTime = 5.0f;
    static constexpr const char* k_file = "_ownedMonsters";

    static std::string SaveFileName() { return std::string(k_file) + ".txt"; }
    static void Init(const Shared<SaveData_OwnedMonsters>& data);
    static Shared<SaveData_OwnedMonsters> GetSaveData();
    static int GetOwnedMonstersCount();

    static void TryAddMonster(Ref<Monster> monster);
    static void TryRemoveMonster(Ref<Monster> monster);
    static void UpdateMonsterData(Ref<Monster> monster);
    static void UpdateAllOwnedMonsterDataFromCurrentLevel();
    // The registry as `UpdateAllOwnedMonsterDataFromCurrentLevel` would leave it, in a copy: the registry is left as
    // it stands.
    static Shared<SaveData_OwnedMonsters> SaveDataFromCurrentLevel();
    static bool MonsterBelongsInOwnedList(Ref<Monster> monster);
    static bool ShouldSaveMonsterToNormalLevelFile(Ref<Monster> monster);

    static Entries GetMonstersWithHomeLevel(const std::string& levelID);
    static Entries GetMonstersWithCurrentLevel(const std::string& currentLevelID);
    // The camp's creatures that are away.
    static Entries GetHomeMonstersWithPortalsTraval();
    static Shared<SaveData_DrawnObject>
    GetMonsterOfTypeFromHomeArea(MonsterTypeID type, bool allowMonstersThatAreCarryingSomething = false);

    static void UnSummon(Ref<Monster> monster);
    static void UnSummonAllLevel();
    static void UnSummonAllEvent();
    static void ConsoleUnSummonAllEvent();
    static void UpdatePremiumLandMonsterPosition(const Shared<SaveData_OwnedMonsters>& monsterData);

private:
    static bool CheckInitialized(const std::string& complaint);
    static Entries Select(const std::function<bool(const SaveData_Monster&)>& accepts);
    static void SendCampCreaturesHome(const std::string& operation,
                                      const std::function<bool(const LevelData&)>& mustLeave);

    static inline Shared<SaveData_OwnedMonsters> _loadedMonstersData;
};
