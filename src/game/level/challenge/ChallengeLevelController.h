#pragma once

#include "game/core/patterns/Singleton.h"

class SaveData_PlayerData;

// The clock of a challenge level, the sale of more time, and the one-time hint at the shop when time runs low.
class ChallengeLevelController : public Singleton<ChallengeLevelController> {
public:
    enum class LevelState { Intro, Running, Paused, Finished, Disabled };
    enum class TutorialState { ShowingGameTip, ShowShopButton, ShopIsOpen, Disabled };

    static constexpr int kFirstBoostCost = 50;
    static inline bool hasReceivedFreeTimeBoost = false;

    static void OnLoad(const SaveData_PlayerData& playerData);
    static void OnSave(SaveData_PlayerData& playerData);

    void Update() override;

    void Init(float totalTime, bool crazyVoriv = false);
    void StartTimer() { levelState = LevelState::Running; }
    void SetSavedData(float timeLeft, int numPurchases);
    void SetPaused(bool isPaused);
    void SetAsDisabled() { levelState = LevelState::Disabled; }
    void Deactivate();
    void AwardMoreTime(float additionalTimeInSeconds);
    void GrantBoost(float seconds); // more time with its sound, saved at once
    void OnExtraTimePurchased();
    void OnExtraTimeCancelled();

    float TimeLeftInSeconds() const { return timeLeftInSeconds; }
    int NumPurchasesMade() const { return numPurchasesMade; }
    float TotalTimeTaken() const { return totalTimeInSeconds - timeLeftInSeconds; }
    int GetTimeBoostCost() const;
    float GetTimeAwarded() const;
    bool IsTimeUp() const { return timeLeftInSeconds < 0.2f; }

    TutorialState ShopTutorialState = TutorialState::Disabled;
    float timeLeftInSeconds = -1; // negative until set
    bool isCrazyVoriv = false;    // times the timed merge event instead of a challenge

private:
    void RunClock();
    void ShowShopTutorial();
    void UpdateShopTutorial();
    Routine TimeUp();

    LevelState levelState = LevelState::Intro;
    float totalTimeInSeconds = 0;
    int numPurchasesMade = 0;
};
