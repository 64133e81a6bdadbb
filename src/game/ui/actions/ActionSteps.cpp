#include "game/ui/actions/ActionSteps.h"

namespace Oxa {

namespace {

// Takes one axis from `moved` and the others from `rest`.
Vec3 OnAxis(AxisType axis, Vec3 moved, Vec3 rest) {
    return {(axis == AxisType::X ? moved : rest).x, (axis == AxisType::Y ? moved : rest).y,
            (axis == AxisType::Z ? moved : rest).z};
}

} // namespace

TweenHandle PropertyAction::GetAndLinkTween(Ref<SceneObject> target, TweenHandle parentSequence) const {
    if (!target || !IsApplyToCreate(target))
        return {};
    // The current value is read when the step starts, after the steps before it have run.
    const auto apply = [step = Clone().As<PropertyAction>(), target,
                        current = MakeShared<std::optional<Vec3>>()](float progress) {
        if (!*current)
            *current = step->Read(*target);
        const Vec3 start = **current;
        const Vec3 other = step->relative_ ? start + step->Value() : step->Value();
        const float amount = step->from_ ? 1 - step->Shape(progress) : step->Shape(progress);
        step->Write(*target, start + (other - start) * amount);
    };
    const Ease ease = actionEaseType_ == ActionEaseType::eDefault ? easeType_ : Ease::Linear;
    return Link(Tweens::Value(target, 0, 1, duration_, apply).SetEase(ease), parentSequence);
}

float PropertyAction::Shape(float progress) const {
    const std::vector<Vec2>& keys = easeAnimationCurve_;
    if (actionEaseType_ == ActionEaseType::eDefault || keys.empty())
        return progress;
    const auto next = std::ranges::upper_bound(keys, progress, {}, &Vec2::x);
    if (next == keys.begin() || next == keys.end())
        return next == keys.begin() ? next->y : keys.back().y;
    const Vec2 last = *std::prev(next);
    return std::lerp(last.y, next->y, (progress - last.x) / (next->x - last.x));
}

Vec3 Action_Transform_Move::Value() const {
    return separateCoordinateAxis_ ? Vec3(separateAxisValue_, separateAxisValue_, separateAxisValue_) : position_;
}

Vec3 Action_Transform_Move::Read(SceneObject& target) const {
    return useWorldCoordinate ? target.Position() : target.LocalPosition();
}

void Action_Transform_Move::Write(SceneObject& target, Vec3 value) const {
    if (separateCoordinateAxis_)
        value = OnAxis(axisType_, value, Read(target));
    if (useWorldCoordinate)
        target.SetPosition(value);
    else
        target.SetLocalPosition(value);
}

TweenHandle Action_Common_DelayTime::GetAndLinkTween(Ref<SceneObject>, TweenHandle parentSequence) const {
    parentSequence.AppendInterval(delayTime_);
    return {};
}

TweenHandle Action_Common_CustomLog::GetAndLinkTween(Ref<SceneObject>, TweenHandle parentSequence) const {
    LinkCallback(parentSequence, [text = logInfo] { Log::Info(text); }, true);
    return {};
}

TweenHandle Action_GameObject_ActivateOrDeActivate::GetAndLinkTween(Ref<SceneObject> target,
                                                                    TweenHandle parentSequence) const {
    LinkCallback(parentSequence, [target, active = activate, flip = reverseSet] {
        target->SetActive(flip ? !target->IsActiveSelf() : active);
    });
    return {};
}

TweenHandle Action_GameObject_Destory::GetAndLinkTween(Ref<SceneObject>, TweenHandle parentSequence) const {
    if (WillDestoryGameObject_)
        LinkCallback(parentSequence, [object = WillDestoryGameObject_, delay = delayTime_] { Destroy(object, delay); });
    return {};
}

TweenHandle Action_Common_ChangeScene::GetAndLinkTween(Ref<SceneObject>, TweenHandle parentSequence) const {
    LinkCallback(parentSequence, [scene = scenePath_] { Scenes::Load(scene); });
    return {};
}

} // namespace Oxa
