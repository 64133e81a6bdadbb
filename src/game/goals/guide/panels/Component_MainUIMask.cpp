/*
 * Holds the player to one HUD control by laying a clickable copy of it over a shade, with an arrow
 * or a tapping finger beside it. At start-up it hands the guide three functions through HudMask,
 * so the guide drives it without knowing its type. Each new control first clears the previous copy
 * and finger motion. The guide then asks whether the control was touched or the finger has played
 * its times.
 */
#include "game/goals/guide/panels/Component_MainUIMask.h"

#include "game/core/play/PlayState.h"
#include "game/goals/guide/GuidePlayManager.h"
#include "game/hud/area/InLevel_UIEventHandler.h"
#include "game/hud/controller/CommonUISystem.h"
#include "game/hud/panel/UIPanel_MainPanel.h"
#include "game/level/LevelManager.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/ui/framework/UIManager.h"

AT_START_UP((GuidePlayManager::HudMask = {
                 [](Ref<SceneObject> holder) -> Ref<Component> {
                     return holder->GetComponentInChildren<Component_MainUIMask>(true);
                 },
                 [](Ref<Component> shade, Ref<SceneObject> control, const std::vector<Vec2>& hole) {
                     const Ref<Component_MainUIMask> mask = shade.As<Component_MainUIMask>();
                     if (!hole.empty())
                         mask->SetForceUIWithFinger(control, hole);
                     else
                         mask->SetForceUIWithArrow(control);
                 },
                 [](Ref<Component> shade) {
                     const Ref<Component_MainUIMask> mask = shade.As<Component_MainUIMask>();
                     return mask->IsTouchMask() || mask->TimesEnd();
                 }},
             true));

namespace {
constexpr float kFingerPhaseSeconds = 0.5f;
constexpr float kGlideSeconds = 1;
constexpr int kPressesPerRound = 2;
constexpr Vec3 kFingerStart{0, -120, 0}; // UI units below the tapped point
constexpr float kRippleRise = 50;        // UI units above it
constexpr float kPressedScale = 0.85f;
} // namespace

void Component_MainUIMask::Build(PanelBuilder<Component_MainUIMask>& ui) {
    ui.Mask(&Component_MainUIMask::TouchMask, "GuideShade", "GuideShadeArea");
    const UiNode pointer = ui.Box("Pointer").At(0, 0).Depth(1);
    ui->m_pointer = pointer;
    ui->m_ripple = pointer.Image("Ripple", "Glow", 200).At(0, kRippleRise).Alpha(0);
    ui->arrowTF = pointer.Image("Arrow", "Arrow_Down", 120).At(0, 150);
    const UiNode finger = pointer.Image("Finger", "Hand", 150).At(0, 0);
    // The finger moves to local zero when it taps, so the picture's own pivot is what lands on the
    // tapped point.
    finger.Get<Image>()->pivot = Picture("Hand").Pivot();
    ui->FingerTF = finger;
}

// Stopping a tap midway can leave the finger shrunk, so its scale is restored along with the
// count.
void Component_MainUIMask::ResetFinger() {
    PlayTimes = 0;
    StopAllRoutines();
    Tweens::Stop(FingerTF);
    FingerTF->SetLocalScale(1);
}

// The part that arrow and finger share; `tapped` is what a click on the copy runs. It leaves the
// pointer on the control's position, which the finger version then shifts.
void Component_MainUIMask::BeginForcing(Ref<SceneObject> control, void (Component_MainUIMask::*tapped)()) {
    forceUIComponent = control;
    m_isTouchMask = false;
    ResetFinger();
    DestroyImmediate(m_copy);
    GetComponent<Widget>()->LayOutNow();

    m_copy = control->Clone(Object());
    m_copy->SetName("GuidedControl");
    m_copy->SetActive(true);
    const UiNode copy(m_copy, this);
    // Without an anchor, the copy stays at the world position it is given below.
    copy.Get<Widget>()->anchor.reset();
    // The click goes to this mask's handler, and a control that has no button of its own gets one
    // on the copy.
    m_copy->GetOrAddComponent<Button>()->SetOnClick(Bind(this, tapped));
    m_copy->SetPosition(control->Position());
    m_pointer->SetPosition(control->Position());
}

void Component_MainUIMask::SetForceUIWithArrow(Ref<SceneObject> control) {
    BeginForcing(control, &Component_MainUIMask::Event_TouchHomeAreaButton);
    FingerTF->SetActive(false);
    arrowTF->SetActive(true);
}

void Component_MainUIMask::SetForceUIWithFinger(Ref<SceneObject> control, const Hole& hole) {
    BeginForcing(control, &Component_MainUIMask::Event_TouchLevelStarCondition);
    FingerTF->SetActive(true);
    arrowTF->SetActive(false);
    // A hole without four points leaves the earlier polys in place.
    if (hole.size() == 4)
        polys = hole;
    // For a hole from 60 to -60 in height, the drop is 120 / 2 = 60, which puts the pointer on the
    // lower edge of a hole centred on the control.
    const float drop = polys.empty() ? 0 : std::abs(polys[0].y - polys[1].y) / 2;
    m_pointer->SetPosition(control->Position() - Vec3(0, drop, 0));
    StartRoutine(TapWithFinger());
}

// Runs until ResetFinger stops it. A round is one move of 0.5 seconds and two presses of 1 second,
// 2.5 seconds in all, and PlayTimes rises only after a full round.
Routine Component_MainUIMask::TapWithFinger() {
    for (;; ++PlayTimes) {
        FingerTF->SetLocalPosition(kFingerStart);
        co_await Tweens::MoveTo(FingerTF, {}, kFingerPhaseSeconds);
        for (int press = 0; press < kPressesPerRound; ++press) {
            co_await Tweens::ScaleTo(FingerTF, kPressedScale, kFingerPhaseSeconds);
            m_ripple->SetAlpha(1);
            // Not awaited, so the ripple fades while the finger grows back.
            Tweens::FadeTo(m_ripple, 0, kFingerPhaseSeconds);
            co_await Tweens::ScaleTo(FingerTF, 1.f, kFingerPhaseSeconds);
        }
    }
}

void Component_MainUIMask::SetMoveTwoTarget(Vec3 start, Vec3 end) {
    ResetFinger();
    FingerTF->SetActive(true);
    StartRoutine(GlideFinger(start, end));
}

// Moves in world space, unlike the tap, which is relative to the pointer. Each glide takes 1
// second, then the finger jumps back to the start.
Routine Component_MainUIMask::GlideFinger(Vec3 start, Vec3 end) {
    for (;; ++PlayTimes) {
        FingerTF->SetPosition(start);
        co_await Tweens::MoveTo(FingerTF, end, kGlideSeconds, Space::World).SetEase(Ease::Linear);
    }
}

// A press on the shade counts as touching the control when it falls inside the control's
// rectangle; elsewhere it changes nothing, and so does a press after the control is gone.
void Component_MainUIMask::TouchMask() {
    const Ref<Widget> control = forceUIComponent ? forceUIComponent->GetComponent<Widget>() : nullptr;
    const Vec3 touched = UIManager::Instance()->CommonUI_Camera()->ScreenToWorldPoint({Input::MousePosition(), 0});
    if (control && control->WorldRect().Contains(Vec2(touched.x, touched.y)))
        m_isTouchMask = true;
}

void Component_MainUIMask::Event_TouchHomeAreaButton() {
    // Set before the area is checked, so the guide can go on even where the level panel is not
    // opened.
    m_isTouchMask = true;
    if (!PlayState::InHomeCampArea())
        return;
    Object()->SetActive(false);
    ZoAnalyticsHelper::SendUIEvent("InLevel", "WorldMapButton");
    LevelManager::ShowLevelPanel();
}

void Component_MainUIMask::Event_TouchLevelStarCondition() {
    m_isTouchMask = true;
    if (const auto area = InLevel_UIEventHandler::Instance(); area && PlayState::InAwayLevel()) {
        Object()->SetActive(false);
        area->ShowToWinInfoPanel();
    }
    // Hidden in either case, also when the goal panel was not shown.
    SetActive(CommonUISystem::MainPanel()->ToWinGoalStarArrow, false);
}

// Both tap handlers can switch this object off, so the copy is cleared here and does not outlast
// the shade.
void Component_MainUIMask::OnDisable() {
    Destroy(m_copy);
}
