/*
 * Runs entrance and exit actions on an object, opens a touch hole in a widget, and hides controls
 * until they are shown again.
 */
#include "game/goals/tutorial/TutorProps.h"

void UI_TutorShowObject::RunEnterAction() {
    if (EnterAction_)
        m_entrance = EnterAction_->Run(Object());
}

void UI_TutorShowObject::RunOutAction() {
    // An entrance still under way would go on moving the object against its exit.
    m_entrance.Kill();
    if (OutAction_)
        OutAction_->Run(Object());
}

void UI_RayIgnore::SetNotIgnoreScreenZone(float left, float right, float top, float bottom) {
    m_zone = {{left, bottom}, {right, top}};
    SetEnable(true);
}

void UI_RayIgnore::SetEnable(bool enable) {
    // An empty rectangle closes the hole; m_zone survives for the next enabling.
    GetComponent<Widget>()->pointerHole = enable ? m_zone : Rect();
}

void TutorMask::HandleHightLight(Ref<SceneObject> target) {
    target->SetActive(false);
    m_targets.push_back(target);
}

void TutorMask::EndHightLight() const {
    for (const Ref<SceneObject>& target : m_targets)
        SetActive(target, true);
}
