#pragma once

namespace TumlinsTimer {

// A timer run by `TimeSystem`, which reports every fixed step to it.
class TimerBase {
public:
    TimerBase(Action<float> updateCB, Action<> finishCB);
    virtual ~TimerBase() = default;

    virtual bool IsFinish() const = 0;
    virtual void OnUpdate(float delta) { updateCB(delta); }
    virtual void OnFinish() { finishCB(); }

    std::string TimerID;
    Action<float> updateCB;
    Action<> finishCB;
};

// Finishes by the device's clock, not by server time.
class Timer_DeadTime : public TimerBase {
public:
    Timer_DeadTime(DateTimeOffset deadTime, Action<float> updateCB, Action<> finishCB)
        : TimerBase(std::move(updateCB), std::move(finishCB)), DeadTime(deadTime) {}

    bool IsFinish() const override;

    DateTimeOffset DeadTime;
};

} // namespace TumlinsTimer

// The clock that the game's features use: server time once it is known, the device's before. It also runs
// deadline timers.
class TimeSystem : public Component {
public:
    static Ref<TimeSystem> Instance();

    static bool IsGetServerSuccess();
    static DateTimeOffset ServerDateTimeOffsetNow();
    static DateTime ServerUtcNow() { return ServerDateTimeOffsetNow().UtcDateTime(); }
    static DateTimeOffset ClientDateTimeOffsetUtcNow() { return DateTimeOffset::UtcNow(); }
    static DateTime ClientDateTimeUtcNow() { return DateTime::UtcNow(); }
    // At most one of the two runs, and only once.
    static void TryExecuteWithServerTime(Action<> callback, Action<> failCallBack = {});

    Shared<TumlinsTimer::Timer_DeadTime> AddTimer(DateTimeOffset deadTime, Action<float> updateCB, Action<> finishCB);
    // A timer cannot be removed before the next fixed step, so its callbacks must be made with `Bind`.
    bool RemoveTimer(const std::string& timerID);
    bool RemoveTimer(const Shared<TumlinsTimer::TimerBase>& timer);
    static void ClearAllTimer();
    static std::string GenerateUniqueID();

    void FixedUpdate() override;

private:
    static void Advance(TumlinsTimer::TimerBase& timer);

    static inline OrderedMap<std::string, Shared<TumlinsTimer::TimerBase>> timerDict;
    static inline OrderedMap<std::string, Shared<TumlinsTimer::TimerBase>> waitToAddDict;
    static inline std::vector<std::string> waitToCleanList;
};
