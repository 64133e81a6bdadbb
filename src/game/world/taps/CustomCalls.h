#pragma once

#include "game/core/data/ObjectEnums.h"
#include "game/creatures/behaviour/MonsterDefinition.h"

class DrawnObject;
class TimerData;

// The hooks that object definitions name for the creation and destruction of an object, and for the healing of a cell
// next to it.
class CustomCalls {
public:
    using ObjectHook = void (*)(Ref<DrawnObject>);
    using DestroyedHook = void (*)(Ref<DrawnObject>, DeathReasonID);

    // Null for a name that is no hook of that shape.
    static ObjectHook FindObjectHook(const std::string& name);
    static DestroyedHook FindDestroyedHook(const std::string& name);

    static void NeighborHealerActivate(Ref<DrawnObject> healer);
    static void NeighborHealerActivate_Tapped(Ref<DrawnObject> healer);
    static void Created_CurrencyStorage(Ref<DrawnObject> storageCreated);
    static void Destroyed_CurrencyStorage(Ref<DrawnObject> storageDestroyed, DeathReasonID deathReason);
    static void Destroyed_MonsterHome(Ref<DrawnObject> home, DeathReasonID deathReason);
    static void SummonDragonFromPortal(Ref<DrawnObject> portalCreated, MonsterTypeID monsterType,
                                       bool isBackupSummon = false);
    // Replaces what the chest holds by the objects of a shop bundle.
    static void FillFromBundle(Ref<DrawnObject> chest, const std::string& bundleId);
    static void Created_GoldChest_SetCustomLootContents(Ref<DrawnObject> i_drawnObjectCreated);
    static void Created_GoldVault_SetCustomLootContents(Ref<DrawnObject> i_drawnObjectCreated);
    static void Created_TimeBundleChest(Ref<DrawnObject> obj);
    static void Created_DragonGrass_1_Root(Ref<DrawnObject> dragon);
    static void Created_ProgressionDupe_Case(Ref<DrawnObject> obj);
    static void Created_ProgressionDupe_Case_Purchased(Ref<DrawnObject> obj);

private:
    static void InitEnemyNexus(Ref<DrawnObject> drawnObject, const std::string& zarorodPrefab);
    static void CreatedTimedBundle(const std::string& timerId, const std::string& chestId,
                                   Ref<DrawnObject> drawnObject);
    static void AttachProgressMeterTimer(Ref<DrawnObject> obj, const Shared<TimerData>& timerData);
};
