#pragma once

#include "game/core/patterns/Singleton.h"
#include "game/events/live/ActivityBase.h"

// TODO(promotion): not built yet.

namespace Oxa::InAppMessage {
class InAppMessagePackData;
}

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
    static std::string GetCrossPromoteBgUrl(const std::string& /*package*/) { return ""; }
    bool IsPromotionAppID(const std::string& /*package*/) const { return false; }
    void SaveNewPromotion(const Oxa::InAppMessage::InAppMessagePackData&) {}

    std::string PackageID;
    DateTime EndDate;
};
