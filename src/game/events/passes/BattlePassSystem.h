#pragma once

#include "game/core/patterns/Singleton.h"

// TODO(battle-pass): not built yet.

// The pass's HUD entry.
class BattlePassSystem : public SingletonClass<BattlePassSystem> {
public:
    void ShowOrHideSystem() {}
    void ClickBattlePassBtn() {}
};
