#pragma once

#include "base/Callback.h"
#include "base/Geometry.h"
#include "engine/animation/Ease.h"
#include "engine/scene/Routine.h"

#include <memory>
#include <string>
#include <string_view>

class Graphic;
class SceneObject;
struct TweenState;

enum class LoopType { None, Loop, PingPong };
enum class Space { Local, World };

// A running tween or sequence. It tests true until that ends; everything else does nothing afterwards.
// Set it up in the frame in which it is made: Tweens::MoveTo(box, {0, 0}, 0.3f).SetEase(Ease::OutBack);
class TweenHandle {
public:
    static constexpr int kForever = -1;

    TweenHandle() = default;
    TweenHandle(std::nullptr_t) {}
    explicit TweenHandle(std::weak_ptr<TweenState> state) : m_state(std::move(state)) {}

    // OutQuad unless set. A sequence is linear unless set; its ease bends the time at which its steps play.
    TweenHandle SetEase(Ease ease) const;
    TweenHandle SetDelay(float seconds) const;
    TweenHandle SetLoops(LoopType type, int rounds = kForever) const;
    TweenHandle SetName(const std::string& name) const;
    TweenHandle IgnoreTimeScale() const;
    TweenHandle OnStart(Action<> action) const;
    TweenHandle OnUpdate(Action<> action) const;
    TweenHandle OnComplete(Action<> action) const;

    // On a sequence: takes over a tween that was just made, and plays it after the last step, together with the
    // last step, or at a given time.
    TweenHandle Append(TweenHandle step) const;
    TweenHandle Join(TweenHandle step) const;
    TweenHandle Insert(float at, TweenHandle step) const;
    TweenHandle AppendInterval(float seconds) const;
    TweenHandle AppendCallback(Action<> action) const;
    TweenHandle InsertCallback(float at, Action<> action) const;

    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    // With `complete`, jumps to the end first and calls OnComplete.
    void Kill(bool complete = false) const;
    void SetPaused(bool paused) const;
    Wait operator co_await() const;

private:
    std::weak_ptr<TweenState> m_state;
};

// Values that change over time. A tween reads its start value at its first update, stacks with others on the same
// target, and ends with its target. An empty target gives an empty handle.
// A tween's kind is the lower-case name of the function that made it: "moveto", "punchscale".
namespace Tweens {

TweenHandle MoveTo(Ref<SceneObject> target, Vec3 to, float seconds, Space space = Space::Local);
// Leaves z alone.
TweenHandle MoveToXY(Ref<SceneObject> target, Vec2 to, float seconds, Space space = Space::Local);
TweenHandle MoveToX(Ref<SceneObject> target, float x, float seconds, Space space = Space::Local);
TweenHandle MoveToY(Ref<SceneObject> target, float y, float seconds, Space space = Space::Local);
TweenHandle MoveBy(Ref<SceneObject> target, Vec3 by, float seconds, Space space = Space::Local);
TweenHandle ScaleTo(Ref<SceneObject> target, Vec3 to, float seconds);
TweenHandle ScaleTo(Ref<SceneObject> target, float to, float seconds);
TweenHandle ScaleBy(Ref<SceneObject> target, Vec3 factor, float seconds);
TweenHandle RotateTo(Ref<SceneObject> target, float degrees, float seconds);
TweenHandle RotateBy(Ref<SceneObject> target, float degrees, float seconds);

// A punch swings towards the amount and settles; a shake jitters within it. Both end where they began.
TweenHandle PunchScale(Ref<SceneObject> target, Vec3 amount, float seconds);
TweenHandle PunchPosition(Ref<SceneObject> target, Vec3 amount, float seconds);
TweenHandle PunchRotation(Ref<SceneObject> target, float degrees, float seconds);
TweenHandle ShakePosition(Ref<SceneObject> target, Vec3 amount, float seconds, Space space = Space::Local);
TweenHandle ShakeScale(Ref<SceneObject> target, Vec3 amount, float seconds);

// The target is the graphic's object.
TweenHandle FadeTo(Ref<Graphic> graphic, float alpha, float seconds);
TweenHandle ColorTo(Ref<Graphic> graphic, Color color, float seconds);

// The target may be empty for these three; they then last across scenes.
TweenHandle Value(Ref<SceneObject> target, float from, float to, float seconds, Action<float> apply);
// A delay of 0 fires at the next tween update.
TweenHandle DelayedCall(float seconds, Action<> action, Ref<SceneObject> target = {});
TweenHandle Sequence(Ref<SceneObject> target = {});

void Stop(Ref<SceneObject> target, bool complete = false);
void StopNamed(Ref<SceneObject> target, std::string_view name);
// Stops those whose kind begins with the text, in any case.
void StopKind(Ref<SceneObject> target, std::string_view kindPrefix);
int Count(Ref<SceneObject> target);
int CountNamed(Ref<SceneObject> target, std::string_view name);
// Counts those whose kind contains the text, in any case.
int CountKind(Ref<SceneObject> target, std::string_view kindPart);
// Rises each time a tween or sequence comes to its end or is killed, so that what holds many tweens can tell that none
// of them has stopped since it last looked without asking each. A tween also stops as its target ends, which this does
// not count.
uint64_t Stops();
// Rises each time a tween or sequence is made, comes to its end, is killed or is taken into a sequence: between two
// moments at which it stands the same, the same tweens run and count on each target, but for those whose target ended.
uint64_t Changes();

// For the frame loop.
void Advance();
void StopEverything();

} // namespace Tweens
