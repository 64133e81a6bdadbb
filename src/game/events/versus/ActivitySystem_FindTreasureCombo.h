#pragma once

#include "game/core/patterns/Singleton.h"

// TODO(treasure-hunt): not built yet.

// The treasure hunt that counts merge chains.
class ActivitySystem_FindTreasureCombo : public SingletonClass<ActivitySystem_FindTreasureCombo> {
public:
    void InitSystem_Point() {}
    bool InitSuccess() const { return false; }
    void TrySetCanOpenActivity() {}
};
