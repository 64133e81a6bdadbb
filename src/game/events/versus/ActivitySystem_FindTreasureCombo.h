#pragma once

#include "game/core/patterns/Singleton.h"
#include "game/events/versus/ActivitySystem_FindTreasureNew.h"

class DrawnObject;

// One newbie score event of a day: its track and the board actions that count.
struct ActivityData_FindTreasureCombo {
    using Task = ActivityData_FindTreasureNew::Task;

    std::string ID, NameKey, EventIconName, TipLocKey;
    std::vector<FindTreasureReward> Rewards;
    std::vector<Task> Tasks;
};

// The saved state of one newbie event for the day. Its points change only through the newbie events' scoring
// (`ActivitySystem_FindTreasureCombo::FindTreasure_CategoryBasedGoalAction`) and are read through `Points`; the tests
// set them through `ScoreEventCheats`. A record is never assigned whole, which would set its points past that way in,
// and is read afresh from saved text (`FromJson`) only by the newbie events' rules, as they load the day's records.
class ActivitySaveData_Sub {
    friend class ActivitySystem_FindTreasureCombo;
    friend class ScoreEventCheats;

public:
    ActivitySaveData_Sub() = default;
    explicit ActivitySaveData_Sub(std::string name) : eventName(std::move(name)) {}
    ActivitySaveData_Sub(const ActivitySaveData_Sub&) = default;
    ActivitySaveData_Sub& operator=(const ActivitySaveData_Sub&) = delete;

    int Points() const { return CurrentPoints; }
    Json ToJson() const;

    std::string eventName;
    bool BuyGoldPass = false;
    std::vector<bool> FreeCollectedArray = std::vector<bool>(ScoreEventBase::TotalLevel);
    std::vector<bool> GoldPassCollectedArray = std::vector<bool>(ScoreEventBase::TotalLevel);

private:
    static ActivitySaveData_Sub FromJson(const Json& json);

    int CurrentPoints = 0;
};

// The score events of a new player's first seven days: several a day, each with a ten-tier track, a gold pass bought
// per event and a record kept for the day. Only players who had not won the first camp level when the gate was
// first decided get them. Nothing supplies the day lists: the start-up only asks for the schedule.
class ActivitySystem_FindTreasureCombo : public SingletonClass<ActivitySystem_FindTreasureCombo>, public ScoreEventRun {
public:
    static constexpr int GoldPassCost = 150;
    static constexpr int kDays = 7;

    // ---- the gate, start-up and the day lists
    void TrySetCanOpenActivity();
    bool InitSuccess() const;
    bool OpenPointsActivity() const;
    void InitSystem_Point();
    void ParseEventConfig_ScoreEvent(const std::string& json, const std::string& collectionName);
    void ReadConfigFromFireStore(const std::string& configName, const std::string& collectionName);
    void ParseFindTreasureActivity_EventJson(const std::string& eventName, const std::string& json);
    int CurrentDayIndex() const;
    const std::vector<std::string>* CurrentDayConfigNames() const;
    const ActivityData_FindTreasureCombo* GetActivityData(const std::string& eventName) const;
    void RestartActivity();
    void RefreshSystemData();
    bool NeedGetActivityFromEventConfig_ByServerTime() const { return configs.empty(); }
    std::string eventRankKey() const;

    // ---- the records
    void LoadData();
    void Save_Date();
    void Save_IsActivityStart();
    void Save_EventName();
    void Save_EventData();
    void SaveAll();
    ActivitySaveData_Sub* GetSaveData(const std::string& eventName);

    // ---- the tracks
    float CalculateSliderProgress(const std::string& eventName);
    bool IsFreeCanCollect(const std::string& eventName, int index);
    bool IsGoldPassCanCollect(const std::string& eventName, int index);
    void GiveReward(const std::string& eventName, bool isFree, int index);
    // Some event of the day has a tier to claim; never with no events.
    bool HasRewardCollected();
    bool HasRewardCollected(const std::string& eventName);
    bool TryBuyGoldPass(const std::string& eventName);
    bool GetCurrentProgress(int& tempLevel, int& finishedInLevel, int& targetInLevel, bool analytics);

    // ---- points
    void AddActivityListener();
    // Each matching task of each event of the day adds its score to that event's record.
    void FindTreasure_CategoryBasedGoalAction(GameActionTypeID actionType, Ref<DrawnObject> target);

    std::vector<ActivityData_FindTreasureCombo> ActivityDatas;
    bool CanOpenActivity = false;
    bool isNewPlayer = false;
    std::vector<std::vector<std::string>> configs;
    DateTime playerOpenActivityDateTime{2021, 4, 12, 0, 0, 0, DateTimeKind::Utc};
    // A place for each event of the day; empty places are not yet taken.
    std::optional<std::vector<std::optional<ActivitySaveData_Sub>>> SaveDatas;

private:
    // The event and its record; none for an event that the day does not have.
    std::pair<const ActivityData_FindTreasureCombo*, ActivitySaveData_Sub*> EventAndRecord(const std::string& name);
    void ShowClaimMarker();
};
