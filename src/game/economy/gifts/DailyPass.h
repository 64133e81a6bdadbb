#pragma once

#include "game/economy/gifts/DailyGemPass.h"

// The classic daily gem pass, bought through the month card page of the sales. The player holds at most one.
class DailyPass : public DailyGemPass {
public:
    using DailyGemPass::DailyGemPass;

    // Raised with the product as a pass is bought while the sales panel is open, which shows its month card anew.
    static inline Event<const Shared<PremiumCurrencyPackDefinition>&> OnBoughtWhileShown;

    // None while the player has no pass.
    static Shared<DailyPass> Instance() { return s_instance; }
    static bool HasGemsToCollectToday();
    static void NewDailyPassPurchased(const Shared<PremiumCurrencyPackDefinition>& def);
    static void ShowDailyGemsCollectedDialogAndTryGiveGems();
    // Credits a 30-day pass from a remote action.
    static void CRM_CreditDailyGemPack();
    static void Clear() { s_instance = nullptr; }
    static Shared<SaveData_DailyPass> GetSaveDataObject();
    static void InitFromSaveData(const Shared<SaveData_DailyPass>& record);

    // Developer operations: no pass; today's gems not collected yet (when they are); so many days left.
    static void Debug_ClearDailyPass() { s_instance = nullptr; }
    static void Debug_SetTodayAsNotCollected();
    static void Debug_SetDaysLeft(int numDaysLeft);

private:
    static inline Shared<DailyPass> s_instance;
};
