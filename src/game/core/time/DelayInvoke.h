#pragma once

// Runs an action after a delay in game time or real time, optionally calling another every frame until then.
// Delays outlive scenes, so an action that touches an object must be made with `Bind`.
class DelayInvoke : public Component {
public:
    static void init();
    // With no delay, the action has run when this returns.
    static RoutineHandle DelayDo(Action<> completeAction, float delayTime, bool ignoreTimeScale = false,
                                 Action<> updateAction = {});
    static void StopDelayCoroutine(RoutineHandle cor);

private:
    static Ref<DelayInvoke> Host();
    static Routine Run(Action<> completeAction, float delayTime, Action<> updateAction);
    static Routine RunIgnoreTimeScale(Action<> completeAction, float delayTime, Action<> updateAction);
};

// A scene setting with no behaviour of its own.
class TimescaleOverride : public Component {
public:
    bool ShouldLogTime = false;
};
