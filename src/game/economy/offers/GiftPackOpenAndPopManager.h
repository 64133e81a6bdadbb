#pragma once

#include "game/core/patterns/Singleton.h"
#include "game/economy/offers/SalesPackSystem.h"

// TODO(sales-packs): not built yet.

// Decides when sales are on offer.
class GiftPackOpenAndPopManager : public SingletonClass<GiftPackOpenAndPopManager> {
public:
    void AddVorivCount() {}
    bool IsSalesGiftOpen(const Shared<SalesPackData_Base>&) const { return false; }
};
