#pragma once

#include "game/core/patterns/Singleton.h"

class PremiumCurrencyPackDefinition;

// TODO(offer-packs): not built yet.

// The holiday gift pack.
class GiftPackManager : public SingletonClass<GiftPackManager> {
public:
    struct GiftPack {
        DateTime endTime;
    };

    void Info() { isInfoed = true; }
    void ReInfo() {}
    void CheckPopup() {}
    bool isOpeningPack() const { return false; }
    bool IsGiftPack(const Shared<PremiumCurrencyPackDefinition>&) const { return false; }
    bool PaySuccess(const Shared<PremiumCurrencyPackDefinition>&) { return false; }

    bool isInfoed = false;
    bool isInfoSuccess = false;
    bool isCloseByLevelData_7 = false;
    GiftPack giftPack;
};
