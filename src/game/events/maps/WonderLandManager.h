#pragma once

#include "game/core/patterns/Singleton.h"
#include "game/economy/rewards/RewardPackItem.h"
#include "game/world/definitions/Rarity.h"

// The crawl tower: a daily climb in the home camp, floor by floor, four chests a floor. The manager holds the
// remote configuration, the open window, and the run, which it keeps in the key/value store.
// Its coins are a balance of the wallet's kind (docs/economy.md, One wallet): a pickup grants them (`AddAmount`), an
// entry spends them (`TryStartPlay`), each saved as it is made, and the raw count is private. The tests set them
// outright through `WonderLandCheats`.
class WonderLandManager : public SingletonClass<WonderLandManager> {
    friend class WonderLandCheats;

public:
    // What a chest holds, with its place on screen (0 to 3), or what was taken on a floor, with the chest it came from.
    using Pick = std::pair<int, RewardPackItem>;
    using PickList = std::vector<Pick>;
    // Key -1 is the current floor's chests.
    static constexpr int kCurrentFloor = -1;
    static constexpr int kGemEntryPrice = 20;
    static constexpr int kCoinEntryPrice = 5;

    // What the HUD hears: that a turn has ended, and that a guide's tip is about to show above every panel.
    static inline Event<> OnTurnEnded;
    static inline Event<> OnGuideShowing;
    // What the play panel hears while it is open: that the last guide shows its tip of the progress.
    static inline Event<> OnProgressGuideDue;

    // One pack of the gem offer.
    struct WonderOfferGift {
        std::string type;
        int pay_id = 0;
        RewardPackItem rewards;
        std::string valueStr;
    };

    static constexpr std::array<int, 8> safeGemsArray{10, 20, 40, 80, 160, 320, 640, 1000};
    static constexpr const char* TipStr_1 = "Tip_Fairyland_1";
    static constexpr const char* TipStr_2 = "Tip_Fairyland_3";
    static constexpr const char* TipStr_3 = "Tip_Fairyland_2";
    static constexpr const char* TipStr_4 = "Tip_Fairyland_4";
    static constexpr const char* TipStr_5 = "Tip_Fairyland_5";
    static constexpr const char* SaveKey_UIPanelShow = "WonderLand_UIPanelShow";
    // The home creature power from which the tower opens; set once, on first use.
    static int OpenLimitPower();

    // --- Configuration, window and store ---
    void Info();
    void ReInfo();
    void LoadData();
    void SaveData();
    void ReadConfig();
    // Reads the two remote texts as given; empty ones behave as absent ones.
    void ReadConfigFrom(const std::string& towerConfig, const std::string& offerConfig);
    void ClearReward();
    bool IsOpenDate(const DateTimeOffset& start, const DateTimeOffset& end, int cycle);
    bool IsOpen() const;
    bool IsJustDragonPowerOut() const;
    void UpdatePower(int nowPower);
    void CheckIsNewTurn();

    // --- Runs ---
    void TryStartPlay(bool isFree, bool isPayPremium);
    void StartPlay(bool isContinue);
    void ContinueFloor();
    std::optional<PickList> GetRandomReward(int floor);
    bool SelectOneReward(int index, bool IsIngore, std::string& name, int& num, int& gridIndex);
    void SetAlreadyChoose(int index);
    void Pay();
    // The second chest of a floor, bought for `gems`: the pick that it pays for follows in the same frame, and the save
    // at its end holds both. The safe pick, bought for its price. False, with nothing done, when the gems fall short.
    static bool BuySecondChest(int gems);
    bool BuySafePick();
    void SetNextFloor(bool& isLastFloor);
    std::string GetDataByIndex(int index) const;
    int GetBadIndex() const;
    std::array<std::string, 4> GetChestName(int level) const;
    int GetSafeGemsNum() const;
    int GetContinueGems() const;
    int GetTreasureGems() const;
    void SetRewardRarityIndex(RarityID rarityID, int& gridIndex);
    void ClearRewardRarityIndex();
    void AddLastReward();
    void GetRewardBack();
    void LeaveFloor();
    // A grant of coins for a claim, saved; nothing for a count below 1.
    void AddAmount(int count);
    int Coins() const { return CoinNum; }
    // Every banked reward of the run, floor by floor, in the order taken.
    std::vector<RewardPackItem> BankedRewards() const;
    static RarityID RarityOf(const std::string& objectName);

    // --- Entry flow ---
    void TryShowUIPanel();
    void RefreshPopup();
    void TryShowGuide();
    void OpenOfferGift(int gems);
    // The pack that a lack of that many gems offers; null when there is none.
    const WonderOfferGift* ChooseOfferGift(int gems) const;

    bool GetIsHaveError() const { return isHaveError; }
    void SetIsHaveError(bool value) { isHaveError = value; }
    bool GetIsInOpenDate() const { return isInOpenDate; }
    void SetIsInOpenDate(bool value) { isInOpenDate = value; }
    int GetMaxCanRecoverLevel() const { return MaxCanRecoverLevel; }
    void SetMaxCanRecoverLevel(int value) { MaxCanRecoverLevel = value; }
    int GetMaxLevel() const { return MaxLevel; }
    void SetMaxLevel(int value) { MaxLevel = value; }

    // Configuration.
    OrderedMap<int, std::vector<RewardPackItem>> AllFloorDic;
    OrderedMap<int, std::vector<int>> AllWidghtDic;
    OrderedMap<int, std::vector<RewardPackItem>> AllTimeFloorDic;
    OrderedMap<int, std::vector<int>> AllTimeWidghtDic;
    OrderedMap<int, std::array<std::string, 4>> AllRarityDic;
    OrderedMap<int, int> Recover_gemsDic;
    OrderedMap<int, int> Treasure_gemsDic;
    int MaxCanRecoverLevel = 0;
    int MaxLevel = 0;
    std::string tumlin_bigReward;
    std::vector<std::string> showRewards;
    bool isInOpenDate = false;
    DateTimeOffset EndDate;
    bool isHaveError = false;
    bool isOpenOfferGift = false;
    std::string cycleTitle;
    std::vector<WonderOfferGift> wonderOfferGifts;

    // The run.
    int NowFloorNum = 0;
    OrderedMap<int, PickList> FloorDic;
    int AlreadyChooseIndex = -1;
    int BadChooseNum = 0;
    int safeLevelNum = 0;
    bool IsWaitPay = false;
    bool IsWaitRecover = false;
    bool isHaveContinued = false;
    DateTime NextPlayDate;
    int guideNum = 0;
    bool haveOpenTip = false;

    int rarity_CommonIndex = 0;
    int rarity_UncommonIndex = 0;
    int rarity_RareIndex = 0;
    int rarity_EpicIndex = 0;
    int rarity_LegendaryIndex = 0;
    int rarity_MythicalIndex = 0;
    bool isShowedPopup = false;

    // The run map in its stored form, and back.
    static std::string FloorDicToJson(const OrderedMap<int, PickList>& floors);
    static OrderedMap<int, PickList> FloorDicFromJson(const std::string& text);

private:
    int CoinNum = 0;

    void Deserialize(const Json& version);
    void ResetToFirstFloor();
    static int WeightedPick(const std::vector<int>& weights);
    void OpenFirstResumePopup();
    void OpenGiveUpPopup();
};
