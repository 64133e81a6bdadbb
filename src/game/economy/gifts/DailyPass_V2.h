#pragma once

class PremiumCurrencyPackDefinition;
class SaveData_DailyPass;

// TODO(daily-passes): not built yet.

// One of the later daily passes.
class DailyPass_V2 {
public:
    explicit DailyPass_V2(const Shared<PremiumCurrencyPackDefinition>&) {}

    bool HasGemsToCollectToday() const { return false; }
    Shared<SaveData_DailyPass> GetSaveDataObject() const { return {}; }

    int DaysLeftToCollect = 0;
};
