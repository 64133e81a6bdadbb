/*
 * Turns configured steps into tweens and callbacks on a parent sequence. Configure takes the
 * settings from JSON, and GetAndLinkTween links the work that runs when the sequence reaches it.
 * Steps that change a property share PropertyAction: one tween runs from 0 to 1, and at each
 * progress a start value is blended towards a goal through the subclass's Value, Read, Write and
 * Between. The remaining steps here link an interval, or a callback that holds its own copies of
 * the settings.
 */
#include "game/ui/actions/ActionSteps.h"

namespace Oxa {

namespace {

// Takes one axis from `moved` and the others from `rest`.
Vec3 OnAxis(AxisType axis, Vec3 moved, Vec3 rest) {
    return {(axis == AxisType::X ? moved : rest).x, (axis == AxisType::Y ? moved : rest).y,
            (axis == AxisType::Z ? moved : rest).z};
}

// Callers pass the field's present value as the fallback, so that its default can stand in
// component by component.
Vec3 ReadVector(const Json& list, Vec3 fallback) {
    return {list[0].AsFloat(fallback.x), list[1].AsFloat(fallback.y), list[2].AsFloat(fallback.z)};
}

} // namespace

void PropertyAction::Configure(const Json& step) {
    ActionBase::Configure(step);
    // The current field serves as the default here, so a value set in a constructor, such as from_
    // in Action_Transform_Rotate, holds until the step overrides it.
    duration_ = step["duration"].AsFloat(duration_);
    relative_ = step["relative"].AsBool(relative_);
    from_ = step["from"].AsBool(from_);
}

TweenHandle PropertyAction::GetAndLinkTween(Ref<SceneObject> target, TweenHandle parentSequence) const {
    if (!target || !IsApplyToCreate(target))
        return {};
    // The current value is read when the step starts, after the steps before it have run.
    const auto apply = [step = Clone().As<PropertyAction>(), target,
                        current = MakeShared<std::optional<Vec3>>()](float progress) {
        // Read once and kept behind a shared pointer, so that copies of the callable see the same
        // start. Write changes the property, so reading it again on a later update would return a
        // value already under way.
        if (!*current)
            *current = step->Read(*target);
        const Vec3 start = **current;
        // A relative step goes by the value itself, an absolute one covers the gap to it. From 10
        // with value 30, the first has a way of 30 and ends at 40; the second has a way of 20 and
        // ends at 30.
        const Vec3 way = step->relative_ ? step->Value() : step->Between(start, step->Value());
        // With from_ the same way is played backwards. For start 10 and way 20, a shaped progress
        // of 0 writes 30 and one of 1 writes 10, so the property ends where it was.
        const float amount = step->from_ ? 1 - step->Shape(progress) : step->Shape(progress);
        step->Write(*target, start + way * amount);
    };
    // Shape bends the progress itself, so the tween has to run linearly or the curve would be
    // eased twice. A curve with no keys falls back to easeType_.
    const Ease ease = FollowsCurve() && !easeAnimationCurve_.empty() ? Ease::Linear : easeType_;
    return Link(Tweens::Value(target, 0, 1, duration_, apply).SetEase(ease), parentSequence);
}

// Joins the keys with straight lines; they must be sorted by x for the binary search. With keys
// (0, 0), (0.5, 1) and (1, 0.8), progress 0.75 lies halfway between the last two and gives 0.9.
float PropertyAction::Shape(float progress) const {
    const std::vector<Vec2>& keys = easeAnimationCurve_;
    if (!FollowsCurve() || keys.empty())
        return progress;
    const auto next = std::ranges::upper_bound(keys, progress, {}, &Vec2::x);
    // Outside the keys the nearest end's y holds. After this test next has a key before it, and
    // next->x is above progress while last.x is not, so the division below never has a zero
    // divisor.
    if (next == keys.begin() || next == keys.end())
        return next == keys.begin() ? next->y : keys.back().y;
    const Vec2 last = *std::prev(next);
    return std::lerp(last.y, next->y, (progress - last.x) / (next->x - last.x));
}

void Action_Transform_Move::Configure(const Json& step) {
    PropertyAction::Configure(step);
    useWorldCoordinate = step["world"].AsBool();
    // The "value" entry is read here as a vector and below as a single number. Whether "axis" is
    // present decides which of the two counts.
    position_ = ReadVector(step["value"], position_);
    separateCoordinateAxis_ = step.Has("axis");
    // Clamped before the cast, so an index of 7 becomes Z and not a value outside AxisType.
    axisType_ = static_cast<AxisType>(Math::Clamp(step["axis"].AsInt(), 0, 2));
    separateAxisValue_ = step["value"].AsFloat();
}

Vec3 Action_Transform_Move::Value() const {
    // The number fills all three components because Write keeps just the chosen one.
    return separateCoordinateAxis_ ? Vec3(separateAxisValue_, separateAxisValue_, separateAxisValue_) : position_;
}

Vec3 Action_Transform_Move::Read(SceneObject& target) const {
    return useWorldCoordinate ? target.Position() : target.LocalPosition();
}

void Action_Transform_Move::Write(SceneObject& target, Vec3 value) const {
    // The other two axes are read afresh at each write, so another step can move them while this
    // one runs.
    if (separateCoordinateAxis_)
        value = OnAxis(axisType_, value, Read(target));
    if (useWorldCoordinate)
        target.SetPosition(value);
    else
        target.SetLocalPosition(value);
}

void Action_Transform_Rotate::Configure(const Json& step) {
    PropertyAction::Configure(step);
    useWorldCoordinate = step["world"].AsBool();
    rotation_ = ReadVector(step["value"], rotation_);
}

Vec3 Action_Transform_Rotate::Read(SceneObject& target) const {
    return {0, 0, useWorldCoordinate ? target.Rotation() : target.LocalRotation()};
}

void Action_Transform_Rotate::Write(SceneObject& target, Vec3 value) const {
    useWorldCoordinate ? target.SetRotation(value.z) : target.SetLocalRotation(value.z);
}

// The shorter way round.
Vec3 Action_Transform_Rotate::Between(Vec3 start, Vec3 end) const {
    // The remainder lies between -180 and 180: from 350 to 10, the difference of -340 becomes 20.
    // Relative steps do not pass through here, so an offset of 720 still makes two full turns.
    return {0, 0, std::remainder(end.z - start.z, 360.f)};
}

void ActionScale::Configure(const Json& step) {
    PropertyAction::Configure(step);
    scale_ = ReadVector(step["value"], scale_);
}

void Action_CanvasGroup_Fade::Configure(const Json& step) {
    PropertyAction::Configure(step);
    opacity_ = step["value"].AsFloat(opacity_);
}

TweenHandle Action_CanvasGroup_Fade::GetAndLinkTween(Ref<SceneObject> target, TweenHandle parentSequence) const {
    PropertyAction::GetAndLinkTween(target, parentSequence);
    return {};
}

TweenHandle Action_Common_DelayTime::GetAndLinkTween(Ref<SceneObject>, TweenHandle parentSequence) const {
    parentSequence.AppendInterval(delayTime_);
    return {};
}

void Action_Common_CustomLog::Configure(const Json& step) {
    ActionBase::Configure(step);
    logInfo = step["text"].AsString();
}

TweenHandle Action_Common_CustomLog::GetAndLinkTween(Ref<SceneObject>, TweenHandle parentSequence) const {
    // The text is copied into the callback, which therefore does not need this step to live on.
    LinkCallback(parentSequence, [text = logInfo] { Log::Info(text); }, true);
    return {};
}

void Action_GameObject_ActivateOrDeActivate::Configure(const Json& step) {
    activate = step["active"].AsBool(true);
    reverseSet = step["flip"].AsBool();
}

TweenHandle Action_GameObject_ActivateOrDeActivate::GetAndLinkTween(Ref<SceneObject> target,
                                                                    TweenHandle parentSequence) const {
    LinkCallback(parentSequence, [target, active = activate, flip = reverseSet] {
        // With flip, the state is read when the callback runs, so it reverses whatever earlier
        // steps left behind, and activate has no effect.
        target->SetActive(flip ? !target->IsActiveSelf() : active);
    });
    return {};
}

TweenHandle Action_GameObject_Destory::GetAndLinkTween(Ref<SceneObject>, TweenHandle parentSequence) const {
    if (WillDestoryGameObject_)
        LinkCallback(parentSequence, [object = WillDestoryGameObject_, delay = delayTime_] { Destroy(object, delay); });
    return {};
}

void Action_Common_ChangeScene::Configure(const Json& step) {
    scenePath_ = step["scene"].AsString();
}

TweenHandle Action_Common_ChangeScene::GetAndLinkTween(Ref<SceneObject>, TweenHandle parentSequence) const {
    LinkCallback(parentSequence, [scene = scenePath_] { Scenes::Load(scene); });
    return {};
}

} // namespace Oxa
