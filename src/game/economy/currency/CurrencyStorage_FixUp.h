#pragma once

#include "game/core/data/CurrencyID.h"
#include "game/core/time/Timer.h"
#include "game/world/definitions/CategoryID.h"

// Now and then raises the coin and stone caps to what the camp's storage buildings give.
class CurrencyStorage_FixUp : public Component {
public:
    void Update() override;
    static void CheckStorage();
    static void CheckCoinStorageForType(CategoryID storageBuildingCategory, CurrencyID currencyID);

private:
    Timer m_secondsBetweenChecks{300.0f};
};
