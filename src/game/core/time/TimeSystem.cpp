/*
 * Passes questions about server time on to TimerSystem and drives timers from the fixed step. A
 * new timer waits in waitToAddDict, moves to timerDict at the end of a step and gets its first
 * update in the following one. Timers that finish or fail are listed in waitToCleanList and
 * removed after the pass. These three collections are static, so they don't belong to any one
 * component instance.
 */
#include "game/core/time/TimeSystem.h"

#include "game/core/patterns/Singleton.h"
#include "game/core/time/TimerSystem.h"

namespace TumlinsTimer {

TimerBase::TimerBase(Action<float> updateCB, Action<> finishCB)
    : TimerID(TimeSystem::GenerateUniqueID()), updateCB(std::move(updateCB)), finishCB(std::move(finishCB)) {}

bool Timer_DeadTime::IsFinish() const {
    return TimeSystem::ClientDateTimeOffsetUtcNow() >= DeadTime;
}

} // namespace TumlinsTimer

Ref<TimeSystem> TimeSystem::Instance() {
    return PersistentHost<TimeSystem>::Get("TimeSystem");
}

bool TimeSystem::IsGetServerSuccess() {
    return TimerSystem::IsGetServerUtcSuccess();
}

DateTimeOffset TimeSystem::ServerDateTimeOffsetNow() {
    return TimerSystem::ServerUtcNow();
}

void TimeSystem::TryExecuteWithServerTime(Action<> callback, Action<> failCallBack) {
    TimerSystem::TryExcuteWithServerUtc(std::move(callback), std::move(failCallBack));
}

Shared<TumlinsTimer::Timer_DeadTime> TimeSystem::AddTimer(DateTimeOffset deadTime, Action<float> updateCB,
                                                          Action<> finishCB) {
    const auto timer = MakeShared<TumlinsTimer::Timer_DeadTime>(deadTime, std::move(updateCB), std::move(finishCB));
    waitToAddDict.Set(timer->TimerID, timer);
    return timer;
}

bool TimeSystem::RemoveTimer(const std::string& timerID) {
    return timerDict.Remove(timerID);
}

bool TimeSystem::RemoveTimer(const Shared<TumlinsTimer::TimerBase>& timer) {
    return timer && RemoveTimer(timer->TimerID);
}

void TimeSystem::ClearAllTimer() {
    // Only lists the running timers: called between steps, it leaves each of them one more update
    // before removal.
    for (const std::string& id : timerDict.Keys())
        Lists::AddUnique(waitToCleanList, id);
}

std::string TimeSystem::GenerateUniqueID() {
    static TimerIds ids;
    return ids.Next();
}

void TimeSystem::FixedUpdate() {
    // The key test skips a timer that an earlier callback in this pass has removed. One for which
    // Log::Guard answers false is dropped after the pass.
    for (const Shared<TumlinsTimer::TimerBase>& timer : timerDict.Values())
        if (timerDict.ContainsKey(timer->TimerID) && !Log::Guard("timer", [&] { Advance(*timer); }))
            waitToCleanList.push_back(timer->TimerID);
    // An id can be listed twice, as when ClearAllTimer is called and the timer then finishes; the
    // second removal finds nothing left.
    for (; !waitToCleanList.empty(); waitToCleanList.pop_back())
        timerDict.Remove(waitToCleanList.back());
    for (const auto& [id, timer] : waitToAddDict)
        timerDict.Set(id, timer);
    waitToAddDict.Clear();
}

void TimeSystem::Advance(TumlinsTimer::TimerBase& timer) {
    timer.OnUpdate(Time::Delta());
    // The update callback may have removed its own timer, and then the finish action must not run.
    if (!timerDict.ContainsKey(timer.TimerID) || !timer.IsFinish())
        return;
    // Listed before OnFinish, so the timer is due for removal whatever its finish action does.
    waitToCleanList.push_back(timer.TimerID);
    timer.OnFinish();
}
