/*
 * Turns game actions into progress on the current level's goals, keeps the HUD slots in step and
 * remembers rewards that have not dropped yet. Actions arrive through the two listeners that Init
 * registers or through direct calls such as HealLandCell, and most pass CountingGoals, which
 * yields nothing while progress is held back. The goals then count and complete themselves,
 * calling back here for their slot. The HUD hands its slots over through HudSlots::Give, and
 * drawing into them before that throws. Owed rewards live in one saved string, apart from the
 * goals' own save records.
 */
#include "game/goals/level/GoalManager.h"

#include "game/core/data/FogGroupID.h"
#include "game/core/data/ObjectEnums.h"
#include "game/core/play/GameStateID.h"
#include "game/core/play/PlaySession.h"
#include "game/core/play/PlayState.h"
#include "game/goals/actions/GameActionHandler.h"
#include "game/goals/daily/DailyGoalsManager.h"
#include "game/goals/level/Goal.h"
#include "game/goals/tips/BouncingArrow.h"
#include "game/goals/tips/TipIDs.h"
#include "game/goals/tips/TomeTip.h"
#include "game/level/Level.h"
#include "game/level/LevelData.h"
#include "game/level/LevelStates.h"
#include "game/level/PlayLevel.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/service/SaveSet.h"
#include "game/ui/text/GuiManager.h"
#include "game/world/board/Board.h"
#include "game/world/definitions/CategoryID.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/objects/DrawnObject.h"

namespace {

// The result is a separate list that shares ownership of the goals, so a goal may complete, and
// the level's active set may change, while a caller walks it.
std::vector<Shared<Goal>> OpenGoals(GameActionTypeID type) {
    return Lists::Where(GoalManager::StarGoals(),
                        [&](const auto& goal) { return goal->GoalType == type && !goal->Complete(); });
}

// The open goals of that type, or none while progress is held back.
std::vector<Shared<Goal>> CountingGoals(GameActionTypeID type) {
    return GoalManager::ProgressAllowed() ? OpenGoals(type) : std::vector<Shared<Goal>>();
}

void SatisfyAll(GameActionTypeID type) {
    for (const auto& goal : CountingGoals(type))
        goal->SatisfyOnce();
}

// A target category takes precedence over the prefab name. Dead objects, icons and objects in the
// Keyhole state do not count as owned.
void RecountOwned(Goal& goal) {
    const auto objects = goal.TargetCategory == CategoryID::NONE
                             ? DrawnObject::GetDefObject(goal.PrefabName)
                             : DrawnObject::GetDrawnObjectsByCategoryID(goal.TargetCategory);
    goal.SetSatisfactionCount(Lists::CountIf(objects, [](const auto& object) {
        return object && !object->Dead() && !object->IsIcon && object->State() != MatchStateID::Keyhole;
    }));
}

bool FollowsPower(GameActionTypeID type) {
    using enum GameActionTypeID;
    constexpr GameActionTypeID kTypes[] = {DragonPower,  PremiumLand,  PremiumLand2,
                                           PremiumLand3, PremiumLand4, PremiumLand5};
    return Lists::Contains(kTypes, type);
}

const GoalManager::HudSlots* s_hudSlots = nullptr;

// Throws when no slots were given or they do not stand, so code that may run without a HUD asks
// AreSlotsShown first.
const GoalManager::HudSlots& Slots() {
    const GoalManager::HudSlots* slots = s_hudSlots && s_hudSlots->Stand() ? s_hudSlots : nullptr;
    if (!slots)
        throw Error("The goals have no slots on the HUD");
    return *slots;
}

} // namespace

const GoalManager::HudSlots& GoalManager::HudSlots::Get() {
    return Slots();
}

void GoalManager::HudSlots::Give(const HudSlots& slots) {
    // Only the address is kept, so the slots must outlive their use here.
    s_hudSlots = &slots;
}

void GoalManager::Init() {
    for (const auto listener : {&PrefabBasedGoalAction, &CategoryBasedGoalAction}) {
        // Removing the listener first makes a repeated Init harmless; registered twice, it would
        // count each action twice.
        GameActionHandler::OnEveryAction.Remove(listener);
        GameActionHandler::OnEveryAction.Add(listener);
    }
}

std::vector<Shared<Goal>> GoalManager::StarGoals() {
    const auto level = PlayLevel::CurrentLevelData();
    return level ? level->ActiveStarGoals : std::vector<Shared<Goal>>();
}

std::vector<Shared<Goal>> GoalManager::FogGoals() {
    const auto level = PlayLevel::CurrentLevelData();
    return level ? level->FogGoals.Values() : std::vector<Shared<Goal>>();
}

bool GoalManager::IsFogGoalComplete(FogGroupID group) {
    return Lists::Any(FogGoals(), [&](const auto& goal) { return goal->FogGroup == group && goal->Complete(); });
}

// The level's own permission matters only in the InLevel state; in other states an active level
// and an open lock are enough.
bool GoalManager::ProgressAllowed() {
    const auto level = PlayLevel::ActiveLevel();
    return level && s_progressAllowedLock >= 0 &&
           (PlayState::GameState != GameStateID::InLevel || level->AllowGoalProgress());
}

void GoalManager::DisableGoalProgression() {
    if (!PlayState::isInLoadingScene())
        s_progressAllowedLock = -1;
}

void GoalManager::EnableGoalProgression() {
    if (PlayState::isInLoadingScene())
        return;
    s_progressAllowedLock = 0;
    // Points scored while progress was held back were not counted. The score is a total, so one
    // update catches up, but only after the lock is open.
    ScoreUpdated();
}

// An action without a target counts for no goal here, whereas CategoryBasedGoalAction still counts
// it for goals with the category ANY.
void GoalManager::PrefabBasedGoalAction(GameActionTypeID actionType, Ref<DrawnObject> target) {
    for (const auto& goal : CountingGoals(actionType))
        if (target && goal->PrefabName == target->Definition->PrefabName)
            goal->SatisfyOnce();
}

void GoalManager::CategoryBasedGoalAction(GameActionTypeID actionType, Ref<DrawnObject> target) {
    for (const auto& goal : CountingGoals(actionType)) {
        const CategoryID category = goal->TargetCategory;
        if (category == CategoryID::ANY || (category != CategoryID::NONE && target && target->HasCategory(category)))
            goal->SatisfyOnce();
    }
}

// The goals count only while progress is allowed, but the daily goals and the OnCounted listeners
// hear of each healed cell regardless.
void GoalManager::HealLandCell() {
    constexpr auto action = GameActionTypeID::HealLandCell;
    SatisfyAll(action);
    if (ProgressAllowed())
        RefreshActiveGoals();
    DailyGoalsManager::Instance()->RegistActionSatisfyOnce(action);
    OnCounted.Raise(action, {});
}

void GoalManager::AllLandHealed() {
    if (!PlayLevel::ActiveLevel() || PlayLevel::ActiveLevel()->State() != LevelStateID::Playing)
        return;
    SatisfyAll(GameActionTypeID::HealAllLand);
    OnCounted.Raise(GameActionTypeID::HealAllLand, {});
}

// One match feeds two action types: HealDeadLandWithMatch counts whatever the object is, while
// MatchOnDeadLand compares it with the goal's target. Listeners of OnCounted get a single event,
// under the second type.
void GoalManager::MatchOnDeadLand(Ref<DrawnObject> object) {
    SatisfyAll(GameActionTypeID::HealDeadLandWithMatch);
    PrefabBasedGoalAction(GameActionTypeID::MatchOnDeadLand, object);
    CategoryBasedGoalAction(GameActionTypeID::MatchOnDeadLand, object);
    OnCounted.Raise(GameActionTypeID::MatchOnDeadLand, object);
}

void GoalManager::ZarorodKilled() {
    SatisfyAll(GameActionTypeID::KillZarorods);
    OnCounted.Raise(GameActionTypeID::KillZarorods, {});
}

// The object must not be null. It only selects the goals concerned; their totals are then counted
// afresh, so reporting the same object twice does not inflate them.
void GoalManager::HaveObjects(Ref<DrawnObject> newObj) {
    for (const auto& goal : CountingGoals(GameActionTypeID::Have))
        if (goal->PrefabName == newObj->Definition->PrefabName ||
            (goal->TargetCategory != CategoryID::NONE && newObj->HasCategory(goal->TargetCategory)))
            RecountOwned(*goal);
}

void GoalManager::HomeLoaded_RefreshHaveObjectGoals() {
    // OpenGoals is used instead of CountingGoals so that the recount also happens while progress
    // is held back.
    for (const auto& goal : OpenGoals(GameActionTypeID::Have))
        RecountOwned(*goal);
}

void GoalManager::DragonPowerChanged() {
    if (!ProgressAllowed())
        return;
    // This is the one count here that reaches fog goals, since the others go through OpenGoals,
    // which sees star goals only. Fog goals go first: finishing fog C in the camp can reveal the
    // star slots, and the star goals after it can then complete in the same pass.
    for (const auto& goals : {FogGoals(), StarGoals()})
        for (const auto& goal : goals)
            if (FollowsPower(goal->GoalType))
                goal->SetSatisfactionCount(DrawnObject::TotalDragonPower);
    OnCounted.Raise(GameActionTypeID::DragonPower, {});
}

void GoalManager::ScoreUpdated() {
    // The active level needs no check, because CountingGoals is empty without one.
    for (const auto& goal : CountingGoals(GameActionTypeID::Score))
        goal->SetSatisfactionCount(PlayLevel::ActiveLevel()->Points);
}

namespace {

// Rewards already owed are stored under this name, so changing it would lose them.
constexpr const char* kOwedRewardsKey = "Goal_RewardsOwed";

// One entry a line: the area's id, a tab and the goal's local id.
std::string OwedEntry(const std::string& areaID, const Goal& goal) {
    return areaID + "\t" + goal.LocalID;
}

std::vector<std::string> OwedEntries() {
    return Text::Split(CampKeys::GetString(kOwedRewardsKey), '\n', Text::SplitOptions::RemoveEmptyEntries);
}

void KeepOwedEntries(const std::vector<std::string>& entries) {
    if (entries.empty())
        CampKeys::DeleteKey(kOwedRewardsKey);
    else
        CampKeys::SetString(kOwedRewardsKey, Text::Join("\n", entries));
    SaveSet::Request();
}

} // namespace

// A goal is listed at most once for an area, and repeating the call does not ask for another save.
void GoalManager::OweReward(const std::string& areaID, const Goal& goal) {
    std::vector<std::string> entries = OwedEntries();
    if (Lists::Contains(entries, OwedEntry(areaID, goal)))
        return;
    entries.push_back(OwedEntry(areaID, goal));
    KeepOwedEntries(entries);
}

// The entry is gone before the caller drops the reward, so a second call for the same goal returns
// false.
bool GoalManager::TakeOwedReward(const std::string& areaID, const Goal& goal) {
    std::vector<std::string> entries = OwedEntries();
    if (!Lists::Remove(entries, OwedEntry(areaID, goal)))
        return false;
    KeepOwedEntries(entries);
    return true;
}

// Takes the area's entries out of the list, stores what is left and only then drops the rewards,
// so a repeated call finds nothing to drop. Entries are removed even when their goal is unknown or
// no longer complete, or when the level is not in the Playing state; those yield no reward.
void GoalManager::DropOwedRewards(const Level& level) {
    std::vector<std::string> entries = OwedEntries();
    // The tab ends the id, so an area "L1" does not also claim the entries of "L10".
    const std::string prefix = level.ID + "\t";
    std::vector<Shared<Goal>> owed;
    const size_t listed = entries.size();
    std::erase_if(entries, [&](const std::string& entry) {
        if (!entry.starts_with(prefix))
            return false;
        // A goal that is no longer done (a level begun again) is owed nothing.
        Shared<Goal> goal;
        if (level.Data && level.Data->AllGoalsIDMap.TryGetValue(entry.substr(prefix.size()), goal) && goal &&
            goal->Complete())
            owed.push_back(goal);
        return true;
    });
    // Nothing belonged to this area, so no save is needed.
    if (entries.size() == listed)
        return;
    KeepOwedEntries(entries);
    if (level.State() != LevelStateID::Playing)
        return;
    for (const Shared<Goal>& goal : owed)
        goal->DropReward();
}

// Does not ask ProgressAllowed itself; HealLandCell does so before calling.
void GoalManager::RefreshActiveGoals() {
    const auto board = Board::Instance();
    if (!board)
        return;
    for (const auto& goal : OpenGoals(GameActionTypeID::HaveHealedLand))
        goal->SetSatisfactionCount(Lists::Count(board->LivingCells));
    // With nothing left to heal, these could never be done.
    for (const GameActionTypeID type : {GameActionTypeID::HealLandCell, GameActionTypeID::HealAllLand})
        for (const auto& goal : OpenGoals(type))
            if (board->IsAllLandHealed_ExcludingFoggedPremium())
                goal->Skip();
}

// Wins the level once enough of the given objects are alive. With a required amount of 2, one
// living object and one icon are not enough, as icons are left out.
void GoalManager::CheckForLevelCompletion(const std::vector<Ref<DrawnObject>>& objects) {
    if (!ProgressAllowed())
        return;
    const int living =
        Lists::CountIf(objects, [](const auto& object) { return object && !object->IsIcon && !object->Dead(); });
    if (living < PlayLevel::CurrentLevelData()->LevelCompletion_PrefabAmount)
        return;
    PlaySession::Current()->LevelCompleted();
    HideTomeTip();
}

void GoalManager::HideTomeTip() {
    const TomeTip::HudWindow* window = TomeTip::HudWindow::Get();
    if (window && window->IsShowing())
        window->Hide();
}

bool GoalManager::AreSlotsShown() {
    return s_hudSlots && s_hudSlots->Stand() && Slots().Shown();
}

// Only an index beyond the slots is reported. With two active goals, index 2 quietly gives false,
// while index 3 also raises the error message.
bool GoalManager::VerifyGoalIndex(int goalIndex) {
    if (goalIndex < HudSlots::k_slotCount)
        return Lists::HasIndex(StarGoals(), goalIndex);
    GuiManager::ErrorMessage(
        Format("Trying to set data for goals in the UI, but the UI arrays in InLevel_UIEventHandler do not contain "
               "objects for this many goals. Trying to acess element index: {0}, but highest valid index is: {1}",
               goalIndex, HudSlots::k_slotCount - 1));
    return false;
}

// In the camp no goal shows until fog C is done. Otherwise the first goals fill the slots and the
// rest are hidden: two goals use slots 0 and 1 and hide slot 2. The slots must be filled before
// the completion loop, because TryComplete ignores star goals while the slots are hidden.
void GoalManager::SetLevelGoalsTextAndState(const std::vector<Shared<Goal>>& goals,
                                            const std::string& levelIDRequestedBy) {
    const bool inCamp = Level::IsHomeLevel(levelIDRequestedBy);
    const bool unlocked = !inCamp || IsFogGoalComplete(FogGroupID::C);
    const int shown = unlocked ? std::min(Lists::Count(goals), HudSlots::k_slotCount) : 0;
    for (int slot = 0; slot < HudSlots::k_slotCount; ++slot) {
        if (slot < shown)
            SetGoalButtonState(slot, goals[slot]);
        else
            Slots().HideSlot(slot);
    }
    // The camp's goals count while their slots are hidden, and complete now.
    for (int slot = 0; inCamp && slot < shown; ++slot)
        if (goals[slot]->TimesDoneSoFar >= goals[slot]->TimesToComplete)
            goals[slot]->TryComplete();
}

void GoalManager::SetGoalButtonState(int goalIndex, const Shared<Goal>& goal) {
    if (!VerifyGoalIndex(goalIndex))
        return;
    const auto level = PlayLevel::CurrentLevelData();
    // An unseen goal is marked as new only in a home area or in a pass level that was never
    // completed.
    Slots().ShowSlot(goalIndex, *goal,
                     !goal->EverViewed && (level->IsAHomeArea || (level->IsPassLevel() && !level->EverCompleted())));
}

void GoalManager::SetGoalInfoPanelTextAndState(int goalIndex) {
    BouncingArrow::Disable(HelpArrowTypeID::QuestStar);
    if (!VerifyGoalIndex(goalIndex))
        return;
    const auto goal = StarGoals()[goalIndex];
    // Seen once, a goal's card no longer asks to be looked at, after a start too.
    if (!std::exchange(goal->EverViewed, true))
        SaveSet::Request();
    Slots().ShowCard(goalIndex, goal);
}
