#pragma once

#include "game/core/data/ObjectEnums.h"

class DrawnObject;

// The hooks that object definitions name for the creation and destruction of an object, and for the healing of a cell
// next to it. A feature whose objects a table gives hooks registers them while statics are initialised.
class CustomCalls {
public:
    using ObjectHook = void (*)(Ref<DrawnObject>);
    using DestroyedHook = void (*)(Ref<DrawnObject>, DeathReasonID);

    static bool RegisterObjectHook(const std::string& name, ObjectHook hook);
    static bool RegisterDestroyedHook(const std::string& name, DestroyedHook hook);
    // Null for a name that is no hook of that shape.
    static ObjectHook FindObjectHook(const std::string& name);
    static DestroyedHook FindDestroyedHook(const std::string& name);

    static void NeighborHealerActivate(Ref<DrawnObject> healer);
    static void NeighborHealerActivate_Tapped(Ref<DrawnObject> healer);
    static void Created_ProgressionDupe_Case(Ref<DrawnObject> obj);
    static void Created_ProgressionDupe_Case_Purchased(Ref<DrawnObject> obj);

    // Hooks defined and registered beside the feature whose objects they serve: the currency storages' caps, the
    // Tumlins' homes and the portals that summon a Tumlin from the camp.
    static void Created_CurrencyStorage(Ref<DrawnObject> storageCreated);
    static void Destroyed_CurrencyStorage(Ref<DrawnObject> storageDestroyed, DeathReasonID deathReason);
    static void Destroyed_MonsterHome(Ref<DrawnObject> home, DeathReasonID reason);
    // A portal made by a merge brings a Tumlin of the type from the camp, or else one of any type.
    static void SummonDragonFromPortal(Ref<DrawnObject> portalCreated, MonsterTypeID monsterType,
                                       bool isBackupSummon = false);
};
