#pragma once

#include "game/core/patterns/Singleton.h"
#include "game/economy/rewards/GiftReward.h"

// TODO(push-packs): not built yet.

// The queue of in-app messages.
class InAppMessageSystem : public SingletonClass<InAppMessageSystem> {
public:
    void InitSystem() {}
    bool GiveInAppMessageReward(const std::vector<GiftReward>&, float) { return false; }
    bool PushPack_PaySuccessCB(const std::vector<GiftReward>&, const std::string&, int, float) { return false; }
};
