#pragma once

#include "game/core/patterns/Singleton.h"

// TODO(promotion): not built yet.

// The timed event that promotes another game.
class Activity_CrossPromotion : public SingletonClass<Activity_CrossPromotion> {
public:
    static bool HasPromotion() { return false; }
    static std::string GetCrossPromoteIconUrl(const std::string& /*package*/) { return ""; }
    bool IsReady() const { return false; }

    std::string PackageID;
    DateTime EndDate;
};
