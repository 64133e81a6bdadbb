/*
 * Runs the tutorial steps that work on the interface alone: masks, waits, tips and taps on
 * controls. Beginning a step sets up what the player sees and arranges how the step will finish,
 * by a timer, a tip or a tap, and UI_TutorManager then moves on or ends the tutorial. Callbacks
 * can fire after their step is over, so two of the steps compare StepSerial with the value they
 * took earlier before they act. What must last for the whole step is undone in OnEndTutor.
 */
#include "game/goals/tutorial/TutorSteps.h"

#include "game/goals/tutorial/TutorPointer.h"
#include "game/goals/tutorial/UI_TutorManager.h"

void UI_TutorShowUIMask::VisitFields(TutorFields& field) {
    field("FadeInTime_", FadeInTime_);
    field("KeepStartAlpha_", KeepStartAlpha_);
    field("StartAlpha_", StartAlpha_);
    field("EndAlpha_", EndAlpha_);
    field("GoNextTutorTime_", GoNextTutorTime_);
}

void UI_TutorShowUIMask::OnBeginTutor(Ref<UI_TutorLayer> layer, Ref<TutorPointer>) {
    // The layer is switched on before the fade starts. With KeepStartAlpha_ the fade runs on from
    // whatever alpha the mask has now, which avoids a jump when it is already partly dark.
    UI_TutorManager::Instance()->SetMaskLayerState(true);
    if (layer && !KeepStartAlpha_)
        layer->MaskLayer_->SetAlpha(StartAlpha_);
    if (layer)
        Tweens::FadeTo(layer->MaskLayer_, EndAlpha_, FadeInTime_);
    // GoNextTutorTime_ counts from the end of the fade: a fade of 0.5 and a wait of 1 move on
    // after 1.5 seconds.
    UI_TutorManager::Instance()->GoNextTutorAfter(FadeInTime_ + GoNextTutorTime_);
}

void UI_TutorHideUIMask::VisitFields(TutorFields& field) {
    field("fadeOutTime", fadeOutTime);
    field("EndAlpha_", EndAlpha_);
}

void UI_TutorHideUIMask::OnBeginTutor(Ref<UI_TutorLayer> layer, Ref<TutorPointer>) {
    if (layer && fadeOutTime > 0)
        Tweens::FadeTo(layer->MaskLayer_, EndAlpha_, fadeOutTime);
    UI_TutorManager::Instance()->GoNextTutorAfter(fadeOutTime);
}

void UI_TutorHideUIMask::OnEndTutor(Ref<UI_TutorLayer>) {
    // Switched off only as the step ends, since doing it at the start would cut the fade short.
    UI_TutorManager::Instance()->SetMaskLayerState(false);
}

void UI_TutorEnd::OnBeginTutor(Ref<UI_TutorLayer>, Ref<TutorPointer>) {
    const Ref<UI_TutorManager> tutor = UI_TutorManager::Instance();
    // The delayed call may come when another step is already current; the serial then differs and
    // that step's tutorial is left running.
    const auto end = [tutor, serial = tutor->StepSerial()] {
        if (tutor->StepSerial() == serial)
            tutor->EndCurrentTutor();
    };
    if (delayTime > 0)
        Tweens::DelayedCall(delayTime, end);
    else
        end();
}

void UI_TutorDelayTime::OnBeginTutor(Ref<UI_TutorLayer>, Ref<TutorPointer>) {
    Tweens::DelayedCall(DelayTime_, UI_TutorManager::Instance()->NextStepAction());
}

void UI_TutorShowTips::VisitFields(TutorFields& field) {
    field("AutoGoNextTutorTime", AutoGoNextTutorTime);
    field("tipId", tipId);
    field("TouchGoNextTutorDelayTime", TouchGoNextTutorDelayTime);
}

void UI_TutorShowTips::OnBeginTutor(Ref<UI_TutorLayer>, Ref<TutorPointer>) {
    const Ref<UI_TutorManager> tutor = UI_TutorManager::Instance();
    tutor->SetMaskLayerState(true);
    LockWorldCamera();
    // Zero sets no timer, so the step then lasts until the tip itself moves the tutorial on.
    if (AutoGoNextTutorTime > 0)
        tutor->GoNextTutorAfter(AutoGoNextTutorTime);
    tutor->ShowTomeTip(tipId, TouchGoNextTutorDelayTime);
}

void UI_TutorShowTips::OnEndTutor(Ref<UI_TutorLayer>) {
    RestoreWorldCamera();
    // The tip can still be open here, for instance when the timer ended the step before the player
    // reached the last page.
    if (const Ref<UI_TutorManager> tutor = UI_TutorManager::Instance(); tutor->IsCurrentTutorShowingTip())
        tutor->HideTip();
}

void UI_TutorTouchUIObjet::VisitFields(TutorFields& field) {
    field("WindowName_", WindowName_);
    field("controlParentName", controlParentName);
    field("ControlName_", ControlName_);
    field("controlIdx", controlIdx);
    field("controlDelayHighlight", controlDelayHighlight);
    field("clickDelayDestroy", clickDelayDestroy);
    field("originControlRestoreInactive", originControlRestoreInactive);
    field("forceScale", forceScale);
    field("forceScaleValue", forceScaleValue);
    field("animatorState", animatorState);
}

// Looks a control up by its place in a list first, then by name from the root. With controlIdx 2
// and a parent of three children, the third child is taken, or the control called ControlName_
// inside it. If the parent has only two children, ControlName_ is searched for under the whole
// root instead. A parent that is named but not found gives null without that second search.
Ref<SceneObject> UI_TutorTouchUIObjet::FindControl() const {
    const Ref<SceneObject> root = Scenes::Find("CommonUIRoot");
    if (!root)
        return {};
    if (!controlParentName.empty() && controlIdx >= 0) {
        const Ref<SceneObject> parent = root->Find(controlParentName);
        if (!parent)
            return {};
        if (controlIdx < parent->ChildCount())
            return ControlName_.empty() ? parent->Child(controlIdx) : parent->Child(controlIdx)->Find(ControlName_);
    }
    return ControlName_.empty() ? nullptr : root->Find(ControlName_);
}

void UI_TutorTouchUIObjet::OnBeginTutor(Ref<UI_TutorLayer>, Ref<TutorPointer> hint) {
    const Ref<UI_TutorManager> tutor = UI_TutorManager::Instance();
    tutor->SetMaskLayerState(true);
    const Ref<SceneObject> control = FindControl();
    const Ref<SceneObject> copy =
        tutor->HighLightUIItem(control, controlDelayHighlight, true, false, originControlRestoreInactive);
    if (!copy)
        return;

    copy->SetActive(true);
    // This background copy gets an alpha of one step in 255, practically invisible but not zero.
    if (copy->Name() == "BgMask" && control->Parent()->Name() == "BgMaskContainer")
        copy->GetComponent<Widget>()->SetAlpha(1.f / 255);
    if (forceScale)
        copy->SetLocalScale(forceScaleValue);
    if (hint)
        hint->MoveTo(copy->Position());
    tutor->PlayAnimator(hint, animatorState, controlDelayHighlight);

    const auto button = copy->GetComponentInChildren<Button>();
    // Without a button no tap could ever finish the step, so it is passed over at once.
    if (!button) {
        tutor->GoNextTutor();
        return;
    }
    button->SetInteractable(true);
    // The handler keeps its own copy of the step, so its settings do not depend on the step object
    // still existing at the tap. The source button comes from the original control, because the
    // copy's click is replaced here.
    button->SetOnClick(
        [step = *this, source = control->GetComponentInChildren<Button>(true)] { step.ClickCallBack(source); });
}

// The source is shown again first, since a hidden control takes no click.
void UI_TutorTouchUIObjet::ClickCallBack(Ref<Button> source) const {
    const Ref<UI_TutorManager> tutor = UI_TutorManager::Instance();
    // Taken before the click, because the control's own handler may move the tutorial on. In that
    // case the serial has changed, and advancing again would skip a step.
    const int serial = tutor->StepSerial();
    tutor->EndHightLightUI();
    tutor->SetCurrentTutorAnimObjState(false);
    if (source)
        UiPointer::Click(source->Object());
    if (tutor->StepSerial() == serial)
        tutor->GoNextTutorAfter(clickDelayDestroy);
}
