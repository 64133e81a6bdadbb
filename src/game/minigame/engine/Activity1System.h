#pragma once

#include "game/minigame/engine/VorivMapConfig.h"
#include "game/minigame/engine/VorivMapData.h"
#include "game/minigame/engine/VorivRewardItem.h"
#include "game/sdk/social/ActivityBases.h"

namespace MiniGame::VorivTwo {

class VorivController;
class VorivItemData;

// One task of the ladder: items to hand in, what it pays, and the tasks it opens.
struct Activity1Task {
    std::string id;
    int level = 0;
    std::vector<VorivRewardItem> needItemList;
    std::vector<VorivRewardItem> rewardItemList;
    std::vector<std::string> nextIdList;
    bool startUnlock = false;
    // Tasks that must be completed before this one is offered.
    std::vector<std::string> beforeUnlockList;
    int totalRewardPoint = 0;
};

// The task table of one occurrence, with the occurrence's window.
class Activity1TaskConfig {
public:
    // Throws for an empty text; a text that is not one sheet of rows loads no tasks.
    void LoadConfig(DateTimeOffset notice, DateTimeOffset start, DateTimeOffset end, const std::string& configJson);
    // The points of the items the task asks for, each item once whatever its count.
    static int CalculatePoint(const Activity1Task& task);
    void CalculateTotalPoint();

    const Activity1Task* Find(const std::string& id) const {
        const Shared<Activity1Task>* task = TaskDic.Find(id);
        return task ? task->Get() : nullptr;
    }

    DateTimeOffset notice;
    DateTimeOffset start;
    DateTimeOffset end;
    int MaxLevel = 0;
    std::vector<std::string> StartUnlockList;
    OrderedMap<std::string, Shared<Activity1Task>> TaskDic;
    OrderedMap<int, std::vector<Shared<Activity1Task>>> TaskDic_SortByLevel;
    OrderedMap<int, int> LevelTotalPointDic;
};

// The player's progress on the ladder, kept under the "MMT_Act1_" keys of its level.
class Activity1TaskData {
public:
    explicit Activity1TaskData(std::string level) : levelName(std::move(level)) {}

    // Throws for a saved list that is not a JSON list of texts.
    void LoadData();
    void SaveData() const;
    // The seven keys of `levelName` as the store holds them.
    Json GetLocalData() const;
    static void SetLocalData(const std::string& levelName, const Json& jO);
    static std::string Key(const char* prefix, const std::string& levelName) { return prefix + levelName; }

    DateTimeOffset startTime = DateTimeOffset::MinValue();
    DateTimeOffset endTime = DateTimeOffset::MinValue();
    std::string levelName;
    int currentLevel = 0;
    std::vector<std::string> currentTaskIDList;
    std::vector<std::string> finishedTaskIDList;
    bool finishAll = false;
};

// One occurrence of the mini-game's event: its board, its task ladder and the player's progress, saved locally and in
// the player's document "mergetwo_a1".
class Activity1System {
public:
    static constexpr const char* kCloudCollection = "mergetwo_a1";

    // Calls `finishCB` once the progress is loaded; not when the layout does not read or the cloud read fails, which
    // leaves the state Error. Throws for an empty task table.
    void InitSystemAsync(DateTimeOffset notice, DateTimeOffset start, DateTimeOffset end,
                         const std::string& mapConfigJson, const std::string& taskConfigJson, Action<> finishCB,
                         bool downloadData, Action<> failCB = {});
    void CheckTaskData();
    std::vector<std::string> GetCurrentLevelTaskList() const;
    bool CompleteTask(const std::string& taskId, VorivController* vorivController, bool& finishLevel);
    int GetFinishLevelPoint() const;
    int TaskFinishedLevel() const;
    void SaveAllAndUpload(bool upload);
    void UploadCloudData();
    Json GetLocalData() const;
    static void SetLocalData(const Json& data);

    // Whether the task needs this item on the board: free, and named by a need of the current level's tasks.
    bool IsTaskFinishVorivItem(const Shared<VorivItemData>& itemData) const;
    // The chains (or names) of what the current level's tasks need, each once.
    std::vector<std::string> GetTaskInfo() const;

    Shared<VorivMapConfig> MapCfg;
    Shared<VorivMapData> MapData;
    Shared<Activity1TaskConfig> TaskConfig;
    Shared<Activity1TaskData> TaskData;
    ActivityModuleState SystemState = ActivityModuleState::None;

private:
    void ContinueStart(Action<> finishCB);
    void StartFresh();
};

} // namespace MiniGame::VorivTwo
