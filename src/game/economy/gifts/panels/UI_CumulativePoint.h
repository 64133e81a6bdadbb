#pragma once

#include "game/core/data/GiftReward.h"
#include "game/ui/framework/UIBase.h"

class PremiumCurrencyPackDefinition;
class UiNode;

// The badge on a pack's buy button that tells how many points of the total-paid event a purchase adds. It stays hidden
// until the event has something to say about the pack.
class UI_CumulativePoint : public UIBase {
public:
    static constexpr const char* RewardName = "CumulativePaymentPoint";

    // Puts a hidden badge into a button's row, after what the button says.
    static Ref<UI_CumulativePoint> AddTo(const UiNode& button);

    void SetCountBySaveID(const std::string& saveId);
    void SetCount(int n);
    int GetPointNum() const { return pointNum; }
    GiftReward GetGiftReward() const { return {RewardName, pointNum}; }
    // Puts the badge's points among the pack's gift rewards, in place of any there.
    void TryAddPointReward(const Shared<PremiumCurrencyPackDefinition>& pack) const;

    Ref<Label> countLabel;
    int pointNum = 0;
};
