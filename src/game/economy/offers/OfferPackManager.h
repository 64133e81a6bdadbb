#pragma once

#include "game/core/patterns/Singleton.h"

class PremiumCurrencyPackDefinition;

// TODO(offer-packs): not built yet.

// One timed offer.
struct OfferPackDefinition {
    static void LoadOfferConfig() {}
    static void SetEventOfferPack() {}

    std::string theme;
    DateTime endDate;
};

// The timed offers.
class OfferPackManager : public SingletonClass<OfferPackManager> {
public:
    void LoadStream(const std::string& /*key*/) {}
    void LoadLimitData() {}
    void CheckOffer() {}
    bool PaySuccess(const Shared<PremiumCurrencyPackDefinition>&) { return false; }

    static inline bool isOpenEventOffer = false;
    static inline Shared<PremiumCurrencyPackDefinition> offerEventPack;
    static inline Shared<OfferPackDefinition> offerEventPackDefinition;
};
