#pragma once

#include "game/core/data/FogGroupID.h"
#include "game/goals/actions/GameActionTypeID.h"

class DrawnObject;
class Goal;
class Level;

// Loads the level goals, turns game actions into progress on those of the current level, keeps their HUD slots up
// to date and tells the game when a level is won.
class GoalManager {
public:
    // The goals' slots on the HUD and the card that tells of one, which the HUD gives as the program starts.
    class HudSlots {
    public:
        static constexpr int k_slotCount = 3;

        virtual ~HudSlots() = default;
        static const HudSlots& Get();
        static void Give(const HudSlots& slots);

        // False while the HUD has no slots.
        virtual bool Stand() const = 0;
        // Whether the first slot shows, empty or full.
        virtual bool Shown() const = 0;
        virtual void ShowSlot(int slot, const Goal& goal, bool isNew) const = 0;
        virtual void HideSlot(int slot) const = 0;
        // Each of these takes the slot's mark of a new goal off.
        virtual void ShowCount(int slot, const std::string& count) const = 0;
        virtual void ShowCard(int slot, const Shared<Goal>& goal) const = 0;
    };
    // Raised once the goals have counted an action that the passes and events count too: a healed cell, all land
    // healed, a match on dead land (with its object), a killed Zarorod and a change of dragon power.
    static inline Event<GameActionTypeID, Ref<DrawnObject>> OnCounted;

    static constexpr int k_NONE = -1;

    static void Init();
    static void LoadGoals();
    static void InitActiveGoalsWithSaveFileData(const std::string& levelID);
    static void InitGoalsComplete(const std::string& levelID);
    static void GoalResetForTumlinsTower(const std::string& levelID);
    static void ResetCurrentGoals();
    static Shared<Goal> GetPremiumLandGoal() { return FirstOfType(GameActionTypeID::PremiumLand); }
    static Shared<Goal> GetPremiumLandGoal2() { return FirstOfType(GameActionTypeID::PremiumLand2); }
    static Shared<Goal> GetPremiumLandGoal3() { return FirstOfType(GameActionTypeID::PremiumLand3); }
    static Shared<Goal> GetPremiumLandGoal4() { return FirstOfType(GameActionTypeID::PremiumLand4); }
    static Shared<Goal> GetPremiumLandGoal5() { return FirstOfType(GameActionTypeID::PremiumLand5); }

    // Copies of the current level's goals; empty without a level.
    static std::vector<Shared<Goal>> StarGoals();
    static std::vector<Shared<Goal>> FogGoals();
    // Whether the current level's goal for that fog is done.
    static bool IsFogGoalComplete(FogGroupID group);

    static bool ProgressAllowed();
    static void DisableGoalProgression();
    static void EnableGoalProgression();

    static void PrefabBasedGoalAction(GameActionTypeID actionType, Ref<DrawnObject> target);
    static void CategoryBasedGoalAction(GameActionTypeID actionType, Ref<DrawnObject> target);
    static void HealLandCell();
    static void AllLandHealed();
    static void MatchOnDeadLand(Ref<DrawnObject> object);
    static void ZarorodKilled();
    static void HaveObjects(Ref<DrawnObject> newObj);
    static void HomeLoaded_RefreshHaveObjectGoals();
    static void DragonPowerChanged();
    static void ScoreUpdated();
    static void RefreshActiveGoals();
    static void CheckForLevelCompletion(const std::vector<Ref<DrawnObject>>& objects);
    static void HideTomeTip();

    // Star goals count at any time, but complete only while this holds.
    static bool AreSlotsShown();
    static bool VerifyGoalIndex(int goalIndex);
    static void SetLevelGoalsTextAndState(const std::vector<Shared<Goal>>& goals,
                                          const std::string& levelIDRequestedBy);
    static void SetGoalButtonState(int goalIndex, const Shared<Goal>& goal);
    static void SetGoalInfoPanelTextAndState(int goalIndex);

    // A star goal's reward drops a moment after the goal is done. From the completion until the drop it is owed to the
    // area, and kept so with the saves, so that an area left or a game closed in between has it dropped when the area
    // is played again, once.
    static void OweReward(const std::string& areaID, const Goal& goal);
    // True, once, when the goal's reward is owed: the caller drops it.
    static bool TakeOwedReward(const std::string& areaID, const Goal& goal);
    // Drops the rewards owed to the goals of an area that has just started, of those that are still done.
    static void DropOwedRewards(const Level& level);

    static inline std::vector<Shared<Goal>> AllGoals;

private:
    static Shared<Goal> FirstOfType(GameActionTypeID type);

    // Negative while a level loads, when goals do not count. Two requests can end in one load, so it is not a counter.
    static inline int s_progressAllowedLock = 0;
};
