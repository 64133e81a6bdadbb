#pragma once

class LevelData;
class MatchObjectDefinition;
class Component_Kivo_DrawnObjectIcon;

// One stage of a challenge on the level info panel: its prize, or a trophy once it is won.
class Component_Kivo_ChallengeReward : public Component {
public:
    static void Build(PanelBuilder<Component_Kivo_ChallengeReward>& ui);

    void Init(const Shared<MatchObjectDefinition>& reward, bool isComplete, int timeTaken);

    Ref<Label> RewardHeader;

private:
    Ref<SceneObject> PrizeContainer;
    Ref<SceneObject> TrophyContainer;
    Ref<Label> RewardDescription;
    Ref<Component_Kivo_DrawnObjectIcon> RewardIcon;
    Ref<Label> TimeTakenLabel;
};

// The challenge block with all three stages.
class Component_Kivo_ChallengeUIHolder_v2 : public Component {
public:
    static void Build(PanelBuilder<Component_Kivo_ChallengeUIHolder_v2>& ui);

    void Init(const Shared<LevelData>& currentLevelData);

private:
    Ref<Label> ChallengeTimeLimit;
    std::array<Ref<Component_Kivo_ChallengeReward>, 3> Rewards;
};

// The layout of a challenge that has a single stage.
class Component_Kivo_ChallengeUIHolder_v1 : public Component {
public:
    static void Build(PanelBuilder<Component_Kivo_ChallengeUIHolder_v1>& ui);

    void Init(const Shared<LevelData>& currentLevelData);

private:
    Ref<Component_Kivo_ChallengeReward> m_reward;
    Ref<Label> ChallengeTimeLimit;
};
