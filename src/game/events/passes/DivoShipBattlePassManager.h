#pragma once

#include "game/core/patterns/Singleton.h"

class PremiumCurrencyPackDefinition;

// TODO(ship-pass): not built yet.

// The player's record of the ship pass.
struct DivoShipBattlePassData {
    int unLockCount = 0;
    int lastUnlockCount = 0;
    bool isnewQuestIndicator = false;
};

// The pass that pays for the quest ship's requests.
class DivoShipBattlePassManager : public SingletonClass<DivoShipBattlePassManager> {
public:
    static constexpr int k_exchangesPerSeason = 14;

    void Info() {}
    void ReInfo() {}
    void ResetTumlinReplaceData() {}
    void SaveData() {}
    void SetCount(int count) { battlePassData.lastUnlockCount = count; }
    void FinishExchange() {}
    bool isAllowed() const { return false; }
    void PaySucessAction(const Shared<PremiumCurrencyPackDefinition>&) {}

    bool isInfoed = false;
    bool isInfoSuccess = false;
    DivoShipBattlePassData battlePassData;
};
