#pragma once

// The step types that know only the interface. Their fields are named as their JSON keys; times are in seconds.
#include "game/goals/tutorial/UI_TutorAtomBaseData.h"

class TutorPointer;
class UI_TutorLayer;

// Fades the full-screen mask in.
class UI_TutorShowUIMask : public UI_TutorAtomBaseData {
public:
    void OnBeginTutor(Ref<UI_TutorLayer> layer, Ref<TutorPointer> hint) override;

    static bool TimeCheck(float seconds) { return seconds >= 0; }
    bool ShowStartAlpha() const { return !KeepStartAlpha_; }

    float FadeInTime_ = 0.5f;
    bool KeepStartAlpha_ = false;
    float StartAlpha_ = 0;
    float EndAlpha_ = 0.8f;
    float GoNextTutorTime_ = 0;

private:
    void VisitFields(TutorFields& field) override;
};

// Fades the mask out and switches it off.
class UI_TutorHideUIMask : public UI_TutorAtomBaseData {
public:
    void OnBeginTutor(Ref<UI_TutorLayer> layer, Ref<TutorPointer> hint) override;
    void OnEndTutor(Ref<UI_TutorLayer> layer) override;

    static std::string FadeOutTimeCheck(float seconds) { return RejectNegative(seconds, "遮挡层渐隐时间不能为负数!"); }

    float fadeOutTime = 0.5f;
    float EndAlpha_ = 0.8f;

private:
    void VisitFields(TutorFields& field) override;
};

// Takes every mask and highlight away and ends the tutorial.
class UI_TutorEnd : public UI_TutorAtomBaseData {
public:
    void OnBeginTutor(Ref<UI_TutorLayer> layer, Ref<TutorPointer> hint) override;

    static std::string FadeOutTimeCheck(float seconds) { return RejectNegative(seconds, "遮挡层渐隐时间不能为负数!"); }

    float delayTime = 0.5f;

private:
    void VisitFields(TutorFields& field) override { field("delayTime", delayTime); }
};

// Waits.
class UI_TutorDelayTime : public UI_TutorAtomBaseData {
public:
    void OnBeginTutor(Ref<UI_TutorLayer> layer, Ref<TutorPointer> hint) override;

    static std::string TimeCheck(float seconds) { return RejectNegative(seconds, "延迟时间不能为负数!"); }

    float DelayTime_ = 0.5f;

private:
    void VisitFields(TutorFields& field) override { field("DelayTime_", DelayTime_); }
};

// Shows a tip, whose last page moves the tutorial on.
class UI_TutorShowTips : public UI_TutorAtomBaseData {
public:
    void OnBeginTutor(Ref<UI_TutorLayer> layer, Ref<TutorPointer> hint) override;
    void OnEndTutor(Ref<UI_TutorLayer> layer) override;

    float AutoGoNextTutorTime = 0;
    std::string tipId;
    float TouchGoNextTutorDelayTime = 0;

private:
    void VisitFields(TutorFields& field) override;
};

// Raises a copy of a control above the mask and waits for the tap on it, which also does what the control does.
class UI_TutorTouchUIObjet : public UI_TutorAtomBaseData {
public:
    void OnBeginTutor(Ref<UI_TutorLayer> layer, Ref<TutorPointer> hint) override;

    std::string CheckMember() const { return IsShowCheckInfo() ? "控件名称非法" : ""; }
    bool IsShowCheckInfo() const { return ControlName_.empty(); }

    std::string WindowName_;
    std::string controlParentName;
    std::string ControlName_;
    int controlIdx = -1;
    float controlDelayHighlight = 0;
    float clickDelayDestroy = 0;
    bool originControlRestoreInactive = false;
    bool forceScale = false;
    Vec3 forceScaleValue{1, 1, 1};
    int animatorState = -1;

private:
    void VisitFields(TutorFields& field) override;
    Ref<SceneObject> FindControl() const;
    void ClickCallBack(Ref<Button> source) const;
};
