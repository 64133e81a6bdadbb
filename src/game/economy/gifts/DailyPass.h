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
