#pragma once

#include "game/core/patterns/Singleton.h"
#include "game/economy/offers/RemoteGift.h"

// Reads the remote gifts' lists once at start-up, and pops their panels on the return home.
class RemoteGiftSystem : public SingletonClass<RemoteGiftSystem> {
public:
    void Init();
    // Reads one key's text; a failure leaves the key without a list.
    void Read(const std::string& key, const std::string& text);
    void TryPopGiftPanel();
    bool HasInit() const { return isInit; }

    const std::vector<std::string> RemoteGiftName{
        RemoteGiftConst::Key_ThreeInOneGift, RemoteGiftConst::Key_ThreeForTwoGift, RemoteGiftConst::Key_NewComerGift};
    std::map<std::string, std::vector<RemoteGiftInfo>> AllGiftDict;
    bool isInit = false;
    bool CanPopPanel = true;
};
