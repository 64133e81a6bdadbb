/*
 * Runs a player's own week of tasks, from its configuration to its saved progress. TryInit reads
 * the configuration, lets IsOpen find or begin the week, loads the save, subscribes to game
 * actions and credits what the camp already holds. The counting hooks end in CountOnTasks, which
 * changes m_tasks, notes each gain for the wallet and saves. Claims turn finished tasks into
 * score, and score into progress rewards. The maps by day and by id point into m_tasks, so that
 * vector must not grow or be replaced without rebuilding them.
 */
#include "game/events/passes/SevenDayTaskManager.h"

#include "game/backend/account/FirebaseSystem.h"
#include "game/core/play/PlayState.h"
#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/economy/currency/Currencies.h"
#include "game/events/collections/CollectCardSystem_Tumlins.h"
#include "game/events/passes/UIData_SevenDayTask.h"
#include "game/goals/actions/GameActionHandler.h"
#include "game/level/LevelDataManager.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/service/SaveClock.h"
#include "game/persistence/service/SaveSet.h"
#include "game/sdk/bridge/ZentaSdk.h"
#include "game/services/analytics/InnerMetrics.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/ui/dialogs/CommonPopupRecords.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/world/board/Board.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/objects/DrawnObject.h"

namespace {

constexpr auto kSevenDayOldStore = CampKeys::From::KeyValueStore;
// The wallet's key for what a charge added to a task: this and the task's id.
constexpr const char* kWeekSpentKey = "seven_day/";
constexpr const char* kUnknownTaskInSave = "存档里出现了不该出现的怪东西！";

// Server time, held at the latest moment that the saves have seen: a start whose clock was put back finds the week, its
// days and its claims as the game left them, and writes no save time from before them.
DateTime SevenDayNow() {
    return SaveClock::Now();
}

// Accepts a number or its text, so 12 and " 12 " both give 12. Null and unreadable text give the
// fallback; another kind of value throws, which makes LoadConfigText refuse the whole
// configuration.
int SevenDayInt(const Json& value, int fallback = 0) {
    if (value.IsNumber())
        return value.AsInt();
    if (value.IsString())
        return Parse::Int(Text::Trim(value.AsString())).value_or(fallback);
    if (value.IsNull())
        return fallback;
    throw Error("A number of the seven-day task is no number");
}

std::string SevenDayText(const Json& value) {
    // A value that is not text is kept as its JSON, so an id written as 7 becomes "7".
    return value.IsNull() ? "" : value.IsString() ? value.AsString() : value.Dump();
}

// An enumeration field gives the number or the member's name.
template <class E>
E EnumOfJson(const Json& value) {
    if (value.IsNull())
        return E{};
    // The number is cast without a check that the enumeration has such a member.
    if (value.IsNumber())
        return static_cast<E>(value.AsInt());
    // Names are tried before digits, so the text "12" ends up as the number 12 only when no member
    // is called that.
    if (const std::optional<E> named = EnumParse<E>(Text::Trim(value.AsString())))
        return *named;
    if (const std::optional<int> number = Parse::Int(Text::Trim(value.AsString())))
        return static_cast<E>(*number);
    throw Error("Unknown value " + value.AsString());
}

// The key of the name is a parameter because tasks and progress steps use "prefabName" while packs
// use "name".
std::vector<GiftReward> RewardsOfJson(const Json& list, const char* nameKey) {
    std::vector<GiftReward> rewards;
    for (const Json& reward : list.Items())
        rewards.push_back({SevenDayText(reward[nameKey]), SevenDayInt(reward["num"])});
    return rewards;
}

std::optional<DateTime> ParseStoredTime(const std::string& text) {
    // Three answers are kept apart: nothing stored gives no value, a good text its time, and an
    // unreadable one MinValue. IsOpen thus treats a damaged start as a week long past and does not
    // begin a new one.
    if (text.empty())
        return std::nullopt;
    if (const std::optional<DateTimeOffset> parsed = DateTimeOffset::TryParse(text))
        return parsed->UtcDateTime();
    return DateTime::MinValue();
}

std::string StoredTimeText(DateTime utc) {
    // Marking the value as UTC first keeps a local offset out of the text, so ParseStoredTime
    // gives the same moment back.
    return DateTimeOffset(DateTime::SpecifyKind(utc, DateTimeKind::Utc)).ToString();
}

} // namespace

// --- Configuration ---

SevenDayTaskConfig SevenDayTaskConfig::Parse(const std::string& text) {
    const Json root = Json::Parse(text);
    if (!root.IsObject())
        throw Error("the configuration is not an object");
    SevenDayTaskConfig config;
    config.startTimeStr = SevenDayText(root["startTimeStr"]);
    config.endTimeStr = SevenDayText(root["endTimeStr"]);
    config.cycle = SevenDayInt(root["cycle"]);
    config.limitPower = SevenDayInt(root["limitPower"]);
    for (const Json& entry : root["taskList"].Items()) {
        SevenDayTaskData task;
        task.taskId = SevenDayText(entry["taskId"]);
        task.day = SevenDayInt(entry["day"]);
        task.taskIndex = SevenDayInt(entry["taskIndex"]);
        task.taskType = EnumOfJson<GameActionTypeID>(entry["taskType"]);
        task.targetCategory = EnumOfJson<CategoryID>(entry["targetCategory"]);
        task.targetPrefab = SevenDayText(entry["targetPrefab"]);
        task.levelId = SevenDayText(entry["levelId"]);
        task.timesToComplete = SevenDayInt(entry["timesToComplete"]);
        task.desc = SevenDayText(entry["desc"]);
        task.descParam = SevenDayText(entry["descParam"]);
        task.rewardScore = SevenDayInt(entry["rewardScore"]);
        task.rewardList = RewardsOfJson(entry["rewardList"], "prefabName");
        task.isAccumulate = entry["isAccumulate"].AsBool(false);
        // The configuration may give a task starting progress; LoadTaskSave writes over it for
        // each task found in the save.
        task.TimesDoneSoFar = SevenDayInt(entry["TimesDoneSoFar"]);
        task.IsCompleted = entry["IsCompleted"].AsBool(false);
        config.taskList.push_back(std::move(task));
    }
    for (const Json& entry : root["progressRewardList"].Items()) {
        config.progressRewardList.push_back({SevenDayInt(entry["progressScore"]),
                                             RewardsOfJson(entry["rewardList"], "prefabName"),
                                             SevenDayInt(entry["progressId"])});
    }
    return config;
}

void SevenDayTaskManager::LoadConfig() {
    if (m_config)
        return;
    // An empty text leaves m_config null, so the next call asks again.
    const std::string text = ZentaSdk::Instance()->GetRemoteConfigString(RemoteKey_Config);
    if (!text.empty())
        LoadConfigText(text);
}

void SevenDayTaskManager::LoadConfigText(const std::string& text) {
    try {
        // Parsing ends before a member is touched, so a text that throws here leaves an earlier
        // configuration whole.
        auto config = MakeShared<SevenDayTaskConfig>(SevenDayTaskConfig::Parse(text));
        // Counts change in this copy, while the list inside the configuration stays as it was
        // read.
        m_tasks = config->taskList;
        m_tasksByDay.Clear();
        m_tasksById.Clear();
        // The loop variable has to be a reference, since its address goes into both maps; the
        // address of a copy would dangle after the loop.
        for (SevenDayTaskData& task : m_tasks) {
            m_tasksByDay[task.day].push_back(&task);
            m_tasksById.Set(task.taskId, &task);
        }
        m_progress = config->progressRewardList;
        // Set last, because TryInit and IsOpen take a non-null m_config as the sign that the tasks
        // are ready.
        m_config = config;
    } catch (const std::exception& error) {
        Log::Warning(Concat("Parse seven_day_task failed, ", error.what()));
    }
}

void SevenDayTaskManager::LoadPackageConfig() {
    if (m_packsLoaded)
        return;
    const std::string text = ZentaSdk::Instance()->GetRemoteConfigString(RemoteKey_Packs);
    if (text.empty())
        return;
    // Raised before the parse, so a broken text is not parsed again at each call, while an empty
    // one above leaves the flag down for another try.
    m_packsLoaded = true;
    try {
        for (const Json& entry : Json::Parse(text).Items()) {
            if (!entry.Has("saveId") || !entry.Has("payId") || !entry.Has("off") || !entry.Has("bigImageItemName") ||
                !entry.Has("rewards"))
                continue;
            SevenDayPackInfo pack{SevenDayText(entry["saveId"]),
                                  SevenDayText(entry["payId"]),
                                  SevenDayText(entry["off"]),
                                  SevenDayText(entry["bigImageItemName"]),
                                  {},
                                  0};
            // The rewards may come as an array or as a text that holds one.
            const Json rewards =
                entry["rewards"].IsString() ? Json::Parse(entry["rewards"].AsString()) : entry["rewards"];
            // Gems are summed apart from the other rewards, because the product takes them as a
            // separate amount: 50 and 30 gems with one chest give gems 80 and a list of one.
            for (const GiftReward& reward : RewardsOfJson(rewards, "name")) {
                if (UIGlobal::JustifyRewardType(reward.name) == RewardNameType::Gems)
                    pack.gems += reward.num;
                else
                    pack.rewards.push_back(reward);
            }
            m_packs.push_back(std::move(pack));
        }
    } catch (const std::exception& error) {
        // Packs read before the failing entry stay in the list.
        Log::Warning(Concat("Parse seven_day_task_package failed, ", error.what()));
    }
}

// --- The window ---

bool SevenDayTaskManager::IsOpen() {
    // The metrics supply the first session's date, so without them the age of the player cannot be
    // judged.
    if (!m_config || !InnerMetrics::IsDataExist())
        return false;
    // Either condition is enough: the required power, or the gate level completed at some time.
    if (UIGlobal::GetHomeTumlinsPower() < m_config->limitPower && !LevelDataManager::EverCompleted(kGateLevel))
        return false;
    const DateTime now = SevenDayNow();
    const DateTime firstSession = InnerMetrics::FirstSession().ConvertUtcTime();
    // Tested before the stored start, so a player whose first session lies too far back is shut
    // out even with a week under way.
    if (now - firstSession > TimeSpan::FromDays(kFirstSessionDays))
        return false;
    // MinValue means that the start has not been read in this run. The first call that passes the
    // tests above finds the stored start or begins the week, so this question has a lasting
    // effect.
    if (startTime == DateTime::MinValue()) {
        if (const std::optional<DateTime> stored =
                ParseStoredTime(CampKeys::GetString(Key_StartTime, "", kSevenDayOldStore))) {
            startTime = *stored;
        } else {
            startTime = now;
            // Written at once, so that the next run goes on with this week instead of beginning
            // another.
            CampKeys::SetString(Key_StartTime, StoredTimeText(startTime));
            SaveSet::Request();
        }
        endTime = startTime.AddDays(kWindowDays);
    }
    return now <= endTime;
}

bool SevenDayTaskManager::Task_CompletedAndOver() const {
    // Reads the stored text instead of startTime, so the answer does not depend on IsOpen having
    // run. A week that never began is not over.
    const std::optional<DateTime> start = ParseStoredTime(CampKeys::GetString(Key_StartTime, "", kSevenDayOldStore));
    return start && SevenDayNow() > start->AddDays(kWindowDays);
}

int SevenDayTaskManager::Task_GetContinueDay() const {
    // Days change at midnight, not 24 hours after the start: for a start at 22:00, 01:00 the next
    // morning is 25 hours after the first midnight, which gives 1 + 1 = 2. Rounding down with
    // floor makes a moment before the start date 0 or less. startTime has to be set by IsOpen
    // first.
    return int(std::floor((SevenDayNow() - startTime.Date()).TotalDays())) + 1;
}

// --- Start ---

void SevenDayTaskManager::TryInit() {
    if (m_initialised)
        return;
    LoadConfig();
    if (!m_config)
        return;
    LoadPackageConfig();
    // Has to come before LoadSave, which compares the save's time with the startTime and endTime
    // set here. The configuration comes earlier still, since saved tasks are looked up by id.
    if (!IsOpen())
        return;
    LoadSave();
    // ResetForRun lowers m_initialised without unsubscribing, so the handler is removed first to
    // keep a single subscription.
    GameActionHandler::OnAction.Remove(this, &SevenDayTaskManager::OnGameAction);
    GameActionHandler::OnAction.Add(this, &SevenDayTaskManager::OnGameAction);
    m_initialised = true;
    const DateTime today = SevenDayNow().Date();
    // Adds at most one login day per date, and the dates need not follow each other: a save with 3
    // days from an earlier date becomes 4. A negative count means none was counted yet and becomes
    // 1.
    if (m_lastUpdateDate.Date() != today) {
        m_lastUpdateDate = today;
        m_loginDays = m_loginDays < 0 ? 1 : m_loginDays + 1;
    }
    // Comes after the login count, because Login tasks are credited from m_loginDays.
    TryPreDuelTask();
}

// Puts a fresh manager's members in place of the present ones, so the next TryInit goes through
// configuration, window and save again.
void SevenDayTaskManager::ResetForRun() {
    *this = SevenDayTaskManager();
}

void SevenDayTaskManager::TryAutoOpenPanel() {
    const DateTime today = SevenDayNow().Date();
    // Both values are midnights, so the five minutes make an equal date return and let the next
    // date through: yesterday 00:05 is not later than today 00:00.
    if (m_lastAutoOpenDay + TimeSpan::FromMinutes(5) > today)
        return;
    // Set before the window is tested, so a day on which the week is closed uses up its attempt as
    // well.
    m_lastAutoOpenDay = today;
    TryInit();
    if (IsOpen())
        AutoOpenPanel();
}

void SevenDayTaskManager::AutoOpenPanel() {
    const Ref<UIManager> ui = UIManager::Instance();
    // The HUD may have queued the panel already for a player who has not seen it yet; it opens once.
    if (ui->ContainesUI(PanelKey_Task) || ui->IsWaitingToShow(PanelKey_Task))
        return;
    const auto record = MakeShared<UIPanelDataBase>(PanelKey_Task, UIShowLayer::Popup);
    // With another panel on screen this one joins the waiting list instead of covering it.
    if (ui->HasUIShow())
        ui->AddLastWaitShowList(record);
    else
        ui->ShowUI(record);
}

// --- Counting ---

bool SevenDayTaskManager::TakesPart(const SevenDayTaskData& task, GameActionTypeID actionType, int today) const {
    // A day 3 task ignores actions on day 2 unless it accumulates; tasks of past days go on
    // counting.
    return task.taskType == actionType && (task.day <= today || task.isAccumulate);
}

bool SevenDayTaskManager::Matches(const SevenDayTaskData& task, const MatchObjectDefinition& target) {
    if (task.IsCompleted || task.CanComplete())
        return false;
    // Without a category the prefab name decides, and a task with neither matches nothing. ANY
    // accepts every target, and other categories ask the target.
    if (task.targetCategory == CategoryID::NONE)
        return !task.targetPrefab.empty() && task.targetPrefab == target.PrefabName;
    if (task.targetCategory == CategoryID::ANY)
        return true;
    return target.HasCategory(task.targetCategory);
}

void SevenDayTaskManager::CountOnTasks(GameActionTypeID actionType,
                                       const std::function<bool(SevenDayTaskData&)>& count) {
    // The shared path of the counting calls: the callback changes one task and says whether it
    // took part. Saving waits until all tasks are done, so one action saves once.
    const int today = Task_GetContinueDay();
    bool any = false;
    for (SevenDayTaskData& task : m_tasks) {
        // The real gain is noted, not the amount asked for: a spend of 5 on a task at 8 of 10
        // stops at 10 and notes 2, so a refund takes back 2.
        const int before = task.TimesDoneSoFar;
        if (!TakesPart(task, actionType, today) || !count(task))
            continue;
        any = true;
        // A spend's counts note what they added, so that its refund takes it back.
        Currencies::NoteCounted(kWeekSpentKey + task.taskId, task.TimesDoneSoFar - before);
    }
    if (any)
        AutoSave();
}

void SevenDayTaskManager::SatisfyAction(GameActionTypeID actionType, int count, bool isTotal) {
    if (actionType == GameActionTypeID::None || count <= 0)
        return;
    CountOnTasks(actionType, [&](SevenDayTaskData& task) {
        // A total replaces the count and an increment adds to it, but neither lowers it. At 4 of
        // 10, a total of 7 gives 7, a total of 2 leaves 4, and an increment of 3 gives 7.
        const int next = isTotal ? count : task.TimesDoneSoFar + count;
        // A full task is settled before the clamp, because std::clamp is undefined when its lower
        // bound exceeds its upper one.
        task.TimesDoneSoFar = task.TimesDoneSoFar >= task.timesToComplete
                                  ? task.timesToComplete
                                  : std::clamp(next, task.TimesDoneSoFar, task.timesToComplete);
        return true;
    });
}

void SevenDayTaskManager::SatisfyAction(GameActionTypeID actionType, const Shared<MatchObjectDefinition>& target) {
    if (actionType == GameActionTypeID::None || !target)
        return;
    CountOnTasks(actionType, [&](SevenDayTaskData& task) {
        // A target that does not match leaves the count alone, so the gain noted for that task is
        // 0.
        if (Matches(task, *target))
            task.TimesDoneSoFar = std::min(task.TimesDoneSoFar + 1, task.timesToComplete);
        return true;
    });
}

void SevenDayTaskManager::SatisfyAction(GameActionTypeID actionType) {
    if (actionType == GameActionTypeID::None)
        return;
    CountOnTasks(actionType, [](SevenDayTaskData& task) {
        task.TimesDoneSoFar = std::min(task.TimesDoneSoFar + 1, task.timesToComplete);
        return true;
    });
}

void SevenDayTaskManager::SatisfyActionLevelComplete(GameActionTypeID actionType, const std::string& levelId) {
    if (actionType != GameActionTypeID::LevelComplete)
        return;
    CountOnTasks(actionType, [&](SevenDayTaskData& task) {
        // Returning false keeps tasks for other levels out of the notes and out of the decision to
        // save.
        if (task.levelId != levelId)
            return false;
        // Completing a named level is worth 1 however often it is played: 0 of 1 becomes 1, and a
        // second win leaves it. The upper bound uses the larger of count and target so that the
        // clamp's bounds stay in order.
        task.TimesDoneSoFar = std::clamp(1, task.TimesDoneSoFar, std::max(task.TimesDoneSoFar, task.timesToComplete));
        return true;
    });
}

// --- Hooks ---

void SevenDayTaskManager::SatisfyAction_CompleteLevel() {
    if (IsOpen())
        SatisfyAction(GameActionTypeID::CompleteLevel);
}

// LevelComplete tasks name one level, while the CompleteLevel tasks of the overload above count
// whichever level was finished.
void SevenDayTaskManager::SatisfyAction_CompleteLevel(const std::string& levelId) {
    if (IsOpen())
        SatisfyActionLevelComplete(GameActionTypeID::LevelComplete, levelId);
}

void SevenDayTaskManager::SatisfyAction_BindAccount() {
    if (!IsOpen())
        return;
    const auto accounts = FirebaseSystem::Instance();
    // The link itself is tested, so a call without a linked account counts nothing.
    if (accounts && (accounts->IsGooglePlayGamesLinked() || accounts->IsFacebookLinked()))
        SatisfyAction(GameActionTypeID::BindAccount);
}

void SevenDayTaskManager::SatisfyAction_JoinSalon() {
    if (IsOpen())
        SatisfyAction(GameActionTypeID::JoinSalon);
}

void SevenDayTaskManager::SatisfyAction_ShareToFB() {
    if (IsOpen())
        SatisfyAction(GameActionTypeID::SharetoFB);
}

void SevenDayTaskManager::SatisfyAction_CurrencySpend(GameActionTypeID gameActionType, int delta) {
    if (!IsOpen() || gameActionType == GameActionTypeID::None || delta <= 0)
        return;
    CountOnTasks(gameActionType, [&](SevenDayTaskData& task) {
        // The cap keeps the noted gain to what the task could still take, which TakeBackSpent
        // later subtracts.
        if (task.TimesDoneSoFar < task.timesToComplete)
            task.TimesDoneSoFar = std::min(task.TimesDoneSoFar + delta, task.timesToComplete);
        return true;
    });
}

void SevenDayTaskManager::TakeBackSpent(const std::string& key, int added) {
    if (!key.starts_with(kWeekSpentKey))
        return;
    // The rest of the key is the task's id: "seven_day/t5" gives "t5". The view points into key
    // and is used only while key is alive.
    const std::string_view taskId = std::string_view(key).substr(std::string_view(kWeekSpentKey).size());
    for (SevenDayTaskData& task : m_tasks) {
        // A claimed task keeps its count, since its score and reward have already been given.
        if (task.taskId != taskId || task.IsCompleted)
            continue;
        // Held at 0, so a refund cannot push the count below an untouched task.
        task.TimesDoneSoFar = std::max(0, task.TimesDoneSoFar - added);
        AutoSave();
        return;
    }
}

void SevenDayTaskManager::SatisfyAction_MatchOnDeadLand(Ref<DrawnObject> drawnObject) {
    if (IsOpen() && drawnObject)
        SatisfyAction(GameActionTypeID::MatchOnDeadLand, drawnObject->Definition);
}

void SevenDayTaskManager::SatisfyAction_Have(Ref<DrawnObject> drawnObject, int) {
    if (IsOpen() && drawnObject)
        SatisfyAction(GameActionTypeID::Have, drawnObject->Definition);
}

void SevenDayTaskManager::SatisfyAction_Shopping(const Shared<MatchObjectDefinition>& definition) {
    if (IsOpen())
        SatisfyAction(GameActionTypeID::ShopShopping, definition);
}

void SevenDayTaskManager::SatisfyAction_NormalLand() {
    try {
        if (!IsOpen())
            return;
        const auto board = Board::Instance();
        // The number of living cells is a state, not an event, so it is passed as a total. If land
        // is lost again, the count keeps its highest value.
        if (board)
            SatisfyAction(GameActionTypeID::HaveHealedLand, int(board->LivingCells.size()), true);
    } catch (const std::exception&) {
        // A board that is being built counts at the next tick.
    }
}

void SevenDayTaskManager::SatisfyAction_HealCell() {
    if (IsOpen())
        SatisfyAction(GameActionTypeID::HealLandCell, 1, false);
}

void SevenDayTaskManager::SatisfyAction_GiveGifts() {
    if (IsOpen())
        SatisfyAction(GameActionTypeID::GiveGifts, 1, false);
}

void SevenDayTaskManager::SatisfyAction_Purchase() {
    if (IsOpen())
        SatisfyAction(GameActionTypeID::Purchase);
}

void SevenDayTaskManager::SatisfyAction_SellAnyItem() {
    if (IsOpen())
        SatisfyAction(GameActionTypeID::SellAnyItem);
}

void SevenDayTaskManager::SatisfyAction_DragonPower() {
    // Passed as a total for the same reason: selling a dragon later does not lower the task.
    if (IsOpen())
        SatisfyAction(GameActionTypeID::DragonPower, DrawnObject::TotalDragonPower, true);
}

void SevenDayTaskManager::SatisfyAction_Login() {
    // A count not yet begun becomes day 1. The days themselves are added in TryInit; this hands
    // over the total, so repeated calls add nothing.
    if (m_loginDays < 0)
        m_loginDays = 1;
    SatisfyAction(GameActionTypeID::Login, m_loginDays, true);
}

void SevenDayTaskManager::OnGameAction(GameActionTypeID actionType, Ref<DrawnObject> drawnObject) {
    // Actions without an object are left to the hooks above, which need no target.
    if (!drawnObject)
        return;
    SatisfyAction(actionType, drawnObject->Definition);
}

// What the camp holds now counts in full when the week starts in this run.
void SevenDayTaskManager::TryPreDuelTask() {
    // The totals below come from the board and the object lists in play, which stand for the camp
    // only in a home area.
    if (!IsOpen() || !PlayState::InAHomeArea())
        return;
    const auto accounts = FirebaseSystem::Instance();
    const bool linked = accounts && (accounts->IsGooglePlayGamesLinked() || accounts->IsFacebookLinked());
    // The task's day is not looked at, so a day 5 task is credited on day 1 with what is already
    // there.
    for (SevenDayTaskData& task : m_tasks) {
        int total = 0;
        switch (task.taskType) {
        case GameActionTypeID::Login: total = m_loginDays; break;
        case GameActionTypeID::HaveHealedLand:
            total = Board::Instance() ? int(Board::Instance()->LivingCells.size()) : 0;
            break;
        case GameActionTypeID::Have:
            // Counts by category when the task has one, otherwise by the definition of its prefab;
            // an unknown prefab or an empty list leaves the total at 0.
            if (task.targetCategory != CategoryID::NONE) {
                if (const auto* objects = DrawnObject::CategoryObjects.Find(task.targetCategory))
                    total = int(objects->size());
            } else if (Shared<MatchObjectDefinition> definition;
                       MatchObjectDefinition::TryGetValue(task.targetPrefab, definition)) {
                if (const auto* objects = DrawnObject::DrawnObjectLists.Find(definition))
                    total = int(objects->size());
            }
            break;
        case GameActionTypeID::DragonPower: total = DrawnObject::TotalDragonPower; break;
        case GameActionTypeID::BindAccount: total = linked ? 1 : 0; break;
        // The other types count events, which leave nothing to read back, so their tasks keep the
        // count they have.
        default: continue;
        }
        // Credit only raises a count: with 6 of 8 saved, holding 4 leaves 6 and holding 9 gives 8.
        if (total > task.TimesDoneSoFar)
            task.TimesDoneSoFar = std::min(total, task.timesToComplete);
    }
    AutoSave();
}

// --- Claims ---

std::vector<GiftReward> SevenDayTaskManager::Replaced(const std::vector<GiftReward>& rewards) const {
    std::vector<GiftReward> granted;
    for (const GiftReward& reward : rewards) {
        std::string changed;
        // Each replaced reward also queues a popup that tells the player, so this should run once
        // per grant and not to preview rewards.
        if (CollectCardSystem_Tumlins::Instance()->NeedChangeCardPackageItem(reward.name, changed)) {
            granted.push_back({changed, reward.num});
            UIManager::Instance()->AddToWaitShowList(
                MakeShared<UIPanelData_CommonRewardChanged>(reward.name, changed, UIShowLayer::Popup));
        } else {
            granted.push_back(reward);
        }
    }
    return granted;
}

void SevenDayTaskManager::Grant(const std::vector<GiftReward>& rewards) {
    UIGlobal::GiveReward_WithTip("", rewards, EnumEconEarnType::SevenDayTask, false, true);
}

void SevenDayTaskManager::Task_TryCompletedTask(const std::string& taskId) {
    SevenDayTaskData* const* found = m_tasksById.Find(taskId);
    if (!found || (*found)->IsCompleted)
        return;
    SevenDayTaskData& task = **found;
    // The mark and the score are set and stored before the reward is granted, so another call for
    // the same task returns above instead of paying twice.
    task.IsCompleted = true;
    m_curScore += task.rewardScore;
    SaveTask();
    SaveOther();
    SaveSet::Request(0);
    ZoAnalyticsHelper::Track_EventAction("sdt_task", taskId);
    Grant(Replaced(task.rewardList));
}

void SevenDayTaskManager::Task_TryReceiveProgressReward() {
    // The value from before the loop is kept, because m_progressReceived rises inside it and would
    // hide a step listed later with a lower id.
    const int received = m_progressReceived;
    std::vector<GiftReward> rewards;
    for (const SevenDayProgressData& step : m_progress) {
        // Skips instead of stopping, so the steps need no order here. With score 60, received 1
        // and steps 1, 2, 3 at 20, 40, 80, only step 2 is granted and m_progressReceived becomes
        // 2.
        if (step.progressScore > m_curScore)
            continue;
        if (received < step.progressId)
            Lists::AddRange(rewards, Replaced(step.rewardList));
        m_progressReceived = std::max(m_progressReceived, step.progressId);
    }
    ZoAnalyticsHelper::Track_EventAction("sdt_progress", ToText(m_progressReceived));
    if (rewards.empty())
        return;
    SaveOther();
    // The new received mark goes out for saving before the grant, in the same order as for a task.
    SaveSet::Request(0);
    Grant(rewards);
}

// --- Pips and packs ---

bool SevenDayTaskManager::Task_GetDayPipState(int day) const {
    const std::vector<SevenDayTaskData*>* tasks = m_tasksByDay.Find(day);
    // A day without tasks has no entry in the map and shows no pip.
    return tasks && Lists::Any(*tasks, [](const SevenDayTaskData* task) { return task->CanClaim(); });
}

bool SevenDayTaskManager::Task_GetIconPipState() const {
    const int today = Task_GetContinueDay();
    // A task that accumulated ahead of its day does not light the icon until that day comes.
    if (Lists::Any(m_tasks, [today](const SevenDayTaskData& task) { return task.day <= today && task.CanClaim(); }))
        return true;
    for (const SevenDayProgressData& step : m_progress) {
        // Stopping at the first unreached step relies on the steps being listed by rising score.
        if (step.progressScore > m_curScore)
            return false;
        if (step.progressId > m_progressReceived)
            return true;
    }
    return false;
}

std::vector<SevenDayTaskData*>* SevenDayTaskManager::Task_GetTaskByDay(int day) {
    // The result is null for a day without tasks, and its pointers lead into m_tasks, so callers
    // must not keep them across a new LoadConfigText or ResetForRun.
    return m_tasksByDay.Find(day);
}

const SevenDayPackInfo* SevenDayTaskManager::TodayPack() const {
    const int day = Task_GetContinueDay();
    // A day outside the list gives null, which hides the icon and makes ShowPackagePanel do
    // nothing. The pointer leads into m_packs.
    return day >= 0 && day < int(m_packs.size()) ? &m_packs[size_t(day)] : nullptr;
}

bool SevenDayTaskManager::CanShowPackageIcon() const {
    const SevenDayPackInfo* pack = TodayPack();
    // The pack's saveId is itself the key of a stored flag; once that is true the icon stays away.
    return pack && !CampKeys::GetBool(pack->saveId, false, kSevenDayOldStore);
}

void SevenDayTaskManager::ShowPackagePanel() {
    const SevenDayPackInfo* pack = TodayPack();
    if (!pack)
        return;
    if (!Parse::Int(pack->payId)) {
        Log::Warning("The seven-day pack " + pack->saveId + " has no pay id");
        return;
    }
    const auto record = MakeShared<UIData_SevenDayTask>();
    record->BillingInfo =
        PremiumCurrencyPackDefinition::Create(pack->saveId, pack->payId, pack->rewards, pack->gems, 0);
    record->Title = ScriptLocalization::Get("UI/Title/Event_7Day_Carnival_Package");
    record->HasEndTime = true;
    // The offer ends at 23:59:59 of the local day, converted to UTC for the panel.
    record->EndTime = (DateTime::Today() + TimeSpan(23, 59, 59)).ToUniversalTime();
    record->Off = pack->off;
    record->BigImageItemName = pack->bigImageItemName;
    record->AutoCalcGrid = false;
    UIManager::Instance()->ShowUI(record);
}

// --- Saving ---

std::string SevenDayTaskManager::TaskSaveText() const {
    std::string text;
    // Writes pairs of id and state, such as "t1;3,n;t2;5,y;", which LoadTaskSave reads back two
    // pieces at a time, so an id must not contain a semicolon. A task without an id is left out,
    // as it could not be told apart on loading.
    for (const SevenDayTaskData& task : m_tasks) {
        if (!task.taskId.empty())
            text += Format("{0};{1},{2};", task.taskId, task.TimesDoneSoFar, task.IsCompleted ? "y" : "n");
    }
    return text;
}

std::string SevenDayTaskManager::OtherSaveText() const {
    // LoadOtherSave reads these by position: score, received step, login days, then the date, as
    // in "120;2;3;" followed by the day. A new value has to go at the end to keep stored texts
    // readable.
    return Format("{0};", m_curScore) + Format("{0};", m_progressReceived) + Format("{0};", m_loginDays) +
           m_lastUpdateDate.ToString(TimeFormat_Day);
}

namespace {

// The keys are written every second; a text that changed is kept with the time it was written, which tells a start
// whether it belongs to the week under way, and asks for a save.
void KeepText(const char* key, const std::string& text, const std::string& timeKey, const std::string& now) {
    // Returning before the time is written makes Key_SaveTime the moment of the last change. The
    // key's presence is tested too, so the first text is always stored.
    if (CampKeys::HasKey(key) && CampKeys::GetString(key) == text)
        return;
    CampKeys::SetString(key, text);
    CampKeys::SetString(timeKey, now);
    SaveSet::Request();
}

} // namespace

void SevenDayTaskManager::SaveTask() {
    KeepText(Key_Task, TaskSaveText(), Key_SaveTime, StoredTimeText(SevenDayNow()));
}

void SevenDayTaskManager::SaveOther() {
    KeepText(Key_Other, OtherSaveText(), Key_SaveTime, StoredTimeText(SevenDayNow()));
}

// The keys go with the next save of play, which the action that counted asks for.
void SevenDayTaskManager::AutoSave() {
    // Nothing is written after the window closes, so the stored texts and their time stay as the
    // week left them.
    if (!IsOpen())
        return;
    SaveOther();
    SaveTask();
}

void SevenDayTaskManager::LoadSave() {
    const std::optional<DateTime> saved = ParseStoredTime(CampKeys::GetString(Key_SaveTime, "", kSevenDayOldStore));
    // Only a save written from startTime up to, but not including, endTime belongs to this week.
    // Otherwise the tasks keep the counts from the configuration.
    if (!saved || *saved < startTime || *saved >= endTime)
        return;
    LoadTaskSave(CampKeys::GetString(Key_Task, "", kSevenDayOldStore));
    LoadOtherSave(CampKeys::GetString(Key_Other, "", kSevenDayOldStore));
}

void SevenDayTaskManager::LoadTaskSave(const std::string& text) {
    const std::vector<std::string> pieces = Text::Split(text, ";");
    // The text ends with a semicolon, so an empty last piece may follow the pairs; i + 1 < size
    // leaves it out.
    for (size_t i = 0; i + 1 < pieces.size(); i += 2) {
        SevenDayTaskData* const* task = m_tasksById.Find(pieces[i]);
        // An id that the present configuration lacks skips its own pair only, and the tasks after
        // it still load.
        if (!task) {
            Log::Error(kUnknownTaskInSave);
            continue;
        }
        const std::vector<std::string> parts = Text::Split(pieces[i + 1], ",");
        if (parts.size() < 2)
            continue;
        (*task)->TimesDoneSoFar = Parse::Int(parts[0]).value_or(0);
        (*task)->IsCompleted = parts[1] == "y";
    }
}

void SevenDayTaskManager::LoadOtherSave(const std::string& text) {
    const std::vector<std::string> pieces = Text::Split(text, ";");
    // Score and received step are read together or not at all; a shorter text leaves the members
    // unchanged.
    if (pieces.size() < 2)
        return;
    m_curScore = Parse::Int(pieces[0]).value_or(0);
    m_progressReceived = Parse::Int(pieces[1]).value_or(0);
    // Login days and their date belong together, since TryInit compares the date to decide on
    // another day. An unreadable date becomes MinValue, so today then counts as a new day.
    if (pieces.size() > 3) {
        m_loginDays = Parse::Int(pieces[2]).value_or(0);
        m_lastUpdateDate = DateTime::TryParseExact(pieces[3], TimeFormat_Day).value_or(DateTime::MinValue());
    }
}
