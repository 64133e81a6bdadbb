#pragma once

#include "game/core/data/CurrencyID.h"
#include "game/core/patterns/Singleton.h"

class CountBar;

// Bursts of currency icons that fly from the middle of the screen into their bar.
class EffectManager : public Singleton<EffectManager> {
public:
    // What the HUD answers while it stands: the point that the bursts start from, and the bar that shows a currency
    // now, if any. Until it has, there are no bursts.
    static inline std::function<Ref<SceneObject>()> EffectPoint;
    static inline std::function<Ref<CountBar>(CurrencyID)> BarShowing;

    static void CreateMainFaceFlyingEffect(CurrencyID currency);
    static void CreateMainFaceFlyingEffect(Ref<CountBar> bar, int count);
    static void SceneChangeCleanup();
};
