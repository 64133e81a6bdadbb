/*
 * Builds a small pill on a button that shows the points a purchase earns, and writes those points
 * into a pack's rewards. The pill starts hidden and shows itself once a count is set, so a save id
 * without badge points leaves it unseen.
 */
#include "game/economy/gifts/UI_CumulativePoint.h"

#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/economy/gifts/CumulativePaymentManager.h"

Ref<UI_CumulativePoint> UI_CumulativePoint::AddTo(const UiNode& button, float x, float y) {
    const UiNode pill = button.Pill("CumulativePoint").Anchor(Side::TopLeft, x, y).Hidden();
    pill.Image("Icon", "Icon_Points", 36);
    const auto badge = pill.Add<UI_CumulativePoint>();
    badge->countLabel = pill.Number("Count").FontSize(26).OneLine();
    return badge;
}

void UI_CumulativePoint::SetCountBySaveID(const std::string& saveId) {
    if (const auto points = CumulativePaymentManager::Instance()->BadgePoints(saveId))
        SetCount(*points);
}

void UI_CumulativePoint::SetCount(int n) {
    pointNum = n;
    if (countLabel)
        countLabel->SetText(Concat("+", n));
    Object()->SetActive(true);
}

void UI_CumulativePoint::TryAddPointReward(const Shared<PremiumCurrencyPackDefinition>& pack) const {
    // This is the pack's own list, not a copy: an entry under RewardName is overwritten, and only
    // a list without one grows.
    std::vector<GiftReward>& rewards = pack->GiftRewards;
    bool replaced = false;
    for (GiftReward& reward : rewards) {
        if (reward.name == RewardName) {
            reward = GetGiftReward();
            replaced = true;
        }
    }
    if (!replaced)
        rewards.push_back(GetGiftReward());
}
