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
    void PaySuccess(const Shared<PremiumCurrencyPackDefinition>&) {}

    static inline bool isOpenEventOffer = false;
    static inline Shared<PremiumCurrencyPackDefinition> offerEventPack;
    static inline Shared<OfferPackDefinition> offerEventPackDefinition;
};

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
    void PaySuccess(const Shared<PremiumCurrencyPackDefinition>&) {}

    bool isInfoed = false;
    bool isInfoSuccess = false;
    bool isCloseByLevelData_7 = false;
    GiftPack giftPack;
};

// Sorts players into segments by what they have spent.
class UserLayer : public SingletonClass<UserLayer> {
public:
    static bool IsUserPackName(const std::string&) { return false; }
    static int GetUserLayer() { return 0; }
    static bool IsPayUser() { return false; }
    static void OnPaySuccess(const Shared<PremiumCurrencyPackDefinition>&) {}
};
