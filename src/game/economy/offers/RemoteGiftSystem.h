#pragma once

#include "game/core/patterns/Singleton.h"

// TODO(remote-gifts): not built yet.

// Offers the remotely configured gifts.
class RemoteGiftSystem : public SingletonClass<RemoteGiftSystem> {
public:
    void Init() {}
    void TryPopGiftPanel() {}

    static inline bool CanPopPanel = false;
};
