#include "game/world/objects/EarlyGame.h"

#include "game/app/Game.h"
#include "game/goals/level/Goal.h"
#include "game/goals/tutorial/TutorStep.h"
#include "game/goals/tutorial/UI_TutorManager.h"
#include "game/level/LevelData.h"
#include "game/level/LevelDataManager.h"
#include "game/world/fog/FogGroupID.h"

bool EarlyGame::HasWonFirstLevel() {
    return LevelDataManager::EverCompleted("Level_1_1");
}

bool EarlyGame::IsFogGoalOpen(FogGroupID group) {
    const Shared<LevelData> level = Game::CurrentLevelData();
    const Shared<Goal> goal = level ? level->FogGoals.Get(group) : nullptr;
    return goal && !goal->m_completed;
}

bool EarlyGame::IsInCampBefore(FogGroupID group) {
    return Game::InAHomeArea() && !HasWonFirstLevel() && IsFogGoalOpen(group);
}

std::optional<TutorStep> EarlyGame::TapLessonFor(const std::string& prefabName) {
    if (prefabName == UI_TutorManager::kEggNestPrefab)
        return TutorStep::Tome_TapEggNests;
    if (prefabName == UI_TutorManager::kLifeOrbPrefab)
        return TutorStep::SD_TapBall;
    if (prefabName == UI_TutorManager::kCoinPrefab)
        return TutorStep::Tip_TapCoin;
    return std::nullopt;
}

bool EarlyGame::IsMergeLessonRunning() {
    using enum TutorStep;
    return Lists::Any(std::array{SD_DragonEggs, SD_VorivStep1, SD_VorivStep2, SD_VorivStep3},
                      [](TutorStep step) { return UI_TutorManager::Instance()->IsRunning(step); });
}
