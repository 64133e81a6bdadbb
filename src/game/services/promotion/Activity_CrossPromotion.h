#pragma once

#include "game/core/patterns/Singleton.h"
#include "game/events/live/ActivityBase.h"

// TODO(promotion): not built yet.

// The player's data of the cross-promotion, as the activity registry mirrors it.
class ActivityData_CrossPromotion {
public:
    static Json GetLocalDataForCloudData() { return Json::Object(); }
    static void SetCloudDataToLocalData(const Json&) {}
};

// The timed event that promotes another game.
class Activity_CrossPromotion : public ActivityBase, public SingletonClass<Activity_CrossPromotion> {
public:
    void InitActivity(const std::string&) override { SetInitState(ActivityModuleState::Closed); }
    static bool HasPromotion() { return false; }
    static std::string GetCrossPromoteIconUrl(const std::string& /*package*/) { return ""; }

    std::string PackageID;
    DateTime EndDate;
};
