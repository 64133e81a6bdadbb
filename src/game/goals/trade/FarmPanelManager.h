#pragma once

#include "game/core/data/GiftReward.h"
#include "game/core/patterns/Singleton.h"
#include "game/goals/trade/FarmPanelData.h"

struct RewardPackItem;

// The ship-trade board: eight orders drawn from a remote pool in repeating windows, with bonus packs for the 15th,
// 30th and 45th order of a window.
class FarmPanelManager : public SingletonClass<FarmPanelManager> {
public:
    static constexpr const char* SaveID = "farm_data";
    static constexpr const char* k_DataResourceFileName = "Goals_Ship_Trade_v2";
    static constexpr const char* TipStr_1 = "Tip_Unlock_ShipTrade";
    static constexpr const char* TipStr_2 = "Tip_Unlock_ShipTrade_2";
    static constexpr int k_ordersPerBonus = 15;

    // What the open board hears: its orders changed; the window ended, which closes it with a notice; a page of the
    // guide to show, and the guide's end.
    static inline Event<> OnBoardChanged;
    static inline Event<> OnWindowEnded;
    static inline Event<int> OnGuideTipShown;
    static inline Event<> OnGuideEnded;

    void Info();
    void ReInfo();
    void ReadJson();
    void LoadData();
    void SaveData();
    void ResetData();
    void RefreshTime(DateTimeOffset start, DateTimeOffset end, int cycleDays);
    void SetEndTimer();
    void UpdatePower(int power);

    void RandomQuestTarget();
    void RandomQuest6Front();
    void RandomQuest2Last();
    void RandomTop6(int index);
    void RandomPoolAd();
    void RandomPoolEggs();
    void RandomOneTask(int index);
    void ResetTop6(int index);
    void ResetQuest6Front();
    void ResetQuest2Last();
    void ResetAdTask();
    void ResetEggsTask();
    bool CheckDiscovered(const std::string& name) const;

    void SetCoolDown(int index);
    static TimeSpan GenCoolDownTimeSpan(int index);
    void FinishExchange(const RewardPackItem& reward, int index);
    // False, paying nothing, when the settings hold no such pack.
    bool GiveGift(int index, const RewardPackItem& reward);
    void CostCallback(int index);
    // The order of that slot done: told to analytics, its reward paid, the slot marked traded (`FinishExchange`).
    void CompleteTrade(const FarmEventBaseData& order, int index);
    // Tells analytics of an event of that slot of the board.
    static void ReportSlot(const std::string& event, int index);

    bool CanRefresh(int button) const;
    DateTimeOffset NextRefreshTime(int button) const;
    void RefreshQuest6Front();
    void RefreshQuest2Last();
    void ResetRefreshBtnData();

    float GetSliderValue() const;
    TimeSpan LeftSecondTime() const;
    bool IsCompleted() const { return nowHitNum >= totalHitNum; }
    bool isCanHideArrow() const;

    void CreateGuide_1();
    void CreateGuide_2();
    void EndGuide_2();

    Shared<FarmPanelData> farmPanelData;
    bool isInfoSuccess = true;
    bool isInfoed = false;
    bool isNeedCheckPower = false;
    std::vector<FarmEventBaseData> farmEventBaseDatas;
    int limit = 60;
    DateTimeOffset startTime;
    DateTimeOffset endTime;
    int cycle = 0;
    std::vector<int> id_json;
    std::vector<int> cost_json;
    std::vector<std::array<GiftReward, 2>> rewrds_json;
    int nowHitNum = 0;
    int totalHitNum = 0;
    int tipNum = 0;

private:
    void ReadPool(const Json& rows);
    void ReadSettings(const Json& settings);
    // A callback for a timer, which a later set-up cancels.
    Action<> UnlessSetUpAgain(void (FarmPanelManager::*step)());
    void OpenBoard();
    void OnWindowEnd();
    bool UseRefresh(int button, TimeSpan wait);
    void RedrawFromPool(int index, const std::string& prefix);
    std::vector<FarmEventBaseData> FrontCandidates() const;

    // Tells the timer of the latest set-up from those of earlier ones.
    int m_timerGeneration = 0;
};
