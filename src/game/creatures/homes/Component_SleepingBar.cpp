/*
 * Runs the button on a sleep bar that wakes a creature for a watched video, and builds the bar.
 * Update checks at intervals whether the button should show, a click checks again and opens the
 * video panel, and the panel's data carries a callback that wakes a sleeper in the home set by
 * ShowRewardBtn.
 */
#include "game/creatures/homes/Component_SleepingBar.h"

#include "game/presentation/effects/FloatingText.h"
#include "game/services/ads/AdManager.h"
#include "game/services/ads/UIPanel_Dialogue_AdConfirm.h"
#include "game/services/analytics/InnerMetrics.h"
#include "game/ui/framework/UIEnums.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/text/Toast.h"
#include "game/world/meters/MeterBars.h"
#include "game/world/meters/MeterParts.h"

void Component_SleepingBar::Update() {
    timer += Time::Delta();
    // OnEnable fills the timer, so the first Update after it checks at once instead of 30 seconds
    // later.
    if (timer < k_checkIntervalSeconds)
        return;
    timer = 0;
    SetActive(rewardedVideoButton, AdManager::CanShowAD_Normal() && First3Day());
}

// Counted from 0, so this covers four days.
bool Component_SleepingBar::First3Day() {
    return InnerMetrics::FirstSession().DaysToNow() <= 3;
}

void Component_SleepingBar::HideRewardedVideoButton() {
    SetActive(rewardedVideoButton, false);
}

void Component_SleepingBar::RefreshShowState() {
    SetActive(rewardedVideoButton, showingForHome && AdManager::CanShowAD_Normal());
}

void Component_SleepingBar::OnRewardedButtonClicked() {
    // The button may rest on a check up to 30 seconds old, so the conditions are tested again at
    // the click.
    if (!showingForHome || !AdManager::CanShowAD_Normal()) {
        HideRewardedVideoButton();
        return;
    }
    const std::string title = ScriptLocalization::Get("Script/RV_Wake_GetDialog_Header");
    // The bar may be gone by the time the video ends.
    const auto reward = [home = showingForHome, title] {
        // Comes before the test of the home, so the panels close even when there is no home left
        // to wake anyone in.
        UIManager::Instance()->CloseAllUI(true, true);
        if (!home)
            return;
        home->WakeOneForRewardedVideo();
        Toast::ShowTip(title, InfoTextColorID::Green);
    };
    UIManager::Instance()->OpenUIPanel(
        MakeShared<UIPanelData_AD>(title, ScriptLocalization::Get("SceneUI/AD/AwakeTumlin/Desc"), ADTag::WakeUpTumlin,
                                   reward),
        UIShowLayer::Normal);
}

namespace {

void BuildSleepBar(Ref<SceneObject> root) {
    const UiNode bar = MeterBars::Bar(root, 380, MeterBars::kBlue);
    const auto rider = bar.Add<Component_ProgressMeterRider>();
    rider->OptionalLabel_2 = bar;
    rider->OptionalLabel_1 = bar.Number("Sleepers").FontSize(MeterBars::kLetters).At(0, MeterBars::kLineAbove);
    MeterBars::SpeedUpButton(bar);
    const auto video = bar.Add<Component_SleepingBar>();
    // Starts hidden, and appears once Update or RefreshShowState finds that a video can be shown.
    video->rewardedVideoButton =
        bar.IconButton("WakeByVideo", "Icon_Ad", Bind(video, &Component_SleepingBar::OnRewardedButtonClicked), 76)
            .At(-236, 0)
            .Hidden();
}

} // namespace

REGISTER_TEMPLATE("Kivo/InWorld/WorldUI_Slider_Sleep", BuildSleepBar);
