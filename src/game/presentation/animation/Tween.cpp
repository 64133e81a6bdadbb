#include "game/presentation/animation/Tween.h"

#include "game/core/scene/SceneCameras.h"
#include "game/presentation/animation/IdleMotion.h"
#include "game/ui/text/GuiManager.h"
#include "game/world/objects/DrawnObject.h"

namespace {

constexpr float kPunchSeconds = 1.5f;
constexpr float kPunchGrowth = 0.5f;
constexpr float kShakeSeconds = 0.5f;
constexpr float kCameraShake = 0.05f;
constexpr float kEaseHomeSeconds = 0.2f;

TweenHandle Styled(TweenHandle tween, const std::string& name, LoopType loop = LoopType::None,
                   Ease ease = Ease::OutQuad) {
    tween.SetName(name).SetEase(ease);
    return loop == LoopType::None ? tween : tween.SetLoops(loop);
}

Ref<SceneObject> BodyOf(Ref<DrawnObject> object) {
    return object ? object->Object() : Ref<SceneObject>();
}

Ref<SceneObject> AnchorOf(Ref<DrawnObject> object) {
    return object ? object->m_localPositionAnimTarget : Ref<SceneObject>();
}

Ref<Component_BaseAnimTween> IdleMotionOf(Ref<DrawnObject> object) {
    return object ? object->m_baseAnimComponent : Ref<Component_BaseAnimTween>();
}

Ref<SceneObject> WorldCamera() {
    return Camera::Main() ? Camera::Main()->Object() : Ref<SceneObject>();
}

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

void Tween::PunchScale(Ref<DrawnObject> drawnObject, const std::string& animationName, float time, float xGrowth,
                       float yGrowth, bool resetToRestingScaleFirst) {
    if (!drawnObject)
        return;
    const Vec3 resting = drawnObject->m_restingScale;
    if (resetToRestingScaleFirst)
        drawnObject->Object()->SetLocalScale(resting);
    Tweens::PunchScale(drawnObject->Object(), {resting.x * xGrowth, resting.y * yGrowth}, time).SetName(animationName);
}

void Tween::PunchScale(Ref<DrawnObject> drawnObject, const std::string& animationName, bool resetToRestingScaleFirst) {
    PunchScale(drawnObject, animationName, kPunchGrowth, resetToRestingScaleFirst);
}

void Tween::PunchScale(Ref<DrawnObject> drawnObject, const std::string& animationName, float xyGrowth,
                       bool resetToRestingScaleFirst) {
    PunchScale(drawnObject, animationName, kPunchSeconds, xyGrowth, xyGrowth, resetToRestingScaleFirst);
}

void Tween::PunchScale(Ref<DrawnObject> drawnObject, const std::string& animationName, float time, float xyGrowth) {
    PunchScale(drawnObject, animationName, time, xyGrowth, xyGrowth, true);
}

void Tween::PunchScale(Ref<SceneObject> object, const std::string& animationName, float time, float xyGrowth) {
    Tweens::PunchScale(object, {xyGrowth, xyGrowth}, time).SetName(animationName);
}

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

float Tween::GetRelativeScaleFactor(Ref<DrawnObject> drawnObject, float xyGrowth) {
    return drawnObject ? (drawnObject->m_restingScale.x + drawnObject->m_restingScale.y) * 0.5f * xyGrowth : 0;
}

bool Tween::ObjectHasScaleAnimPlaying(Ref<DrawnObject> drawnObject) {
    return ObjectHasScaleAnimPlaying(BodyOf(drawnObject));
}

bool Tween::ObjectHasScaleAnimPlaying(Ref<SceneObject> object) {
    return Tweens::CountKind(object, "Scale") > 0;
}

void Tween::ShakeCamera(float amount, float seconds) {
    Tweens::ShakePosition(WorldCamera(), {amount, amount}, seconds, Space::World);
}

void Tween::ShakeCamera(float scale) {
    ShakeCamera(kCameraShake * scale, kShakeSeconds * scale);
}

void Tween::ShakeCamera_LandKilled() {
    ShakeCamera(kCameraShake, 1);
}

void Tween::ShakeCamera_Defeated() {
    ShakeCamera(0.12f, 5);
}

void Tween::ShakeCamera_VerticalImpact(float amount) {
    const Ref<SceneObject> target = SceneCameras::ShakeTarget();
    if (!target)
        GuiManager::ErrorMessage("Trying to shake a camera that doesn't have a shake handler. It's best to only shake "
                                 "a camera's shake target, otherwise the shake will stop all normal camera movement.");
    Tweens::ShakePosition(target ? target : WorldCamera(), {0, amount}, kShakeSeconds, Space::World);
}

void Tween::FadeCameraOut(float seconds) {
    TryAddCameraFadeObject();
    FadeOverlay(s_cameraFadeObject, ScreenOverlay::GetColor().a, 1, seconds);
}

void Tween::FadeCameraIn(float seconds) {
    TryAddCameraFadeObject();
    FadeOverlay(s_cameraFadeObject, 1, 0, seconds);
}

void Tween::TryAddCameraFadeObject() {
    if (s_cameraFadeObject)
        return;
    s_cameraFadeObject = SceneObject::Create("CameraFade");
    s_cameraFadeObject->AddComponent<CameraFade>();
}

void Tween::MoveTo(Ref<DrawnObject> drawnObject, const std::string& animationName, float time, float x, float y) {
    MoveTo(AnchorOf(drawnObject), animationName, true, time, x, y);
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

void Tween::MoveTo_Root(Ref<DrawnObject> drawnObject, const std::string& animationName, float time, float x, float y) {
    if (drawnObject)
        Styled(Tweens::MoveToXY(drawnObject->m_root, {x, y}, time), animationName)
            .OnComplete(Bind(drawnObject, &DrawnObject::Tween_MoveTo_Root_OnCompleteCallback));
}

void Tween::MoveBy(Ref<DrawnObject> drawnObject, const std::string& animationName, float time, float xDisplacement,
                   float yDisplacement, LoopType loopType, Ease easeType) {
    MoveBy(AnchorOf(drawnObject), animationName, time, xDisplacement, yDisplacement, loopType, easeType);
}

void Tween::MoveBy(Ref<SceneObject> object, const std::string& animationName, float time, float xDisplacement,
                   float yDisplacement, LoopType loopType, Ease easeType) {
    Styled(Tweens::MoveBy(object, {xDisplacement, yDisplacement}, time), animationName, loopType, easeType);
}

void Tween::ScaleBy(Ref<DrawnObject> drawnObject, const std::string& animationName, float time, float scaleMultiplier,
                    LoopType loopType, Ease easeType) {
    ScaleBy(BodyOf(drawnObject), animationName, time, scaleMultiplier, loopType, easeType);
}

void Tween::ScaleBy(Ref<SceneObject> object, const std::string& animationName, float time, float scaleMultiplier,
                    LoopType loopType, Ease easeType) {
    Styled(Tweens::ScaleBy(object, {scaleMultiplier, scaleMultiplier, 1}, time), animationName, loopType, easeType);
}

void Tween::ScaleToZero(Ref<DrawnObject> drawnObject, const std::string& animationName, float time) {
    ScaleTo(drawnObject, animationName, time, 0, 0);
}

void Tween::ScaleTo(Ref<DrawnObject> drawnObject, const std::string& animationName, float time, float targetScaleX,
                    float targetScaleY, LoopType loopType) {
    ScaleTo(BodyOf(drawnObject), animationName, time, targetScaleX, targetScaleY, loopType);
}

void Tween::ScaleTo(Ref<SceneObject> object, const std::string& animationName, float time, float targetScaleX,
                    float targetScaleY, LoopType loopType, Ease easeType) {
    if (object)
        Styled(Tweens::ScaleTo(object, Vec3(targetScaleX, targetScaleY, object->LocalScale().z), time), animationName,
               loopType, easeType);
}

void Tween::ScaleTo(Ref<SceneObject> object, const std::string& animationName, float time, float targetScaleX,
                    float targetScaleY, Ease easeType) {
    ScaleTo(object, animationName, time, targetScaleX, targetScaleY, LoopType::None, easeType);
}

void Tween::ScaleTo_Root(Ref<DrawnObject> drawnObject, const std::string& animationName, float time, float targetScaleX,
                         float targetScaleY, LoopType loopType) {
    if (drawnObject)
        ScaleTo(drawnObject->m_root, animationName, time, targetScaleX, targetScaleY, loopType);
}

void Tween::RotateBy(Ref<DrawnObject> drawnObject, const std::string& animationName, float time, float rotationDegrees,
                     LoopType loopType, Ease easeType) {
    RotateBy(BodyOf(drawnObject), animationName, time, rotationDegrees, loopType, easeType);
}

void Tween::RotateBy(Ref<SceneObject> object, const std::string& animationName, float time, float rotationDegrees,
                     LoopType loopType, Ease easeType) {
    Styled(Tweens::RotateBy(object, rotationDegrees, time), animationName, loopType, easeType);
}

void Tween::RotateByWithCallback(Ref<DrawnObject> drawnObject, const std::string& animationName, float time,
                                 float rotationDegrees, LoopType loopType, Ease easeType) {
    if (!drawnObject)
        return;
    Styled(Tweens::RotateBy(drawnObject->Object(), rotationDegrees, time), animationName, loopType, easeType)
        .OnComplete(Bind(drawnObject, [=] { drawnObject->TweenRotateByOnCompleteCallback(animationName); }));
}

void Tween::RotateTo(Ref<DrawnObject> drawnObject, const std::string& animationName, float time,
                     float rotationDegreesTarget, LoopType loopType, Ease easeType) {
    Styled(Tweens::RotateTo(BodyOf(drawnObject), rotationDegreesTarget / 360, time), animationName, loopType, easeType);
}

void Tween::StopImmediate(Ref<DrawnObject> drawnObject) {
    Tweens::Stop(BodyOf(drawnObject));
}

void Tween::StopTweensOn(Ref<DrawnObject> drawnObject) {
    if (!drawnObject)
        return;
    Tweens::Stop(BodyOf(drawnObject));
    Tweens::Stop(AnchorOf(drawnObject));
    drawnObject->RestoreLocalPositionScaleRotation();
}

void Tween::StopTweensOfTypeOn(Ref<DrawnObject> drawnObject, TweenTypeID type) {
    if (!drawnObject)
        return;
    Tweens::StopKind(BodyOf(drawnObject), EnumName(type));
    Tweens::StopKind(AnchorOf(drawnObject), EnumName(type));
    drawnObject->RestoreLocalPositionScaleRotation();
}

void Tween::StopBaseAnims(Ref<DrawnObject> drawnObject) {
    if (const auto idle = IdleMotionOf(drawnObject))
        idle->StopAnim();
}

void Tween::DisableBaseAnims(Ref<DrawnObject> drawnObject) {
    if (const auto idle = IdleMotionOf(drawnObject))
        idle->DisableAnim();
}

void Tween::EnableBaseAnims(Ref<DrawnObject> drawnObject) {
    if (const auto idle = IdleMotionOf(drawnObject))
        idle->EnableAnim();
}

void Tween::EaseBackToOriginalPosition(Ref<DrawnObject> drawnObject) {
    if (drawnObject)
        MoveTo(drawnObject, "EasePositionHome", kEaseHomeSeconds, drawnObject->m_originalPosition.x,
               drawnObject->m_originalPosition.y);
}

void Tween::EaseBackToOriginalScale(Ref<DrawnObject> drawnObject) {
    if (drawnObject)
        ScaleTo(drawnObject, "EaseScaleHome", kEaseHomeSeconds, drawnObject->m_restingScale.x,
                drawnObject->m_restingScale.y);
}

void Tween::EaseBackToOriginalRotation(Ref<DrawnObject> drawnObject) {
    if (drawnObject)
        Styled(Tweens::RotateTo(drawnObject->Object(), drawnObject->m_originalRotation, kEaseHomeSeconds),
               "EaseRotationHome");
}

void Tween::EaseBackToOriginalEverything(Ref<DrawnObject> drawnObject) {
    EaseBackToOriginalPosition(drawnObject);
    EaseBackToOriginalScale(drawnObject);
    EaseBackToOriginalRotation(drawnObject);
}
