#pragma once

#include "game/core/patterns/Singleton.h"
#include "game/events/versus/MatchedEventSystem.h"

// The versus event on levels: each task names a normal level to be won a number of times. The player wins them
// again in versus levels, copies with saves of their own, and each win counts once the player is back home. The
// level and save code reads the static fields to keep or delete the versus level's save.
class ActivitySystem_PKLevel : public MatchedEventSystem, public SingletonClass<ActivitySystem_PKLevel> {
public:
    static constexpr int OpenRestrict_FinishLevelCount = 15;

    const VersusFamily& Family() const override;
    Tracked& Host() override { return *this; }
    void ResetSystem() override;

    // The highest unlocked level index of the level chain, less one.
    int CurrentUnlockMaxLevelIndex() const;
    bool IsFinishLevelCountEnough() const { return CurrentUnlockMaxLevelIndex() > OpenRestrict_FinishLevelCount - 1; }

    // The player is in the versus level that they entered, and the event is ready.
    static bool InPKLevel();
    // A level of the running match.
    bool IsCurrentPKLevel(int levelIndex) const;
    void EnterPKLevel(int levelIndex);
    void AddCurrentPKLevel(int levelIndex);
    void ClearCurrentPKLevel();
    void ClearCurrentPKLevelData(int levelIndex);
    // Counts a versus level won before the player came home.
    void TryFinishJustWonPKLevel();
    void ActivityPKLevel_FinishLevel(int levelIndex);

    static inline std::string CurrentEnterPKLevelID;
    static inline bool NeedDeletePKLevelData = false;
    static inline int LastFinishPKLevelIndex = -1;
    static inline std::optional<std::vector<int>> currentPKLevelIndexList;

    // The HUD's notice of a level task's new count: the task, its count and the count it needs.
    static inline Event<std::string, int, int> OnLevelTaskProgress;

protected:
    void FetchOpenDate() override;
    bool MaySeeResults() const override { return IsFinishLevelCountEnough(); }
    void OnMatchOver() override { ClearCurrentPKLevel(); }
    void OnMatchRunning() override;
    void ShowTaskProgress(const std::string& task, int count, int required) const override;

private:
    bool IsReady() const;
};
