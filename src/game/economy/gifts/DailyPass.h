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
    // Removes the pass.
    static void Clear() {}
    void Debug_MoveLastCollectionBackADay() {}
    void Debug_SetDaysLeft(int days) { DaysLeftToCollect = days; }
    // A loaded pass is written back as it came.
    static Shared<SaveData_DailyPass> GetSaveDataObject() { return s_savedPass; }
    static void InitFromSaveData(const Shared<SaveData_DailyPass>& pass) { s_savedPass = pass; }

    int DaysLeftToCollect = 0;

private:
    static inline Shared<SaveData_DailyPass> s_savedPass;
};
