#pragma once

#include "game/core/patterns/Singleton.h"
#include "game/economy/gifts/DailyPass_V2.h"

// Holds the later daily passes that the player has bought, one of each kind.
class DailyPassV2Manager : public SingletonClass<DailyPassV2Manager> {
public:
    // Whether the month card entry of the HUD has a pass to sell.
    static bool IsAvailable();

    void InitPassNormal(const Shared<SaveData_DailyPass>& record);
    void InitPassVoriv(const Shared<SaveData_DailyPass>& record);
    void InitPassNoAds(const Shared<SaveData_DailyPass>& record);
    void InitPassNoAdsMonthly(const Shared<SaveData_DailyPass>& record);
    Shared<SaveData_DailyPass> GetPassOrganizeSaveObject() const { return Record(dailyPass_v2_Normal); }
    Shared<SaveData_DailyPass> GetPassVorivSaveObject() const { return Record(dailyPass_v2_Voriv); }
    Shared<SaveData_DailyPass> GetPassNoAdsSaveObject() const { return Record(dailyPass_v2_NoAds); }
    Shared<SaveData_DailyPass> GetPassNoAdsMonthlySaveObject() const { return Record(dailyPass_v2_NoAds_Monthly); }

    Shared<DailyPass_V2> dailyPass_v2_Normal;
    Shared<DailyPass_V2> dailyPass_v2_Voriv;
    Shared<DailyPass_V2> dailyPass_v2_NoAds;
    Shared<DailyPass_V2> dailyPass_v2_NoAds_Monthly;
    // The shop record saves a live pass; a kind with no live pass saves these, which stay empty: a pass whose days
    // have run out is not kept.
    Shared<SaveData_DailyPass> savedPassNormal;
    Shared<SaveData_DailyPass> savedPassVoriv;
    Shared<SaveData_DailyPass> savedPassNoAds;
    Shared<SaveData_DailyPass> savedPassNoAdsMonthly;

private:
    static Shared<SaveData_DailyPass> Record(const Shared<DailyPass_V2>& pass) {
        return pass ? pass->GetSaveDataObject() : nullptr;
    }
};
