/*
 * Keeps the times, reward and duplicate cost of a challenge stage, and works out how long the
 * player gets for it. The constructor reads the reward ID and the gem cost from a config row and
 * hands them to Init, which stores the values and resolves the ID to a definition. The stored
 * times stay unscaled. TimeLimit applies the static Variant at each call, so a change to Variant
 * shows at the next call without a new Init.
 */
#include "game/level/challenge/ChallengeLevelData.h"

#include "game/core/data/ConfigRow.h"
#include "game/core/services/VorivTumlinsAppConfig.h"
#include "game/ui/text/GuiManager.h"
#include "game/world/definitions/MatchObjectDefinition.h"

// Read once, when statics are initialized. The cast checks no range: a number outside the enum
// ends in the default case of TimeLimit.
ChallengeLevelV2VariantID ChallengeLevelData::Variant =
    static_cast<ChallengeLevelV2VariantID>(VorivTumlinsAppConfig::CHALLENGE_LEVEL_VARIANT());

// The stage number is the tail of the column names: "2" reads "Challenge Reward 2" and "Reward
// Dupe Cost Gems 2".
ChallengeLevelData::ChallengeLevelData(const ConfigRow& row, const std::string& stageNumber, float timeLimitSeconds,
                                       ChallengeLevelDifficultyID difficulty, float v1TimeLimit) {
    Init(timeLimitSeconds, row.GetString("Challenge Reward " + stageNumber),
         row.GetInt("Reward Dupe Cost Gems " + stageNumber), difficulty, v1TimeLimit);
}

void ChallengeLevelData::Init(float timeLimitSeconds, const std::string& rewardID, int rewardDupeCost,
                              ChallengeLevelDifficultyID difficulty, float v1TimeLimit) {
    m_timeLimit = timeLimitSeconds;
    m_v1TimeLimit = v1TimeLimit;
    RewardDupeCostGems = rewardDupeCost;
    Difficulty = difficulty;
    // An unknown ID is reported and nothing more. The times, cost and difficulty are already set
    // by then.
    if (!MatchObjectDefinition::TryGetValue(rewardID, Reward))
        GuiManager::ErrorMessage("Challenge Level Data cannot find reward by ID: " + rewardID);
}

// Earlier stages are cut more: 100 seconds become 75, 85 or 90. An unknown difficulty is reported
// and gets the unscaled time.
float ChallengeLevelData::HarderTimeLimit() const {
    float factor = 1;
    switch (Difficulty) {
    case ChallengeLevelDifficultyID::Level1: factor = 0.75f; break;
    case ChallengeLevelDifficultyID::Level2: factor = 0.85f; break;
    case ChallengeLevelDifficultyID::Level3: factor = 0.9f; break;
    default:
        GuiManager::ErrorMessage("Unknown Challenge Time Difficulty ID: " + EnumName(Difficulty));
        return m_timeLimit;
    }
    return std::nearbyint(m_timeLimit * factor);
}

float ChallengeLevelData::TimeLimit() const {
    constexpr float kEasierFactor = 1.25f;
    const bool isFirstStage = Difficulty == ChallengeLevelDifficultyID::Level1;
    // With the default rounding mode, halves go to the even number: 90 seconds times 1.25 is
    // 112.5, which gives 112.
    const auto scaled = [this](float factor) { return std::nearbyint(m_timeLimit * factor); };

    using enum ChallengeLevelV2VariantID;
    switch (Variant) {
    case Variant1_Easier: return scaled(kEasierFactor);
    case Variant3_Harder: return HarderTimeLimit();
    case Variant4_EasierFirstPartOnly: return isFirstStage ? scaled(kEasierFactor) : m_timeLimit;
    case Variant5_V1TimesPlus2Levels: return isFirstStage ? m_v1TimeLimit : m_timeLimit;
    // Variant2_Normal has no case of its own and lands here.
    default: return m_timeLimit;
    }
}
