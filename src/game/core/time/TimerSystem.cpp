/*
 * Runs timers late in each frame, raises the per-second and next-day events, and asks for the
 * server's time. `AddTimer` and `RemoveTimer` only queue their work, and `LateUpdate` applies it
 * around the walk over `timerDict`, so callbacks can add and remove timers freely. Of the two
 * `RequestTime` functions, one calls a cloud function under a timeout, and the other answers
 * itself at once from the device's clock.
 */
#include "game/core/time/TimerSystem.h"

#include "game/core/time/SecondTick.h"
#include "game/sdk/bridge/ZentaSdk.h"

namespace {

constexpr float kDateRequestTimeoutSeconds = 30;

} // namespace

std::string TimerIds::Next() {
    // Runs from 1 to `UINT32_MAX` and back to 1, and tells apart ids made within the same tick.
    uniqueIDAdd = uniqueIDAdd % UINT32_MAX + 1;
    return Concat(DateTime::UtcNow().Ticks(), uniqueIDAdd);
}

void TimerRunner::InitSystem() {
    if (std::exchange(isInit, true))
        return;
    initDate = m_clock.Now().Date();
    // Changing from the device's clock to the server's is not a new day.
    m_clock.TryExcuteWithServerUtc(Bind(this, [this] { initDate = m_clock.Now().Date(); }), {});
}

Shared<Oxa::Timer_DeadTime> TimerRunner::AddTimer(DateTimeOffset deadTime, Action<> finishCB) {
    const auto timer = MakeShared<Oxa::Timer_DeadTime>(deadTime, std::move(finishCB));
    // Let in at the end of `LateUpdate`, so the frame that adds a timer does not count towards it.
    waitToAddDict.Set(timer->TimerID, timer);
    return timer;
}

Shared<Oxa::Timer_CountDown> TimerRunner::AddTimer(float interval, Action<> finishCB) {
    const auto timer = MakeShared<Oxa::Timer_CountDown>(interval, std::move(finishCB));
    waitToAddDict.Set(timer->TimerID, timer);
    return timer;
}

bool TimerRunner::RemoveTimer(const std::string& timerID) {
    if (!timerDict.ContainsKey(timerID))
        return false;
    // Only marked here. A timer marked by a callback during the walk may still be updated in that
    // walk.
    waitToCleanList.push_back(timerID);
    return true;
}

bool TimerRunner::RemoveTimer(const Shared<Oxa::TimerBase>& timer) {
    return timer && !timer->IsFinish() && RemoveTimer(timer->TimerID);
}

void TimerRunner::RemoveAllTimer() {
    Lists::AddRange(waitToCleanList, timerDict.Keys());
}

void TimerRunner::FixedUpdate() {
    if (WholeSecondPassed(fixedUpdatePerSecTimer))
        OnFixedUpdatePerSecond.Raise();
}

void TimerRunner::Update() {
    if (WholeSecondPassed(updatePerSecTimer))
        OnUpdatePerSecond.Raise();
}

void TimerRunner::LateUpdate() {
    // Before the update, so that timers removed since the last frame do not finish.
    RemoveMarkedTimers();
    UpdateTimers();
    RemoveMarkedTimers();
    for (const auto& [id, timer] : waitToAddDict)
        timerDict.Set(id, timer);
    waitToAddDict.Clear();

    if (!WholeSecondPassed(lateUpdatePerSecTimer))
        return;
    OnLateUpdatePerSecond.Raise();
    // Any change of date counts, even backwards, and is noticed within about a second.
    if (m_clock.Now().Date() != initDate) {
        RefreshOnNextDay.Raise();
        initDate = m_clock.Now().Date();
    }
}

void TimerRunner::RemoveMarkedTimers() {
    for (; !waitToCleanList.empty(); waitToCleanList.pop_back())
        timerDict.Remove(waitToCleanList.back());
}

void TimerRunner::UpdateTimers() {
    for (const auto& [id, timer] : timerDict) {
        // Starts false, so a timer that throws before its state is known is dropped rather than
        // run again.
        bool isRunning = false;
        Log::Guard("timer", [&] {
            timer->OnUpdate(Time::Delta());
            isRunning = !timer->IsFinish();
            if (!isRunning)
                timer->OnFinish();
        });
        if (!isRunning)
            waitToCleanList.push_back(id);
    }
}

void TimerSystem::RequestTime() {
    // One request at a time; calls made meanwhile rely on its answer.
    if (std::exchange(_inRequest, true))
        return;
    Routines::Start(WatchRequest(++s_requestsSent));
    ZentaSdk::Instance()->CloudFunction(LambdaKey_date);
}

void TimerSystem::FailRequest() {
    // Does nothing without a request in flight, so one request cannot fail twice.
    if (std::exchange(_inRequest, false))
        ParseServerUtc("");
}

Routine TimerSystem::WatchRequest(int request) {
    co_await RealSeconds(kDateRequestTimeoutSeconds);
    // A newer request has raised the number, so the watch of request 1 leaves request 2 alone. If
    // the request was answered, `FailRequest` finds none in flight.
    if (request == s_requestsSent)
        FailRequest();
}

void Oxa::TimerSystem::RequestTime() {
    ParseServerUtc(Json::Object({{"result", "ok"}, {"value", DateTime::UtcNow().ToUnixTimeMilliseconds()}}).Dump());
}
