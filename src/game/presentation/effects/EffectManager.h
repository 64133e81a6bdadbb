#pragma once

#include "game/core/data/CurrencyID.h"
#include "game/core/patterns/Singleton.h"

class Component_CurrencyBar;

// Bursts of currency icons that fly from the middle of the screen into their bar.
class EffectManager : public Singleton<EffectManager> {
public:
    static void CreateMainFaceFlyingEffect(CurrencyID currency);
    static void CreateMainFaceFlyingEffect(Ref<Component_CurrencyBar> bar, int count);
    static void SceneChangeCleanup();
};
