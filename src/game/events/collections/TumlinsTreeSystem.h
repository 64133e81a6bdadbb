#pragma once

#include "game/core/patterns/Singleton.h"

class DrawnObject;

// TODO(tree): not built yet.

// The great tree of the camp, which grows on the objects it is fed.
class TumlinsTreeSystem : public SingletonClass<TumlinsTreeSystem> {
public:
    void InitSys() {}
    void RefreshSliderProgress() {}
    bool PowerEnoughToOpen() const { return false; }
    bool CanAddScore(Ref<DrawnObject>) const { return false; }
    bool TryAddScore(Ref<DrawnObject>) { return false; }
    bool HadTipAuto() const { return false; }
    void SetHadTipAuto() {}
};
