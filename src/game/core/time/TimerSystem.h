#pragma once

#include "game/core/patterns/Singleton.h"
#include "game/core/time/ServerClock.h"
#include "game/core/time/TimerBase.h"

// Makes timer ids: the device clock's ticks followed by a counter.
class TimerIds {
public:
    std::string Next();

private:
    uint32_t uniqueIDAdd = 0;
};

// What the two timer systems share: per-second and next-day events, and timers that are updated late in each frame.
class TimerRunner : public Component {
public:
    explicit TimerRunner(ServerClock& clock) : m_clock(clock) {}

    static DateTimeOffset UtcNow() { return DateTimeOffset::UtcNow(); }

    void InitSystem();
    Shared<Oxa::Timer_DeadTime> AddTimer(DateTimeOffset deadTime, Action<> finishCB);
    Shared<Oxa::Timer_CountDown> AddTimer(float interval, Action<> finishCB);
    // A timer cannot be removed in the frame that added it, so its callback must be made with `Bind`.
    bool RemoveTimer(const std::string& timerID);
    bool RemoveTimer(const Shared<Oxa::TimerBase>& timer);
    void RemoveAllTimer();

    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;

    Event<> OnFixedUpdatePerSecond;
    Event<> OnUpdatePerSecond;
    Event<> OnLateUpdatePerSecond;
    Event<> RefreshOnNextDay;

private:
    void RemoveMarkedTimers();
    void UpdateTimers();

    ServerClock& m_clock;
    OrderedMap<std::string, Shared<Oxa::TimerBase>> timerDict;
    OrderedMap<std::string, Shared<Oxa::TimerBase>> waitToAddDict;
    std::vector<std::string> waitToCleanList;
    bool isInit = false;
    DateTime initDate;
    float fixedUpdatePerSecTimer = 0;
    float updatePerSecTimer = 0;
    float lateUpdatePerSecTimer = 0;
};

// Gives `System` a clock of its own, fed by its `RequestTime`.
template <class System>
class BasicTimerSystem : public TimerRunner {
public:
    BasicTimerSystem() : TimerRunner(Clock()) {}

    static Ref<System> Instance() { return PersistentHost<System>::Get("TimerSystem"); }
    static DateTimeOffset ServerUtcNow() { return Clock().Now(); }
    static bool IsGetServerUtcSuccess() { return Clock().IsKnown(); }
    // Runs `successedCB` as soon as the time is known, or `failedCB` once five attempts have failed.
    static void TryExcuteWithServerUtc(Action<> successedCB, Action<> failedCB = {}) {
        Clock().TryExcuteWithServerUtc(std::move(successedCB), std::move(failedCB));
    }
    static void Function_GetServerUtc(Action<> successedCB, Action<> failedCB = {}) {
        Clock().Function_GetServerUtc(std::move(successedCB), std::move(failedCB));
    }
    static void ParseServerUtc(const std::string& json) { Clock().ParseServerUtc(json); }
    // Back to no time heard and no one waiting, as when the program starts, for a test that follows another in one
    // process.
    static void ForgetServerTime() { Clock() = ServerClock(&System::RequestTime); }
    static std::string GenerateUniqueID() {
        static TimerIds ids;
        return ids.Next();
    }

private:
    static ServerClock& Clock() {
        static ServerClock clock(&System::RequestTime);
        return clock;
    }
};

// The game's one source of server time, which it gets from the cloud function "date".
class TimerSystem : public BasicTimerSystem<TimerSystem> {
public:
    static constexpr const char* LambdaKey_date = "date";

    static void RequestTime();
    // Counts the request in flight as badly answered, so that it is retried. One that is never answered ends so too.
    static void FailRequest();
    // Forgets the time and the request in flight, whose watch then ends without failing the next one.
    static void ResetForTests() {
        ForgetServerTime();
        _inRequest = false;
        ++s_requestsSent;
    }

    // Cleared by whoever passes the answer on to `ParseServerUtc`.
    static inline bool _inRequest = false;

private:
    static Routine WatchRequest(int request);

    static inline int s_requestsSent = 0;
};

namespace Oxa {

// The SDK module's clock. Its "server time" is the device's clock at the first request, carried on by real time.
class TimerSystem : public BasicTimerSystem<TimerSystem> {
public:
    static void RequestTime();
};

} // namespace Oxa
