/*
 * Turns the task pass configuration into tasks and tiers, stores the player's progress, points and
 * purchases, and keeps a TaskPassInfo as the view of both. Progress raises a task's count,
 * claiming a star turns it into points, and tiers are marked as collected by position. ReadConfig
 * and LoadData come before FindWindow, which makes an empty view, and BuildView then fills it.
 * Later actions change ActivityData, write its keys, and update the same view in place.
 */
#include "game/events/passes/Activity_TaskPass.h"

#include "game/events/activities/ActivityUtils.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/service/SaveSet.h"

namespace {

constexpr auto kTaskPassOldStore = CampKeys::From::KeyValueStore;
// Tiers are looked up by the names "1" to "100"; a tier under another name is not read.
constexpr int kMaxTiers = 100;

// Null and text that is no number give the fallback, and "12" gives 12. A boolean, list or object
// throws, which in the configuration makes the whole pass an Error.
int IntOfJson(const Json& value, int fallback = 0) {
    if (value.IsNull())
        return fallback;
    if (value.IsNumber())
        return value.AsInt();
    if (!value.IsString())
        throw Error("A number of the task pass is no number");
    return Parse::Int(Text::Trim(value.AsString())).value_or(fallback);
}

DateTimeOffset DateOfJson(const Json& config, const char* key) {
    DateTimeOffset date = DateTimeOffset::MinValue();
    return ActivityUtils::TryParseDateTimeOffset(config, key, date) ? date : DateTimeOffset::MinValue();
}

// Lets ids be written as numbers or as text: 7 and "7" both become "7", and null becomes empty
// text.
std::string TextOfJson(const Json& value) {
    return value.IsNull() ? "" : value.IsString() ? value.AsString() : value.Dump();
}

} // namespace

// --- Configuration ---

ActivityConfig_TaskPass::ActivityConfig_TaskPass(const std::string& text) {
    if (text.empty()) {
        LoadState = ActivityModuleState::Closed;
        return;
    }
    try {
        // Parse sets its own LoadState when it returns normally; an exception from the JSON reader
        // or from an entry ends here as Error.
        Parse(Json::Parse(text));
    } catch (const std::exception&) {
        LoadState = ActivityModuleState::Error;
    }
}

void ActivityConfig_TaskPass::Parse(const Json& config) {
    if (!config.IsObject())
        throw Error("The task pass is not an object");
    StartDate = DateOfJson(config, "start");
    EndDate = DateOfJson(config, "end");
    Cycle = IntOfJson(config["cycle"]);
    if (!config.Has("tasks")) {
        LoadState = ActivityModuleState::Error;
        return;
    }
    for (const Json& task : config["tasks"].Items()) {
        // An entry without a type is passed over, but one with a type and no id throws and rejects
        // the whole configuration.
        if (!task.Has("type"))
            continue;
        if (!task.Has("id"))
            throw Error("A task of the task pass has no id");
        TaskConfig entry;
        entry.TaskID = TextOfJson(task["id"]);
        entry.Type = TextOfJson(task["type"]);
        entry.Target = TextOfJson(task["target"]);
        entry.Icon = TextOfJson(task["icon"]);
        entry.Description = TextOfJson(task["desc"]);
        if (task.Has("stars")) {
            // The list is either empty or exactly three long, so an index from 0 to 2 is valid
            // whenever it is not empty. With only stars "1" and "2" given, the third keeps its
            // default and MaxStar is 2.
            entry.Stars.resize(3);
            for (int k = 1; k <= 3; ++k) {
                const Json& star = task["stars"][ToText(k)];
                if (star.IsNull())
                    continue;
                entry.Stars[k - 1] = {IntOfJson(star["count"]), IntOfJson(star["point"])};
                entry.MaxStar = k;
            }
        }
        if (TaskConfigs.Contains(entry.TaskID))
            throw Error("The task pass names the task " + entry.TaskID + " twice");
        // The id is copied because the entry is moved away in the Set call below, where it is also
        // needed as the key. The index by type must be filled before that move too.
        const std::string id = entry.TaskID;
        TaskIDs_ByType[entry.Type][entry.Target].push_back(id);
        TaskConfigs.Set(id, std::move(entry));
    }
    PayID = IntOfJson(config["pay_id"]);
    if (!config.Has("pass")) {
        LoadState = ActivityModuleState::Error;
        return;
    }
    int below = 0;
    bool first = true;
    for (int position = 1; position <= kMaxTiers; ++position) {
        const Json& tier = config["pass"][ToText(position)];
        if (tier.IsNull())
            continue;
        PassConfig entry;
        entry.Position = position;
        entry.IsPayReward = tier["is_pay"].AsBool(false);
        entry.Need_points = IntOfJson(tier["need_points"]);
        // Need_points counts from the start of the pass and Tier_points from the tier before:
        // needs of 100, 250 and 450 give steps of 100, 150 and 200.
        entry.Tier_points = first ? entry.Need_points : entry.Need_points - below;
        if (tier.Has("need_points")) {
            below = entry.Need_points;
            first = false;
        }
        for (const Json& reward : tier["rewards"].Items()) {
            // A reward that cannot be read is left out, and the tier keeps the others.
            if (const std::optional<RewardPack> pack = RewardPack::JObjectToPack(reward))
                entry.Rewards.AddReward(*pack);
        }
        PassConfigs.Set(position, std::move(entry));
    }
    LoadState = ActivityModuleState::Success;
}

// --- Stored state ---

void ActivityData_TaskPass::LoadFromLocal() {
    // Everything is reset first, so a store without a version key gives an untouched pass that
    // still counts as Success.
    EndDate = DateTimeOffset::MinValue();
    totalPayCount = 0;
    isPay = false;
    points = 0;
    taskDatas.Clear();
    collectedPass.clear();
    try {
        if (CampKeys::HasKey(Key_Version, kTaskPassOldStore)) {
            EndDate = DateTimeOffset::TryParse(CampKeys::GetString(Key_EndDate, "", kTaskPassOldStore))
                          .value_or(DateTimeOffset::MinValue());
            totalPayCount = CampKeys::GetInt(Key_TotalPayCount, 0, kTaskPassOldStore);
            isPay = CampKeys::GetBool(Key_IsPay, false, kTaskPassOldStore);
            points = CampKeys::GetInt(Key_Points, 0, kTaskPassOldStore);
            const std::optional<Json> tasks = Json::TryParse(CampKeys::GetString(Key_TaskDatas, "", kTaskPassOldStore));
            // The inner try limits the damage of a bad task entry: the collected tiers below are
            // still read, and the load still succeeds.
            try {
                for (const Json& task : tasks ? tasks->Items() : std::vector<Json>()) {
                    if (!task.Has("id"))
                        continue;
                    TaskData data{TextOfJson(task["id"]), IntOfJson(task["progress"]), IntOfJson(task["star"])};
                    if (taskDatas.Contains(data.id))
                        break;
                    taskDatas.Set(data.id, data);
                }
            } catch (const std::exception&) {
                // What was read before the unreadable entry stays.
            }
            for (const std::string& part :
                 Text::Split(CampKeys::GetString(Key_CollectedPass, "", kTaskPassOldStore), ",")) {
                // Unreadable parts are skipped, so the empty text of a pass with nothing collected
                // gives an empty set.
                if (const std::optional<int> position = Parse::Int(Text::Trim(part)))
                    collectedPass.insert(*position);
            }
        }
        LoadState = ActivityModuleState::Success;
    } catch (const std::exception&) {
        LoadState = ActivityModuleState::Error;
    }
}

void ActivityData_TaskPass::SaveToLocal() {
    WriteKeys();
    SaveSet::Request(0);
}

// The action that brought the progress asks for its own save.
void ActivityData_TaskPass::SaveProgress() {
    WriteKeys();
}

// The names "id", "progress" and "star" and the comma-separated positions must match what
// LoadFromLocal reads. This only sets keys; the callers decide about asking for a save.
void ActivityData_TaskPass::WriteKeys() const {
    CampKeys::SetInt(Key_Version, kDataVersion);
    CampKeys::SetString(Key_EndDate, EndDate.ToString());
    CampKeys::SetInt(Key_TotalPayCount, totalPayCount);
    CampKeys::SetBool(Key_IsPay, isPay);
    CampKeys::SetInt(Key_Points, points);
    Json tasks = Json::Array();
    for (const auto& [id, task] : taskDatas)
        tasks.Push(Json::Object({{"id", task.id}, {"progress", task.progress}, {"star", task.finishStar}}));
    CampKeys::SetString(Key_TaskDatas, tasks.Dump());
    CampKeys::SetString(Key_CollectedPass, JoinText(",", std::vector<int>(collectedPass.begin(), collectedPass.end())));
}

// Records a purchase straight in the stored keys, for when no running pass can take it. A stored
// count of 2 becomes 3, and no loaded ActivityData is changed.
void ActivityData_TaskPass::SavePayPass() {
    CampKeys::SetInt(Key_TotalPayCount, CampKeys::GetInt(Key_TotalPayCount, 0, kTaskPassOldStore) + 1);
    CampKeys::SetBool(Key_IsPay, true);
    SaveSet::Request(0);
}

Json ActivityData_TaskPass::GetLocalDataForCloudData() {
    if (!CampKeys::HasKey(Key_Version, kTaskPassOldStore))
        return Json::Object();
    return Json::Object({{Key_Version, CampKeys::GetInt(Key_Version, 0, kTaskPassOldStore)},
                         {Key_EndDate, CampKeys::GetString(Key_EndDate, "", kTaskPassOldStore)},
                         {Key_TotalPayCount, CampKeys::GetInt(Key_TotalPayCount, 0, kTaskPassOldStore)},
                         {Key_IsPay, CampKeys::GetBool(Key_IsPay, false, kTaskPassOldStore)},
                         {Key_Points, CampKeys::GetInt(Key_Points, 0, kTaskPassOldStore)},
                         {Key_TaskDatas, CampKeys::GetString(Key_TaskDatas, "", kTaskPassOldStore)},
                         {Key_CollectedPass, CampKeys::GetString(Key_CollectedPass, "", kTaskPassOldStore)}});
}

// Empty data leaves the stored pass as it is, and so does each key that is absent. A number of the
// wrong JSON kind throws to the caller, with the keys before it already set.
void ActivityData_TaskPass::SetCloudDataToLocalData(const Json& data) {
    if (!data.IsObject() || data.Size() == 0)
        return;
    for (const char* key : {Key_Version, Key_TotalPayCount, Key_Points}) {
        if (data.Has(key))
            CampKeys::SetInt(key, IntOfJson(data[key]));
    }
    if (data.Has(Key_IsPay))
        CampKeys::SetBool(Key_IsPay,
                          data[Key_IsPay].IsBool() ? data[Key_IsPay].AsBool() : TextOfJson(data[Key_IsPay]) == "true");
    for (const char* key : {Key_EndDate, Key_TaskDatas, Key_CollectedPass}) {
        if (data.Has(key))
            CampKeys::SetString(key, TextOfJson(data[key]));
    }
}

// --- The view ---

bool TaskPassInfo::HasTaskCanClaim() const {
    return Lists::Any(CurrentTasks.Values(), [](const Shared<TaskInfo>& task) { return task->CanClaim; });
}

bool TaskPassInfo::HasPassCanClaim() const {
    return Lists::Any(CurrentPass.Values(), [this](const Shared<PassInfo>& tier) {
        // A paid tier also needs the pass to be bought. Reaching the need exactly is enough: 250
        // points open a tier that needs 250.
        return !tier->HasClaimed && (!tier->IsPayReward || IsPay) && Points >= tier->NeedPoints;
    });
}

// --- The activity ---

ActivityModuleState Activity_TaskPass::ReadConfig(const std::string& remoteConfig) {
    ActivityConfig = MakeShared<ActivityConfig_TaskPass>(remoteConfig);
    return ActivityConfig->LoadState;
}

bool Activity_TaskPass::LoadData() {
    ActivityData = MakeShared<ActivityData_TaskPass>();
    ActivityData->LoadFromLocal();
    // Unlike a bad configuration, an Error here is reported as false; the state itself stays in
    // ActivityData.
    return ActivityData->LoadState == ActivityModuleState::Success;
}

bool Activity_TaskPass::FindWindow(DateTimeOffset now) {
    // The new view has dates but no tasks or tiers until BuildView runs.
    m_info = MakeShared<TaskPassInfo>();
    return ActivityUtils::TryCalculateActivityDate(now, ActivityConfig->StartDate, ActivityConfig->EndDate,
                                                   ActivityConfig->Cycle, m_info->StartDate, m_info->EndDate);
}

// The passes bought toward the free one outlive the cycle.
void Activity_TaskPass::ClearCycle() {
    ActivityData->isPay = false;
    ActivityData->points = 0;
    ActivityData->taskDatas.Clear();
    ActivityData->collectedPass.clear();
}

// The tasks are entered before RefreshCurrentTask, which only walks those already in the view and
// fills in their numbers. The tiers take their claimed marks from the collected positions.
void Activity_TaskPass::BuildView() {
    for (const auto& [id, task] : ActivityConfig->TaskConfigs)
        m_info->CurrentTasks.Set(id, MakeShared<TaskInfo>(id, task.Type, task.Target, task.Icon, task.Description));
    RefreshCurrentTask();
    for (const auto& [position, tier] : ActivityConfig->PassConfigs) {
        auto info = MakeShared<PassInfo>(
            PassInfo{position, tier.IsPayReward, tier.Need_points, tier.Tier_points, tier.Rewards, false});
        info->HasClaimed = ActivityData->collectedPass.contains(position);
        m_info->CurrentPass.Set(position, info);
    }
    RefreshCurrentPay();
}

// Recomputes each task's next star from the configuration and the stored progress. Progress runs
// on across stars and is not reduced by a claim. With counts 10, 30 and 60, one star claimed and
// progress 35, the target is 30 and CanClaim is true.
void Activity_TaskPass::RefreshCurrentTask() {
    m_info->Points = ActivityData->points;
    m_info->PayID = ActivityConfig->PayID;
    for (const auto& [id, info] : m_info->CurrentTasks) {
        const TaskConfig& config = ActivityConfig->TaskConfigs.At(id);
        const TaskData* data = ActivityData->taskDatas.Find(id);
        const int progress = data ? data->progress : 0;
        const int claimed = data ? data->finishStar : 0;
        info->MaxStar = config.MaxStar;
        info->progress = progress;
        info->finishStar = claimed;
        if (claimed >= config.MaxStar) {
            info->targetStar = config.MaxStar;
            // A finished task goes on showing its last star. A task without stars has MaxStar 0,
            // so it lands here at once, and the check keeps the index from becoming -1.
            const StarInfo last = config.MaxStar > 0 ? config.Stars[config.MaxStar - 1] : StarInfo{};
            info->targtCount = last.targetCount;
            info->targetRewardPoint = last.point;
            info->IsFinish = true;
            info->CanClaim = false;
            continue;
        }
        for (int k = claimed + 1; k <= 3; ++k) {
            if (config.Stars[k - 1].targetCount >= 1) {
                info->targetStar = k;
                info->targtCount = config.Stars[k - 1].targetCount;
                info->targetRewardPoint = config.Stars[k - 1].point;
                break;
            }
        }
        info->IsFinish = false;
        info->CanClaim = progress >= info->targtCount;
    }
}

void Activity_TaskPass::RefreshCurrentPay() {
    // The view or the data may not exist yet, before the first FindWindow or LoadData.
    if (!m_info || !ActivityData)
        return;
    m_info->IsPay = ActivityData->isPay;
    m_info->payCounts = ActivityData->totalPayCount;
}

Shared<TaskPassInfo> Activity_TaskPass::GetCurrentInfo() const {
    return Running() ? m_info : Shared<TaskPassInfo>();
}

bool Activity_TaskPass::AddTaskFinishCount(const std::string& taskID, int count) {
    if (!Running() || !ActivityConfig->TaskConfigs.Contains(taskID))
        return false;
    // The first count creates the entry, so its id has to be set here; it is written to the store
    // from this field.
    TaskData& data = ActivityData->taskDatas[taskID];
    data.id = taskID;
    data.progress += count;
    ActivityData->SaveProgress();
    // Counted from whatever the task counts, which is not always a step of play that asks for a save itself.
    SaveSet::Request();
    RefreshCurrentTask();
    return true;
}

// Undoes counted progress without going below zero: 3 less 5 gives 0. Stars already claimed and
// their points stay, and a task that was never counted returns false.
bool Activity_TaskPass::TakeBackTaskFinishCount(const std::string& taskID, int count) {
    TaskData* data = Running() ? ActivityData->taskDatas.Find(taskID) : nullptr;
    if (!data || count <= 0)
        return false;
    data->progress = std::max(0, data->progress - count);
    ActivityData->SaveProgress();
    SaveSet::Request();
    RefreshCurrentTask();
    return true;
}

bool Activity_TaskPass::AddTaskFinishCount(const std::string& type, const std::string& target, int count) {
    if (!Running())
        return false;
    const auto* byTarget = ActivityConfig->TaskIDs_ByType.Find(type);
    if (!byTarget)
        return false;
    bool found = false;
    // Tasks with an empty target count for every target of their type, in addition to those that
    // name it. When the given target is itself empty, this step is skipped, or those tasks would
    // be counted twice.
    if (!target.empty()) {
        if (const std::vector<std::string>* any = byTarget->Find("")) {
            found = true;
            for (const std::string& id : *any)
                AddTaskFinishCount(id, count);
        }
    }
    if (const std::vector<std::string>* ids = byTarget->Find(target)) {
        found = true;
        for (const std::string& id : *ids)
            AddTaskFinishCount(id, count);
    }
    // True means that a matching task is configured, which lets the caller tell an unknown type or
    // target from a counted one.
    return found;
}

bool Activity_TaskPass::ClaimTaskReward(const std::string& taskID) {
    if (!Running())
        return false;
    const TaskConfig* config = ActivityConfig->TaskConfigs.Find(taskID);
    TaskData* data = ActivityData->taskDatas.Find(taskID);
    if (!config || !data || config->Stars.empty() || data->finishStar >= 3)
        return false;
    // The number of claimed stars is also the index of the next one, and the check against 3 above
    // keeps it inside the list. Each call claims one star, so progress 35 against counts 10 and 30
    // takes two calls.
    const StarInfo& star = config->Stars[data->finishStar];
    if (data->progress < star.targetCount)
        return false;
    ActivityData->points += star.point;
    ++data->finishStar;
    ActivityData->SaveToLocal();
    // Publishes the new points as well as the task's next star, since the refresh copies both into
    // the view.
    RefreshCurrentTask();
    return true;
}

// Marks a tier as collected and returns true only the first time in a cycle. The rewards are not
// handed out here; a true result tells the caller that the mark was made.
bool Activity_TaskPass::TryClaimPassReward(int position) {
    if (!Running())
        return false;
    const PassConfig* tier = ActivityConfig->PassConfigs.Find(position);
    if (!tier || ActivityData->collectedPass.contains(position) || (tier->IsPayReward && !ActivityData->isPay))
        return false;
    ActivityData->collectedPass.insert(position);
    ActivityData->SaveToLocal();
    // Only this tier's flag changes, so the view needs no rebuild and holders of the same PassInfo
    // see it.
    if (const Shared<PassInfo>* info = m_info->CurrentPass.Find(position))
        (*info)->HasClaimed = true;
    return true;
}

bool Activity_TaskPass::CanClaimFreePass() const {
    // A pass that is already paid is refused, so the saved-up count is not spent on a cycle that
    // gains nothing from it.
    return Running() && ActivityData->totalPayCount > kPaidPassesBeforeFree && !ActivityData->isPay;
}

bool Activity_TaskPass::TryClaimFreePass() {
    if (!CanClaimFreePass())
        return false;
    // The count starts again from zero, and the free pass itself is not counted as a purchase.
    ActivityData->totalPayCount = 0;
    ActivityData->isPay = true;
    ActivityData->SaveToLocal();
    RefreshCurrentPay();
    return true;
}

void Activity_TaskPass::OnBuyPassComplete() {
    if (!Running()) {
        // A purchase can complete while no cycle runs, and it must not be lost, so it goes
        // directly to the store.
        ActivityData_TaskPass::SavePayPass();
        return;
    }
    // While the pass runs, the loaded data has to change, because the next WriteKeys overwrites
    // the stored count and flag with what is in memory.
    ActivityData->isPay = true;
    ++ActivityData->totalPayCount;
    ActivityData->SaveToLocal();
    RefreshCurrentPay();
}
