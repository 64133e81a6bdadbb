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

// The tree's picture.
class Effect_TumlinsTree : public Component {
public:
    void SetHighlightLoop(bool) {}
    void SetLock(bool) {}
};

// What each object is worth to the tree.
class ObjectAddDefinition {
public:
    static void LoadSheet() {}

    static inline OrderedMap<std::string, Shared<ObjectAddDefinition>> Definitions;
};

// What each tier of the tree pays.
class FairyTreeRewardDefinition {
public:
    static void LoadSheet() {}
};
