#pragma once

#include "game/core/patterns/Singleton.h"

class SaveData_PlayerData;

// The clock of a challenge level, the sale of more time, and the one-time hint at the shop once a round has run low
// on time. The hint never opens while a clock runs: it waits for the start of the next round, before its clock.
class ChallengeLevelController : public Singleton<ChallengeLevelController> {
public:
    enum class LevelState { Intro, Running, Paused, Finished, Disabled };
    enum class TutorialState { ShowingGameTip, ShowShopButton, ShopIsOpen, Disabled };

    static constexpr int kFirstBoostCost = 50;

    // What the HUD shows of the clock hears of it through these: the clock shown or put away, its time each frame
    // (left, total, and whether it stands still), the time up, and the banner of that gone, when more time is offered.
    static inline Event<bool> OnClockShown;
    static inline Event<float, float, bool> OnClockTicked;
    static inline Event<> OnTimeUp;
    // Raised as the clock of a crazy run goes on again and as it runs out, when the crazy event makes and stops its
    // objects, and as the shop's hint is over, when the shop clears its grid.
    static inline Event<> OnCrazyClockResumed;
    static inline Event<> OnCrazyClockOut;
    static inline Event<> OnShopHintOver;
    // What the tips answer of the tip of the challenge's shop, as they give it when the program starts: whether it was
    // ever shown, to show it now (false when it cannot), and whether any lesson shows. Unanswered, it was shown.
    static inline std::function<bool()> ShopTipEverShown;
    static inline std::function<bool()> ShowShopTip;
    static inline std::function<bool()> AnyLessonShowing;
    static inline Event<bool> OnTimeUpBannerDone;
    static inline Event<> OnMoreTimeOffered;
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
    // Opens the shop's hint when a round has run low on time since it was last due, and runs `then` once the hint and
    // any shop it led to are closed. False, without running `then`, when no hint opens.
    bool ShowDueShopHint(Action<> then);

    float TimeLeftInSeconds() const { return timeLeftInSeconds; }
    int NumPurchasesMade() const { return numPurchasesMade; }
    float TotalTimeTaken() const { return totalTimeInSeconds - timeLeftInSeconds; }
    int GetTimeBoostCost() const;
    float GetTimeAwarded() const;
    bool IsTimeUp() const { return timeLeftInSeconds < 0.2f; }

    TutorialState ShopTutorialState = TutorialState::Disabled;
    static inline bool shopHintDue = false; // a round ran low on time and the hint has not been shown yet
    float timeLeftInSeconds = -1;           // negative until set
    bool isCrazyVoriv = false;              // times the timed merge event instead of a challenge

private:
    void RunClock();
    void UpdateShopTutorial();
    void OpenWaitingShopTip();
    Routine TimeUp();

    LevelState levelState = LevelState::Intro;
    float totalTimeInSeconds = 0;
    int numPurchasesMade = 0;
    Action<> afterShopHint;
    bool shopTipWaiting = false; // the hint is due and its tip waits for a free screen
};
