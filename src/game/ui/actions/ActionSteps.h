/*
 * Defines the steps that a UI animation is built from. Configure fills a step's public fields from
 * JSON, and GetAndLinkTween turns them into work on a parent sequence. Steps that animate a
 * property derive from PropertyAction, which owns the timing and blending and asks the subclass,
 * through virtual methods, what to read, write and aim for. Their values travel as a Vec3, even a
 * lone number such as an angle or an opacity. The window steps carry just a layer name and a
 * window name.
 */
#pragma once

#include "game/ui/actions/ActionBase.h"

namespace Oxa {

// The order is part of the data format, because Action_Transform_Move casts the "axis" number
// straight to this type.
enum class AxisType { X, Y, Z };

// A step that changes one property of the target over time.
class PropertyAction : public ActionBase {
public:
    void Configure(const Json& step) override;
    // Links nothing and returns an empty handle when there is no target or IsApplyToCreate refuses
    // it.
    TweenHandle GetAndLinkTween(Ref<SceneObject> target, TweenHandle parentSequence) const override;

    float duration_ = 1;
    bool relative_ = true; // The value is an offset from the current one.
    bool from_ = false;    // Runs from the value to the current one.

protected:
    // The offset when relative_ is set, otherwise the goal.
    virtual Vec3 Value() const = 0;
    // Must report in the same space that Write sets, or the property would jump when the step
    // starts.
    virtual Vec3 Read(SceneObject& target) const = 0;
    // Called for each progress of the tween. The value can lie beyond the goal if the ease or the
    // curve overshoots.
    virtual void Write(SceneObject& target, Vec3 value) const = 0;
    // The way from one value to another.
    virtual Vec3 Between(Vec3 start, Vec3 end) const { return end - start; }
    // A subclass that returns false is eased by easeType_ alone, even when the curve has keys.
    virtual bool FollowsCurve() const { return actionEaseType_ == ActionEaseType::eAnimationCurve; }

private:
    // Maps the tween's progress to the share of the way covered, which leaves the range 0 to 1 if
    // the keys of the curve do.
    float Shape(float progress) const;
};

// Moves the target to or by a point, or along one axis when the step has an "axis" entry. The
// single-axis form leaves the other two free for steps that run alongside.
class Action_Transform_Move : public ActionKind<Action_Transform_Move, PropertyAction> {
public:
    static constexpr const char* kDisplayName = "Transform/移动行为(世界或本地坐标系)";

    void Configure(const Json& step) override;

    bool useWorldCoordinate = false;
    // Has no effect while separateCoordinateAxis_ is set.
    Vec3 position_;
    bool separateCoordinateAxis_ = false; // Moves only along axisType_, to separateAxisValue_.
    AxisType axisType_ = AxisType::X;
    float separateAxisValue_ = 0;

private:
    Vec3 Value() const override;
    Vec3 Read(SceneObject& target) const override;
    void Write(SceneObject& target, Vec3 value) const override;
};

// Carries the angle in z and leaves x and y at 0. Angles wrap round, which is why this class has
// its own Between.
class Action_Transform_Rotate : public ActionKind<Action_Transform_Rotate, PropertyAction> {
public:
    static constexpr const char* kDisplayName = "Transform/旋转行为(世界或本地坐标系)";

    void Configure(const Json& step) override;
    // Unlike the other property steps, this one runs from the value unless the step says
    // otherwise. With the defaults, a value of 90 on an object at 30 starts it at 120 and brings
    // it back to 30.
    Action_Transform_Rotate() { from_ = true; }

    bool useWorldCoordinate = false;
    Vec3 rotation_; // Degrees. The scene is flat, so only z turns anything.

private:
    Vec3 Value() const override { return rotation_; }
    Vec3 Read(SceneObject& target) const override;
    void Write(SceneObject& target, Vec3 value) const override;
    Vec3 Between(Vec3 start, Vec3 end) const override;
};

// A relative scale is added, not multiplied: 0.5 on an object at scale 1 ends at 1.5. To end at
// exactly scale_, relative_ must be false.
class ActionScale : public ActionKind<ActionScale, PropertyAction> {
public:
    static constexpr const char* kDisplayName = "Transform/缩放行为";

    void Configure(const Json& step) override;

    Vec3 scale_{1, 1, 1};

private:
    Vec3 Value() const override { return scale_; }
    Vec3 Read(SceneObject& target) const override { return target.LocalScale(); }
    void Write(SceneObject& target, Vec3 value) const override { target.SetLocalScale(value); }
};

// Carries the alpha in x. As with the other property steps the value is an offset by default: from
// alpha 0.2, an opacity_ of 0.5 ends at 0.7, or at 0.5 when relative_ is false.
class Action_CanvasGroup_Fade : public ActionKind<Action_CanvasGroup_Fade, PropertyAction> {
public:
    static constexpr const char* kDisplayName = "CanvasGroup/透明度";

    void Configure(const Json& step) override;
    TweenHandle GetAndLinkTween(Ref<SceneObject> target, TweenHandle parentSequence) const override;
    // Read and Write use the Widget without testing for it, so a target that has none must be
    // refused here, before a tween is made.
    bool IsApplyToCreate(Ref<SceneObject> target) const override { return target && target->GetComponent<Widget>(); }

    float opacity_ = 1;

private:
    Vec3 Value() const override { return {opacity_, 0, 0}; }
    Vec3 Read(SceneObject& target) const override { return {target.GetComponent<Widget>()->Alpha(), 0, 0}; }
    void Write(SceneObject& target, Vec3 value) const override { target.GetComponent<Widget>()->SetAlpha(value.x); }
    bool FollowsCurve() const override { return false; }
};

// Lengthens the sequence itself by delayTime_; the target plays no part.
class Action_Common_DelayTime : public ActionKind<Action_Common_DelayTime> {
public:
    static constexpr const char* kDisplayName = "延时行为";
    static constexpr int kSettings = kDelay;
    TweenHandle GetAndLinkTween(Ref<SceneObject> target, TweenHandle parentSequence) const override;
};

class Action_Common_CustomLog : public ActionKind<Action_Common_CustomLog> {
public:
    static constexpr const char* kDisplayName = "自定义LOG行为";
    static constexpr int kSettings = kParallel;

    void Configure(const Json& step) override;
    TweenHandle GetAndLinkTween(Ref<SceneObject> target, TweenHandle parentSequence) const override;

    std::string logInfo;
};

class Action_GameObject_ActivateOrDeActivate : public ActionKind<Action_GameObject_ActivateOrDeActivate> {
public:
    static constexpr const char* kDisplayName = "GameObject/激活与解除激活";
    static constexpr int kSettings = 0;

    // Does not call the base Configure, so the settings of ActionBase are not read for this step.
    void Configure(const Json& step) override;
    TweenHandle GetAndLinkTween(Ref<SceneObject> target, TweenHandle parentSequence) const override;

    bool activate = true;
    bool reverseSet = false; // Flips the state instead.
};

// Destroys the object it holds, which need not be the sequence's target. delayTime_ is handed on
// to Destroy.
class Action_GameObject_Destory : public ActionKind<Action_GameObject_Destory> {
public:
    static constexpr const char* kDisplayName = "GameObject/销毁";
    static constexpr int kSettings = kDelay;
    TweenHandle GetAndLinkTween(Ref<SceneObject> target, TweenHandle parentSequence) const override;

    // While this is empty, the step links nothing.
    Ref<SceneObject> WillDestoryGameObject_;
};

class Action_Common_ChangeScene : public ActionKind<Action_Common_ChangeScene> {
public:
    static constexpr const char* kDisplayName = "场景跳转行为";
    static constexpr int kSettings = 0;

    void Configure(const Json& step) override;
    TweenHandle GetAndLinkTween(Ref<SceneObject> target, TweenHandle parentSequence) const override;

    std::string scenePath_;
};

// The steps that name a window. They add nothing to a sequence.
template <class Step>
class WindowAction : public ActionKind<Step> {
public:
    static constexpr int kSettings = 0;

    // Reads the two names alone and leaves out the settings of the base class.
    void Configure(const Json& step) override {
        layerName_ = step["layer"].AsString();
        windowName_ = step["window"].AsString();
    }

    std::string layerName_;
    std::string windowName_;
    // Static members of a template exist once for each Step, so the window steps do not share
    // these lists.
    static inline std::vector<std::string> UILayerNameList_, UIWindowNameList_;
};

class Action_Common_CreateWindow : public WindowAction<Action_Common_CreateWindow> {
public:
    static constexpr const char* kDisplayName = "UI相关/创建窗体行为";
};

class Action_Common_RemoveWindow : public WindowAction<Action_Common_RemoveWindow> {
public:
    static constexpr const char* kDisplayName = "UI相关/释放窗体行为";
};

class Action_Common_NotifyWindowRunOutAction : public WindowAction<Action_Common_NotifyWindowRunOutAction> {
public:
    static constexpr const char* kDisplayName = "UI相关/通知窗体离场行为";
};

} // namespace Oxa
