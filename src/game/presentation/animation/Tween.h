/*
 * Gives the game one set of static calls for its tweens, with overloads for a posed object, which
 * knows the pose it rests in, and for a plain scene object, which has none. A caller starts a
 * tween under a name and can later stop tweens by object or by kind, or ease the object home;
 * these last steps are for posed objects alone. The one piece of state kept between calls is the
 * host of the camera fade.
 */
#pragma once

class PosedObject;

// StopTweensOfTypeOn hands the engine an enumerator's name and not its number, so renaming one
// changes which tweens are found.
NAMED_ENUM(TweenTypeID, Punch = 0, PunchScale = 1, Move = 2, MoveBy = 3, Scale = 4, ScaleBy = 5, Rotate = 6,
           RotateBy = 7)

// The game's named tweens on world objects, plain scene objects and the camera. Times are in seconds, angles in
// degrees about z. A missing object is ignored. Tweens of one name stack; callers stop them by that name.
class Tween {
public:
    // Growth is relative to the resting scale in all the overloads for a posed object. Without the
    // reset, the punch starts from whatever scale the object has at that moment.
    static void PunchScale(Ref<PosedObject> posed, const std::string& animationName, float time, float xGrowth,
                           float yGrowth, bool resetToRestingScaleFirst);
    static void PunchScale(Ref<PosedObject> posed, const std::string& animationName,
                           bool resetToRestingScaleFirst = true);
    // The type of the fourth argument decides what the third one means. With 0.5f, true the object
    // grows by half over 1.5 seconds; with 0.5f, 1.0f the punch lasts half a second and the growth
    // is 1.
    static void PunchScale(Ref<PosedObject> posed, const std::string& animationName, float xyGrowth,
                           bool resetToRestingScaleFirst);
    static void PunchScale(Ref<PosedObject> posed, const std::string& animationName, float time, float xyGrowth);
    static void PunchScale(Ref<SceneObject> object, const std::string& animationName, float time, float xyGrowth);
    static void PunchScale(Ref<SceneObject> object, const std::string& animationName, float magnitude = 1);
    static void PunchPosition(Ref<SceneObject> object, const std::string& animationName, float time, float x, float y,
                              LoopType loopType = LoopType::None);
    static void ShakePosition(Ref<SceneObject> object, const std::string& animationName, float xAmount, float yAmount);
    // Converts a share of the resting scale into a growth for the overloads that take a plain
    // object. A missing object gives 0.
    static float GetRelativeScaleFactor(Ref<PosedObject> posed, float xyGrowth);
    static bool ObjectHasScaleAnimPlaying(Ref<PosedObject> posed);
    static bool ObjectHasScaleAnimPlaying(Ref<SceneObject> object);

    static void ShakeCamera(float amount, float seconds);
    // The single argument is a factor on the default shake, 0.05 for half a second, and not an
    // amount.
    static void ShakeCamera(float scale = 1);
    static void ShakeCamera_LandKilled();
    static void ShakeCamera_Defeated();
    static void ShakeCamera_VerticalImpact(float amount = 0.075f);
    // Ends on full black and leaves it there; FadeCameraIn clears it, and so does the destruction
    // of the fade's host.
    static void FadeCameraOut(float seconds);
    static void FadeCameraIn(float seconds);
    static void TryAddCameraFadeObject();

    static void MoveTo(Ref<PosedObject> posed, const std::string& animationName, float time, float x, float y);
    static void MoveTo(Ref<SceneObject> object, const std::string& animationName, bool isLocal, float time, float x,
                       float y, Ease easeType = Ease::OutQuad);
    // Loop type and ease have no defaults here, so a call that gives neither goes to the overload
    // above.
    static void MoveTo(Ref<SceneObject> object, const std::string& animationName, bool isLocal, float time, float x,
                       float y, LoopType loopType, Ease easeType);
    static void MoveTo_Root(Ref<PosedObject> posed, const std::string& animationName, float time, float x, float y);
    static void MoveBy(Ref<PosedObject> posed, const std::string& animationName, float time, float xDisplacement,
                       float yDisplacement, LoopType loopType = LoopType::None, Ease easeType = Ease::OutQuad);
    static void MoveBy(Ref<SceneObject> object, const std::string& animationName, float time, float xDisplacement,
                       float yDisplacement, LoopType loopType = LoopType::None, Ease easeType = Ease::OutQuad);

    static void ScaleBy(Ref<PosedObject> posed, const std::string& animationName, float time, float scaleMultiplier,
                        LoopType loopType = LoopType::None, Ease easeType = Ease::OutQuad);
    static void ScaleBy(Ref<SceneObject> object, const std::string& animationName, float time, float scaleMultiplier,
                        LoopType loopType = LoopType::None, Ease easeType = Ease::OutQuad);
    static void ScaleToZero(Ref<PosedObject> posed, const std::string& animationName, float time);
    static void ScaleTo(Ref<PosedObject> posed, const std::string& animationName, float time, float targetScaleX,
                        float targetScaleY, LoopType loopType = LoopType::None);
    static void ScaleTo(Ref<SceneObject> object, const std::string& animationName, float time, float targetScaleX,
                        float targetScaleY, LoopType loopType = LoopType::None, Ease easeType = Ease::OutQuad);
    // Lets a caller choose the ease without having to name a loop type.
    static void ScaleTo(Ref<SceneObject> object, const std::string& animationName, float time, float targetScaleX,
                        float targetScaleY, Ease easeType);
    // Scales the root, and with it the anchor and the object nested inside.
    static void ScaleTo_Root(Ref<PosedObject> posed, const std::string& animationName, float time, float targetScaleX,
                             float targetScaleY, LoopType loopType = LoopType::None);

    static void RotateBy(Ref<PosedObject> posed, const std::string& animationName, float time, float rotationDegrees,
                         LoopType loopType = LoopType::None, Ease easeType = Ease::OutQuad);
    static void RotateBy(Ref<SceneObject> object, const std::string& animationName, float time, float rotationDegrees,
                         LoopType loopType = LoopType::None, Ease easeType = Ease::OutQuad);
    // When the turn ends the object is told the animation's name, by which it can tell one turn
    // from another.
    static void RotateByWithCallback(Ref<PosedObject> posed, const std::string& animationName, float time,
                                     float rotationDegrees, LoopType loopType = LoopType::None,
                                     Ease easeType = Ease::OutQuad);
    // The target is in 360ths of a degree, the unit of the idle animations' settings.
    static void RotateTo(Ref<PosedObject> posed, const std::string& animationName, float time,
                         float rotationDegreesTarget, LoopType loopType = LoopType::None,
                         Ease easeType = Ease::OutQuad);

    // Stops the tweens on the object's own scene object and leaves the pose as it is; the anchor
    // is not asked to stop.
    static void StopImmediate(Ref<PosedObject> posed);
    static void StopTweensOn(Ref<PosedObject> posed);
    static void StopTweensOfTypeOn(Ref<PosedObject> posed, TweenTypeID type);
    static void StopBaseAnims(Ref<PosedObject> posed);
    static void DisableBaseAnims(Ref<PosedObject> posed);
    // Raises the idle motion's enabled flag and does not start the motion itself.
    static void EnableBaseAnims(Ref<PosedObject> posed);
    static void EaseBackToOriginalPosition(Ref<PosedObject> posed);
    static void EaseBackToOriginalScale(Ref<PosedObject> posed);
    static void EaseBackToOriginalRotation(Ref<PosedObject> posed);
    static void EaseBackToOriginalEverything(Ref<PosedObject> posed);

private:
    // Shared by all callers; created at the first fade, and again whenever the reference is found
    // empty.
    static inline Ref<SceneObject> s_cameraFadeObject;
};
