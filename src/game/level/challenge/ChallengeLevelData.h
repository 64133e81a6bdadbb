/*
 * Declares a challenge stage together with the enums for its difficulty and for the time variant.
 * The reward, its cost and the difficulty are public, but both raw times are private, so a caller
 * gets a time only through TimeLimit, with the variant applied.
 */
#pragma once

class ConfigRow;
class MatchObjectDefinition;

NAMED_ENUM(ChallengeLevelDifficultyID, Level1 = 0, Level2 = 1, Level3 = 2);
NAMED_ENUM(ChallengeLevelV2VariantID, Variant1_Easier = 0, Variant2_Normal = 1, Variant3_Harder = 2,
           Variant4_EasierFirstPartOnly = 3, Variant5_V1TimesPlus2Levels = 4);

// One stage of a challenge level: its time and its reward.
class ChallengeLevelData {
public:
    // One value for all stages, not one per stage.
    static ChallengeLevelV2VariantID Variant;

    ChallengeLevelData() = default;
    ChallengeLevelData(const ConfigRow& row, const std::string& stageNumber, float timeLimitSeconds,
                       ChallengeLevelDifficultyID difficulty, float v1TimeLimit);

    void Init(float timeLimitSeconds, const std::string& rewardID, int rewardDupeCost,
              ChallengeLevelDifficultyID difficulty, float v1TimeLimit);
    float TimeLimit() const; // seconds

    Shared<MatchObjectDefinition> Reward;
    int RewardDupeCostGems = 0;
    ChallengeLevelDifficultyID Difficulty = ChallengeLevelDifficultyID::Level1;

private:
    float HarderTimeLimit() const;

    float m_timeLimit = 0;
    // Replaces m_timeLimit only for Level1 under Variant5_V1TimesPlus2Levels.
    float m_v1TimeLimit = 0;
};
