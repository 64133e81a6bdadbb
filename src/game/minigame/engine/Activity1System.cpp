/*
 * Runs one occurrence of the event's task ladder, from loading to the last level. InitSystemAsync
 * reads the layout and the task table, and can first copy the cloud document into the local keys;
 * ContinueStart then loads progress from those keys. CheckTaskData decides whether that progress
 * goes on or starts anew. From there CompleteTask moves the ladder forward. Saving goes through
 * SaveAllAndUpload, which does nothing until SystemState is Success, and the upload is built from
 * the stored keys, so the keys must be written first.
 */
#include "game/minigame/engine/Activity1System.h"

#include "game/backend/account/FirebaseSystem.h"
#include "game/minigame/engine/ExtensionTool.h"
#include "game/minigame/engine/VorivItemConfig.h"
#include "game/minigame/engine/VorivItemData.h"
#include "game/minigame/engine/VorivKeys.h"
#include "game/minigame/engine/VorivTwoSystem.h"
#include "game/services/analytics/AnalyticsUtils.h"

namespace MiniGame::VorivTwo {

namespace {

// These are prefixes: Activity1TaskData::Key appends the level name, which keeps the progress of
// different levels apart.
constexpr const char* kStartTime = VorivTwoConsts::SaveKey_Act1_StartTime;
constexpr const char* kEndTime = VorivTwoConsts::SaveKey_Act1_EndTime;
constexpr const char* kLevelName = VorivTwoConsts::SaveKey_Act1_LevelName;
constexpr const char* kCurrentLevel = VorivTwoConsts::SaveKey_Act1_CurrentLevel;
constexpr const char* kCurrentList = VorivTwoConsts::SaveKey_Act1_CurrentList;
constexpr const char* kFinishList = VorivTwoConsts::SaveKey_Act1_FinishList;
constexpr const char* kFinishAll = VorivTwoConsts::SaveKey_Act1_FinishAll;

bool Contains(const std::vector<std::string>& list, const std::string& id) {
    return std::ranges::find(list, id) != list.end();
}

// "A:3,B:1": entries that split at ":" into a name and a whole count; others are skipped.
std::vector<VorivRewardItem> ReadItems(const std::string& text) {
    // Stays unset when the text does not parse, and the caller then gets an empty list.
    std::optional<std::vector<VorivRewardItem>> items;
    ExtensionTool::TryParseVorivRewardItemList2(text, items);
    return items.value_or(std::vector<VorivRewardItem>());
}

// Empty parts are dropped, so "t1;;t2" gives t1 and t2, and an empty cell gives no ids.
std::vector<std::string> ReadIds(const std::string& text) {
    return Text::Split(text, ";", Text::RemoveEmpty);
}

// A cell that the row lacks reads as empty text, so optional columns need no check at the call.
std::string RowText(const CustomJSONObject& row, const std::string& key) {
    const CustomJSONObject value = row.Get(key);
    return value.isNull() ? std::string() : value.s();
}

// A key with no text is an empty list, as for a player who has no progress yet. Text that parses
// to something other than a list throws, which stops the load before any progress is saved over
// it.
std::vector<std::string> ReadList(const std::string& key) {
    const std::string text = VorivKeys::GetString(key, "");
    std::vector<std::string> list;
    if (text.empty())
        return list;
    const Json json = Json::Parse(text);
    if (!json.IsArray())
        throw Error(Concat("the task list ", key, " is no list"));
    for (const Json& id : json.Items())
        list.push_back(id.AsString());
    return list;
}

std::string WriteList(const std::vector<std::string>& list) {
    return Json(list).Dump();
}

} // namespace

void Activity1TaskConfig::LoadConfig(DateTimeOffset noticeTime, DateTimeOffset startTime, DateTimeOffset endTime,
                                     const std::string& configJson) {
    notice = noticeTime;
    start = startTime;
    end = endTime;
    if (configJson.empty())
        throw Error("the task table is empty");
    const CustomJSONObject document = CustomJSON::Deserialize(configJson, true);
    // The table is rebuilt from nothing, so loading again does not mix old rows with new ones.
    StartUnlockList.clear();
    TaskDic.Clear();
    TaskDic_SortByLevel.Clear();
    // The rows sit one step down, under the single sheet of the document. Any other shape skips
    // the loop and leaves the table without tasks.
    if (document.isDict() && document.count() == 1) {
        const CustomJSONObject sheet = document.dict().front().second;
        for (const Json::Member& member : sheet.dict()) {
            const CustomJSONObject row = member.second;
            auto task = MakeShared<Activity1Task>();
            task->id = RowText(row, "ID");
            // A row whose level is no whole number stays at level 0. That lies below the first
            // played level, so the level test in GetCurrentLevelTaskList does not hold it back.
            if (const std::optional<int> level = Parse::Int(RowText(row, "Level"))) {
                task->level = *level;
                MaxLevel = std::max(MaxLevel, *level);
            }
            task->needItemList = ReadItems(RowText(row, "Task"));
            task->rewardItemList = ReadItems(RowText(row, "Reward"));
            task->nextIdList = ReadIds(RowText(row, "Next"));
            // The cell has two uses: "x" opens the task when the ladder starts, while other text
            // such as "t1;t2" names the tasks that must come first. Those names only hold a task
            // back; it gets into the open list through the nextIdList of a completed task.
            const std::string unlock = RowText(row, "StartUnlock");
            if (unlock == "x") {
                task->startUnlock = true;
                StartUnlockList.push_back(task->id);
            } else if (!unlock.empty()) {
                task->beforeUnlockList = ReadIds(unlock);
            }
            // Needs needItemList filled, and must come before CalculateTotalPoint, which adds up
            // these stored values.
            task->totalRewardPoint = CalculatePoint(*task);
            TaskDic.Set(task->id, task);
            TaskDic_SortByLevel[task->level].push_back(task);
        }
    }
    CalculateTotalPoint();
}

int Activity1TaskConfig::CalculatePoint(const Activity1Task& task) {
    int points = 0;
    for (const VorivRewardItem& need : task.needItemList) {
        // With A worth 5 points, the need "A:3" adds 5, not 15. A name without an item config adds
        // nothing.
        if (const Shared<VorivItemConfig> item = VorivItemConfig::Find(need.name))
            points += item->Points;
    }
    return points;
}

void Activity1TaskConfig::CalculateTotalPoint() {
    LevelTotalPointDic.Clear();
    // Two tasks of level 2 worth 5 and 3 points give that level a total of 8, the full amount that
    // GetFinishLevelPoint climbs towards.
    for (const auto& [level, tasks] : TaskDic_SortByLevel) {
        int total = 0;
        for (const Shared<Activity1Task>& task : tasks)
            total += task->totalRewardPoint;
        LevelTotalPointDic.Set(level, total);
    }
}

void Activity1TaskData::LoadData() {
    // Kept apart because levelName is overwritten halfway: the dates and the saved name are read
    // under the name given to the constructor. A date that does not parse leaves its field as it
    // was.
    const std::string name = levelName;
    if (auto date = ExtensionTool::TryParseSavedDate(VorivKeys::GetString(Key(kStartTime, name), "")))
        startTime = *date;
    if (auto date = ExtensionTool::TryParseSavedDate(VorivKeys::GetString(Key(kEndTime, name), "")))
        endTime = *date;
    // The saved name replaces the given one, and the keys below are read under it. CheckTaskData
    // later compares it with the layout's name to tell whether the progress belongs to this board.
    levelName = VorivKeys::GetString(Key(kLevelName, name), "");
    currentLevel = VorivKeys::GetInt(Key(kCurrentLevel, levelName), 0);
    currentTaskIDList = ReadList(Key(kCurrentList, levelName));
    finishedTaskIDList = ReadList(Key(kFinishList, levelName));
    finishAll = VorivKeys::GetBool(Key(kFinishAll, levelName), false);
}

// Writes to the local keys alone. Each field changed elsewhere reaches the cloud only after this
// has run, as GetLocalData reads the keys and not the fields.
void Activity1TaskData::SaveData() const {
    VorivKeys::SetString(Key(kStartTime, levelName), ExtensionTool::SavedDateText(startTime));
    VorivKeys::SetString(Key(kEndTime, levelName), ExtensionTool::SavedDateText(endTime));
    VorivKeys::SetString(Key(kLevelName, levelName), levelName);
    VorivKeys::SetInt(Key(kCurrentLevel, levelName), currentLevel);
    VorivKeys::SetString(Key(kCurrentList, levelName), WriteList(currentTaskIDList));
    VorivKeys::SetString(Key(kFinishList, levelName), WriteList(finishedTaskIDList));
    VorivKeys::SetBool(Key(kFinishAll, levelName), finishAll);
}

Json Activity1TaskData::GetLocalData() const {
    Json data = Json::Object();
    // These five are stored as text; the level number and the finished flag follow apart because
    // the store reads them by their own types.
    for (const char* prefix : {kStartTime, kEndTime, kLevelName, kCurrentList, kFinishList})
        data.Set(Key(prefix, levelName), VorivKeys::GetString(Key(prefix, levelName), ""));
    data.Set(Key(kCurrentLevel, levelName), VorivKeys::GetInt(Key(kCurrentLevel, levelName), 0));
    data.Set(Key(kFinishAll, levelName), VorivKeys::GetBool(Key(kFinishAll, levelName), false));
    return data;
}

// Static, since it fills the keys before the progress object loads them. An entry that is absent
// or null leaves the stored value alone, so a partial document changes just what it holds.
void Activity1TaskData::SetLocalData(const std::string& levelName, const Json& jO) {
    for (const char* prefix : {kStartTime, kEndTime, kLevelName, kCurrentList, kFinishList}) {
        const std::string key = Key(prefix, levelName);
        if (jO.Has(key) && !jO[key].IsNull())
            VorivKeys::SetString(key, jO[key].AsString());
    }
    if (const std::string key = Key(kCurrentLevel, levelName); jO.Has(key) && !jO[key].IsNull())
        VorivKeys::SetInt(key, jO[key].AsInt());
    if (const std::string key = Key(kFinishAll, levelName); jO.Has(key) && !jO[key].IsNull())
        VorivKeys::SetBool(key, jO[key].AsBool());
}

void Activity1System::InitSystemAsync(DateTimeOffset notice, DateTimeOffset start, DateTimeOffset end,
                                      const std::string& mapConfigJson, const std::string& taskConfigJson,
                                      Action<> finishCB, bool downloadData, Action<> failCB) {
    Shared<VorivMapConfig> config;
    // Checked before anything is replaced, so a layout that does not read leaves the config, board
    // and progress objects as they were.
    if (!VorivMapConfig::TryParseMapConfig(mapConfigJson, config)) {
        SystemState = ActivityModuleState::Error;
        if (failCB)
            failCB();
        return;
    }
    MapCfg = config;
    // Building the board draws (a swallower's wish, a box's pond); the camp's own sequence goes on as before.
    const Random::KeptSequence camp;
    MapData = VorivMapData::AddMap(config);
    TaskConfig = MakeShared<Activity1TaskConfig>();
    TaskConfig->LoadConfig(notice, start, end, taskConfigJson);
    TaskData = MakeShared<Activity1TaskData>(MapCfg->levelName);
    // Without a download the local keys are taken as they are, and finishCB has run by the time
    // this returns. An error while loading then goes to the caller and not to failCB.
    if (!downloadData) {
        ContinueStart(std::move(finishCB));
        return;
    }
    // The answer comes through callbacks that hold a bare pointer to this system, so it must
    // outlive the read.
    FirebaseSystem::Instance()->ReadFirestoreAsync(
        kCloudCollection,
        [this, finishCB = std::move(finishCB), failCB](const std::string& answer) {
            // An empty answer, "null" or "{}" means that the cloud holds no progress, and the
            // local keys are used. Otherwise the cloud's values overwrite them before
            // ContinueStart reads them.
            if (!answer.empty() && answer != "null" && answer != "{}") {
                try {
                    SetLocalData(Json::Parse(answer));
                } catch (const std::exception&) {
                    // The local keys stay as they are.
                }
            }
            // Errors from loading end here, as the caller of InitSystemAsync is no longer waiting
            // for them. The catch also covers what finishCB itself throws.
            try {
                ContinueStart(finishCB);
            } catch (const std::exception& error) {
                Log::Error(Concat("The merge garden's progress does not load: ", error.what()));
                if (failCB)
                    failCB();
            }
        },
        [this, failCB](const std::string&) {
            SystemState = ActivityModuleState::Error;
            if (failCB)
                failCB();
        });
}

void Activity1System::ContinueStart(Action<> finishCB) {
    // Needed again here: after a cloud read the guard in InitSystemAsync is gone, and
    // CheckTaskData may reset the board.
    const Random::KeptSequence camp;
    TaskData->LoadData();
    // Set after LoadData, so that progress which failed to load is not marked ready, and before
    // CheckTaskData, whose saves are dropped in any other state.
    SystemState = ActivityModuleState::Success;
    CheckTaskData();
    if (finishCB)
        finishCB();
}

// Sorts the loaded progress into three cases: another occurrence, the same one with a moved end,
// or a ladder that has not begun.
void Activity1System::CheckTaskData() {
    // An occurrence that starts when the saved one ends, or later, is a new one. With a saved end
    // on day 10, a start on day 10 resets board and ladder, while a start on day 3 with its end
    // moved to day 17 keeps the progress and takes the new window.
    if (MapCfg->levelName != TaskData->levelName || TaskConfig->start >= TaskData->endTime) {
        if (const Shared<VorivMapData> reset = VorivMapData::ResetMapData(MapCfg->levelName))
            MapData = reset;
        TaskData->startTime = TaskConfig->start.ToUniversalTime();
        TaskData->endTime = TaskConfig->end.ToUniversalTime();
        TaskData->levelName = MapCfg->levelName;
        StartFresh();
        return;
    }
    if (TaskConfig->end != TaskData->endTime) {
        TaskData->startTime = TaskConfig->start.ToUniversalTime();
        TaskData->endTime = TaskConfig->end.ToUniversalTime();
        SaveAllAndUpload(true);
    }
    // Level 0 is the value for progress that was never stored; StartFresh sets 1, so a ladder that
    // has begun goes on from here.
    if (TaskData->currentLevel != 0)
        return;
    StartFresh();
}

// Resets the ladder but not the board, which CheckTaskData handles itself when the occurrence
// changes. The window and level name must be set before this call, because it saves them too.
void Activity1System::StartFresh() {
    TaskData->currentLevel = 1;
    TaskData->currentTaskIDList = TaskConfig->StartUnlockList;
    TaskData->finishedTaskIDList.clear();
    TaskData->finishAll = false;
    SaveAllAndUpload(true);
}

// Gives the open tasks that can be shown now, in the order they were opened. Before the config and
// progress exist the list is empty. The ids it returns are all found in TaskConfig, and the
// callers below use the result of Find on that ground.
std::vector<std::string> Activity1System::GetCurrentLevelTaskList() const {
    std::vector<std::string> shown;
    if (!TaskConfig || !TaskData)
        return shown;
    for (const std::string& id : TaskData->currentTaskIDList) {
        const Activity1Task* task = TaskConfig->Find(id);
        // A completed task may open one of a higher level. It waits unseen in the open list until
        // the ladder gets there.
        if (!task || task->level > TaskData->currentLevel)
            continue;
        // A prerequisite below the current level counts as done without a look at the finished
        // list, because that list is cleared at each level-up. At level 3, an earlier task of
        // level 2 holds nothing back, while an unfinished one of level 3 does. An unknown id does
        // not block.
        const bool waiting = std::ranges::any_of(task->beforeUnlockList, [&](const std::string& before) {
            const Activity1Task* earlier = TaskConfig->Find(before);
            return earlier && earlier->level >= TaskData->currentLevel &&
                   !Contains(TaskData->finishedTaskIDList, before);
        });
        if (!waiting)
            shown.push_back(id);
    }
    return shown;
}

// Closes an open task, pays its rewards, opens the tasks after it and moves the level when nothing
// is left on it. An id that is not open changes nothing and returns false. The needed items are
// not looked at here. finishLevel turns true just for the call that ends a level.
bool Activity1System::CompleteTask(const std::string& taskId, VorivController* vorivController, bool& finishLevel) {
    finishLevel = false;
    std::vector<std::string>& current = TaskData->currentTaskIDList;
    const auto open = std::ranges::find(current, taskId);
    if (open == current.end())
        return false;
    TaskData->finishedTaskIDList.push_back(taskId);
    current.erase(open);
    if (const Activity1Task* task = TaskConfig->Find(taskId)) {
        const std::string levelName = MapData ? MapData->LevelName : MapCfg->levelName;
        for (const VorivRewardItem& reward : task->rewardItemList)
            VorivTwoSystem::RewardBox_AddItem(levelName, reward, true, vorivController);
        for (const std::string& next : task->nextIdList) {
            // Several tasks may lead to the same next one, which must stand in the open list once.
            if (!Contains(current, next))
                current.push_back(next);
        }
    }
    // Must follow the adding of the next tasks, or a chain on this level would end the level after
    // its first link. Tasks that still wait for a prerequisite count as well. At level 2, an open
    // list with just a level 3 task ends the level.
    const bool levelGoesOn = std::ranges::any_of(current, [&](const std::string& id) {
        const Activity1Task* task = TaskConfig->Find(id);
        return task && task->level <= TaskData->currentLevel;
    });
    if (levelGoesOn) {
        SaveAllAndUpload(true);
        return true;
    }
    if (TaskData->currentLevel < TaskConfig->MaxLevel) {
        TaskData->currentLevel += 1;
        // The open list is kept, as it already holds tasks for the new level. The finished list is
        // cleared, so the level's points start from 0 again.
        TaskData->finishedTaskIDList.clear();
        TaskData->finishAll = false;
    } else {
        // The last level has no next number to move to, so currentLevel stays and this flag tells
        // that it is done.
        TaskData->finishAll = true;
    }
    SaveAllAndUpload(true);
    finishLevel = true;
    using Oxa::Analytics::AnalyticsUtils;
    const std::string label = MapCfg->levelName;
    // Read after the level has moved, so it names the level just ended: going from 1 to 2 gives 1,
    // and ending the last of 5 gives 5 through finishAll.
    const int finished = TaskFinishedLevel();
    if (finished == 1) {
        AnalyticsUtils::TrackActivityStart(label, "");
        AnalyticsUtils::TrackActivityStep(label, 1);
    } else if (finished == TaskConfig->MaxLevel) {
        AnalyticsUtils::TrackActivityStep(label, finished);
        AnalyticsUtils::TrackActivityEnd(label);
    } else {
        AnalyticsUtils::TrackActivityStep(label, finished);
    }
    return true;
}

int Activity1System::GetFinishLevelPoint() const {
    int points = 0;
    for (const std::string& id : TaskData->finishedTaskIDList) {
        const Activity1Task* task = TaskConfig->Find(id);
        // Leaves out finished tasks of other levels, so that the sum can be set against the
        // current level's entry in LevelTotalPointDic.
        if (task && task->level == TaskData->currentLevel)
            points += task->totalRewardPoint;
    }
    return points;
}

int Activity1System::TaskFinishedLevel() const {
    if (!TaskData || !TaskConfig)
        return 0;
    // On the last level currentLevel does not move on, so the level itself is the answer.
    // Elsewhere the finished level is one behind: playing level 3 gives 2.
    if (TaskData->finishAll && TaskData->currentLevel == TaskConfig->MaxLevel)
        return TaskData->currentLevel;
    return TaskData->currentLevel - 1;
}

void Activity1System::SaveAllAndUpload(bool upload) {
    // Progress that is not loaded yet, or failed to load, must not be written over the stored
    // keys.
    if (SystemState != ActivityModuleState::Success)
        return;
    TaskData->SaveData();
    if (MapData)
        MapData->SaveAllData();
    // Comes last because the uploaded document is read back from the keys written above.
    if (upload)
        UploadCloudData();
}

void Activity1System::UploadCloudData() {
    if (SystemState != ActivityModuleState::Success)
        return;
    // A copy of the garden's keys of the set, which follows the save that holds them.
    FirebaseSystem::Instance()->SetFirestoreAfterSave(kCloudCollection, GetLocalData().Dump());
}

// The three entry names must match those that SetLocalData looks for, or the document would not
// load again.
Json Activity1System::GetLocalData() const {
    Json data = Json::Object();
    data.Set("levelName", MapCfg->levelName);
    data.Set("mapData", VorivMapData::GetLocalData(MapCfg->levelName));
    data.Set("taskData", TaskData->GetLocalData());
    return data;
}

void Activity1System::SetLocalData(const Json& data) {
    if (!data.Has("levelName") || data["levelName"].IsNull())
        return;
    // The name comes from the document, not from the current layout, so task progress uploaded for
    // another level goes into that level's keys.
    const std::string levelName = data["levelName"].AsString();
    if (data.Has("mapData") && !data["mapData"].IsNull())
        VorivMapData::SetLocalData(levelName, data["mapData"]);
    if (data.Has("taskData") && !data["taskData"].IsNull())
        Activity1TaskData::SetLocalData(levelName, data["taskData"]);
}

bool Activity1System::IsTaskFinishVorivItem(const Shared<VorivItemData>& itemData) const {
    if (!itemData || itemData->InBox || itemData->Locked)
        return false;
    for (const std::string& id : GetCurrentLevelTaskList()) {
        const Activity1Task* task = TaskConfig->Find(id);
        // One match on the name is enough. The count that a need asks for plays no part here.
        for (const VorivRewardItem& need : task->needItemList) {
            if (need.name == itemData->PrefabName)
                return true;
        }
    }
    return false;
}

std::vector<std::string> Activity1System::GetTaskInfo() const {
    std::vector<std::string> chains;
    for (const std::string& id : GetCurrentLevelTaskList()) {
        const Activity1Task* task = TaskConfig->Find(id);
        for (const VorivRewardItem& need : task->needItemList) {
            const Shared<VorivItemConfig> item = VorivItemConfig::Find(need.name);
            if (!item)
                continue;
            // An item without a chain stands in the list under its own name. Two needs from one
            // chain add that chain once.
            const std::string chain = item->ChainID().empty() ? item->PrefabName : item->ChainID();
            if (!Contains(chains, chain))
                chains.push_back(chain);
        }
    }
    return chains;
}

} // namespace MiniGame::VorivTwo
