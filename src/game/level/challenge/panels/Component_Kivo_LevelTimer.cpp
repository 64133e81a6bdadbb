/*
 * Draws the remaining challenge time as a coloured bar, and formats times as text for other panels
 * too. SetTimerValue derives everything from the share of time left, including isBuyTimeActive,
 * which OnTimerClicked checks before it opens the popup.
 */
#include "game/level/challenge/panels/Component_Kivo_LevelTimer.h"

#include "game/hud/area/InLevel_UIEventHandler.h"
#include "game/level/challenge/ChallengeLevelController.h"
#include "game/ui/text/ScriptLocalization.h"

void Component_Kivo_LevelTimer::Build(PanelBuilder<Component_Kivo_LevelTimer>& ui) {
    ui.Size(470, 84);
    ui->btn = ui.OnClick(&Component_Kivo_LevelTimer::OnTimerClicked);
    ui->m_slider = ui.ProgressBar("Slider", 400, 56);
    ui->TimerLabel = ui->m_slider->label;
    ui.Image("Clock", "Icon_Clock", 84).At(-200, 0);
    ui->PlusButtonTransform = ui.Image("Plus", "Icon_Plus", 70).At(200, 0).Hidden();
}

std::string Component_Kivo_LevelTimer::FormatTimeSpan(float seconds) {
    // Rounding to whole milliseconds keeps float noise from costing a second: 59.9996 becomes
    // 60000 ms and reads "1m 0s", not "59s".
    return FormatTimeSpan(TimeSpan::FromMilliseconds(std::round(seconds * 1000.0)));
}

std::string Component_Kivo_LevelTimer::FormatTimeSpan(TimeSpan span) {
    return span.Minutes() < 1 ? Format("{0}s", span.Seconds()) : Format("{0}m {1}s", span.Minutes(), span.Seconds());
}

void Component_Kivo_LevelTimer::SetTimerValue(float currentTimeInSeconds, float totalTimeInseconds, bool isPaused) {
    // The bar's picture is green, so its hue is turned to yellow and to red.
    constexpr float kYellowHueShift = -0.15f;
    constexpr float kRedHueShift = -0.28f;
    // The total must be above zero. More time than the total shows a full bar, and a negative time
    // an empty one.
    const float left = std::clamp(currentTimeInSeconds / totalTimeInseconds, 0.f, 1.f);
    // The comparison is strict: with a total of 100, 25 seconds left is still yellow and not
    // clickable, while 24 is red and clickable.
    isBuyTimeActive = left < 0.25f;
    m_slider->SetValue(left);
    m_slider->fill->SetShading(&Shading::hueShift, isBuyTimeActive ? kRedHueShift : left < 0.5f ? kYellowHueShift : 0);
    PlusButtonTransform->SetActive(isBuyTimeActive);
    btn->SetEnabled(isBuyTimeActive);
    // Uses the time itself, not the clamped share, so the text can exceed the total but never
    // drops below zero.
    TimerLabel->SetText(isPaused ? ScriptLocalization::Get("Script/Paused")
                                 : FormatTimeSpan(std::max(currentTimeInSeconds, 0.f)));
}

void Component_Kivo_LevelTimer::OnTimerClicked() {
    // The flag is still true at zero seconds, so the controller is asked whether the time has run
    // out.
    if (isBuyTimeActive && !ChallengeLevelController::Instance()->IsTimeUp())
        InLevel_UIEventHandler::Instance()->ShowBuyTimePopup();
}
