#pragma once

#include "game/core/patterns/Singleton.h"
#include "game/events/live_event/PackRemoteConfigPriceInfo.h"
#include "game/social/mail/MailUtils.h"
#include "game/ui/framework/PopupUIBase.h"

class DailyQuestManager;
class PremiumCurrencyPackDefinition;
struct DailyQuestData;

// The ship pass: fourteen rows of rewards laid over the quest ship of the home camp. Each finished exchange unlocks
// the next row and pays its free reward, and its gold reward once the gold pass is bought; the ship then rests for
// nine hours. The rows run in cycles of configured days; an unfinished cycle can be completed afterwards on the
// end-of-cycle screen. The pass also decides whether the ship shows at all.
class DivoShipBattlePassManager : public SingletonClass<DivoShipBattlePassManager> {
public:
    static constexpr const char* SaveID = "divo_data";
    static constexpr const char* SaveID_PremiumPackDef_Prefix = "divo_pass";
    static constexpr const char* SaveID_LastDailyEventID = "LastDailyEventID";
    static constexpr const char* SaveID_DailyEventReplaceTimes = "DailyEventReplaceTimes";
    static constexpr const char* RemoteKey_Config = "new_daily_deals_v2";
    static constexpr const char* RemoteKey_Tumlins = "dailydeals_tumlin";
    static constexpr const char* BuiltInConfig = "Data/new_daily_deals";
    static constexpr const char* PanelKey = "Kivo/UIPanel_DivoShipBattlePassPanel";
    static constexpr int k_exchangesPerSeason = 14;
    static constexpr int kFallbackPayID = 68;

    // Answered by the pass's panel as the program starts: that panel while it is open and not closing; none else.
    static inline std::function<Ref<PopupUIBase>()> FindOpenPanel;
    // What the open panel hears: that it draws itself anew at once, as the ship's rest ends.
    static inline Event<> OnForceRefreshDue;

    // The saved record of one cycle, members in the order of the stored text.
    struct DivoShipBattlePassData {
        std::string startId;
        bool isPay = false;
        int payID = 0;
        int unLockCount = 0;
        DateTimeOffset lastCompletedTime = DateTimeOffset::MinValue();
        int lastUnlockCount = 0;
        bool isnewQuestIndicator = false;
        std::string lastUnlockIcon;
        int lastUnlockIconCount = 0;
        DateTimeOffset _startTime = DateTimeOffset::MinValue();
        DateTimeOffset _endTime = DateTimeOffset::MinValue();
        int cycle = 0;
        std::vector<GiftItem> normals;
        std::vector<GiftItem> golds;
        std::vector<int> gems;
        std::vector<Shared<DailyQuestData>> allData;
        OrderedMap<std::string, Shared<DailyQuestData>> dataById;

        Json ToJson() const;
        // Sets each member that the text holds, in order; throws at the first fault, keeping what came before.
        // The quest pool is not read here.
        void ReadJson(const Json& json);
        // The free reward of a row, or none for a row that the configuration lacks.
        const GiftItem* Normal(int row) const;
        const GiftItem* Gold(int row) const;
        std::optional<int> GemPrice(int row) const;
    };

    DivoShipBattlePassManager();

    // A row of an ended season's pass bought for its gems: its free reward, and its gold one where the pass was paid
    // for; the row after it reached, or the end when `last`. False, with nothing done, when the gems fall short or
    // the row has no price.
    bool BuyEndedRow(const DivoShipBattlePassData& season, int row, bool last);

    void Info();
    void ReInfo();
    void LoadData();
    void SaveData();
    void ResetData();
    void ReadJson();
    void UpdateJson();
    void RefreshTime(DateTimeOffset start, DateTimeOffset end, int cycleDays);
    void SetEndTimer();
    void LoadTumlinData();
    void SaveTumlinData() const;
    void TryRefrehTumlinReward(const std::string& eventName);
    std::string GetTumlinReward_NO1() const;
    std::string GetTumlinReward_NO2() const;
    void ResetTumlinReplaceData();

    // One more requested item reached the ship.
    void SetCount(int count);
    void FinishExchange();
    void PaySucessAction(const Shared<PremiumCurrencyPackDefinition>& definition);

    bool isAllowed() const;
    TimeSpan LeftSecondTime() const;
    TimeSpan LeftColdingTime() const;
    Shared<PremiumCurrencyPackDefinition> PremiumPackDef();

    // The first window, after `now`, of windows [start, end) that repeat every `cycleDays`; none when `now` lies
    // before the first or between two, or when windows cannot repeat.
    static std::optional<std::pair<DateTimeOffset, DateTimeOffset>>
    CurrentWindow(DateTimeOffset start, DateTimeOffset end, int cycleDays, DateTimeOffset now);
    // The names that fill the first and the second creature of the gold rewards at a rotation position.
    static std::pair<std::string, std::string> TumlinsAt(const std::vector<std::string>& names, int position);
    // The position of the next cycle: 0 for the first, else two on, wrapping round the list.
    static int NextReplacePosition(int position, bool isFirst, int nameCount);

    DivoShipBattlePassData battlePassData;
    Shared<DivoShipBattlePassData> battlePassEndata;
    std::optional<PackRemoteConfigPriceInfo> packRemoteConfigPriceInfo;
    float cd = 9;
    std::string startIdFromJson;
    DateTimeOffset endTime;
    bool isInfoSuccess = true;
    bool isReInfo = false;
    bool isInfoed = false;
    bool isShowEndPanel = false;
    bool isClosePanelByRefresh = false;
    bool isNeedReloadJson = false;
    bool isReloadJson = false;
    int end_Index = 0;
    std::vector<std::string> dailyTumlinForm;
    std::vector<std::string> dailyTumlinItem_v2;
    std::vector<int> dailyTumlinNum_v2;
    int tumlinReplaceTimes = 0;
    std::string lastDailyEventID;

private:
    static Shared<DailyQuestManager> Quests();
    static Ref<PopupUIBase> OpenPanel();
    void ReadRows(const Json& rows);
    bool CycleChanged() const;
    void KeepEndedCycle();
    void AddTimer(DateTimeOffset deadline, void (DivoShipBattlePassManager::*callback)());
    void OnInfoColdDown();
    void OnExchangeColdDown();
    void OnCycleOver();
    void ShowPopupAfterColdDown();
    static void RefreshShip(bool showPopup);
    static void GiveRewards(const std::vector<GiftItem>& gifts);

    Shared<PremiumCurrencyPackDefinition> _premiumPackDef;
};
