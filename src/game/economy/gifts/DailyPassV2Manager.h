#pragma once

#include "game/core/patterns/Singleton.h"
#include "game/economy/gifts/DailyPass_V2.h"

class SaveData_DailyPass;

// TODO(daily-passes): not built yet.

// Holds the later daily passes that the player has bought.
class DailyPassV2Manager : public SingletonClass<DailyPassV2Manager> {
public:
    static bool IsAvailable() { return false; }

    void InitPassNormal(const Shared<SaveData_DailyPass>&) {}
    void InitPassVoriv(const Shared<SaveData_DailyPass>&) {}
    void InitPassNoAds(const Shared<SaveData_DailyPass>&) {}
    void InitPassNoAdsMonthly(const Shared<SaveData_DailyPass>&) {}

    Shared<DailyPass_V2> dailyPass_v2_Normal;
    Shared<DailyPass_V2> dailyPass_v2_Voriv;
    Shared<DailyPass_V2> dailyPass_v2_NoAds;
    Shared<DailyPass_V2> dailyPass_v2_NoAds_Monthly;
    // The passes of the player record in play, saved again as they came while no pass of their kind is live.
    Shared<SaveData_DailyPass> savedPassNormal;
    Shared<SaveData_DailyPass> savedPassVoriv;
    Shared<SaveData_DailyPass> savedPassNoAds;
    Shared<SaveData_DailyPass> savedPassNoAdsMonthly;
};
