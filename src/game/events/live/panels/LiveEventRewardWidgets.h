#pragma once

#include "game/ui/framework/PopupUIBase.h"

class Component_Kivo_DrawnObjectIcon;

// A reward on a disc, with a tick once it is won and a highlight.
class Component_Kivo_LiveEvent_RewardDisc : public Component {
public:
    static void Build(PanelBuilder<Component_Kivo_LiveEvent_RewardDisc>& ui);

    void OnClick();
    void SetRewardIcon(const std::string& rewardId);
    void ShowCompleted();
    void ShowUncompleted();
    void Highlight();
    void RemoveHighlight();

    std::function<void(Ref<Component_Kivo_LiveEvent_RewardDisc>)> clickCallback;
    Ref<Component_Kivo_DrawnObjectIcon> rewardIcon;
    Ref<SceneObject> tickImage;
    Ref<SceneObject> highlight;
};

// A disc that spins a wheel of two pictures, sharp and blurred, and stops on its upper or lower half.
class Component_Kivo_LiveEvent_RewardDisc_Slot : public Component_Kivo_LiveEvent_RewardDisc {
public:
    static void Build(PanelBuilder<Component_Kivo_LiveEvent_RewardDisc_Slot>& ui);
    // How long the slot at that index spins before it settles, without the random part.
    static float SpinSeconds(int slotIndex) { return slotIndex * 0.2f + 1.2f; }

    void OnStart() override;
    // Where the wheel's pictures start, in picture heights from their bottom; each shows half of its height, and
    // the wheel goes round, so any value shows a half.
    void SetWheel(float value);
    // Turns the wheel five times and stops it on its lower half (the doubled mark, with the glow) for a target of 0,
    // else on its upper half. A spin started while one runs takes its place: the earlier one never completes.
    void SpinTheWheel(int targetNumber, Action<> onSpinComplete, int slotIndex);
    bool IsSpinning() const { return m_spin.IsRunning(); }
    // Whether the sharp picture shows, not the blurred one.
    bool IsSharp() const;
    // Where the half that the window shows starts, as a fraction of the picture's height from its foot.
    float ShownFrom() const;

    Ref<SceneObject> FrameGlow;
    Ref<Image> UnblurredImage;
    Ref<Image> BlurredNumbers;
    float wheel = 0.5f;

private:
    void ShowSharp(bool sharp);

    TweenHandle m_spin;
};

// A reward icon whose highlight punches it.
class Component_Kivo_StickyRewards_Item : public Component {
public:
    static void Build(PanelBuilder<Component_Kivo_StickyRewards_Item>& ui);
    void SetHighlight(bool isHighlighted);
    void SetRewardIcon(const std::string& rewardId);

    Ref<Component_Kivo_DrawnObjectIcon> rewardIcon;
    Ref<SceneObject> highlight;
};

// A reward with its name and count under a tier header from Diamond down to Bronze.
class Component_Kivo_CompetitionWelcomeRewardItem : public Component {
public:
    static constexpr std::array<const char*, 5> headerSpriteIds{"Diamond", "Platinum", "Gold", "Silver", "Bronze"};
    static void Build(PanelBuilder<Component_Kivo_CompetitionWelcomeRewardItem>& ui);
    // The header's term for a tier level; levels outside 0 to 4 are clamped.
    static std::string HeaderTerm(int level);

    void Init(const std::string& rewardId, int itemCount, bool isHighlighted);
    void InitForEventOver(const std::string& rewardId, int itemCount, Vec3 position, int level);

    Ref<Component_Kivo_DrawnObjectIcon> rewardIcon;
    Ref<Label> rewardDescription;
    Ref<Label> itemCountText;
    Ref<Label> HeaderLabel;
    Ref<Image> HeaderSprite;
    Ref<Image> HeaderArrow;
};

// The former overview of a live event. Only its tier sums remain.
class Component_Kivo_ModalLiveEvent : public PopupUIBase {
public:
    void InitPanel() override {}
    void InitFromDefinition(const Shared<ModalDialogDefinition>&) override {}
    void Init() {}
    void InitProgressDividers() {}
    void InitRewards() {}
    void OnClickReward() {}
    void SetSelectedRewardText() {}
    void SetProgress() {}
    void SetActiveReward() {}
    void Show() {}
    void Hide() {}
    void OnAffirmativeButtonClick() {}
    void OnCancelButtonClick() {}
    // The points of the first `tier` tiers together.
    int GetTotalResourceUntilTier(int tier) const;

    std::vector<int> _tierSegments;
};

// The former slot offer that doubled some rewards of an ended event.
class Component_Kivo_ModalLiveEvent_DoubleItems : public Component_Kivo_ModalLiveEvent {
public:
    void InitFromDefinition(const Shared<ModalDialogDefinition>&) override {}
    int GetNextPurchaseCost() const;
    void SlotFinishedSpinning() { --numSlotsSpinning; }
    bool AreSlotsSpinning() const { return numSlotsSpinning > 0 || prizeCollected; }
    // One flag per reached tier; three of them at random (all when fewer) are set.
    void GenerateDoublingVector();
    std::vector<int> GetCurrentObjectIndices() const;

    int spinCount = 0;
    int numSlotsSpinning = 0;
    bool prizeCollected = false;
    int levelReached = 0;
    std::vector<bool> doublingVector;
};

// The former offer to buy the points missing to the next reward.
class Component_Kivo_ModalLiveEvent_Upsell : public Component_Kivo_ModalLiveEvent {
public:
    void InitPanel() override;
    void InitFromDefinition(const Shared<ModalDialogDefinition>&) override {}

    bool initialised = false;
};

// Pieces of the retired competition events: they only say so when they wake.
class CompetitionEventButton : public Component {
public:
    void OnCreate() override;
};

class Component_Competition_ScoreThreshold : public Component {
public:
    void OnCreate() override;
};

class Component_Kivo_ModalChallengeWelcome : public Component {
public:
    void OnCreate() override;
};

class Component_Kivo_ModalStickyRewards : public Component {
public:
    void OnCreate() override;
};
