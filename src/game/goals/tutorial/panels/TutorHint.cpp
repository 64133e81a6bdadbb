/*
 * Supplies the pointer and tip window that the tutorial manager uses without knowing their
 * classes. At start-up it fills TheirPanels with functions to make the panels and to query, show
 * and hide the dialog. The pointer starts inactive; the manager activates it, then sets its state.
 */
#include "game/goals/tutorial/panels/TutorHint.h"

#include "game/goals/tips/panels/UIPanel_TomeTipDialog.h"
#include "game/goals/tutorial/UI_TutorManager.h"

// The tutorial's layer holds the pointer and the window of the lessons' tips.
AT_START_UP((UI_TutorManager::TheirPanels = {
                 [](Ref<UI_TutorManager> manager, const UiNode& panel, Ref<SceneObject> root) {
                     AddPart<TutorHint>(panel.Layer("AnimPanel").Depth(1), "Pointer")->Object()->SetActive(false);
                     manager->guideTomeTipDlg = UIPanel_TomeTipDialog::Create(root);
                 },
                 [](Ref<Component> window) { return window.As<UIPanel_TomeTipDialog>()->IsShowing(); },
                 [](Ref<Component> window, const Shared<TomeTip>& tip, float goNextTutorDelay) {
                     const Ref<UIPanel_TomeTipDialog> dialog = window.As<UIPanel_TomeTipDialog>();
                     dialog->SetGoNextTutorDelayTime(goNextTutorDelay);
                     dialog->Show(tip);
                 },
                 [](Ref<Component> window) { window.As<UIPanel_TomeTipDialog>()->Hide(); }},
             true));

namespace {
constexpr float kHintBeatSeconds = 0.9f;
constexpr float kHintTravel = 26;
constexpr float kArrowLift = 70;
} // namespace

void TutorHint::Build(PanelBuilder<TutorHint>& ui) {
    ui->TouchArea = ui.Layer("TouchArea").BlockPointer().Hidden();
    const UiNode pointer = ui.Box("Pointer").At(0, 0);
    ui->m_pointer = pointer;
    ui->m_hand = pointer.Image("Hand", "Hand", 150).At(0, 0).Hidden();
    ui->m_hand->pivot = ui->m_hand->picture.Pivot();
    ui->m_arrow = pointer.Image("Arrow", "Arrow_Down", 120).Pivot(Side::Bottom).At(0, kArrowLift).Hidden();
}

// At most one picture shows; any state other than these two hides both.
void TutorHint::SetState(int state) {
    SetActive(m_hand, state == kTappingHand);
    SetActive(m_arrow, state == kArrow);
}

void TutorHint::MoveTo(Vec3 position) {
    m_pointer->SetPosition(position);
}

void TutorHint::Update() {
    // The absolute sine makes one bounce per beat: 0 at the start, the full 26 at 0.45 seconds, 0
    // again at 0.9. Unscaled time keeps it moving while the game is paused.
    const float lift = std::abs(std::sin(Time::UnscaledNow() * Math::kPi / kHintBeatSeconds)) * kHintTravel;
    m_hand->Object()->SetLocalPosition({lift * 0.6f, -lift, 0});
    m_arrow->SetLocalPosition({0, kArrowLift + lift, 0});
}

// Resets the pointer, so its next activation shows nothing until a state is set.
void TutorHint::OnDisable() {
    SetState(kHidden);
    TouchArea->SetActive(false);
}
