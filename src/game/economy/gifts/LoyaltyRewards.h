#pragma once

#include "game/core/patterns/Singleton.h"

// TODO(loyalty-rewards): not built yet.

// Rewards for the total paid during an event.
class CumulativePaymentManager : public SingletonClass<CumulativePaymentManager> {
public:
    bool IsOpen() const { return false; }
    void ShowOrHideBtn() {}
    void SetUpdate() {}
    void SetPayNum(int) {}
    void TryShowCumulativePoint(Ref<SceneObject>, const std::string&) {}

    // By the product's save id.
    OrderedMap<std::string, int> points;
};

// Rewards for the number of days on which something was bought.
class CumulativeByDayManager : public SingletonClass<CumulativeByDayManager> {
public:
    void ShowOrHideBtn() {}
    void SetUpdate() {}
    void TrySetPayToday() {}
};

// The lucky draw.
class MysteryBoxManager : public SingletonClass<MysteryBoxManager> {
public:
    bool IsValid() const { return false; }
    void ShowOrHideBtn(bool /*forceHide*/) {}
    void SetUpdate() {}
    void GainTicket(int, const std::string&) {}
};

// The pot that fills with gems as the player merges.
class SavingPotManager : public SingletonClass<SavingPotManager> {
public:
    void Init() {}
    bool IsOpenSavingPot() const { return false; }
    TimeSpan GetLeftTime() const { return {}; }
};
