#pragma once

#include "game/core/patterns/Singleton.h"
#include "game/goals/actions/GameActionTypeID.h"

class DrawnObject;

// TODO(battle-pass): not built yet.

// The monthly pass.
class BattlePassActivity : public SingletonClass<BattlePassActivity> {
public:
    void Initialize() {}
    void InitGameAction() {}
    void ReLoadGameFromSave() {}
    void CheckVersionOpen() {}
    void ToGiveBattlepassCard() {}
    void HealLandCell() {}
    void MatchOnDeadLand(Ref<DrawnObject>) {}
    void GenericSatisfyOnce_GoalChecker(GameActionTypeID) {}
    void OnPayGoldPass() {}
    void OnPayPremiumGoldPass() {}
    void BuyLastCardPayCB() {}
    void BuyLastCardNormalCB() {}
    // An object name; empty when the pass has no paid creature.
    std::string GetRewardPayGoodDragon() const { return {}; }

    int monthlyIndex = 0;
    bool m_isPayGoldPass = false;
    bool IsPayPremiumGoldPass = false;
};
