#pragma once

#include "game/core/patterns/Singleton.h"
#include "game/economy/gifts/DailyPass_V2.h"

class SaveData_DailyPass;

// TODO(daily-passes): not built yet.

// Holds the later daily passes that the player has bought.
class DailyPassV2Manager : public SingletonClass<DailyPassV2Manager> {
public:
    static bool IsAvailable() { return false; }

    // A loaded pass is kept as it came, and saved again while no pass of its kind is live.
    void InitPassNormal(const Shared<SaveData_DailyPass>& pass) { savedPassNormal = pass; }
    void InitPassVoriv(const Shared<SaveData_DailyPass>& pass) { savedPassVoriv = pass; }
    void InitPassNoAds(const Shared<SaveData_DailyPass>& pass) { savedPassNoAds = pass; }
    void InitPassNoAdsMonthly(const Shared<SaveData_DailyPass>& pass) { savedPassNoAdsMonthly = pass; }

    Shared<DailyPass_V2> dailyPass_v2_Normal;
    Shared<DailyPass_V2> dailyPass_v2_Voriv;
    Shared<DailyPass_V2> dailyPass_v2_NoAds;
    Shared<DailyPass_V2> dailyPass_v2_NoAds_Monthly;
    Shared<SaveData_DailyPass> savedPassNormal;
    Shared<SaveData_DailyPass> savedPassVoriv;
    Shared<SaveData_DailyPass> savedPassNoAds;
    Shared<SaveData_DailyPass> savedPassNoAdsMonthly;
};
