/*
 * Fits the general ProgressPass to levels by supplying its save keys, reward configuration text,
 * progress and unlock test.
 */
#include "game/events/passes/LevelPassManager.h"

#include "game/core/config/Consts.h"
#include "game/level/LevelData.h"
#include "game/level/LevelDataManager.h"
#include "game/level/LevelManager.h"
#include "game/sdk/bridge/ZentaSdk.h"

LevelPassManager::LevelPassManager()
    : ProgressPass({"LevelPass_IsPay", "LevelPass_IsFreeReceived", "LevelPass_IsGoldReceived ", "lv", "level_pass",
                    Consts::UIPanel_LevelPass, "RemoteConfig levelpass_reward is null"}) {}

std::string LevelPassManager::ConfigText() const {
    return ZentaSdk::Instance()->GetRemoteConfigString(RemoteKey);
}

int LevelPassManager::Progress() const {
    const auto levels = LevelManager::Instance();
    // A highest playable index of 8 gives progress 7; with no LevelManager it is 0.
    return levels ? levels->maxCanPlayLevelIndex - 1 : 0;
}

bool LevelPassManager::IsUnlocked() const {
    // An unlock level outside 1 to MaxLevelIndex keeps the pass locked and is never looked up.
    if (m_unlock < 1 || m_unlock > LevelDataManager::MaxLevelIndex)
        return false;
    const Shared<LevelData> level = LevelManager::GetActiveLevelData(m_unlock);
    return level && level->EverCompleted();
}

void LevelPassManager::SetPip(bool on) const {
    OnPipSet.Raise(on);
}

void LevelPassManager::ReceiveGift(bool isFree, int index) {
    // The error test comes first, so SetClaimed is not called after an error; a false result skips
    // the save.
    if (isHaveError || !SetClaimed(isFree, index))
        return;
    SaveData();
}
