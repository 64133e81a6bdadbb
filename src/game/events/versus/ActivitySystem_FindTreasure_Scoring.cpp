/*
 * Turns board actions, goal amounts and refunds into points of the live hunt, and points into
 * levels. The entry points check that the event is running and that the action fits the current
 * task, then meet in `AddPointsOf`, which limits the gain, saves, uploads and refreshes the
 * display. The current task follows from `CurrentPoints`, so each change of points in scoring or
 * refunding is followed by `ApplyCurrentTask`. Progress is read in two ways, along the reward
 * track or along the task ladder, and both store their result in `CurrentLevel`.
 */
#include "game/core/play/PlayState.h"
#include "game/economy/currency/Currencies.h"
#include "game/events/collections/CollectCardSystem_Tumlins.h"
#include "game/events/versus/ActivitySystem_FindTreasure.h"
#include "game/goals/actions/GameActionHandler.h"
#include "game/goals/guide/GuidePlayManager.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/objects/DrawnObject.h"

namespace {

// The wallet's key for the points that a charge brought to the hunt.
constexpr const char* kHuntSpentKey = "hunt";

} // namespace

void ActivitySystem_FindTreasure::AddActivityListener() {
    // The lambda selects the overload that takes a board object; the method's name alone would be
    // ambiguous.
    GameActionHandler::OnAction.Add(this, [this](GameActionTypeID action, Ref<DrawnObject> target) {
        FindTreasure_CategoryBasedGoalAction(action, target);
    });
}

// Also the null check for the record: callers read `FindTreasureActivityData` only after this has
// returned true.
bool ActivitySystem_FindTreasure::Scores() const {
    return OpenPointsActivity() && activityState == ActivityState::InProgress && IsActivityStart &&
           FindTreasureActivityData && FindTreasureActivityData->Active;
}

bool ActivitySystem_FindTreasure::ScoresHere(GameActionTypeID actionType) const {
    return Scores() && (PlayState::InAHomeArea() || PlayState::InAnEventArea() || PlayState::InAwayLevel()) &&
           actionType == FindTreasureActivityData->MissionType;
}

// The amount is added as points directly, with no test of the place or of an object. Having no
// source, these points do not fly.
void ActivitySystem_FindTreasure::FindTreasure_GoalAction(GameActionTypeID actionType, int value) {
    if (!Scores() || actionType != FindTreasureActivityData->MissionType)
        return;
    AddPointsOf(value, {});
}

// Takes back points that a refunded charge had brought, but never reopens a finished task. If a
// task ends at 100, taking 20 from 130 leaves 110, while taking 20 from 110 would fall to 90, so
// all 110 are kept.
void ActivitySystem_FindTreasure::FindTreasure_TakeBackSpent(const std::string& key, int added) {
    if (key != kHuntSpentKey || !Scores())
        return;
    const int task = CalculateCurrentTaskIndex();
    const int points = CurrentPoints;
    // Stops at 0, so a refund larger than the present points cannot make them negative.
    CurrentPoints = std::max(0, CurrentPoints - added);
    if (CalculateCurrentTaskIndex() != task) {
        CurrentPoints = points;
        return;
    }
    Save_CurrentPoints();
    FindTreasureActivityData->ApplyCurrentTask(CurrentPoints);
    UploadAfterScoring();
    if (PlayState::InAHomeArea() || PlayState::InAnEventArea())
        OnProgressChanged.Raise();
}

// A task must ask for a category or a level to match at all; a chain can only rule objects out. A
// task with category `NONE`, level 0 and just a chain therefore matches nothing.
bool ActivitySystem_FindTreasure::ObjectMatches(const MatchObjectDefinition& definition, bool hasCategory) const {
    const ActivityData_FindTreasure& task = *FindTreasureActivityData;
    bool matched = false;
    if (task.TargetType == CategoryID::ANY) {
        matched = true;
    } else if (task.TargetType != CategoryID::NONE) {
        if (!hasCategory)
            return false;
        matched = true;
    }
    if (task.itemLevel > 0) {
        // For a task level of 5, `includeUpLevel` accepts 5, 6 and higher; without it only 5 fits.
        // A task level of 0 or less skips this test.
        const bool levelFits =
            task.includeUpLevel ? definition.ItemLevel >= task.itemLevel : definition.ItemLevel == task.itemLevel;
        if (!levelFits)
            return false;
        matched = true;
    }
    if (!task.chain.empty() && !task.chain.contains(definition.ChainLocID()))
        return false;
    return matched;
}

void ActivitySystem_FindTreasure::FindTreasure_CategoryBasedGoalAction(GameActionTypeID actionType,
                                                                       Ref<DrawnObject> targetObject) {
    if (!targetObject || !targetObject->Definition || !ScoresHere(actionType))
        return;
    const ActivityData_FindTreasure& task = *FindTreasureActivityData;
    // `ANY` needs no lookup, since `ObjectMatches` accepts it without reading the flag. The flag
    // is passed in because this overload asks the object and the other asks the definition.
    const bool hasCategory = task.TargetType > CategoryID::ANY && targetObject->HasCategory(task.TargetType);
    if (!ObjectMatches(*targetObject->Definition, hasCategory))
        return;
    // A seven-day task counts objects, one point each; other tasks weigh the object by its
    // position in its chain.
    const int value = task.SevenDayTaskType ? 1
                                            : FindTreasureProgress::ObjectValue(targetObject->Definition->ChainPosition,
                                                                                task.MissionType);
    AddPointsOf(value, targetObject);
}

void ActivitySystem_FindTreasure::FindTreasure_CategoryBasedGoalAction(
    GameActionTypeID actionType, const Shared<MatchObjectDefinition>& definition) {
    if (!definition || !ScoresHere(actionType))
        return;
    const ActivityData_FindTreasure& task = *FindTreasureActivityData;
    const bool hasCategory = task.TargetType > CategoryID::ANY && definition->HasCategory(task.TargetType);
    if (!ObjectMatches(*definition, hasCategory))
        return;
    // There is no board object here, so the value comes from the definition's item level and the
    // empty source means no flight.
    AddPointsOf(FindTreasureProgress::ObjectValue(definition->ItemLevel, task.MissionType), {});
}

// Needs a record, which the callers have ensured through `Scores`. One call completes at most one
// task.
void ActivitySystem_FindTreasure::AddPointsOf(int value, Ref<DrawnObject> source) {
    ActivityData_FindTreasure& config = *FindTreasureActivityData;
    const int before = CalculateCurrentTaskIndex();
    const int points = CurrentPoints;
    CurrentPoints += value;
    // The surplus over a finished task is dropped. With a task ending at 100, 95 points and a gain
    // of 12 give 107, which is cut to 100, and 5 is noted as the gain. The bound on `before` keeps
    // the index valid once all tasks are done.
    if (CalculateCurrentTaskIndex() != before && config.Tasks && before < Lists::Count(*config.Tasks)) {
        CurrentPoints = (*config.Tasks)[before].needCount;
        ZoAnalyticsHelper::Event_FindTreasure_CompleteTask(before);
    }
    // A spend's counts note the points, so that its refund takes them back.
    Currencies::NoteCounted(kHuntSpentKey, CurrentPoints - points);
    Save_CurrentPoints();
    config.ApplyCurrentTask(CurrentPoints);
    UploadAfterScoring();
    // Taken before `GetCurrentProgress` replaces it, so the gain that completes the track still
    // flies.
    const int levelBefore = CurrentLevel;
    int level = 0, finished = 0, target = 0;
    GetCurrentProgress(level, finished, target, true);
    // The flight takes the place of the progress event, which is raised below only in a home or
    // event area, not in an away level.
    if (source && levelBefore != TotalLevel && GuidePlayManager::IsNoPlay())
        return FlyToFindTreasure(source->RootPosition());
    if (PlayState::InAHomeArea() || PlayState::InAnEventArea())
        OnProgressChanged.Raise();
}

// Adds ten points whatever the event's state, without the task limit, and leaves `CurrentLevel`
// for the next progress reading.
void ActivitySystem_FindTreasure::AddPoints() {
    CurrentPoints += 10;
    Save_CurrentPoints();
    if (FindTreasureActivityData)
        FindTreasureActivityData->ApplyCurrentTask(CurrentPoints);
}

int ActivitySystem_FindTreasure::CurrentProgressPoints() const {
    if (!FindTreasureActivityData || !FindTreasureActivityData->Tasks)
        return 0;
    return FindTreasureProgress::ProgressPoints(*FindTreasureActivityData->Tasks, CurrentPoints);
}

// The comparison must come before the store, or no rise would ever be reported. Track and ladder
// share `CurrentLevel`, so a reading of one sets the level that the next reading of the other is
// compared with.
void ActivitySystem_FindTreasure::TakePlace(const FindTreasureProgress::Place& place, int& tempLevel,
                                            int& finishedInLevel, int& targetInLevel, bool analytics) {
    tempLevel = place.level;
    finishedInLevel = place.finished;
    targetInLevel = place.target;
    if (analytics && tempLevel != 0 && tempLevel > CurrentLevel)
        ZoAnalyticsHelper::FindTreasureEvent_finishLevel(tempLevel);
    CurrentLevel = tempLevel;
}

bool ActivitySystem_FindTreasure::GetCurrentProgress(int& tempLevel, int& finishedInLevel, int& targetInLevel,
                                                     bool analytics) {
    tempLevel = finishedInLevel = targetInLevel = 0;
    const auto* rows = FindTreasureRewards();
    if (!FindTreasureActivityData || !FindTreasureActivityData->Tasks || !rows)
        return false;
    // The track is measured in progress points derived from the tasks, whereas
    // `GetCurrentTaskProgress` places the raw `CurrentPoints` on the ladder.
    const FindTreasureProgress::Place place = FindTreasureProgress::OnTrack(*rows, CurrentProgressPoints());
    TakePlace(place, tempLevel, finishedInLevel, targetInLevel, analytics);
    return true;
}

bool ActivitySystem_FindTreasure::GetCurrentTaskProgress(int& tempLevel, int& finishedInLevel, int& targetInLevel,
                                                         bool analytics) {
    tempLevel = finishedInLevel = targetInLevel = 0;
    if (!FindTreasureActivityData || !FindTreasureActivityData->Tasks || !FindTreasureRewards())
        return false;
    const FindTreasureProgress::Place place =
        FindTreasureProgress::OnLadder(*FindTreasureActivityData->Tasks, CurrentPoints);
    TakePlace(place, tempLevel, finishedInLevel, targetInLevel, analytics);
    return true;
}

// Gives 0 when the tasks or rewards are absent. `AddPointsOf` then sees the same index before and
// after, and adds the full value.
int ActivitySystem_FindTreasure::CalculateCurrentTaskIndex() const {
    const auto* rows = FindTreasureRewards();
    if (!FindTreasureActivityData || !FindTreasureActivityData->Tasks || !rows)
        return 0;
    return FindTreasureProgress::CompletedTasks(*FindTreasureActivityData->Tasks, Lists::Count(*rows), CurrentPoints);
}

int ActivitySystem_FindTreasure::GetLevelTargetByTaskIndex(int taskIndex) const {
    if (!FindTreasureActivityData || !FindTreasureActivityData->Tasks || !FindTreasureRewards())
        return 0;
    return FindTreasureProgress::TaskSpan(*FindTreasureActivityData->Tasks, taskIndex);
}

std::string ActivitySystem_FindTreasure::RewardShown(const std::string& name) const {
    std::string substitute;
    // The substitute is used only when the card system reports a change; otherwise the name is
    // returned as it came.
    return CollectCardSystem_Tumlins::Instance()->NeedChangeCardPackageItem(name, substitute) ? substitute : name;
}
