/*
 * Reads the timing of animation steps from JSON and places their tweens in a parent sequence,
 * either after the step before or at a fixed time. A nested ActionSequence collects its steps in a
 * sequence of its own and links that into the parent as a single tween. Run starts such a tree at
 * its root, where there is no parent.
 */
#include "game/ui/actions/ActionBase.h"

#include "game/ui/actions/GameActions.h"

namespace Oxa {

void ActionBase::Configure(const Json& step) {
    // The key's presence decides, not its value: "at" of 0 still runs the step in parallel, from
    // the parent's start.
    isParallel_ = step.Has("at");
    parallelTime_ = step["at"].AsFloat();
    delayTime_ = step["delay"].AsFloat();
    // A missing or unknown name keeps the present ease, which for an ActionSequence is the linear
    // one set in its constructor.
    easeType_ = EnumParse<Ease>(step["ease"].AsString()).value_or(easeType_);
    easeAnimationCurve_ =
        Lists::Select(step["curve"].Items(), [](const Json& key) { return Vec2(key[0].AsFloat(), key[1].AsFloat()); });
    actionEaseType_ = easeAnimationCurve_.empty() ? ActionEaseType::eDefault : ActionEaseType::eAnimationCurve;
}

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

// Unless the caller allows parallel running, the callback is appended even when the step has a
// parallel time.
void ActionBase::LinkCallback(TweenHandle parentSequence, Action<> callback, bool mayRunInParallel) const {
    if (mayRunInParallel && isParallel_)
        parentSequence.InsertCallback(parallelTime_, std::move(callback));
    else
        parentSequence.AppendCallback(std::move(callback));
}

void ActionSequence::Configure(const Json& step) {
    ActionBase::Configure(step);
    loopTime_ = step["loops"].AsInt(1);
    loopType_ = step["pingPong"].AsBool() ? LoopType::PingPong : LoopType::Loop;
    tweenList_ = Lists::Select(step["steps"].Items(), GameActions::ReadStep);
}

Shared<ActionBase> ActionSequence::Clone() const {
    const auto copy = MakeShared<ActionSequence>(*this);
    // Copying the sequence copies only the shared pointers. Each step is cloned too, so a change
    // to the copy's steps does not reach the original, at any depth of nesting.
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
    // The ease covers the sequence as a whole. A root sequence, which has no parent, is returned
    // without its own ease, delay or parallel time.
    return parentSequence ? Link(sequence.SetEase(easeType_), parentSequence) : sequence;
}

TweenHandle ActionSequence::Run(Ref<SceneObject> target, TweenHandle lastAppendTween) const {
    const TweenHandle sequence = GetAndLinkTween(target, {});
    // The tween handed in plays after the sequence's own steps.
    return lastAppendTween ? sequence.Append(lastAppendTween) : sequence;
}

} // namespace Oxa
