#pragma once

#include "game/core/patterns/Singleton.h"

class ClipAnimator;
class UiNode;

// The state of one reward slot of the battle pass.
NAMED_ENUM(BattlePassRewardState, None = 0, InsufficientLevel = 1, Lock = 2, Ready = 3, AlreadyOpened = 4);

// The battle pass's entry on the main panel: it shows the current task or that rewards wait, opens the track panel
// and skips a level for gems.
class BattlePassSystem : public SingletonClass<BattlePassSystem> {
public:
    enum class BattlePassIconType {
        None = 0,
        HarvestAny = 1,
        CreateStar = 2,
        VorivAny = 3,
        VorivEggOrTumlin = 4,
        HarvestFromFlower = 5,
        HealDeadland = 6,
        VorivFlower = 7
    };
    static constexpr const char* kPanelKey = "Kivo/UIPanel_BattlePass";
    static constexpr int kSkipCostForWholeLevel = 120;

    // Marks the HUD's entry as set up; the HUD calls it as it first shows the entry.
    void InitSystem();
    void ShowOrHideSystem();
    void RefreshBattlePassContainer();

    // What the HUD hears: that its entry shows or hides as the pass is open, that the entry's task, claims and
    // progress changed, and that the entry's progress label is to read the pass's count.
    static inline Event<BattlePassSystem&> OnEntryDue;
    static inline Event<BattlePassSystem&> OnEntryChanged;
    static inline Event<> OnProgressLabelDue;
    // What the open track hears: that its cards' states, its data, its data and its place, or its place are redrawn.
    enum class TrackNews { CardStates, Data, DataAndPlace, Place };
    static inline Event<TrackNews> OnTrackNews;
    BattlePassIconType GetCurrentTaskIconType() const;
    static bool GetCurrentTaskIconSpriteName(BattlePassIconType iconType, std::string& spriteName);
    BattlePassRewardState JudgeLevelRewardCanCollect(int level, bool isUp) const;
    BattlePassRewardState JudgeLastRewardCanPay(bool isUp) const;
    int GetCurrentRewardCount() const;
    // The gems that skipping the level in progress costs: the part of its task not done, of a whole level's price.
    static int SkipCost(int doneSoFar, int total);
    void SkipCurrentLevel();
    // The level in progress skipped for `cost` gems: the skip and its charge in one save, within the frame. False,
    // with nothing done, when the gems fall short.
    bool BuySkipLevel(int cost);
    void ScrollToCurrentLevel();
    void ClickBattlePassBtn();
    // The entry's progress animation: the icon and the count jump, and the end of the jump writes the new count.
    static constexpr const char* kProgressClip = "Progress";
    static Ref<ClipAnimator> AddProgressAnimation(const UiNode& entry);

    bool isInit = false;
};

// The progress label of the battle pass's entry: the entry's punch ends by writing the current task's progress into it.
class UI_MainPanel_BattleIconTween {
public:
    static void SetProgressLabel();
};
