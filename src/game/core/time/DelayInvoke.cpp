/*
 * Runs delayed actions as routines on one persistent host. DelayDo picks one of two loops, which
 * call the update action once a frame and then the completing action.
 */
#include "game/core/time/DelayInvoke.h"

#include "game/core/patterns/Singleton.h"

void DelayInvoke::init() {
    Host();
}

RoutineHandle DelayInvoke::DelayDo(Action<> completeAction, float delayTime, bool ignoreTimeScale,
                                   Action<> updateAction) {
    // Without a host the caller gets an empty handle and neither action runs.
    if (!Host())
        return {};
    return Host()->StartRoutine((ignoreTimeScale ? RunIgnoreTimeScale : Run)(completeAction, delayTime, updateAction));
}

void DelayInvoke::StopDelayCoroutine(RoutineHandle cor) {
    cor.Stop();
}

Ref<DelayInvoke> DelayInvoke::Host() {
    return PersistentHost<DelayInvoke>::Get("DelayInvoke");
}

Routine DelayInvoke::Run(Action<> completeAction, float delayTime, Action<> updateAction) {
    // The delta is added before the wait, so the starting frame already counts towards the delay.
    for (float elapsed = 0; elapsed < delayTime;) {
        elapsed += Time::Delta();
        updateAction();
        co_await NextFrame();
    }
    completeAction();
}

Routine DelayInvoke::RunIgnoreTimeScale(Action<> completeAction, float delayTime, Action<> updateAction) {
    // The end is fixed once at the start, so changes of time scale don't move it.
    for (const float end = Time::RealTime() + delayTime; Time::RealTime() < end;) {
        updateAction();
        co_await NextFrame();
    }
    completeAction();
}
