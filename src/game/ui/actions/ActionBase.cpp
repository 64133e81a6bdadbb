#include "game/ui/actions/ActionBase.h"

namespace Oxa {

TweenHandle ActionBase::Run(Ref<SceneObject> target, TweenHandle) const {
    const TweenHandle sequence = Tweens::Sequence(target);
    GetAndLinkTween(target, sequence);
    return sequence;
}

void ActionBase::GetDebugInfo(std::string& text, Ref<SceneObject> target) const {
    text += Format("<color=#{0}>{1}({2})</color>\n", IsApplyToCreate(target) ? "00ff00" : "ff0000",
                   Demangle(typeid(*this).name()), GetActionTypeName());
}

TweenHandle ActionBase::Link(TweenHandle tween, TweenHandle parentSequence) const {
    tween.SetDelay(delayTime_);
    if (isParallel_)
        parentSequence.Insert(parallelTime_, tween);
    else
        parentSequence.Append(tween);
    return tween;
}

void ActionBase::LinkCallback(TweenHandle parentSequence, Action<> callback, bool mayRunInParallel) const {
    if (mayRunInParallel && isParallel_)
        parentSequence.InsertCallback(parallelTime_, std::move(callback));
    else
        parentSequence.AppendCallback(std::move(callback));
}

Shared<ActionBase> ActionSequence::Clone() const {
    const auto copy = MakeShared<ActionSequence>(*this);
    for (Shared<ActionBase>& step : copy->tweenList_)
        step = step->Clone();
    return copy;
}

bool ActionSequence::IsApplyToCreate(Ref<SceneObject> target) const {
    return Lists::All(tweenList_, [&](const auto& step) { return step->IsApplyToCreate(target); });
}

TweenHandle ActionSequence::GetAndLinkTween(Ref<SceneObject> target, TweenHandle parentSequence) const {
    if (!target)
        return {};
    const TweenHandle sequence = Tweens::Sequence(target);
    if (tweenList_.empty())
        return sequence.AppendInterval(0.1f);
    if (loopTime_ != 1)
        sequence.SetLoops(loopType_, loopTime_);
    for (const auto& step : tweenList_)
        step->GetAndLinkTween(target, sequence);
    return parentSequence ? Link(sequence, parentSequence) : sequence;
}

TweenHandle ActionSequence::Run(Ref<SceneObject> target, TweenHandle lastAppendTween) const {
    const TweenHandle sequence = GetAndLinkTween(target, {});
    return lastAppendTween ? sequence.Append(lastAppendTween) : sequence;
}

} // namespace Oxa
