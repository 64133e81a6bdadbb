#pragma once

#include "game/core/patterns/Singleton.h"

// TODO(push-packs): not built yet.

// A new player's packs, each of which opens the next.
class NewbieStepPackManager : public SingletonClass<NewbieStepPackManager> {
public:
    bool IsStepPack(const std::string&) const { return false; }
    void Init() {}
    bool isOpen() const { return false; }
    void TryOpenGift() {}
    bool BuyStepPack(const std::string&) { return false; }
};
