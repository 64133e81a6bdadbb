/*
 * Counts the player's actions towards the goals of the current UTC day, pays their rewards, and
 * runs a circle of steps that moves on by at most one per new day. Actions arrive through an event
 * or direct calls, pass the filters of the entry they came by and end in AddProgress, which saves
 * and raises OnButtonChanged if a goal took something in. Claims pay first, then mark the goal or
 * step as received and save. Goals, claims, circle index and day stamp share one stream under one
 * key. Init has to run first, since it builds the circle that loading fills with claims.
 */
#include "game/goals/daily/DailyGoalsManager.h"

#include "game/persistence/service/SaveSet.h"

#include "game/persistence/service/CampKeys.h"

#include "game/core/debug/DebugSetting.h"
#include "game/core/logging/LogUtils.h"
#include "game/core/play/PlayState.h"
#include "game/core/time/ZoDate.h"
#include "game/core/wiring/NeededAnswers.h"
#include "game/economy/rewards/RewardItem.h"
#include "game/goals/actions/GameActionHandler.h"
#include "game/goals/daily/DailyGoalDefinition.h"
#include "game/goals/tutorial/TutorStep.h"
#include "game/goals/tutorial/UI_TutorManager.h"
#include "game/level/Level.h"
#include "game/level/LevelDataManager.h"
#include "game/persistence/binary/ZoBinaryReader.h"
#include "game/persistence/binary/ZoBinaryWriter.h"
#include "game/persistence/stores/MMUtils.h"
#include "game/services/analytics/AnalyticsUtils.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/ui/dialogs/CommonPopupRecords.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/world/definitions/CategoryID.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/objects/DrawnObject.h"

namespace {

// From this format on, the stream carries the claims of the circle's steps.
constexpr uint8_t kDailyStreamFormat = 2;
constexpr int kPowerForDailyGoals = 15;
// The wallet's key for what a charge added to a goal: this and the goal's id.
constexpr const char* kDailySpentKey = "daily/";

// A won level counts for the day's goals as the level tells of it.
void CountWonLevel(const std::string&) {
    DailyGoalsManager::Instance()->RegistActionSatisfyOnce(GameActionTypeID::CompleteLevel);
}
// The comma expression subscribes the handler while the program's statics are initialised, so no
// call from Init is needed for won levels.
[[maybe_unused]] const bool kHearsWonLevels = (Level::OnWinCounted.Add(&CountWonLevel), true);

// Splits the actions between two entries: RegistAction takes only these, RegistActionSatisfyOnce
// refuses them, so an action that names an object is not counted a second time without one.
bool NeedsObject(GameActionTypeID action) {
    using enum GameActionTypeID;
    constexpr GameActionTypeID kActions[] = {Create, Match, Match5Plus, Activate, DropDragonOn};
    return Lists::Contains(kActions, action);
}

// A goal matches by exact prefab name or by category. ANY accepts every object, while NONE leaves
// the name as the only way to match. A null object matches nothing, not even ANY.
bool Concerns(DailyGoals& goal, const Shared<MatchObjectDefinition>& object) {
    const CategoryID category = goal.TargetCategory();
    return object && (goal.TargetName() == object->PrefabName || category == CategoryID::ANY ||
                      (category != CategoryID::NONE && object->HasCategory(category)));
}

// Returns the name under which it was paid: card packs are swapped while their season is hidden.
std::string PayDailyReward(const RewardItem& reward, Vec3 position) {
    // Calling an empty std::function throws, so the hook is tested first; without it, or when it
    // answers nullopt, the reward keeps its own name.
    const auto swapped =
        DailyGoalsManager::SwappedCardPack ? DailyGoalsManager::SwappedCardPack(reward.prefabName) : std::nullopt;
    const std::string name = swapped.value_or(reward.prefabName);
    // Pays through a new item, so the shared reward definition keeps its original pack name.
    RewardItem(name, reward.num, reward.source).Receive(position, true);
    return name;
}

void ReportDailyActivity(const std::string& event, AnalyticsParams parameters = {}) {
    parameters.Set("event_name", "dailygoal");
    ZoAnalyticsHelper::FirebaseTrackEvent(event, parameters);
}

void RefreshDailyTaskButton() {
    DailyGoalsManager::OnButtonChanged.Raise();
}

} // namespace

// Asked before object actions, single actions and farm panels are counted; RegistSpendAction
// counts without it.
bool DailyGoalsManager::IsOpen() {
    return LevelDataManager::HasWonFirstLevel() && !UI_TutorManager::GetTutorState(TutorStep::Tip_DailyTask) &&
           UIGlobal::GetHomeTumlinsPower() >= kPowerForDailyGoals;
}

bool DailyGoalsManager::IsSpendActionTypeID(GameActionTypeID actionType) {
    return actionType == GameActionTypeID::CoinSpend || actionType == GameActionTypeID::CurrencySpend ||
           actionType == GameActionTypeID::OreSpend;
}

void DailyGoalsManager::Init() {
    // Removing the handler before adding it keeps a repeated Init from subscribing twice, which
    // would count each action double.
    GameActionHandler::OnAction.Remove(this, &DailyGoalsManager::RegistAction);
    GameActionHandler::OnAction.Add(this, &DailyGoalsManager::RegistAction);
    const auto step = [](const char* reward, int count, int gems) {
        return DailyGoalPermanentReward{MakeShared<RewardItem>(reward, count, "GoalsDaily"), gems};
    };
    // Rebuilding the circle resets its claims, so this has to come before InitTodayGoals, whose
    // Load puts the stored claims back by index.
    PermanentCircle = {step("Dragon_Ray_0", 1, 30), step("Dragon_Ray_0", 1, 30), step("Dragon_Ray_0", 1, 30),
                       step("Dragon_Ray_0", 3, 30), step("Dragon_Ray_1", 1, 75)};
    InitTodayGoals();
}

void DailyGoalsManager::InitTodayGoals() {
    Load();
    // The index comes from stored data and is used to index the circle in StartNewDay and when
    // saving, so it is brought into range before either.
    if (!Lists::HasIndex(PermanentCircle, CurentPermanentIndex)) {
        DebugSetting::LogError("InitTodayGoals error CurentPermanentIndex large,CurentPermanentIndex:" +
                               ToText(CurentPermanentIndex));
        CurentPermanentIndex = 0;
    }
    if (!GoalStamp || IsStampChange())
        StartNewDay();
    // m_today is not part of the stream; it is derived again here, once the index has its final
    // value for the day.
    for (int i = 0; i < Lists::Count(PermanentCircle); ++i)
        PermanentCircle[i].m_today = i == CurentPermanentIndex;
    Save();
}

// The circle advances only if the current step was claimed; otherwise the same step is offered
// again the next day. A claimed index 2 becomes 3, and a claimed index 4 wraps to (4 + 1) % 5 = 0.
void DailyGoalsManager::StartNewDay() {
    if (!GoalStamp)
        CurentPermanentIndex = 0;
    else if (PermanentCircle[CurentPermanentIndex].m_receivedTimes != 0)
        CurentPermanentIndex = (CurentPermanentIndex + 1) % Lists::Count(PermanentCircle);
    // Clears from the new index on, so earlier steps keep their claims and can still be bought
    // again; after a wrap to 0 the whole circle is cleared. Clearing before the index moves would
    // wipe the claim just made.
    for (int i = CurentPermanentIndex; i < Lists::Count(PermanentCircle); ++i)
        PermanentCircle[i].m_receivedTimes = 0;
    GoalStamp = TimeStamp(ZoDate::UtcNow());
    TodayGoals = DailyGoalDefinition::SelectTodayGoals();
}

// Compares calendar days in UTC, not elapsed hours: a stamp of 23:59 is outdated a minute later. A
// clock set back to an earlier day counts as a change too. Without a stamp the answer is false,
// which is why InitTodayGoals tests for that itself.
bool DailyGoalsManager::IsStampChange() const {
    return GoalStamp && GoalStamp->ConvertUtcTime().Date() != ZoDate::UtcNow().Date();
}

// Midnight UTC after the stamp's day: a stamp of 18:30 gives 00:00 of the following day. Without a
// stamp, the current time stands in for it.
TimeStamp DailyGoalsManager::GetDailyRefreshTime() const {
    return TimeStamp(GoalStamp.value_or(TimeStamp::Current()).ConvertUtcTime().Date().AddDays(1));
}

// Offers the full amount to each open goal of this action, so one action can advance several
// goals. An empty accepts lets all of them through.
DailyGoalsManager::Counted DailyGoalsManager::AddProgress(GameActionTypeID actionType, int amount,
                                                          const std::function<bool(DailyGoals&)>& accepts) {
    Counted counted;
    for (const auto& goal : TodayGoals) {
        if (goal->GoalType() == actionType && !goal->Complete() && (!accepts || accepts(*goal))) {
            // The difference is recorded, not the amount: a goal at 8 of 10 that takes in 5 and
            // stops at its target yields 2.
            const int before = goal->TimesDoneSoFar;
            goal->SatisfyValue(amount);
            counted.emplace_back(kDailySpentKey + goal->GoalID, goal->TimesDoneSoFar - before);
        }
    }
    // Nothing is saved or raised when no goal took part, which keeps unrelated actions cheap.
    if (counted.empty())
        return counted;
    Save();
    RefreshDailyTaskButton();
    return counted;
}

void DailyGoalsManager::RegistAction(GameActionTypeID actionType, Ref<DrawnObject> target) {
    if (target && NeedsObject(actionType) && PlayState::InAHomeArea() && IsOpen())
        AddProgress(actionType, 1, [&](DailyGoals& goal) { return Concerns(goal, target->Definition); });
}

DailyGoalsManager::Counted DailyGoalsManager::RegistActionSatisfyOnce(GameActionTypeID actionType) {
    if (NeedsObject(actionType) || !IsOpen())
        return {};
    return AddProgress(actionType, 1, {});
}

// The goal is matched against the object the farm panel gives as its reward. The definition is
// looked up only for open goals of this action, as AddProgress calls the filter last.
void DailyGoalsManager::RegistAction_CompleteFarmPanel(GameActionTypeID actionType,
                                                       const std::string& rewardPrefabName) {
    if (actionType == GameActionTypeID::CompleteFarmPanel && PlayState::InAHomeArea() && IsOpen())
        AddProgress(actionType, 1, [&](DailyGoals& goal) {
            return Concerns(goal, MatchObjectDefinition::GetDefinition(rewardPrefabName));
        });
}

// Zero and negative amounts are refused, so a charge can never lower a goal's progress.
DailyGoalsManager::Counted DailyGoalsManager::RegistSpendAction(GameActionTypeID actionType, int expendValue) {
    if (!IsSpendActionTypeID(actionType) || expendValue <= 0)
        return {};
    return AddProgress(actionType, expendValue, {});
}

// Keys without the daily prefix are ignored; "daily/abc" leads to the goal "abc". A goal that is
// no longer among today's is passed over.
void DailyGoalsManager::TakeBackSpent(const std::string& key, int added) {
    if (!key.starts_with(kDailySpentKey))
        return;
    const std::string goalId = key.substr(std::string_view(kDailySpentKey).size());
    const auto goal = Lists::Find(TodayGoals, [&](const auto& task) { return task->GoalID == goalId; });
    if (!goal || goal->m_received)
        return;
    goal->TimesDoneSoFar = std::max(0, goal->TimesDoneSoFar - added);
    Save();
    RefreshDailyTaskButton();
}

// Finds only a complete, unclaimed goal, so a second call for the same id pays nothing and returns
// false. A goal without a reward is still marked as claimed.
bool DailyGoalsManager::FinishDailyGoals(const std::string& goalId, Vec3 touchPosition) {
    const auto goal = Lists::Find(
        TodayGoals, [&](const auto& task) { return task->GoalID == goalId && task->Complete() && !task->m_received; });
    if (!goal)
        return false;
    if (goal->HasReward())
        PayDailyReward(*goal->GoalDefinition()->Reward1, touchPosition);
    goal->m_received = true;
    ZoAnalyticsHelper::trackDailyTask(goalId);
    Save();
    SaveSet::Request(0);
    // Counted after m_received is set, so the first claim gives 1 and reports both start and step;
    // the third reports only step 3.
    const int claimed = Lists::CountIf(TodayGoals, [](const auto& task) { return task->m_received; });
    if (claimed == 1)
        ReportDailyActivity("track_activity_start");
    ReportDailyActivity("track_activity_step", {{"step", ToText(claimed)}});
    return true;
}

// Pays the current step once. Whether the day's goals are complete is not tested here; the panel
// calls this only in the state TodayCanCollectFree.
void DailyGoalsManager::FinishCompleteDaily(Vec3 position) {
    if (!Lists::HasIndex(PermanentCircle, CurentPermanentIndex) ||
        PermanentCircle[CurentPermanentIndex].m_receivedTimes != 0)
        return;
    DailyGoalPermanentReward& step = PermanentCircle[CurentPermanentIndex];
    // A differing name means the pack was swapped, and the player is told which one replaced it.
    if (const std::string paid = PayDailyReward(*step.item, position); paid != step.item->prefabName)
        UIManager::Instance()->AddToWaitShowList(
            MakeShared<UIPanelData_CommonRewardChanged>(step.item->prefabName, paid));
    step.m_receivedTimes = 1;
    ZoAnalyticsHelper::CustomSendEvent("dailytask_all");
    Save();
    SaveSet::Request(0);
    ReportDailyActivity("track_activity_end");
}

// Steps ahead of the current one are refused, as are those already at 2, the mark for a step that
// was bought again.
void DailyGoalsManager::PayGemsAgainCompleteDaily(int index, Vec3 position) {
    if (!Lists::HasIndex(PermanentCircle, index) || index > CurentPermanentIndex ||
        PermanentCircle[index].m_receivedTimes == 2)
        return;
    RewardItem(*PermanentCircle[index].item).Receive(position, true);
    PermanentCircle[index].m_receivedTimes = 2;
    ZoAnalyticsHelper::CustomSendEvent("dailytask_all2");
    Save();
    SaveSet::Request(0);
}

// Sorts a copy of the list, so the stored order stays; the goals themselves are shared, and
// callers see their live progress.
std::vector<Shared<DailyGoals>> DailyGoalsManager::GetTodayGoals() const {
    auto goals = TodayGoals;
    Lists::SortBy(goals, [](const auto& goal) { return !goal->Complete() ? 1 : goal->m_received ? 2 : 0; });
    return goals;
}

// A given text goes to the store only; the goals in memory stay as they are until Load runs.
void DailyGoalsManager::Save(const std::optional<std::string>& streamStr) {
    CampKeys::SetString(MMKV_STREAM_KEYNAME, streamStr ? *streamStr : MMUtils::GetSaveStream(*this));
    SaveSet::Request();
}

void DailyGoalsManager::Load() {
    // With nothing stored, the state in memory is left untouched.
    if (const std::string text = CampKeys::GetString(MMKV_STREAM_KEYNAME, "", CampKeys::From::KeyValueStore);
        !text.empty())
        MMUtils::InitFromStream(*this, text);
}

// The order of the fields has to match ReadStream. Claims are written up to and including the
// current step: index 2 writes three bytes. Later steps need none, since StartNewDay has cleared
// them.
void DailyGoalsManager::WriteStream(ZoBinaryWriter& writer) try {
    writer.Write(kDailyStreamFormat);
    writer.Write(CurentPermanentIndex);
    for (int i = 0; i <= CurentPermanentIndex; ++i)
        writer.Write(static_cast<uint8_t>(Lists::At(PermanentCircle, i).m_receivedTimes));
    // A missing stamp is written as 0, and ReadStream always sets a stamp from what it reads.
    writer.Write(GoalStamp ? GoalStamp->GetTime() : uint64_t{0});
    writer.Write(Count());
    for (const auto& goal : TodayGoals)
        goal->WriteStream(writer);
} catch (const Error& failure) {
    LogUtils::LogErrorToSDK("DailyGoalsManager WriteStream error!", failure);
}

void DailyGoalsManager::ReadStream(ZoBinaryReader& reader) try {
    const auto format = reader.Read<uint8_t>();
    CurentPermanentIndex = reader.Read<int>();
    // Cleared first because a Reload reads into the circle already in use, and older formats bring
    // no claims to overwrite it.
    for (DailyGoalPermanentReward& step : PermanentCircle)
        step.m_receivedTimes = 0;
    for (int i = 0; format >= kDailyStreamFormat && i <= CurentPermanentIndex; ++i)
        Lists::At(PermanentCircle, i).m_receivedTimes = reader.Read<uint8_t>();
    GoalStamp = TimeStamp(reader.Read<uint64_t>());
    TodayGoals.clear();
    for (int left = reader.ReadCount(); left > 0; --left) {
        const auto goal = MakeShared<DailyGoals>();
        goal->ReadStream(reader);
        // The goal reads its data before this test, so the reader stands at the next goal even
        // when this one is dropped. Goals without a definition are not kept, as the claim and the
        // panel dereference it.
        if (goal->GoalDefinition())
            TodayGoals.push_back(goal);
    }
} catch (const Error& failure) {
    LogUtils::LogErrorToSDK("DailyGoalsManager ReadStream error!", failure);
}

AT_START_UP(NeededAnswers::Need("swapped card packs of daily goals",
                                [] { return DailyGoalsManager::SwappedCardPack != nullptr; }));
