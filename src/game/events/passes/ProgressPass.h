#pragma once

#include "game/core/patterns/Singleton.h"

class PremiumCurrencyPackDefinition;

// TODO(progress-passes): not built yet.

// What the passes that follow the player's own progress have in common.
class ProgressPass {
public:
    void ReadConfig() {}
    void LoadGameFromSave() {}
    void ReloadGameAction() {}
    void RefreshPip() {}
    bool IsAllClaimed() const { return false; }
    void OnPayGoldPass(const Shared<PremiumCurrencyPackDefinition>&) {}

    bool isHaveError = true;
};
