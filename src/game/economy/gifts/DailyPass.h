#pragma once

#include "game/core/patterns/Singleton.h"
#include "game/ui/dialogs/ModalDialogDefinition.h"

class PremiumCurrencyPackDefinition;
class SaveData_DailyPass;

// TODO(daily-passes): not built yet.

// The first of the passes that pay gems every day.
class DailyPass {
public:
    // None until it is bought.
    static Shared<DailyPass> Instance() { return {}; }
    static bool HasGemsToCollectToday() { return false; }
    static void NewDailyPassPurchased(const Shared<PremiumCurrencyPackDefinition>&) {}
    static Shared<SaveData_DailyPass> GetSaveDataObject() { return {}; }
    static void InitFromSaveData(const Shared<SaveData_DailyPass>&) {}

    int DaysLeftToCollect = 0;
};

// One of the later daily passes.
class DailyPass_V2 {
public:
    explicit DailyPass_V2(const Shared<PremiumCurrencyPackDefinition>&) {}

    bool HasGemsToCollectToday() const { return false; }
    Shared<SaveData_DailyPass> GetSaveDataObject() const { return {}; }

    int DaysLeftToCollect = 0;
};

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
};

// Asks whether to buy a daily pass.
class ModalDefinition_DailyPassConfirm_v2 : public ModalDialogDefinition {
public:
    ModalDefinition_DailyPassConfirm_v2(const Shared<PremiumCurrencyPackDefinition>& /*pass*/,
                                        const std::string& /*title*/, const std::string& /*body*/,
                                        const std::string& /*subtitle*/, UIBtnType, const std::string& /*buttonLabel*/,
                                        Action<> /*confirm*/, Action<> /*cancel*/)
        : ModalDialogDefinition("Kivo/UIPanel_DailyPassConfirm") {}
};

// The same question for the premium monthly pass.
class ModalDefinition_DailyPassConfirm_Special : public ModalDefinition_DailyPassConfirm_v2 {
public:
    using ModalDefinition_DailyPassConfirm_v2::ModalDefinition_DailyPassConfirm_v2;
};
