/*
 * Runs a state machine that fades a widget. Show and HideWithParamsEx choose the next state, Enter
 * sets it together with its progress, and Update advances it frame by frame and derives the alpha
 * from m_progress. Both entry points first call Initialize, which finds the widget, and stop if
 * there is none. When a fade out ends, FinishHiding switches the object off and, for one named
 * container, lets waiting panels come up.
 */
#include "game/ui/animation/Component_Kivo_UITransition.h"

#include "game/ui/framework/UIManager.h"
#include "game/ui/text/GuiManager.h"

using enum UIStateTransitionID;

// Works once, with UI_Container as the sign that it is done. After false the component has been
// given to Destroy, so callers must return at once.
bool Component_Kivo_UITransition::Initialize() {
    if (UI_Container)
        return true;
    UI_Container = GetComponent<Widget>();
    if (!UI_Container) {
        GuiManager::ErrorMessage(
            "Component_Kivo_Transition could not find a UI Widget on the object that it's attached to: " +
            Object()->Path());
        Destroy(Ref<Component>(this));
        return false;
    }
    UI_Container->SetAlpha(0);
    return true;
}

void Component_Kivo_UITransition::Enter(UIStateTransitionID state, float progress) {
    m_state = state;
    m_progress = progress;
}

void Component_Kivo_UITransition::Show(bool) {
    if (!Initialize())
        return;
    Object()->SetActive(true);
    // A fade out at progress 0.3 shows alpha 0.7, so the reversed fade starts at progress 0.7 and
    // the alpha does not jump. In the delay before a fade out the widget is still at full alpha,
    // so a return to FullyVisible is enough.
    if (m_state == FullyHidden)
        Enter(UseDelay_TransitionIn() ? DelayBeforeTransitionIn : TransitionIn);
    else if (m_state == TransitionOut)
        Enter(TransitionIn, 1 - m_progress);
    else if (m_state == DelayBeforeTransitionOut)
        Enter(FullyVisible);
}

void Component_Kivo_UITransition::HideWithParamsEx(bool, bool skipAutoTransDelay) {
    if (!Initialize())
        return;
    // A plain hide during the delay before a fade out matches no branch, so repeated calls do not
    // restart that delay.
    if (m_state == DelayBeforeTransitionIn)
        Enter(FullyHidden);
    else if (m_state == TransitionIn)
        Enter(TransitionOut, 1 - m_progress);
    else if (m_state == DelayBeforeTransitionOut && skipAutoTransDelay)
        Enter(TransitionOut);
    else if (m_state == FullyVisible)
        Enter(UseDelay_TransitionOut() ? DelayBeforeTransitionOut : TransitionOut);
}

// Leaves m_state and m_progress as they are and does not run the follow-up in FinishHiding.
void Component_Kivo_UITransition::ForceEnd() {
    SetActive(UI_Container, false);
}

bool Component_Kivo_UITransition::IsActive() const {
    return Object()->IsActiveSelf();
}

// True when the current state, which lasts that long, is over.
bool Component_Kivo_UITransition::Advance(float seconds) {
    // A length of 0 ends the state at once and avoids the division. With 0.05 seconds and frames
    // of 0.01, each call adds 0.2.
    m_progress = seconds > 0 ? std::min(1.f, m_progress + Time::Delta() / seconds) : 1;
    return m_progress >= 1;
}

void Component_Kivo_UITransition::Update() {
    switch (m_state) {
    case DelayBeforeTransitionIn:
        if (Advance(m_delayTransInBySeconds))
            Enter(TransitionIn);
        break;
    case TransitionIn:
        // Sets m_state directly because Enter would reset m_progress to 0, and the next line would
        // then blank the widget that has just become visible.
        if (Advance(m_transInSeconds))
            m_state = FullyVisible;
        UI_Container->SetAlpha(m_progress);
        break;
    case FullyVisible:
        if (m_triggerTransOutAfterTransIn)
            Hide();
        break;
    case DelayBeforeTransitionOut:
        if (Advance(m_delayTransOutBySeconds))
            Enter(TransitionOut);
        break;
    case TransitionOut:
        Advance(m_transOutSeconds);
        // Has to come before FinishHiding, which resets m_progress to 0 and would turn this into
        // an alpha of 1.
        UI_Container->SetAlpha(1 - m_progress);
        if (m_progress >= 1)
            FinishHiding();
        break;
    case FullyHidden: break;
    }
}

void Component_Kivo_UITransition::FinishHiding() {
    Enter(FullyHidden);
    Object()->SetActive(false);
    // Tied to the object's name: under another name, neither call below is made.
    if (ObjectName() == "Container_TomeTip") {
        if (const auto around = UIManager::Around())
            around->TipWindowClosed();
        // The panels queued while the tip was read come up now, unless the next tip took the screen.
        if (const Ref<UIManager> panels = UIManager::Instance())
            panels->TryShowWaitShowUI();
    }
}
