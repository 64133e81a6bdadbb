#pragma once

// Asks for the time until an answer parses, then runs on from that answer by real time. Until then it reads the
// device's clock.
class ServerClock {
public:
    // `requestTime` must lead, at once or later, to a call of `ParseServerUtc`.
    explicit ServerClock(std::function<void()> requestTime) : m_requestTime(std::move(requestTime)) {}

    bool IsKnown() const { return IsGetServerUtcSuccess; }
    DateTimeOffset Now() const;
    void TryExcuteWithServerUtc(Action<> successedCB, Action<> failedCB);
    void Function_GetServerUtc(Action<> successedCB, Action<> failedCB);
    void ParseServerUtc(const std::string& json);

private:
    struct Waiter {
        Action<> success;
        Action<> failure;
    };

    void RunWaiters(Action<> Waiter::* callback, const std::string& errorMessage);
    Routine Retry();

    std::function<void()> m_requestTime;
    bool IsGetServerUtcSuccess = false;
    DateTimeOffset serverUtc_WhenGetServer;
    float realtimeSinceStart_WhenGetServer = 0;
    std::vector<Waiter> GetServerUTCCallBack;
    bool _InRetry = false;
    int _retryCount = 0;
};
