#pragma once

#include "game/core/patterns/Singleton.h"
#include "game/economy/rewards/GiftReward.h"

class PremiumCurrencyPackDefinition;

// TODO(push-packs): not built yet.

// The pack that pays on three days running.
class RemoteValue3DayPackData {
public:
    void InitPack() {}
    bool IsShowTime() const { return false; }
    bool IsCanReceive() const { return false; }
    DateTime GetShowEndTime() const { return {}; }
    void PaySuccess(const Shared<PremiumCurrencyPackDefinition>&) {}
};

// The three-day pack and the double-reward windows.
class PushPackSystem : public SingletonClass<PushPackSystem> {
public:
    bool IsDoublePackReward(const std::string&) const { return false; }
    void InitSystem() {}
    void ReloadGame() {}
    bool CanShowDoublePackReward() const { return false; }
    bool CanShowDoublePackRewardXmas() const { return false; }
    void BuySuperThreeItemsSuccessCB(const Shared<PremiumCurrencyPackDefinition>&) {}

    Shared<RemoteValue3DayPackData> SuperThreeDayPack;
};

// Packs that the server pushes to one player.
class RemotePushPackManager : public SingletonClass<RemotePushPackManager> {
public:
    void LoadConfig() {}
    bool NeedShowIcon() const { return false; }
    void TryShowPanel() {}
};

// The queue of in-app messages.
class InAppMessageSystem : public SingletonClass<InAppMessageSystem> {
public:
    void InitSystem() {}
    void GiveInAppMessageReward(const std::vector<GiftReward>&, float) {}
    void PushPack_PaySuccessCB(const std::vector<GiftReward>&, const std::string&, int, float) {}
};

// A new player's packs, each of which opens the next.
class NewbieStepPackManager : public SingletonClass<NewbieStepPackManager> {
public:
    bool IsStepPack(const std::string&) const { return false; }
    void Init() {}
    bool isOpen() const { return false; }
    void TryOpenGift() {}
    void BuyStepPack(const std::string&) {}
};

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
