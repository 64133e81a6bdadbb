#pragma once

#include "game/core/data/GiftReward.h"
#include "game/core/patterns/Singleton.h"
#include "game/goals/actions/GameActionTypeID.h"
#include "game/world/definitions/CategoryID.h"

class DrawnObject;

NAMED_ENUM(ChristmasPartyOpenState, None = 0, Opening = 1, Closed = 2, Error = 3)

// The seasonal holiday party: a dated event, chosen from remote configuration, in which the day's goals earn points
// that the player spends in an exchange store; merges sometimes give a point too. Its state is kept under the
// "ChristmasParty_" keys. The look (Christmas, new year, family day) follows the event id.
class ChristmasPartyActivity : public SingletonClass<ChristmasPartyActivity> {
public:
    // The HUD's button of the party, which the scores fly to, as the HUD answers while it stands.
    static inline std::function<Ref<SceneObject>()> HudButton;

    using OpenState = ChristmasPartyOpenState;

    // One goal as configured.
    struct ChristmasTask {
        std::string goalID;
        GameActionTypeID objectiveType = GameActionTypeID::None;
        std::string targetPrefab;
        // NONE and ANY impose nothing.
        CategoryID targetCategory = CategoryID::NONE;
        int count = 0;
        // Its count is the points that a claim gives.
        GiftReward reward;
        // A term in which "{0}" stands for the count.
        std::string desc;
        std::string icon;
    };

    // One entry of the exchange store.
    struct ChristmasStore {
        std::string storeID;
        GiftReward packitem;
        int needCount = 0;
        // Purchases allowed in one cycle of the event.
        int limit = 0;
        int defaultSortIndex = 0;
    };

    static constexpr const char* Key_StartDate = "ChristmasParty_startDate";
    static constexpr const char* Key_EndDate = "ChristmasParty_endDate";
    static constexpr const char* Key_RefreshDate = "ChristmasParty_refreshDate";
    static constexpr const char* Key_Score = "ChristmasParty_score";
    static constexpr const char* Key_ScoreVoriv = "ChristmasParty_score_voriv";
    static constexpr const char* Key_ScoreStore = "ChristmasParty_score_store";
    static constexpr const char* Key_CurrentTask = "ChristmasParty_currentTask";
    static constexpr const char* Key_ClaimTask = "ChristmasParty_claimTask";
    static constexpr const char* Key_StoreExchange = "ChristmasParty_storeExchange";
    static constexpr const char* ChineseNewYearId = "ChineseNewYear_Goals";
    static constexpr const char* FamilyDayId = "FamilyDay_Goals";
    static constexpr const char* ChristmasId = "Xmas_Goals";

    // Throws for a "holidayparty_config" that is not JSON or whose events are not objects.
    void InitSystem();
    void RegistAction(GameActionTypeID actionType, Ref<DrawnObject> drawnObject);
    void RegistAction(GameActionTypeID actionType);
    void RegistSpendAction(GameActionTypeID actionType, int expendValue);
    // A charge given back: what it added to a task (a key that the task noted for the wallet) comes off again, unless
    // the task's reward is taken.
    void TakeBackSpent(const std::string& key, int added);
    bool CanShowTip() const;
    bool TryClaimReward(const std::string& goalID);
    // An entry of the exchange store bought for points: the points taken, the purchase counted and the item given, in
    // one save. False, with nothing done, once the party has closed, for an entry past its limit, or when the points
    // fall short.
    bool BuyStoreItem(const std::string& storeID);
    void AnalyticsVoriv() const;

    bool IsOpen() const { return openState == OpenState::Opening; }
    // Closes the open party once the server's time has reached the end of its cycle, which only the initialization
    // looks at otherwise: its goals and its store then pay nothing more. True when it closed now.
    bool CloseAtEnd();
    // The point item of the current look: "Xmas_Score", "NewYear_Score" or "FamilyDays_Score".
    std::string ScoreItemName() const;
    int Score() const { return _Score; }
    int Progress(const std::string& goalID) const { return data_currentTaskDict.Get(goalID, 0); }
    bool IsClaimed(const std::string& goalID) const { return data_claimTaskDict.Get(goalID, false); }
    int Purchases(const std::string& storeID) const { return data_storeExchangeDict.Get(storeID, 0); }
    const ChristmasTask* FindTask(const std::string& goalID) const { return tasksDict.Find(goalID); }
    const ChristmasStore* FindStore(const std::string& storeID) const { return storeDict.Find(storeID); }
    // Today's goals, in the order they were drawn.
    std::vector<std::string> TodayGoals() const { return data_currentTaskDict.Keys(); }
    const OrderedMap<std::string, ChristmasStore>& Stores() const { return storeDict; }

    OpenState openState = OpenState::None;
    std::string event_id;
    DateTimeOffset data_startDate;
    DateTimeOffset data_refreshDate;
    DateTimeOffset data_endDate;

private:
    void ChooseEvent(const std::string& configText);
    void ParseEvent(const std::string& eventText);
    void LoadData();
    void SaveData() const;
    void Refresh();
    void RefreshTask();
    bool PassesFilters(const ChristmasTask& task, const Ref<DrawnObject>& drawnObject) const;
    bool AddProgress(GameActionTypeID actionType, int amount, const Ref<DrawnObject>* drawnObject);
    void FlyScoreParticle(const Ref<DrawnObject>& drawnObject) const;

    int _Score = 0;
    int _Score_Voriv = 0;
    int _Score_Store = 0;
    OrderedMap<std::string, int> data_currentTaskDict;
    OrderedMap<std::string, bool> data_claimTaskDict;
    OrderedMap<std::string, int> data_storeExchangeDict;

    std::string open_version;
    DateTimeOffset startDate;
    DateTimeOffset endDate;
    float outputProbability = 0;
    int randomTaskCount = 0;
    std::vector<ChristmasTask> randomTasksList;
    std::vector<ChristmasTask> definiteTasksList;
    OrderedMap<std::string, ChristmasTask> tasksDict;
    OrderedMap<std::string, ChristmasStore> storeDict;
    bool addListener = false;
};
