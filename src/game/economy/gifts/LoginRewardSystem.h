#pragma once

#include "game/core/patterns/Singleton.h"
#include "game/ui/framework/UIEnums.h"
#include "game/ui/framework/UIPanelDataBase.h"

class SaveData_LoginReward;

NAMED_ENUM(LoginRewardItemState, None = 1, isCollectedBefore = 2, isMiss = 3, isTodayNeverCollect = 4,
           isTodayHasCollected = 5, isFuture = 6)

// One day of the sign-in table.
struct LoginRewardItemData {
    int rewardNumIndex = 0; // 1 to 30
    std::string prefabName;
    int count = 0;
    LoginRewardItemState rewardItemState = LoginRewardItemState::None;
};

// The sign-in calendar: one reward a day over a window of 30 days, on the server's clock. A plain tap collects the
// day's reward once and an ad once more, doubling it when it comes first. A missed day does not skip a reward but
// shortens the window.
class LoginRewardSystem : public SingletonClass<LoginRewardSystem> {
public:
    static constexpr int kWindowDays = 30;
    static constexpr const char* kAutoShowKey = "MMKey_LoginInAutoShow";
    static constexpr const char* kResetMessageKey = "resetData_signin";

    static bool IsAvailable() { return true; }

    // Keeps its file in the save set and takes the server's reset messages.
    LoginRewardSystem();

    void InitSys();
    void LoadData();
    void RefreshLoginRewardData(bool forceUpdate);
    bool IsTodayCollectedNormal();
    bool IsTodayCollectedAD();
    void GiveReward(bool isDoubleADBtn);
    void SetCurrentRewardIndexCollected(bool isDoubleRewardCollected);
    bool NeedAutoShowPanel() const;
    void SetAutoShowPanelNow();
    // Rewrites the stored window from the server's message; the live state follows at its next load.
    void ParseSnapMessageToReset(const std::string& json);
    Shared<SaveData_LoginReward> GetSaveData();
    void SaveData();

    // The table of "sign_in_rewards": keys "1" to "30", each "name,count".
    static OrderedMap<int, LoginRewardItemData> ReadTable();
    // Whether a last automatic showing at that time still allows one now: another calendar day.
    static bool IsAnotherDay(DateTime lastShown, DateTime now);

    OrderedMap<int, LoginRewardItemData> LoginRewardDict;
    DateTime lastResetDateTime;
    std::vector<bool> isCollectedInDayArray = std::vector<bool>(kWindowDays);
    std::vector<bool> isCollectedDoubleInDayArray = std::vector<bool>(kWindowDays);
    bool isInitData = false;
    bool hasLoadData = false;
    int allPassDays = 0;
    int missDays = 0;
    int beforeCollectDays = 0;
    int currentRewardNumIndex = 0;
    bool isCollectOverToday = false;

private:
    void CalCulateRewardItemState();
    bool TodayMark(const std::vector<bool>& marks) const;
};

// Opens the sign-in rewards and the ad shop.
struct UIPanelData_DailyActivity : UIPanelDataBase {
    UIPanelData_DailyActivity(bool assignTab, int tabIndex)
        : UIPanelDataBase("Kivo/UIPanel_DailyActivity", UIShowLayer::Normal),
          assignTab(assignTab),
          tabIndex(tabIndex) {}

    bool assignTab = false;
    int tabIndex = 0;
};
