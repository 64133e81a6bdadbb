/*
 * Runs short camera moments and restores the normal view afterwards. The name and target overloads
 * of TryStartCinematic lead to the one taking a position, which claims the cinematic flag, hides
 * the HUD, slides in the bars and moves or zooms the camera as asked. EndCinematic slides the bars
 * out and then calls Leave, while the OK button calls Leave directly. Leave is the one place that
 * clears the flag, so a start without either of these blocks later ones.
 */
#include "game/goals/level/panels/ZoCinematicController.h"

#include "game/core/play/PlayState.h"
#include "game/hud/area/InLevel_UIEventHandler.h"
#include "game/level/LevelData.h"
#include "game/level/PlayLevel.h"
#include "game/level/input/CameraManager.h"
#include "game/level/input/InputManager.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"

namespace {
constexpr float kBarOnHeight = 630;
constexpr float kBarOffHeight = 810;
constexpr float kBarSlideSeconds = 0.3f;

// Starts from the zoom at the moment of the call, so a new tween picks up wherever the camera is.
void TweenZoom(Ref<SceneObject> host, float to, float seconds) {
    Tweens::Value(host, CameraManager::Zoom(), to, seconds, CameraManager::SetZoom).SetEase(Ease::InOutQuad);
}
} // namespace

void ZoCinematicController::Build(PanelBuilder<ZoCinematicController>& ui) {
    const auto bar = [&](const char* name) {
        return ui.Box(name, 6000, 440).Background(Picture::Solid(), Color::Black());
    };
    ui->TopBlackBar = bar("TopBlackBar");
    ui->BottomBlackBar = bar("BottomBlackBar");
    // PlaceBars moves both bars, so it can be called only after both exist.
    ui->PlaceBars(0);
    const auto takeover = ui.Layer("ScreenTakeover").BlockPointer().Hidden();
    takeover.Button("Okay", "Script/Button_Okay", &ZoCinematicController::OnOKClicked).Anchor(Side::Bottom, 0, 160);
    ui->ScreenTakeoverUI = takeover;
}

// Progress 0 is off screen and 1 fully in. At 0.5 the bars stand at 720 and -720, midway between
// 810 and 630.
void ZoCinematicController::PlaceBars(float progress) {
    const float height = Math::Lerp(kBarOffHeight, kBarOnHeight, progress);
    TopBlackBar->SetLocalPosition({0, height});
    BottomBlackBar->SetLocalPosition({0, -height});
}

bool ZoCinematicController::TryStartCinematic(Vec3 position, Action<> onTransitionComplete, bool shouldMoveCamera,
                                              float transitionTime, float zoom) {
    // The exchange tests the flag and sets it in one step, so everything below runs once for each
    // cinematic.
    if (std::exchange(_isInCinematicMode, true))
        return false;
    SetActive(HUD, false);
    Tweens::Value(Object(), 0, 1, kBarSlideSeconds, Bind(this, &ZoCinematicController::PlaceBars));
    // A zoom of 0 or less means leaving the camera size alone, and then no earlier size is
    // remembered either.
    if (zoom > 0)
        ZoomToSize(zoom, transitionTime);
    // The swoop takes a speed, not a time, so the constant is divided by the time: 2 seconds gives
    // half the speed of 1 second. The floor of 0.1 keeps a time of 0 from dividing by zero.
    if (shouldMoveCamera)
        CameraManager::Instance()->SwoopTo(position.x, position.y, std::move(onTransitionComplete),
                                           CameraManager::k_SwoopDistanceRatioToCoverPer60thSecond /
                                               std::max(transitionTime, 0.1f));
    return true;
}

bool ZoCinematicController::TryStartCinematic(const std::string& targetName, Action<> onTransitionComplete,
                                              bool shouldMoveCamera, float transitionTime, float zoom) {
    // Null entries in the list are passed over, and the first object with the name is used.
    const auto target =
        Lists::Find(CinematicTargets, [&](const auto& object) { return object && object->Name() == targetName; });
    if (!target)
        Log::Error(Format("Cannot start cinematic to target: {0}, target not found", targetName));
    // The test of target comes first, so the overload below, which reads its position, is not
    // called with null.
    return target && TryStartCinematic(target, std::move(onTransitionComplete), shouldMoveCamera, transitionTime, zoom);
}

bool ZoCinematicController::TryStartCinematic(Ref<SceneObject> target, Action<> onTransitionComplete,
                                              bool shouldMoveCamera, float transitionTime, float zoom) {
    ScreenTakeoverUI->SetActive(false);
    // Zoom input stays off until Leave or OnDestroy allows it again.
    InputManager::IsZoomDisabled = true;
    return TryStartCinematic(target->Position(), std::move(onTransitionComplete), shouldMoveCamera, transitionTime,
                             zoom);
}

bool ZoCinematicController::TryStartCinematic(Action<> onTransitionComplete) {
    return TryStartCinematic(Vec3(), std::move(onTransitionComplete), false, 1, 0);
}

// The present size is stored before the tween changes it, for ReturnToInitialZoom. A value below 1
// stores the size but starts no zoom.
void ZoCinematicController::ZoomToSize(float zoom, float time) {
    _currentZoom = CameraManager::Zoom();
    if (zoom >= 1)
        TweenZoom(Object(), zoom, time);
}

// Taking the size also resets it to 0, so a second call does not zoom again.
void ZoCinematicController::ReturnToInitialZoom() {
    if (const float size = std::exchange(_currentZoom, 0); size > 0)
        TweenZoom(Object(), size, 1);
}

// The cinematic still counts as running during the delay and the slide. With a delay of 2, Leave
// comes after 2.3 seconds, and new starts are refused until then.
void ZoCinematicController::EndCinematic(float delay) {
    Tweens::Value(Object(), 1, 0, kBarSlideSeconds, Bind(this, &ZoCinematicController::PlaceBars))
        .SetDelay(delay)
        .OnComplete(Bind(this, &ZoCinematicController::Leave));
}

void ZoCinematicController::Leave() {
    _isInCinematicMode = false;
    // Needed for the OK button, which arrives here without the slide that would have moved the
    // bars out.
    PlaceBars(0);
    SetActive(HUD, true);
    InputManager::IsZoomDisabled = false;
    if (PlayState::InLevelOrHome())
        ReturnToInitialZoom();
}

void ZoCinematicController::OnOKClicked() {
    Destroy(_screenTakeoverAnimation);
    ScreenTakeoverUI->SetActive(false);
    Leave();
}

void ZoCinematicController::OnDestroy() {
    // The flag is static and outlives this component; if it were destroyed during a cinematic,
    // zooming would otherwise stay disabled.
    InputManager::IsZoomDisabled = false;
}

// Starts no cinematic itself but ends the current one after 1.5 seconds. With no delay on the
// ending, the bars slide out while the camera swoops back to the level's starting position.
Routine ZoCinematicController::ShowFirstDragonPopup() {
    AudioManager::Play(AudioManager::SFX_Celebrate_FirstDragon);
    co_await Seconds(1.5f);
    EndCinematic(0);
    InLevel_UIEventHandler::Instance()->PlayFirstDragonAnimation();
    const Vec3 start = PlayLevel::CurrentLevelData()->StartCameraVars;
    CameraManager::Instance()->SwoopTo(start.x, start.y);
    ZoAnalyticsHelper::SendFirstStepsEvent("Level_Home", "first_dragon", "9");
}

void ZoScreenTakeoverAnimation::OnTutorialConfirmClicked() {
    // The callback set through Init runs before the object is destroyed.
    _onTutorialConfirmed();
    Destroy(Object());
}
