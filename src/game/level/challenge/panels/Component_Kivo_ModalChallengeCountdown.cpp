/*
 * Counts down in front of the board before a challenge, then closes itself. OnShowBegin draws the
 * first number, and Update lowers m_count each time the timer runs out. At zero it shows the go
 * text, has the win panel give way to the board and closes. The definition brings the stage
 * number, which decides the tint of the trophy.
 */
#include "game/level/challenge/panels/Component_Kivo_ModalChallengeCountdown.h"

#include "game/goals/tips/TomeTip.h"
#include "game/hud/controller/CommonUISystem.h"
#include "game/hud/panel/UIPanel_MainPanel.h"
#include "game/level/panels/Component_ToWinPanel.h"
#include "game/ui/framework/Component_Kivo_IsModal.h"
#include "game/ui/text/ScriptLocalization.h"

namespace {
constexpr char kCountdownTemplate[] = "Kivo/UIPanel_ChallengeCountdown";
constexpr float kCountdownFadeSeconds = 0.2f;
constexpr float kCountdownBodyFadeSeconds = 0.1f;
} // namespace

REGISTER_PANEL(kCountdownTemplate, Component_Kivo_ModalChallengeCountdown);

ModalDialogDefinition_ChallengeCountDown::ModalDialogDefinition_ChallengeCountDown(int challengeIndex)
    : ModalDialogDefinition(kCountdownTemplate), challengeIndex(challengeIndex) {}

void Component_Kivo_ModalChallengeCountdown::Build(PanelBuilder<Component_Kivo_ModalChallengeCountdown>& ui) {
    ui.Add<Component_Kivo_IsModal>();
    ui->m_shade = ui.Mask();
    const UiNode body = ui.Column("Container").At(0, 0);
    ui->m_body = body;
    ui->challengeIcon = body.Image("ChallengeIcon", "Icon_Trophy", 220);
    ui->CountdownText = body.Number("CountdownText").FontSize(200);
}

void Component_Kivo_ModalChallengeCountdown::InitPanel() {
    PopupUIBase::InitPanel();
    // The routines below read these back as ShowTweenTime and HideTweenTime.
    SetCustomTweenTime(kCountdownFadeSeconds, kCountdownFadeSeconds);
}

void Component_Kivo_ModalChallengeCountdown::InitFromDefinition(const Shared<ModalDialogDefinition>& definition) {
    constexpr Shading kBronze{.hueShift = -0.06f, .value = 0.8f};
    constexpr Shading kSilver{.saturation = 0.05f};
    // Stage 1 is bronze and stage 2 silver; any other number shows the picture untinted. A
    // definition of another type leaves the icon alone.
    if (const auto record = definition.As<ModalDialogDefinition_ChallengeCountDown>())
        challengeIcon->SetShading(record->challengeIndex == 1   ? kBronze
                                  : record->challengeIndex == 2 ? kSilver
                                                                : Shading());
}

// Draws the starting number at once. Update draws only after a tick, so without this the first
// number set would be 2.
void Component_Kivo_ModalChallengeCountdown::OnShowBegin() {
    ShowCount();
}

Routine Component_Kivo_ModalChallengeCountdown::ShowPopupTween() {
    ShowAtRest();
    // The body starts transparent and fades in over 0.1 seconds. Only that fade is awaited; the
    // shade goes on to 0.2 seconds by itself.
    m_body->SetAlpha(0);
    Tweens::FadeTo(m_shade, 1, ShowTweenTime);
    co_await Tweens::FadeTo(m_body, 1, kCountdownBodyFadeSeconds);
}

Routine Component_Kivo_ModalChallengeCountdown::HidePopupTween() {
    Tweens::FadeTo(m_shade, 0, HideTweenTime);
    // The object has to stay active until the shade has faded, or the fade would be cut short.
    co_await Seconds(HideTweenTime);
    Object()->SetActive(false);
}

void Component_Kivo_ModalChallengeCountdown::Update() {
    // The order matters: the timer is advanced last, so a tutorial freezes the countdown instead
    // of letting it run on behind. A count of zero stops further ticks while the panel closes.
    if (m_count == 0 || TomeTip::AnyTutorialShowing() || !m_timer.IsUpdateDone(Time::Delta()))
        return;
    m_timer.Reset();
    // With one second per tick, 3, 2 and 1 each stand for a second. The go text comes in the same
    // update that asks for the close, so it is seen while the panel fades out.
    --m_count;
    ShowCount();
    if (m_count > 0)
        return;
    // The race is on: the whole board is wanted in view.
    if (const auto panel = CommonUISystem::MainPanel())
        panel->ToWinPanel->GiveWayToTheBoard();
    ClickCloseBtnEvent();
}

// Zero is shown as the go text, not as a number. Each change gives the label a short punch in
// size.
void Component_Kivo_ModalChallengeCountdown::ShowCount() {
    CountdownText->SetText(m_count > 0 ? ToText(m_count) : ScriptLocalization::Get("Script/Challenge_Start_Go"));
    Tweens::PunchScale(CountdownText->Object(), {0.3f, 0.3f, 0}, 0.4f);
}
