#pragma once

#include "engine/animation/Tweens.h"
#include "engine/scene/SceneObject.h"

// One tween, or a sequence of them.
struct TweenState {
    struct Step {
        float at = 0;
        std::shared_ptr<TweenState> tween;
    };

    Ref<SceneObject> target;
    std::string_view kind;
    std::string name;
    // Reads the start value, and gives the function that applies the eased progress.
    std::function<std::function<void(float)>()> begin;
    std::function<void(float)> apply;
    // What a punch or a shake swings about, shared with those that stack on it.
    std::optional<Vec3> restValue;
    std::vector<Step> steps;
    float lastStepAt = 0;

    float duration = 0;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    LoopType loop = LoopType::None;
    int rounds = 1;
    bool unscaled = false;
    Action<> onStart;
    Action<> onUpdate;
    Action<> onComplete;

    double elapsed = 0;
    int round = 0;
    bool started = false;
    bool finished = false;
    bool killed = false;
    bool paused = false;
    bool inSequence = false;

    bool IsRunning() const { return !killed && !finished && (!target.Life().IsSet() || target); }
    // Sets `finished` or `killed`, counted by Tweens::Stops.
    void Finish();
    void Kill();
    // As a step of a sequence, which plays it; counted by Tweens::Changes.
    void JoinSequence();
    // With its delay and all rounds; one round of an endless tween.
    float Span() const { return delay + duration * std::max(rounds, 1); }
    // Shows the state at that time from its start.
    void Seek(double time);

private:
    void Show(float time);
};

// All tweens that run by themselves, oldest first.
std::vector<std::shared_ptr<TweenState>>& RunningTweens();
