#pragma once

#include "game/core/patterns/Singleton.h"
#include "game/events/live/ZoEventDefinition.h"

struct TumlinsTowerCloudConfig;
class Component_Kivo_DrawnObjectIcon;
class DrawnObject;
class UI_Activity_ProgressPip;

// The progress bar of the in-level event HUD: the event currency's icon, a row of tier pips, the bar with the points
// reached and needed, the next tier's reward and a marker for a lost server clock. It stands in the HUD only while an
// event level is loaded, and goes by itself when another area is.
class Component_Kivo_EventBar : public Singleton<Component_Kivo_EventBar> {
public:
    static constexpr int kPipCount = 10;

    static void Build(PanelBuilder<Component_Kivo_EventBar>& ui);
    // Puts the bar at the top of the HUD, once.
    static Ref<Component_Kivo_EventBar> ShowInHud(Ref<SceneObject> hud);
    // Which pips show and which are lit, for a track of `maxCount` tiers of which `currentLevel` are done.
    struct PipLook {
        bool shown = false;
        bool lit = false;
    };
    static PipLook PipState(int pip, int pipCount, int currentLevel, int maxCount);

    void OnCreate() override;
    void OnEnable() override;
    void Update() override;

    void SetEventCurrencyIcon(const std::string& name);
    void SetReward(const std::string& nextRewardId);
    void SetOverallRewardProgress(int currentLevel, int maxCount);
    void SetCurrentRewardProgress(int val, int outOf, bool isMax);
    void SetBarFraction(float fraction);
    void AnimateIncrease(const ZoEventProgress& oldProgress, const ZoEventProgress& newProgress,
                         const std::vector<ZoEventRewardTier>& rewards,
                         const std::optional<std::vector<ZoEventRewardTier>>& goldRewards = std::nullopt);
    void AnimateIncrease_TumlinsTower(int tier, int progress, int total, const Shared<TumlinsTowerCloudConfig>& config);
    void ShowRewardReceived(const std::string& rewardId, int num);

    Ref<Label> progressLabel;
    Ref<Slider> uiSlider;
    std::vector<Ref<UI_Activity_ProgressPip>> progressIndicators;
    Ref<Component_Kivo_DrawnObjectIcon> currencyIconDrawnObject;
    Ref<Component_Kivo_DrawnObjectIcon> nextReward;
    Ref<SceneObject> offlineIcon;
    int curProgressCount = kPipCount;
    TweenHandle tweenId;
    bool showTutor = false;
    Ref<DrawnObject> currencyIconDO;

private:
    void KeepClearOfTheHud();
    void OnIncreaseStep(float value);
    void ResumeAfterReward();

    // The animation's state between its updates.
    int m_currentTier = 0;
    bool m_startedInFirstTier = false;
    std::vector<ZoEventRewardTier> m_rewards;
    std::optional<std::vector<ZoEventRewardTier>> m_goldRewards;
    int m_newLevel = 0;
    float m_offlineTimer = 0;
};
