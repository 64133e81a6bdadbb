#pragma once

#include "game/core/patterns/Singleton.h"

class PremiumCurrencyPackDefinition;

// TODO(offer-packs): not built yet.

// Sorts players into segments by what they have spent.
class UserLayer : public SingletonClass<UserLayer> {
public:
    static bool IsUserPackName(const std::string&) { return false; }
    static int GetUserLayer() { return 0; }
    static bool IsPayUser() { return false; }
    static void OnPaySuccess(const Shared<PremiumCurrencyPackDefinition>&) {}
};
