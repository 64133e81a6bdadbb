#include "game/economy/gifts/panels/UI_CumulativePoint.h"

#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/economy/gifts/CumulativePaymentManager.h"

// The badge stands in the button's row, after its price: it takes room of its own, so that it covers neither the
// price nor the line above the button, and a price that then lacks room shrinks. Being last, it leaves the button's
// first text its price.
Ref<UI_CumulativePoint> UI_CumulativePoint::AddTo(const UiNode& button) {
    const UiNode pill = button.Pill("CumulativePoint").Padding(12, 2).Gap(4).Hidden();
    pill.Image("Icon", "Icon_Points", 30);
    const auto badge = pill.Add<UI_CumulativePoint>();
    badge->countLabel = pill.Number("Count").FontSize(24).OneLine();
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

void CumulativePaymentManager::TryShowCumulativePoint(Ref<SceneObject> transform, const std::string& saveId) {
    try {
        if (!Instance()->IsOpen() || !transform)
            return;
        if (const auto badge = transform->GetComponentInChildren<UI_CumulativePoint>(true))
            badge->SetCountBySaveID(saveId);
    } catch (const std::exception& e) {
        Log::Error(Concat("[CumulativePaymentManager] TryShowCumulativePoint Error! ", e.what()));
    }
}

void CumulativePaymentManager::TryHideCumulativePoint(Ref<SceneObject> transform) {
    try {
        if (!Instance()->IsOpen() || !transform)
            return;
        if (const auto badge = transform->GetComponentInChildren<UI_CumulativePoint>(true))
            badge->Object()->SetActive(false);
    } catch (const std::exception& e) {
        Log::Error(Concat("[CumulativePaymentManager] TryHideCumulativePoint Error! ", e.what()));
    }
}
