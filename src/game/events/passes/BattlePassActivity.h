#pragma once

#include "game/core/patterns/Singleton.h"
#include "game/core/time/TimeStamp.h"
#include "game/events/activities/IActivity.h"
#include "game/events/passes/BattlePassSystem.h"
#include "game/goals/actions/GameActionTypeID.h"

class BattlePassData;
class DrawnObject;
class MonsterDefinition;
class PremiumCurrencyPackDefinition;
class RewardItem;
class SaveData_BattlePassActivity;

// The monthly battle pass: 30 levels, each asking for a number of game actions of one kind, with a free and a paid
// reward each. The paid track is open with the gold pass or the premium gold pass of the season; both grant creature
// buffs that end with the season. After level 30 the pass sells two last cards and fills a daily box.
class BattlePassActivity : public SingletonClass<BattlePassActivity>, public IActivity {
public:
    static constexpr int NeedBoxPoint = 1000;
    static constexpr const char* BoxPointSaveID = "BattlePassBoxPointData";
    static constexpr const char* BoxTimeSaveID = "BattlePassBoxTimeData";
    static constexpr const char* BattlePassLastPay_Normal = "battlePassPayOffer_normal";
    static constexpr const char* BattlePassLastPay_Pay = "battlePassPayOffer_pay";
    // Percent.
    struct CurrentBuffInfo {
        int speedBuff = 0;
        int energyBuff = 0;
        int capacityBuff = 0;
    };

    BattlePassActivity();

    // Start-up and saving.
    void Initialize();
    void InitGameAction();
    void LoadBattlePassData();
    void ReLoadGameFromSave();
    void InitFromSaveData(const SaveData_BattlePassActivity& record);
    Shared<SaveData_BattlePassActivity> GetSaveDataObject() const;
    void SaveData() const;

    void SetLevel(int level);
    void CheckVersionOpen();
    void Reset();

    // Counting. The first two listen to every game action, as GameActionHandler::ActionDelegate.
    void CategoryBasedGoalAction(GameActionTypeID actionType, Ref<DrawnObject> targetObject);
    void CategoryBoxGoalAction(GameActionTypeID actionType, Ref<DrawnObject> targetObject);
    void GenericSatisfyOnce_GoalChecker(GameActionTypeID actionType);
    void MatchOnDeadLand(Ref<DrawnObject> obj);
    void HealLandCell();
    void HaveHealedLandTotal();
    void SetSatisfactionCount(int n);
    void SatisfyOnce();
    void TryComplete();
    // Completes the level in progress without its task, for the developer console.
    void Debug_AddOneLevel();

    // Rewards and passes.
    Shared<RewardItem> ReceiveNormal(int level);
    Shared<RewardItem> ReceivePay(int level);
    void OnPayGoldPass();
    // Raised as a card of the month gives the gold pass that the player has not bought: the club's chat tells of it.
    static inline Event<> OnGoldPassGivenByCard;
    void OnPayPremiumGoldPass();
    Shared<RewardItem> GetRewardNormal(int level) const;
    Shared<RewardItem> GetRewardPay(int level) const;
    std::vector<Shared<RewardItem>> GetRewardNormals() const;
    std::vector<Shared<RewardItem>> GetRewardPays() const;
    Shared<MonsterDefinition> GetRewardPayGoodDragon() const;
    int CanReceiveCount() const;
    int GetFirstCanReceiveLevel() const;
    bool GetReceiveNormalState(int level) const;
    bool GetReceivePayState(int level) const;
    int GetReceiveNormalStateCount() const { return int(m_receiveNormal.size()); }
    int GetReceivePayStateCount() const { return int(m_receivePay.size()); }
    int GetRewardCount() const { return GetReceiveNormalStateCount(); }
    int GetCurrentLevel() const { return m_curentLevel; }
    BattlePassSystem::BattlePassIconType GetCurrentTaskIconType() const;
    CurrentBuffInfo GetCurrentBuffInfo() const;
    bool IsOpen() const override { return isOpenConfig; }
    bool HoldsPass() const { return m_isPayGoldPass || IsPayPremiumGoldPass; }
    int GetCurrentScore() const { return m_curentScore; }
    void SetScore(int score);
    void AddScore(int) {}

    int MonthlyIndex() const { return monthlyIndex; }
    bool IsPayGoldPass() const { return m_isPayGoldPass; }
    int TimesDoneSoFar() const { return nextLevelTimesDoneSoFar; }
    int GetNextLevelDoneTimes() const { return nextLevelTimesDoneSoFar; }
    int GetNextLevelTotalTimes() const;
    bool Completed() const;
    std::string UITimesProgress() const;
    std::string UILocKeyText() const;

    // The last cards, the daily box and the gift card.
    void BuyLastCard_Normal();
    void BuyLastCard_Pay();
    void BuyLastCardNormalCB();
    void BuyLastCardPayCB();
    Shared<PremiumCurrencyPackDefinition> GetLastCardPackDef_Normal() const;
    Shared<PremiumCurrencyPackDefinition> GetLastCardPackDef_Pay() const;
    bool BoxCollecting() const;
    void GiveBoxReward();
    void SaveBoxData() const;
    void AddToGiveBattlePassCard(DateTime utcTime);
    void ToGiveBattlepassCard();

    int m_curentLevel = 0;
    int m_curentScore = 0;
    std::vector<bool> m_receiveNormal;
    std::vector<bool> m_receivePay;
    bool LastPayCardHasPaid_Normal = false;
    bool LastPayCardHasPaid_Pay = false;
    int monthlyIndex = 1;
    bool m_isPayGoldPass = false;
    TimeStamp m_payGoldTime = TimeStamp::TimeZero();
    TimeStamp m_clearPayTime = TimeStamp::TimeZero();
    bool IsPayPremiumGoldPass = false;
    DateTimeOffset payPremiumGoldPassTime = DateTimeOffset::MinValue();
    DateTimeOffset clearPremiumGoldPassTime = DateTimeOffset::MinValue();
    int NowBoxPoint = 0;
    DateTimeOffset lastReceiveBoxPassTime = DateTimeOffset::MinValue();
    Shared<BattlePassData> NextLevelData;
    int nextLevelTimesDoneSoFar = 0;
    bool isOpenConfig = true;
    std::vector<DateTime> toGiveBattlepassCards;

private:
    // Whether the box state came with the record, or must be read from the keys that older games kept it under.
    bool m_boxFromRecord = false;
    // What GetRewardPayGoodDragon last looked among: the table's revision, the month and the premium pass; and the
    // creature it found there.
    mutable std::optional<std::tuple<int, int, bool>> m_goodDragonAmong;
    mutable Shared<MonsterDefinition> m_goodDragon;

    void InitBattlePass();
    void RemovePayTimes();
    void LoadBoxData();
    bool CanCount(GameActionTypeID actionType) const;
    Shared<RewardItem> Grant(const Shared<RewardItem>& reward, bool cutAtSeasonEnd) const;
    void AfterClaim() const;
    // Pays `level`'s reward on one row of the track once and saves the claim; null when the level is not reached,
    // already paid or has no reward. `pay` names the gold row.
    Shared<RewardItem> ClaimRow(std::vector<bool>& claimed, int level, bool pay);
    void BuyLastCard(bool isGoldPass);
    void LastCardBought(bool isGoldPass);
    Shared<PremiumCurrencyPackDefinition> LastCardPackDef(bool isGoldPass) const;
    static void Refresh();
    static void FitFlags(std::vector<bool>& flags);
};
