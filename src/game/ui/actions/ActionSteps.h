#pragma once

#include "game/ui/actions/ActionBase.h"

namespace Oxa {

enum class AxisType { X, Y, Z };

// A step that changes one property of the target over time.
class PropertyAction : public ActionBase {
public:
    TweenHandle GetAndLinkTween(Ref<SceneObject> target, TweenHandle parentSequence) const override;

    float duration_ = 1;
    bool relative_ = true; // The value is an offset from the current one.
    bool from_ = false;    // Runs from the value to the current one.

protected:
    virtual Vec3 Value() const = 0;
    virtual Vec3 Read(SceneObject& target) const = 0;
    virtual void Write(SceneObject& target, Vec3 value) const = 0;

private:
    float Shape(float progress) const;
};

class Action_Transform_Move : public ActionKind<Action_Transform_Move, PropertyAction> {
public:
    static constexpr const char* kDisplayName = "Transform/Move";

    bool useWorldCoordinate = false;
    Vec3 position_;
    bool separateCoordinateAxis_ = false; // Moves only along axisType_, to separateAxisValue_.
    AxisType axisType_ = AxisType::X;
    float separateAxisValue_ = 0;

private:
    Vec3 Value() const override;
    Vec3 Read(SceneObject& target) const override;
    void Write(SceneObject& target, Vec3 value) const override;
};

class Action_Transform_Rotate : public ActionKind<Action_Transform_Rotate, PropertyAction> {
public:
    static constexpr const char* kDisplayName = "Transform/Rotate";
    Action_Transform_Rotate() { from_ = true; }

    float rotation_ = 0; // Degrees.

private:
    Vec3 Value() const override { return {rotation_, 0, 0}; }
    Vec3 Read(SceneObject& target) const override { return {target.LocalRotation(), 0, 0}; }
    void Write(SceneObject& target, Vec3 value) const override { target.SetLocalRotation(value.x); }
};

class ActionScale : public ActionKind<ActionScale, PropertyAction> {
public:
    static constexpr const char* kDisplayName = "Transform/Scale";

    Vec3 scale_{1, 1, 1};

private:
    Vec3 Value() const override { return scale_; }
    Vec3 Read(SceneObject& target) const override { return target.LocalScale(); }
    void Write(SceneObject& target, Vec3 value) const override { target.SetLocalScale(value); }
};

class Action_CanvasGroup_Fade : public ActionKind<Action_CanvasGroup_Fade, PropertyAction> {
public:
    static constexpr const char* kDisplayName = "Widget/Fade";
    bool IsApplyToCreate(Ref<SceneObject> target) const override { return target && target->GetComponent<Widget>(); }

    float opacity_ = 1;

private:
    Vec3 Value() const override { return {opacity_, 0, 0}; }
    Vec3 Read(SceneObject& target) const override { return {target.GetComponent<Widget>()->Alpha(), 0, 0}; }
    void Write(SceneObject& target, Vec3 value) const override { target.GetComponent<Widget>()->SetAlpha(value.x); }
};

class Action_Common_DelayTime : public ActionKind<Action_Common_DelayTime> {
public:
    static constexpr const char* kDisplayName = "Wait";
    TweenHandle GetAndLinkTween(Ref<SceneObject> target, TweenHandle parentSequence) const override;
};

class Action_Common_CustomLog : public ActionKind<Action_Common_CustomLog> {
public:
    static constexpr const char* kDisplayName = "Log";
    TweenHandle GetAndLinkTween(Ref<SceneObject> target, TweenHandle parentSequence) const override;

    std::string logInfo;
};

class Action_GameObject_ActivateOrDeActivate : public ActionKind<Action_GameObject_ActivateOrDeActivate> {
public:
    static constexpr const char* kDisplayName = "Object/Activate";
    TweenHandle GetAndLinkTween(Ref<SceneObject> target, TweenHandle parentSequence) const override;

    bool activate = true;
    bool reverseSet = false; // Flips the state instead.
};

class Action_GameObject_Destory : public ActionKind<Action_GameObject_Destory> {
public:
    static constexpr const char* kDisplayName = "Object/Destroy";
    TweenHandle GetAndLinkTween(Ref<SceneObject> target, TweenHandle parentSequence) const override;

    Ref<SceneObject> WillDestoryGameObject_;
};

class Action_Common_ChangeScene : public ActionKind<Action_Common_ChangeScene> {
public:
    static constexpr const char* kDisplayName = "Change scene";
    TweenHandle GetAndLinkTween(Ref<SceneObject> target, TweenHandle parentSequence) const override;

    std::string scenePath_;
};

} // namespace Oxa
