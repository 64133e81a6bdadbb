#pragma once

#include "game/core/patterns/Singleton.h"

class PremiumCurrencyPackDefinition;

// TODO(push-packs): not built yet.

// The pack offered after a merge in the creature book.
class TumlinsBookGiftPackSystem : public SingletonClass<TumlinsBookGiftPackSystem> {
public:
    void CheckCanPushTumlinsBookGiftPack(bool, const std::string&) {}
    void RefreshLimitTimes() {}
    void Debug() {}
    bool HasGift() const { return false; }
    bool CanShowPack() const { return false; }
    std::string Save_prefabName() const { return {}; }
    DateTime Save_EndTime() const { return {}; }
    void OpenCurPackPanel() {}
    void BuyGiftPackLog(const Shared<PremiumCurrencyPackDefinition>&) {}
};
