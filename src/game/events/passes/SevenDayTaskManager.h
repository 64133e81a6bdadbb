#pragma once

#include "game/core/data/GiftReward.h"
#include "game/core/patterns/Singleton.h"
#include "game/goals/actions/GameActionTypeID.h"
#include "game/world/definitions/CategoryID.h"

class DrawnObject;
class MatchObjectDefinition;

// One task of the week: the action it counts, on which day it opens, its goal, and what its claim pays.
struct SevenDayTaskData {
    std::string taskId;
    int day = 0;
    int taskIndex = 0;
    GameActionTypeID taskType = GameActionTypeID::None;
    CategoryID targetCategory = CategoryID::NONE;
    std::string targetPrefab;
    std::string levelId;
    int timesToComplete = 0;
    std::string desc;
    std::string descParam;
    int rewardScore = 0;
    std::vector<GiftReward> rewardList;
    // Counts from the start of the week, also before its day.
    bool isAccumulate = false;
    int TimesDoneSoFar = 0;
    bool IsCompleted = false;

    bool CanComplete() const { return TimesDoneSoFar >= timesToComplete; }
    bool CanClaim() const { return CanComplete() && !IsCompleted; }
    // Claimable first, then in progress, claimed last.
    int SortPriority() const { return IsCompleted ? 1 : CanComplete() ? -1 : 0; }
};

// One step of the week's score track.
struct SevenDayProgressData {
    int progressScore = 0;
    std::vector<GiftReward> rewardList;
    int progressId = 0;
};

// One pack of the week's daily offers.
struct SevenDayPackInfo {
    std::string saveId, payId, off, bigImageItemName;
    std::vector<GiftReward> rewards;
    int gems = 0;
};

struct SevenDayTaskConfig {
    std::string startTimeStr, endTimeStr;
    int cycle = 0;
    int limitPower = 0;
    std::vector<SevenDayTaskData> taskList;
    std::vector<SevenDayProgressData> progressRewardList;

    // Throws when the text is not a configuration.
    static SevenDayTaskConfig Parse(const std::string& text);
};

// The tasks of a new player's first week: once the camp is strong enough, and within a week of the first session,
// eight days open with tasks for each day, a score that their claims add to and that pays at its steps, and a pack
// for sale each day. Game hooks count the tasks; the state is kept with the camp.
class SevenDayTaskManager : public SingletonClass<SevenDayTaskManager> {
public:
    static constexpr int TotalTaskContinueDay = 7;
    static constexpr int kWindowDays = 8;
    static constexpr int kFirstSessionDays = 7;
    static constexpr const char* TimeFormat_Day = "yyyyMMdd";
    static constexpr const char* PanelKey_Task = "Kivo/SevenDayTask/UIPanel_SevenDayTask";
    static constexpr const char* PanelKey_Pack = "Kivo/SevenDayTask/UIPanel_SevenDayPack";
    static constexpr const char* RemoteKey_Config = "seven_day_task_config_v2";
    static constexpr const char* RemoteKey_Packs = "seven_day_task_package";
    static constexpr const char* Key_StartTime = "SeventDayTaskSave_StartTime";
    static constexpr const char* Key_SaveTime = "SeventDayTaskSave_SaveTime";
    static constexpr const char* Key_Task = "SeventDayTaskSave_Task";
    static constexpr const char* Key_Other = "SeventDayTaskSave_Other";
    static constexpr const char* Key_ShowedPanel = "ShowedPanel_SevenDayTask";
    static constexpr const char* kGateLevel = "Level_2_4_Challenge";

    bool IsOpen();
    void TryInit();
    void TryOpen() { TryInit(); }
    void TryAutoOpenPanel();
    void AutoOpenPanel();
    int Task_GetContinueDay() const;
    bool Task_GetIconPipState() const;
    bool Task_GetDayPipState(int day) const;
    std::vector<SevenDayTaskData*>* Task_GetTaskByDay(int day);
    const OrderedMap<int, std::vector<SevenDayTaskData*>>& Task_GetAllTaskByDay() const { return m_tasksByDay; }
    int Task_GetCurScore() const { return m_curScore; }
    int Task_GetProgressReceived() const { return m_progressReceived; }
    const std::vector<SevenDayProgressData>& Task_GeyProgressData() const { return m_progress; }
    DateTime Task_GetEndTime() const { return endTime; }
    void Task_TryCompletedTask(const std::string& taskId);
    void Task_TryReceiveProgressReward();
    bool Task_CompletedAndOver() const;
    // Today's pack: the one at the day index, so that the first of the list is never offered.
    const SevenDayPackInfo* TodayPack() const;
    bool CanShowPackageIcon() const;
    void ShowPackagePanel();
    void AutoSave();
    int LoginDays() const { return m_loginDays; }
    void SetLoginDays(int days) { m_loginDays = days; }

    // The counting calls.
    void SatisfyAction(GameActionTypeID actionType, int count, bool isTotal);
    void SatisfyAction(GameActionTypeID actionType, const Shared<MatchObjectDefinition>& target);
    void SatisfyAction(GameActionTypeID actionType);
    void SatisfyActionLevelComplete(GameActionTypeID actionType, const std::string& levelId);

    // The game's hooks.
    void SatisfyAction_CompleteLevel();
    void SatisfyAction_CompleteLevel(const std::string& levelId);
    // Counts only once the account is linked.
    void SatisfyAction_BindAccount();
    void SatisfyAction_JoinSalon();
    void SatisfyAction_ShareToFB();
    void SatisfyAction_CurrencySpend(GameActionTypeID gameActionType, int delta);
    // A charge given back: what it added to a task (a key that the task noted for the wallet) comes off again, unless
    // the task's reward is taken.
    void TakeBackSpent(const std::string& key, int added);
    void SatisfyAction_MatchOnDeadLand(Ref<DrawnObject> drawnObject);
    void SatisfyAction_Have(Ref<DrawnObject> drawnObject, int count);
    void SatisfyAction_Shopping(const Shared<MatchObjectDefinition>& definition);
    void SatisfyAction_NormalLand();
    void SatisfyAction_HealCell();
    void SatisfyAction_GiveGifts();
    void SatisfyAction_Purchase();
    void SatisfyAction_SellAnyItem();
    void SatisfyAction_DragonPower();
    void SatisfyAction_Login();
    void OnGameAction(GameActionTypeID actionType, Ref<DrawnObject> drawnObject);

    // The stored forms.
    std::string TaskSaveText() const;
    std::string OtherSaveText() const;
    void LoadTaskSave(const std::string& text);
    void LoadOtherSave(const std::string& text);
    // Takes the week's configuration from this text, as from its remote value.
    void LoadConfigText(const std::string& text);
    // Forgets the run's state, as a new run of the game starts.
    void ResetForRun();

    DateTime startTime = DateTime::MinValue();
    DateTime endTime = DateTime::MinValue();

private:
    bool TakesPart(const SevenDayTaskData& task, GameActionTypeID actionType, int today) const;
    // Hands each task that takes part in the action today to `count`, which counts the action on it and says whether
    // the task is one of the action's; the record is saved when any was.
    void CountOnTasks(GameActionTypeID actionType, const std::function<bool(SevenDayTaskData&)>& count);
    static bool Matches(const SevenDayTaskData& task, const MatchObjectDefinition& target);
    void LoadConfig();
    void LoadPackageConfig();
    void LoadSave();
    void TryPreDuelTask();
    void SaveTask();
    void SaveOther();
    std::vector<GiftReward> Replaced(const std::vector<GiftReward>& rewards) const;
    static void Grant(const std::vector<GiftReward>& rewards);

    int m_curScore = 0;
    int m_progressReceived = -1;
    int m_loginDays = -1;
    DateTime m_lastUpdateDate = DateTime::MinValue();
    Shared<SevenDayTaskConfig> m_config;
    std::vector<SevenDayTaskData> m_tasks;
    OrderedMap<int, std::vector<SevenDayTaskData*>> m_tasksByDay;
    OrderedMap<std::string, SevenDayTaskData*> m_tasksById;
    std::vector<SevenDayProgressData> m_progress;
    std::vector<SevenDayPackInfo> m_packs;
    bool m_packsLoaded = false;
    bool m_initialised = false;
    DateTime m_lastAutoOpenDay = DateTime::MinValue();
};
