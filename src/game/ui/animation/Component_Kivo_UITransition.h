/*
 * Offers timed fades as a component whose Update drives one state at a time, starting from
 * FullyHidden. Durations and delays are public fields in seconds, and the Hide variants all go
 * through HideWithParamsEx.
 */
#pragma once

// The first four states are timed by m_progress. The last two have no length of their own.
NAMED_ENUM(UIStateTransitionID, DelayBeforeTransitionIn = 0, TransitionIn = 1, DelayBeforeTransitionOut = 2,
           TransitionOut = 3, FullyVisible = 4, FullyHidden = 5);

// Fades the widget on its object in and out, with optional delays. A fade that is reversed goes on from its current
// alpha.
class Component_Kivo_UITransition : public Component {
public:
    void Update() override;

    void Show(bool playOpenPageSound = false);
    void Hide() { HideWithParamsEx(false, false); }
    void HideWithParams(bool /*playCloseSound*/) { Hide(); }
    void HideImmediate() { HideWithParamsEx(false, true); }
    void HideWithParamsEx(bool playCloseSound, bool skipAutoTransDelay);
    void ForceEnd();

    bool IsActive() const;
    // False during both delays, although the widget is still fully visible in the one before a
    // fade out.
    bool IsShowing() const {
        return m_state == UIStateTransitionID::TransitionIn || m_state == UIStateTransitionID::FullyVisible;
    }
    // A delay of 0 skips the delay state altogether.
    bool UseDelay_TransitionIn() const { return m_delayTransInBySeconds > 0; }
    bool UseDelay_TransitionOut() const { return m_delayTransOutBySeconds > 0; }
    float TotalTransInTime() const { return m_transInSeconds + m_delayTransInBySeconds; }
    float TotalTransOutTime() const { return m_transOutSeconds + m_delayTransOutBySeconds; }
    float TotalTransTime() const { return TotalTransInTime() + TotalTransOutTime(); }

    float m_transInSeconds = 0.05f;
    float m_delayTransInBySeconds = 0;
    float m_transOutSeconds = 0.05f;
    float m_delayTransOutBySeconds = 0;
    // Makes the widget hide itself as soon as it is fully visible, still after the delay for
    // fading out, if one is set.
    bool m_triggerTransOutAfterTransIn = false;
    UIStateTransitionID m_state = UIStateTransitionID::FullyHidden;
    // Also marks that Initialize has run.
    Ref<Widget> UI_Container;

private:
    bool Initialize();
    void Enter(UIStateTransitionID state, float progress = 0);
    bool Advance(float seconds);
    void FinishHiding();

    float m_progress = 0; // The elapsed fraction of the current state.
};
