#pragma once

#include "game/core/patterns/Singleton.h"
#include "game/ui/framework/UIEnums.h"
#include "game/ui/framework/UIPanelDataBase.h"

class SaveData_LoginReward;

// TODO(sign-in-rewards): not built yet.

// The reward for signing in each day.
class LoginRewardSystem : public SingletonClass<LoginRewardSystem> {
public:
    static bool IsAvailable() { return false; }

    void LoadData() {}
    void SaveData() {}
    Shared<SaveData_LoginReward> GetSaveData() { return {}; }
    bool IsTodayCollectedNormal() const { return true; }
    bool IsTodayCollectedAD() const { return true; }
    bool NeedAutoShowPanel() const { return false; }

    bool isInitData = false;
};

// Opens the sign-in rewards and the ad shop.
struct UIPanelData_DailyActivity : UIPanelDataBase {
    UIPanelData_DailyActivity(bool /*assignTab*/, int /*tabIndex*/)
        : UIPanelDataBase("Kivo/UIPanel_DailyActivity", UIShowLayer::Normal) {}
};
