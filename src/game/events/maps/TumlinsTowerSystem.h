#pragma once

#include "game/core/patterns/Singleton.h"
#include "game/events/maps/ActivitySystem_Moon.h"
#include "game/events/maps/TumlinsTowerServer.h"

class PremiumCurrencyPackDefinition;

// One of the tower's twelve places: which downloaded level it holds and how far its reward track has got.
struct TumlinsTowerShowLevel {
    int levelIndex = 0;
    std::string eventID;
    std::string levelID;
    DateTimeOffset lastRequestCloudDate;
    // Computed from the record and the level's configuration, never stored.
    int pointsTier = 0;
    int totalPointsInTier = 1;
    int progressInTier = 0;
};

// The player's record of one tower level, kept for the season.
struct TumlinsTowerEventSaveData {
    int dataVersion = 1;
    std::string eventID;
    std::string levelID;
    int totalScore = 0;
    bool hasBuyEventPack = false;
    bool hasBuyBubblePack = false;
    bool hasGiveGoalReward = false;
    // UTC ticks of the last free vault card; 0 for never.
    int64_t lastCollectFreeDate = 0;
    int freeCardWatchADCount = 0;
    bool hasPayPass = false;

    Json ToJson() const;
    // Null unless the object is of version 1 and names its event and level.
    static Shared<TumlinsTowerEventSaveData> FromJson(const Json& json);
};

// The tower: twelve downloaded event levels played one after another through a season of three months, each with
// its own event currency, reward track, pass and vault.
class TumlinsTowerSystem : public SingletonClass<TumlinsTowerSystem> {
public:
    enum class TumlinsTowerLevelLockState { Lock = 0, WaitToUnlock = 1, Unlock = 2 };
    enum class TumlinsTowerLevelCloudState { None = 0, Downloading = 1, Success = 2 };
    using MoonActivityShopDefinition = ActivitySystem_Moon::MoonActivityShopDefinition;

    static constexpr int kLevelCount = 12;
    static constexpr int OpenNextLevelStar = 6;
    static constexpr int tumlinsTowerVersion = 2;
    static constexpr int card1Cost = 8;
    static constexpr int card2Cost = 60;
    static constexpr int card3Cost = 290;
    static constexpr int card4Cost = 690;
    static constexpr double kDownloadingSeconds = 10;
    static inline int card1CountDownSecond = 10800;
    static constexpr const char* Get50GemSaveID = "isGet50Gems_2";
    static constexpr const char* kResetDataKey = "resetData_tower2";
    static constexpr const char* kLevelKeyPrefix = "TumlinsTower_Level_";
    static constexpr const char* kSendAllKey = "TumlinsTower_CloudData_SendAll";
    static const DateTimeOffset TumlinsTower_StartDate;
    static int OpenLimitPower();

    // Start-up and each reload: the pass price, the stored state, then the season check once the server time is known.
    void InitSystem();
    // The backend's "resetData_tower2": "all", or a list of level numbers whose records start afresh.
    static void OnResetMessage(const std::string& text);
    // Two of those orders as one: every level that either names, or "all" where either says so.
    static std::string JoinResets(const std::string& waiting, const std::string& next);
    void LoadData();
    void TryRefreshEvent();
    // The season that holds the instant: consecutive windows of three months from the first start; at its end
    // instant a season is still current.
    static std::pair<DateTimeOffset, DateTimeOffset> SeasonOf(DateTimeOffset now);
    void RefreshCurrentShowEventLevel();
    void SaveData_TumlinsTowerCommon() const;
    void SaveData_TumlinsTowerLevel() const;
    void SaveData_All() const;
    void SetDataIsOpen();

    // "tower_pass": {"pay", "payid", "gems"}; the defaults for what is absent or unreadable.
    void GetRemoteConfigPassPrice();
    void GetRemoteConfigPassPriceFrom(const std::string& text);
    // The pass price record, built when it is read while missing.
    const PackRemoteConfigPriceInfo& PassPrice();

    bool IsInTumlinsTowerLevel(const std::string& levelID) const;
    bool IsInTumlinsTowerLevel(const std::string& levelID, Shared<TumlinsTowerShowLevel>& slot) const;
    bool TryGetShowLevel_ByLevelID(const std::string& levelID, Shared<TumlinsTowerShowLevel>& slot) const;
    bool TryGetShowLevel_ByEventID(const std::string& eventID, Shared<TumlinsTowerShowLevel>& slot) const;
    bool TryGetSaveData(const std::string& eventID, Shared<TumlinsTowerEventSaveData>& record) const;
    // The slot of a level number 1 … 12, null before the first refresh.
    Shared<TumlinsTowerShowLevel> Slot(int levelNumber) const;
    TumlinsTowerLevelLockState GetCurrentLevelLockState(int levelNumber) const;
    TumlinsTowerLevelCloudState GetCurrentLevelCloudState(const std::string& eventID) const;
    bool PowerEnoughToOpen() const;

    // Asks for a slot's configuration; the callback runs once the level has been downloaded after it.
    void RequestCloudConfig(const Shared<TumlinsTowerShowLevel>& slot, Action<> finishCB);
    // A level's configuration has been read: its map is fetched, then the callback that waits for it runs.
    void GetCloudConfigSuccessCB(const std::string& eventID, const std::string& levelName);

    void SetUnlockNextData();
    void SetShowUnlockSaveData(const Shared<TumlinsTowerShowLevel>& slot);
    void FixShowUnlockSaveData(const Shared<TumlinsTowerShowLevel>& slot);
    void SetShowUnlockFinish();

    // Finished goals; `total` gets the level's goal count. 0 and 0 for a level the game does not know.
    int GetStarCount(const std::string& levelID, int& total);
    void ClearGetStarCache() { forceRefreshLevelID.clear(); }
    static void ClearOutOfDataEventLevel(const std::string& levelID);

    // The reward track, the pass and the vault.
    void RefreshCurrentShowEventLevelPoints();
    // Walks the ten tier sizes: (tier, progress in it, its size); tier 10 once all are complete.
    static std::tuple<int, int, int> TierOf(const std::vector<int>& sizes, int score);
    void RecieveEventCurrency(const std::string& eventID, int value, Vec3 position = {});
    int GetCurrentEventCurrency(const std::string& eventID) const;
    void RefreshEventUI(const Shared<TumlinsTowerShowLevel>& slot);
    void GiveGoalReward(const std::string& eventID);
    void OnPayPremiumPassSuccess(const Shared<PremiumCurrencyPackDefinition>& pack);
    void OnPayPremiumPassSuccess_Gems(const std::string& eventID, int gems);
    // The tower's pass of that event bought for `gems`. False, with nothing done, when the gems fall short.
    bool BuyPassForGems(const std::string& eventID, int gems);
    bool RefreshActivity_ColorBubble(const std::string& eventID,
                                     std::vector<Shared<MoonActivityShopDefinition>>& cards);
    void BuyColorBubbleCard(const std::string& eventID, int cardIndex);
    bool CanCollectedFreeCard(const std::string& eventID) const;
    DateTimeOffset GetNextFreeCardCanCollectedDateTime(const std::string& eventID) const;
    void MinusOneHourFreeCardCanCollectedTime(const std::string& eventID);
    bool CanShowFreeCardAD() const;
    std::string GetMainReward(const std::string& eventID) const;
    std::optional<std::vector<std::string>> GetPotentialRewardList(const std::string& eventID, int cardIndex);
    static bool IsPayPlayer();

    // The cloud copies: every map document once per device, else the map of the tower level being played.
    void SendCloudMapData();
    bool NeedSendAllDataToCloud();

    std::vector<Shared<TumlinsTowerShowLevel>> currentShowTumlinsTowerLevel;
    DateTimeOffset eventStartDate;
    DateTimeOffset eventEndDate;
    std::optional<PackRemoteConfigPriceInfo> packRemoteConfigPriceInfo;
    bool IsOpen = false;
    DateTimeOffset EventResetDate;
    std::array<Shared<TumlinsTowerEventSaveData>, kLevelCount> saveDataDict;
    int maxUnlockLevelNumber = 1;
    bool needShowUnlock = false;
    bool IsInitFinish_ResetData = false;
    OrderedMap<std::string, Action<>> requestTumlinsTowerCloudConfigSuccessCBDict;
    std::vector<std::string> forceRefreshLevelID;
    bool hasCheckSendAllOnce = false;

private:
    void ResetSeason(DateTimeOffset now);
    void ResetLevelsFromServer();
    // Where a record names no level, the remote list "tower_levels" says which event each slot holds.
    void AssignSlotsFromRemoteList();
    Shared<TumlinsTowerCloudConfig> ConfigOf(const std::string& eventID) const;
    // The shown level whose `key` is `value`; none for an empty value.
    bool FindShowLevel(std::string TumlinsTowerShowLevel::* key, const std::string& value,
                       Shared<TumlinsTowerShowLevel>& slot) const;
    void GiveTierRewards(const Shared<TumlinsTowerShowLevel>& slot, int fromTier, int toTier);
    // After the pass is bought: the tower document goes out, and the paid rewards of the tiers already passed.
    // The bought pass, paid in money or in gems: the panels close, the record owns the pass, the purchase is told to
    // analytics and the tiers already passed pay their paid rewards.
    void TakePass(const std::string& eventID, float cost, bool inMoney);
    void PayPassTiers(const std::string& eventID);
};
