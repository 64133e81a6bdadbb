#pragma once

#include "game/core/data/FogGroupID.h"
#include "game/goals/actions/GameActionTypeID.h"
#include "game/world/definitions/CategoryID.h"

class Component_FogArea;
class SaveData_Goal;

NAMED_ENUM(GoalChainID, NONE = -1, A = 0, B = 1, C = 2)

// One objective of one level: a star goal shown in a HUD slot, or a fog goal that guards a fog area.
class Goal : public EnableShared<Goal> {
public:
    // What the area's HUD shows of a star goal in its slot: progress (with its feedback or without), and completion
    // after a delay in seconds.
    static inline Event<int, bool, Shared<Goal>> OnProgressed;
    static inline Event<int, Shared<Goal>, float> OnCompletedInSlot;
    // Raised as a goal earns its star: the alarm clocks count the stars.
    static inline Event<> OnStarEarned;

    // Fills in a goal text's "{NAME}", "{PLURAL}", "{Lvl}", "{#}" and "{DNW}".
    static std::string DoSubstitutions(const std::string& prefabName, std::string text, int count);

    std::string Text() const;
    std::string HelpText() const;
    std::string ToString() const;
    const std::string& CountLabelText() const { return m_countLabelText; }
    bool Complete() const { return m_completed; }
    bool CanPayToSkip() const { return SkipCostGems > 0; }
    bool IsFogGoal() const { return FogGroup != FogGroupID::NONE; }
    bool HasIcon() const { return !IconPrefabName.empty(); }
    bool HasOverrideStar() const;
    Ref<Component_FogArea> FogArea() const;
    int UIIndex();

    void UpdateCountText();
    void Reset();
    Shared<SaveData_Goal> GetSaveDataObject() const;
    void InitFromSaveData(const Shared<SaveData_Goal>& data);

    void SatisfyOnce();
    void SetSatisfactionCount(int count);
    void TryComplete();
    void ForceComplete() { m_completed = true; }
    void Skip();
    void CompleteGoalInUI(float delay);
    // For the developer console: completes a current star goal in the HUD as if it had been done.
    void Debug_TryCompleteGoalInUI();
    void DropReward();
    std::string GetNormalRewardPrefab() const;

    GameActionTypeID GoalType = GameActionTypeID::None;
    GoalChainID ChainID = GoalChainID::NONE;
    int SkipCostGems = -1;
    int OverrideStarRewardIndex = -1;
    // Counted from 1.
    int ChainQuestNumber = 0;
    int TimesToComplete = 1;
    // May pass `TimesToComplete` while the goal HUD is hidden and completion is held back.
    int TimesDoneSoFar = 0;
    bool m_completed = false;
    bool EverViewed = false;
    std::string LevelID;
    std::string m_locKey_text;
    std::string m_locKey_helpText;
    std::string LocalID;
    FogGroupID FogGroup = FogGroupID::NONE;
    std::string m_countLabelText;
    std::string PrefabName;
    CategoryID TargetCategory = CategoryID::NONE;
    std::string IconPrefabName;

private:
    void TryComplete_FogGoal();
    void TryComplete_StarGoal();
};
