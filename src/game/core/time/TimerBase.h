#pragma once

namespace Oxa {

// A timer run by either `TimerSystem`.
class TimerBase {
public:
    explicit TimerBase(Action<> finishCB);
    virtual ~TimerBase() = default;

    virtual bool IsFinish() const = 0;
    virtual void OnUpdate(float) {}
    virtual void OnFinish() { finishCB(); }

    std::string TimerID;
    Action<> finishCB;
};

// Finishes by the clock of `Oxa::TimerSystem`, whichever system runs it.
class Timer_DeadTime : public TimerBase {
public:
    Timer_DeadTime(DateTimeOffset deadTime, Action<> finishCB) : TimerBase(std::move(finishCB)), DeadTime(deadTime) {}

    bool IsFinish() const override;

    DateTimeOffset DeadTime;
};

// Finishes after a length of game time.
class Timer_CountDown : public TimerBase {
public:
    Timer_CountDown(float interval, Action<> finishCB)
        : TimerBase(std::move(finishCB)), Interval(interval), remaim(interval) {}

    bool IsFinish() const override { return remaim <= 0; }
    void OnUpdate(float delta) override { remaim -= delta; }

    float Interval;
    float remaim;
};

} // namespace Oxa
