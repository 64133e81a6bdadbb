#pragma once

#include "game/core/patterns/Singleton.h"

class PremiumCurrencyPackDefinition;

// TODO(mini-game): not built yet.

// The mini-game's pass.
class NewYearPassManager : public SingletonClass<NewYearPassManager> {
public:
    void ReloadAction() {}
    void PaySuccess(const Shared<PremiumCurrencyPackDefinition>&) {}
};
