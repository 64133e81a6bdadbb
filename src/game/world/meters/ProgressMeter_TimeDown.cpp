/*
 * Builds the countdown bars and draws the time that the owner has written into them. Once a second
 * LateUpdate puts the time left into the slider and its label. A negative time ends the countdown,
 * which then shows the expired look or destroys the bar.
 */
#include "game/world/meters/ProgressMeter_TimeDown.h"

#include "game/core/time/SecondTick.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/world/meters/MeterBars.h"

REGISTER_TEMPLATE("Kivo/InWorld/WorldUI_TimedownMeter",
                  [](Ref<SceneObject> root) { ProgressMeter_TimeDown::Build(root, ""); });
REGISTER_TEMPLATE("Kivo/InWorld/WorldUI_TimedownMeter_Dupe",
                  [](Ref<SceneObject> root) { ProgressMeter_TimeDown::Build(root, "Dialogs/ProgressionDupe_Title"); });

void ProgressMeter_TimeDown::Build(Ref<SceneObject> root, const std::string& headerTerm) {
    const UiNode bar = MeterBars::Bar(root, 300, MeterBars::kOrange);
    const Ref<ProgressMeter_TimeDown> meter = bar.Add<ProgressMeter_TimeDown>();
    meter->m_slider = bar;
    meter->m_label_header =
        bar.Number("Header").Term(headerTerm).FontSize(MeterBars::kLetters).At(0, MeterBars::kLineAbove);
    meter->m_clock = bar.Image("Clock", "Theme_Clock", 64).Anchor(Side::Left, -40);
    meter->m_skull = bar.Image("Skull", "Icon_Cross", 64).Anchor(Side::Left, -40).Hidden();
}

// Late, so that it shows what the owner wrote in this frame.
void ProgressMeter_TimeDown::LateUpdate() {
    // Once expired, the bar is not written again, so the expired words stay.
    if (m_expired || !WholeSecondPassed(countDownTimer))
        return;
    // Zero does not expire yet. It is also the starting value, so a bar that has not been given
    // its times survives.
    if (m_secondsLeft < 0)
        return Expire();
    m_slider->label->SetText(m_secondsLeft == 0 ? ""
                                                : UIGlobal::GetFormatTime_BySecond_ThreeUnit(
                                                      TimeSpan::FromSeconds(std::floor(m_secondsLeft))));
    // With 30 seconds left of 120 the bar is a quarter full; a duration of 0 gives a full bar.
    m_slider->SetValue(ProgressValue(m_secondsLeft, m_duration));
}

void ProgressMeter_TimeDown::Expire() {
    m_expired = true;
    m_slider->SetValue(0);
    if (m_endState == TimeDownEndStateID::ShowExpired)
        SetExpiredState();
    else
        Destroy(Object());
}

void ProgressMeter_TimeDown::SetExpiredState() {
    m_label_header->SetTerm("Dialogs/ProgressionDupe_TimerLabel");
    m_slider->label->SetTerm("Script/ContentsPerished");
    // The cross is anchored where the clock was, so one takes the other's place.
    m_clock->SetActive(false);
    m_skull->SetActive(true);
}
