#pragma once

NAMED_ENUM(EnumTimerStatus, STOPPED = 0, STARTED = 1, PAUSED = 2, EXPIRED = 3);

// A named timer that survives restarts. Times are in seconds.
class TimerData {
public:
    TimerData() = default;
    TimerData(std::string i_id, DateTime i_activationTime, double i_duration, bool i_remoteSyncFlag = false)
        : ID(std::move(i_id)),
          ActivationTime(i_activationTime),
          Duration(i_duration),
          RemoteSyncFlag(i_remoteSyncFlag) {}

    static TimerData FromJson(const Json& json);
    Json ToJson() const;

    TimeSpan TimeSinceUnlockStarted() const { return DateTime::UtcNow() - ActivationTime; }
    // Despite its name, the fraction that has elapsed.
    double GetRemainingTimePercentage() const { return TimeSinceUnlockStarted().TotalSeconds() / Duration; }

    std::string ID;
    DateTime ActivationTime;
    double RemainingTime = 0;
    double Duration = 0;
    EnumTimerStatus Status = EnumTimerStatus::STOPPED;
    // Keeps `RemainingTime` from being recomputed by the device's clock.
    bool RemoteSyncFlag = false;
};

// Takes the timer's id, its duration, the time left and its status.
using TimerCallback = Action<const std::string&, double, double, EnumTimerStatus>;

struct TimerListener {
    std::string TimerID;
    TimerCallback Callback;
};
