#pragma once

#include "game/core/patterns/Singleton.h"

// TODO(promotion): not built yet.

// Starts the SDK's promotion of other games.
class DrennicSystem : public SingletonClass<DrennicSystem> {
public:
    static void Init() {}
};

// The timed event that promotes another game.
class Activity_CrossPromotion : public SingletonClass<Activity_CrossPromotion> {
public:
    static bool HasPromotion() { return false; }
    static std::string GetCrossPromoteIconUrl(const std::string& /*package*/) { return ""; }
};
