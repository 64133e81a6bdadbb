/*
 * Plays a tween or sequence at a given time, and lets callers set it up through weak handles. Seek
 * turns the time into a round and a place within it; Show eases that place, hands it to apply and
 * seeks a sequence's steps, which pass through Seek in their turn. Callbacks run in the midst of
 * this and may kill the tween, so whether it still runs is asked again along the way. The setters
 * go through Edit and return a handle for chaining.
 */
#include "engine/internal/TweenState.h"

void TweenState::Seek(double time) {
    time -= delay;
    if (time < 0 || !IsRunning())
        return;
    if (!std::exchange(started, true)) {
        if (begin)
            apply = begin();
        onStart();
    }

    // The slack lets summed frame times that fall just short of the end count as the end. A tween
    // of no length ends at once, even if set to loop forever.
    const bool ends = duration <= 0 || (rounds >= 0 && time + 1e-5 >= double{duration} * rounds);
    const int current = ends ? std::max(rounds, 1) - 1 : static_cast<int>(time / duration);
    // The round being left is first shown to its end, so that steps a long frame jumped over still
    // play. Only then may the steps run again.
    if (std::exchange(round, current) != current && !steps.empty()) {
        Show(duration);
        for (const Step& step : steps)
            step.tween->finished = false;
    }
    const float within = ends ? duration : static_cast<float>(time - double{duration} * current);
    // Odd rounds run backwards: at 2.5 s into a 2 s ping-pong the round is 1, `within` is 0.5 and
    // 1.5 is shown.
    Show(loop == LoopType::PingPong && current % 2 == 1 ? duration - within : within);
    onUpdate();
    // onUpdate may have killed the tween. Finishing comes before onComplete, so that the callback
    // finds it ended.
    if (ends && IsRunning()) {
        Finish();
        onComplete();
    }
}

void TweenState::Show(float time) {
    if (apply && IsRunning())
        apply(Eased(ease, duration > 0 ? time / duration : 1));
    // A sequence's ease bends its timeline: each step plays at the eased time of the whole.
    const float stepsTime = steps.empty() || duration <= 0 ? time : Eased(ease, time / duration) * duration;
    for (size_t i = 0; i < steps.size() && IsRunning(); ++i) {
        // A copy, since a callback may insert a step and move the vector's storage.
        const Step step = steps[i];
        // A step that has ended must move again on the way back. Delayed calls have no apply and
        // stay finished, or they would fire at every update.
        if (loop == LoopType::PingPong && step.tween->apply)
            step.tween->finished = false;
        // At 2 s of a 4 s InQuad sequence the steps' time is 0.25 * 4 = 1, so a step placed at 0.5
        // is sought at 0.5.
        step.tween->Seek(time >= duration || stepsTime >= duration ? step.tween->Span() : stepsTime - step.at);
    }
}

namespace {

template <class Change>
TweenHandle Edit(const std::weak_ptr<TweenState>& state, Change change) {
    if (const auto tween = state.lock())
        change(*tween);
    return TweenHandle(state);
}

} // namespace

TweenHandle TweenHandle::SetEase(Ease ease) const {
    // A punch keeps its ease: another would end at 1 and leave the target displaced by the whole
    // amount.
    return Edit(m_state, [&](TweenState& tween) { tween.ease = tween.ease == Ease::Punch ? tween.ease : ease; });
}

TweenHandle TweenHandle::SetDelay(float seconds) const {
    return Edit(m_state, [&](TweenState& tween) { tween.delay = seconds; });
}

TweenHandle TweenHandle::SetLoops(LoopType type, int rounds) const {
    return Edit(m_state, [&](TweenState& tween) {
        tween.loop = type;
        tween.rounds = type == LoopType::None ? 1 : rounds;
    });
}

TweenHandle TweenHandle::SetName(const std::string& name) const {
    return Edit(m_state, [&](TweenState& tween) { tween.name = name; });
}

TweenHandle TweenHandle::IgnoreTimeScale() const {
    return Edit(m_state, [](TweenState& tween) { tween.unscaled = true; });
}

TweenHandle TweenHandle::OnStart(Action<> action) const {
    return Edit(m_state, [&](TweenState& tween) { tween.onStart = action; });
}

TweenHandle TweenHandle::OnUpdate(Action<> action) const {
    return Edit(m_state, [&](TweenState& tween) { tween.onUpdate = action; });
}

TweenHandle TweenHandle::OnComplete(Action<> action) const {
    return Edit(m_state, [&](TweenState& tween) { tween.onComplete = action; });
}

TweenHandle TweenHandle::Append(TweenHandle step) const {
    // Moving lastStepAt lets a later Join start beside this step. Append 1 s, Join 2 s, Append:
    // the steps start at 0, 0 and 2.
    return Edit(m_state, [&](TweenState& sequence) { Insert(sequence.lastStepAt = sequence.duration, step); });
}

TweenHandle TweenHandle::Join(TweenHandle step) const {
    return Edit(m_state, [&](TweenState& sequence) { Insert(sequence.lastStepAt, step); });
}

TweenHandle TweenHandle::Insert(float at, TweenHandle step) const {
    return Edit(m_state, [&](TweenState& sequence) {
        const auto tween = step.m_state.lock();
        if (!tween)
            return;
        tween->JoinSequence();
        // The upper bound keeps steps with the same start in the order in which they were
        // inserted.
        sequence.steps.insert(std::ranges::upper_bound(sequence.steps, at, {}, &TweenState::Step::at), {at, tween});
        sequence.duration = std::max(sequence.duration, at + tween->Span());
    });
}

TweenHandle TweenHandle::AppendInterval(float seconds) const {
    return Edit(m_state, [&](TweenState& sequence) {
        sequence.lastStepAt = sequence.duration;
        sequence.duration += seconds;
    });
}

TweenHandle TweenHandle::AppendCallback(Action<> action) const {
    // Asked first, because a delayed call made for a sequence that has ended would be left to fire
    // by itself.
    return IsRunning() ? Append(Tweens::DelayedCall(0, std::move(action))) : *this;
}

TweenHandle TweenHandle::InsertCallback(float at, Action<> action) const {
    return IsRunning() ? Insert(at, Tweens::DelayedCall(0, std::move(action))) : *this;
}

bool TweenHandle::IsRunning() const {
    const auto tween = m_state.lock();
    return tween && tween->IsRunning();
}

void TweenHandle::Kill(bool complete) const {
    Edit(m_state, [&](TweenState& tween) {
        // An endless tween has no end to jump to, so it is only killed.
        if (complete && tween.rounds >= 0)
            tween.Seek(tween.Span());
        tween.Kill();
    });
}

void TweenHandle::SetPaused(bool paused) const {
    Edit(m_state, [&](TweenState& tween) { tween.paused = paused; });
}

Wait TweenHandle::operator co_await() const {
    return Until([handle = *this] { return !handle.IsRunning(); });
}
