#pragma once

#include "game/core/patterns/Singleton.h"
#include "game/events/versus/MatchedEventSystem.h"

// TODO(versus-events): not built yet.

// The race through a list of levels.
class ActivitySystem_PKLevel : public MatchedEventSystem, public SingletonClass<ActivitySystem_PKLevel> {
public:
    static bool InPKLevel() { return false; }

    bool IsCurrentPKLevel(int) const { return false; }
    void EnterPKLevel(int) {}
    void TryFinishJustWonPKLevel() {}
    void RefreshMyselfProfile() {}
    void TryGetActivityConfig() {}

    static inline std::string CurrentEnterPKLevelID;
    static inline bool NeedDeletePKLevelData = false;
    static inline int LastFinishPKLevelIndex = 0;
};
