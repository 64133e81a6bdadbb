#pragma once

NAMED_ENUM(ActionEaseType, eDefault = 0, eAnimationCurve = 1);

namespace Oxa {

// One step of a scripted animation. A step links itself into a tween sequence that plays on a target object.
class ActionBase {
public:
    virtual ~ActionBase() = default;
    static Shared<ActionBase> Create() { return MakeShared<ActionBase>(); }

    virtual std::string GetActionTypeName() const { return "GameActionBase"; }
    // Takes what a step of the catalogue gives; what it leaves out keeps its default.
    virtual void Configure(const Json& step);
    virtual Shared<ActionBase> Clone() const { return MakeShared<ActionBase>(*this); }
    virtual bool IsApplyToCreate(Ref<SceneObject> /*target*/) const { return true; }
    // Returns the tween that the step made, if any.
    virtual TweenHandle GetAndLinkTween(Ref<SceneObject> /*target*/, TweenHandle /*parentSequence*/) const {
        return {};
    }
    virtual TweenHandle Run(Ref<SceneObject> target, TweenHandle lastAppendTween = {}) const;
    void GetDebugInfo(std::string& text, Ref<SceneObject> target) const;

    bool ShowDefaultEaseType() const { return showEaseType_ && actionEaseType_ == ActionEaseType::eDefault; }
    bool ShowAnimationCurveEaseType() const { return showEaseType_ && !ShowDefaultEaseType(); }

    std::string splitStr_;
    bool isParallel_ = false; // Starts at parallelTime_ of the parent, instead of after the step before.
    float parallelTime_ = 0;
    ActionEaseType actionEaseType_ = ActionEaseType::eDefault;
    Ease easeType_ = Ease::OutQuad;
    std::vector<Vec2> easeAnimationCurve_; // (time, value), in order of time.
    float delayTime_ = 0;
    // Which of the settings above mean something for this step, for a tool that edits it.
    bool showParallelProperty_ = true;
    bool showEaseType_ = true;
    bool showDelayTime_ = true;

protected:
    TweenHandle Link(TweenHandle tween, TweenHandle parentSequence) const;
    void LinkCallback(TweenHandle parentSequence, Action<> callback, bool mayRunInParallel = false) const;
};

// Gives a kind of step its copy and its display name. A kind that ignores some settings has kSettings of its own.
template <class Step, class Base = ActionBase>
class ActionKind : public Base {
public:
    static Shared<Step> Create() {
        const auto step = MakeShared<Step>();
        step->showParallelProperty_ = Step::kSettings & kParallel;
        step->showEaseType_ = Step::kSettings & kEase;
        step->showDelayTime_ = Step::kSettings & kDelay;
        return step;
    }

    std::string GetActionTypeName() const override { return Step::kDisplayName; }
    Shared<ActionBase> Clone() const override { return MakeShared<Step>(static_cast<const Step&>(*this)); }

    static constexpr int kParallel = 1, kEase = 2, kDelay = 4;
    static constexpr int kSettings = kParallel | kEase | kDelay;
};

// Steps that play in order, perhaps several times.
class ActionSequence : public ActionKind<ActionSequence> {
public:
    static constexpr const char* kDisplayName = "序列行为";

    // Within its parent, a sequence runs evenly unless it is given an ease.
    ActionSequence() { easeType_ = Ease::Linear; }

    void Configure(const Json& step) override;
    Shared<ActionBase> Clone() const override;
    bool IsApplyToCreate(Ref<SceneObject> target) const override;
    TweenHandle GetAndLinkTween(Ref<SceneObject> target, TweenHandle parentSequence) const override;
    TweenHandle Run(Ref<SceneObject> target, TweenHandle lastAppendTween = {}) const override;

    bool showLoopType() const { return loopTime_ != 1; }

    int loopTime_ = 1; // -1 for ever.
    LoopType loopType_ = LoopType::Loop;
    std::vector<Shared<ActionBase>> tweenList_;
};

} // namespace Oxa
