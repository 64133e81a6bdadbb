/*
 * Turns requests to move, scale, turn, shake and fade into calls on the Tweens engine. The
 * overloads for a posed object choose which of its nested scene objects to act on: moves go to the
 * anchor, scale and turn to the object's own, and the _Root variants to the root. Most then hand
 * over to the overload for a plain scene object, where Styled adds the name, ease and loop.
 * Stopping and easing home rely on the resting pose that the posed object reports, so nothing
 * about the pose is stored here.
 */
#include "game/presentation/animation/Tween.h"

#include "game/core/scene/SceneCameras.h"
#include "game/presentation/animation/IdleMotion.h"
#include "game/presentation/animation/PosedObject.h"
#include "game/ui/text/GuiManager.h"

namespace {

constexpr float kPunchSeconds = 1.5f;
constexpr float kPunchGrowth = 0.5f;
constexpr float kShakeSeconds = 0.5f;
constexpr float kCameraShake = 0.05f;
constexpr float kEaseHomeSeconds = 0.2f;

// Returns the handle so that a caller can still chain OnComplete to it. SetLoops is not called at
// all for LoopType::None.
TweenHandle Styled(TweenHandle tween, const std::string& name, LoopType loop = LoopType::None,
                   Ease ease = Ease::OutQuad) {
    tween.SetName(name).SetEase(ease);
    return loop == LoopType::None ? tween : tween.SetLoops(loop);
}

// This helper and the two below turn an empty reference into another empty one, so that the
// overloads for a posed object can forward without a check of their own.
Ref<SceneObject> BodyOf(Ref<PosedObject> object) {
    return object ? object->Object() : Ref<SceneObject>();
}

Ref<SceneObject> AnchorOf(Ref<PosedObject> object) {
    return object ? object->LocalPositionAnimTarget() : Ref<SceneObject>();
}

Ref<Component_BaseAnimTween> IdleMotionOf(Ref<PosedObject> object) {
    return object ? object->BaseAnimComponent() : Ref<Component_BaseAnimTween>();
}

Ref<SceneObject> WorldCamera() {
    return Camera::Main() ? Camera::Main()->Object() : Ref<SceneObject>();
}

// Stopping the host's tweens first lets a new fade replace the running one; otherwise both would
// write the overlay's colour in the same frames.
void FadeOverlay(Ref<SceneObject> host, float from, float to, float seconds) {
    Tweens::Stop(host);
    Tweens::Value(host, from, to, seconds, [](float alpha) {
        ScreenOverlay::SetColor(Color::Black().WithAlpha(alpha));
    }).SetEase(Ease::OutExpo);
}

// Takes the fade away with the scene that asked for it.
class CameraFade : public Component {
public:
    void OnDestroy() override { ScreenOverlay::SetColor(Color::Clear()); }
};

} // namespace

void Tween::PunchScale(Ref<PosedObject> posed, const std::string& animationName, float time, float xGrowth,
                       float yGrowth, bool resetToRestingScaleFirst) {
    if (!posed)
        return;
    // The growth is a share of the resting scale: with a resting x of 2 and an xGrowth of 0.5, the
    // punch is 1 in x.
    const Vec3 resting = posed->RestingScale();
    // Without this, a punch begun while another scale tween is under way would start from the
    // stretched size.
    if (resetToRestingScaleFirst)
        posed->Object()->SetLocalScale(resting);
    Tweens::PunchScale(posed->Object(), {resting.x * xGrowth, resting.y * yGrowth}, time).SetName(animationName);
}

void Tween::PunchScale(Ref<PosedObject> posed, const std::string& animationName, bool resetToRestingScaleFirst) {
    PunchScale(posed, animationName, kPunchGrowth, resetToRestingScaleFirst);
}

void Tween::PunchScale(Ref<PosedObject> posed, const std::string& animationName, float xyGrowth,
                       bool resetToRestingScaleFirst) {
    PunchScale(posed, animationName, kPunchSeconds, xyGrowth, xyGrowth, resetToRestingScaleFirst);
}

void Tween::PunchScale(Ref<PosedObject> posed, const std::string& animationName, float time, float xyGrowth) {
    PunchScale(posed, animationName, time, xyGrowth, xyGrowth, true);
}

// A plain object has no resting scale to multiply by, so the growth reaches the engine as it was
// given.
void Tween::PunchScale(Ref<SceneObject> object, const std::string& animationName, float time, float xyGrowth) {
    Tweens::PunchScale(object, {xyGrowth, xyGrowth}, time).SetName(animationName);
}

// The magnitude changes both length and strength: 0.5 gives a punch of 0.75 seconds with a growth
// of 0.25.
void Tween::PunchScale(Ref<SceneObject> object, const std::string& animationName, float magnitude) {
    PunchScale(object, animationName, kPunchSeconds * magnitude, kPunchGrowth * magnitude);
}

void Tween::PunchPosition(Ref<SceneObject> object, const std::string& animationName, float time, float x, float y,
                          LoopType loopType) {
    const TweenHandle punch = Tweens::PunchPosition(object, {x, y}, time).SetName(animationName);
    if (loopType != LoopType::None)
        punch.SetLoops(loopType);
}

void Tween::ShakePosition(Ref<SceneObject> object, const std::string& animationName, float xAmount, float yAmount) {
    Tweens::ShakePosition(object, {xAmount, yAmount}, kShakeSeconds).SetName(animationName);
}

// Averages the resting x and y into one figure for both axes: a scale of 2 by 1 and an xyGrowth of
// 0.5 give 1.5 * 0.5 = 0.75.
float Tween::GetRelativeScaleFactor(Ref<PosedObject> posed, float xyGrowth) {
    return posed ? (posed->RestingScale().x + posed->RestingScale().y) * 0.5f * xyGrowth : 0;
}

bool Tween::ObjectHasScaleAnimPlaying(Ref<PosedObject> posed) {
    return ObjectHasScaleAnimPlaying(BodyOf(posed));
}

bool Tween::ObjectHasScaleAnimPlaying(Ref<SceneObject> object) {
    return Tweens::CountKind(object, "Scale") > 0;
}

void Tween::ShakeCamera(float amount, float seconds) {
    Tweens::ShakePosition(WorldCamera(), {amount, amount}, seconds, Space::World);
}

// Strength and length grow together: a scale of 2 shakes by 0.1 for one second.
void Tween::ShakeCamera(float scale) {
    ShakeCamera(kCameraShake * scale, kShakeSeconds * scale);
}

void Tween::ShakeCamera_LandKilled() {
    ShakeCamera(kCameraShake, 1);
}

void Tween::ShakeCamera_Defeated() {
    ShakeCamera(0.12f, 5);
}

// Without a shake target the lack is reported and the main camera is shaken instead, so the impact
// is still passed on. The zero in x keeps the shake vertical.
void Tween::ShakeCamera_VerticalImpact(float amount) {
    const Ref<SceneObject> target = SceneCameras::ShakeTarget();
    if (!target)
        GuiManager::ErrorMessage("Trying to shake a camera that doesn't have a shake handler. It's best to only shake "
                                 "a camera's shake target, otherwise the shake will stop all normal camera movement.");
    Tweens::ShakePosition(target ? target : WorldCamera(), {0, amount}, kShakeSeconds, Space::World);
}

void Tween::FadeCameraOut(float seconds) {
    TryAddCameraFadeObject();
    // Starting from the overlay's present alpha avoids a jump: a fade out that interrupts a fade
    // in at 0.4 goes on from 0.4.
    FadeOverlay(s_cameraFadeObject, ScreenOverlay::GetColor().a, 1, seconds);
}

void Tween::FadeCameraIn(float seconds) {
    TryAddCameraFadeObject();
    // Starts from full black, whatever alpha the overlay has at that moment.
    FadeOverlay(s_cameraFadeObject, 1, 0, seconds);
}

// Must run before FadeOverlay, which needs the host to hang the tween on. One host serves both
// directions, as a fade can only replace another that runs on the same host.
void Tween::TryAddCameraFadeObject() {
    if (s_cameraFadeObject)
        return;
    s_cameraFadeObject = SceneObject::Create("CameraFade");
    s_cameraFadeObject->AddComponent<CameraFade>();
}

// Moves the anchor in local space, so the object shifts against its root while the root keeps its
// world position.
void Tween::MoveTo(Ref<PosedObject> posed, const std::string& animationName, float time, float x, float y) {
    MoveTo(AnchorOf(posed), animationName, true, time, x, y);
}

void Tween::MoveTo(Ref<SceneObject> object, const std::string& animationName, bool isLocal, float time, float x,
                   float y, Ease easeType) {
    MoveTo(object, animationName, isLocal, time, x, y, LoopType::None, easeType);
}

void Tween::MoveTo(Ref<SceneObject> object, const std::string& animationName, bool isLocal, float time, float x,
                   float y, LoopType loopType, Ease easeType) {
    Styled(Tweens::MoveToXY(object, {x, y}, time, isLocal ? Space::Local : Space::World), animationName, loopType,
           easeType);
}

void Tween::MoveTo_Root(Ref<PosedObject> posed, const std::string& animationName, float time, float x, float y) {
    // The check is needed here because Root() is called on the object itself, before the engine
    // gets to see a reference.
    if (posed)
        Styled(Tweens::MoveToXY(posed->Root(), {x, y}, time), animationName)
            .OnComplete(Bind(posed, &PosedObject::Tween_MoveTo_Root_OnCompleteCallback));
}

void Tween::MoveBy(Ref<PosedObject> posed, const std::string& animationName, float time, float xDisplacement,
                   float yDisplacement, LoopType loopType, Ease easeType) {
    MoveBy(AnchorOf(posed), animationName, time, xDisplacement, yDisplacement, loopType, easeType);
}

void Tween::MoveBy(Ref<SceneObject> object, const std::string& animationName, float time, float xDisplacement,
                   float yDisplacement, LoopType loopType, Ease easeType) {
    Styled(Tweens::MoveBy(object, {xDisplacement, yDisplacement}, time), animationName, loopType, easeType);
}

void Tween::ScaleBy(Ref<PosedObject> posed, const std::string& animationName, float time, float scaleMultiplier,
                    LoopType loopType, Ease easeType) {
    ScaleBy(BodyOf(posed), animationName, time, scaleMultiplier, loopType, easeType);
}

void Tween::ScaleBy(Ref<SceneObject> object, const std::string& animationName, float time, float scaleMultiplier,
                    LoopType loopType, Ease easeType) {
    // The 1 in z leaves the depth scale out of the change.
    Styled(Tweens::ScaleBy(object, {scaleMultiplier, scaleMultiplier, 1}, time), animationName, loopType, easeType);
}

void Tween::ScaleToZero(Ref<PosedObject> posed, const std::string& animationName, float time) {
    ScaleTo(posed, animationName, time, 0, 0);
}

void Tween::ScaleTo(Ref<PosedObject> posed, const std::string& animationName, float time, float targetScaleX,
                    float targetScaleY, LoopType loopType) {
    ScaleTo(BodyOf(posed), animationName, time, targetScaleX, targetScaleY, loopType);
}

void Tween::ScaleTo(Ref<SceneObject> object, const std::string& animationName, float time, float targetScaleX,
                    float targetScaleY, LoopType loopType, Ease easeType) {
    // The object's present z scale is read to serve as its own target, so an empty reference has
    // to be caught here and cannot be left to the engine.
    if (object)
        Styled(Tweens::ScaleTo(object, Vec3(targetScaleX, targetScaleY, object->LocalScale().z), time), animationName,
               loopType, easeType);
}

void Tween::ScaleTo(Ref<SceneObject> object, const std::string& animationName, float time, float targetScaleX,
                    float targetScaleY, Ease easeType) {
    ScaleTo(object, animationName, time, targetScaleX, targetScaleY, LoopType::None, easeType);
}

void Tween::ScaleTo_Root(Ref<PosedObject> posed, const std::string& animationName, float time, float targetScaleX,
                         float targetScaleY, LoopType loopType) {
    if (posed)
        ScaleTo(posed->Root(), animationName, time, targetScaleX, targetScaleY, loopType);
}

void Tween::RotateBy(Ref<PosedObject> posed, const std::string& animationName, float time, float rotationDegrees,
                     LoopType loopType, Ease easeType) {
    RotateBy(BodyOf(posed), animationName, time, rotationDegrees, loopType, easeType);
}

void Tween::RotateBy(Ref<SceneObject> object, const std::string& animationName, float time, float rotationDegrees,
                     LoopType loopType, Ease easeType) {
    Styled(Tweens::RotateBy(object, rotationDegrees, time), animationName, loopType, easeType);
}

void Tween::RotateByWithCallback(Ref<PosedObject> posed, const std::string& animationName, float time,
                                 float rotationDegrees, LoopType loopType, Ease easeType) {
    if (!posed)
        return;
    // The lambda holds its own copies of the reference and the name, because the parameters are
    // gone by the time the turn ends.
    Styled(Tweens::RotateBy(posed->Object(), rotationDegrees, time), animationName, loopType, easeType)
        .OnComplete(Bind(posed, [=] { posed->TweenRotateByOnCompleteCallback(animationName); }));
}

void Tween::RotateTo(Ref<PosedObject> posed, const std::string& animationName, float time, float rotationDegreesTarget,
                     LoopType loopType, Ease easeType) {
    // The division yields the degrees that the engine takes: a target of 3600 turns the object to
    // 10 degrees.
    Styled(Tweens::RotateTo(BodyOf(posed), rotationDegreesTarget / 360, time), animationName, loopType, easeType);
}

void Tween::StopImmediate(Ref<PosedObject> posed) {
    Tweens::Stop(BodyOf(posed));
}

void Tween::StopTweensOn(Ref<PosedObject> posed) {
    if (!posed)
        return;
    Tweens::Stop(BodyOf(posed));
    Tweens::Stop(AnchorOf(posed));
    // Comes after both stops, since a tween still running would write over the restored pose at
    // its next step.
    posed->RestoreLocalPositionScaleRotation();
}

// Just one kind of tween is stopped, but the restore that follows covers position, scale and turn
// alike.
void Tween::StopTweensOfTypeOn(Ref<PosedObject> posed, TweenTypeID type) {
    if (!posed)
        return;
    Tweens::StopKind(BodyOf(posed), EnumName(type));
    Tweens::StopKind(AnchorOf(posed), EnumName(type));
    posed->RestoreLocalPositionScaleRotation();
}

void Tween::StopBaseAnims(Ref<PosedObject> posed) {
    if (const auto idle = IdleMotionOf(posed))
        idle->StopAnim();
}

void Tween::DisableBaseAnims(Ref<PosedObject> posed) {
    if (const auto idle = IdleMotionOf(posed))
        idle->DisableAnim();
}

void Tween::EnableBaseAnims(Ref<PosedObject> posed) {
    if (const auto idle = IdleMotionOf(posed))
        idle->EnableAnim();
}

// OriginalPosition is the anchor's local position, and MoveTo for a posed object works on that
// same anchor in that same space, so the values can be passed straight on.
void Tween::EaseBackToOriginalPosition(Ref<PosedObject> posed) {
    if (posed)
        MoveTo(posed, "EasePositionHome", kEaseHomeSeconds, posed->OriginalPosition().x, posed->OriginalPosition().y);
}

void Tween::EaseBackToOriginalScale(Ref<PosedObject> posed) {
    if (posed)
        ScaleTo(posed, "EaseScaleHome", kEaseHomeSeconds, posed->RestingScale().x, posed->RestingScale().y);
}

void Tween::EaseBackToOriginalRotation(Ref<PosedObject> posed) {
    // Calls the engine directly because OriginalRotation is already in degrees; Tween::RotateTo
    // would divide it by 360.
    if (posed)
        Styled(Tweens::RotateTo(posed->Object(), posed->OriginalRotation(), kEaseHomeSeconds), "EaseRotationHome");
}

// Starts three separate tweens of 0.2 seconds, one on the anchor and two on the object's own scene
// object. Tweens already running are not stopped first, and each call checks for an empty
// reference itself.
void Tween::EaseBackToOriginalEverything(Ref<PosedObject> posed) {
    EaseBackToOriginalPosition(posed);
    EaseBackToOriginalScale(posed);
    EaseBackToOriginalRotation(posed);
}
