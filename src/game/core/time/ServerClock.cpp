/*
 * Turns a server's answer into a running clock and holds callers' actions until that answer comes.
 * A request queues its actions and asks; ParseServerUtc then either records the time and runs the
 * successes, or starts Retry, which waits and asks again. The waiter queue, the retry flag and the
 * retry count tie these steps together.
 */
#include "game/core/time/ServerClock.h"

#include "game/core/data/ConvertExtensions.h"
#include "game/core/logging/LogUtils.h"
#include "game/core/patterns/SystemMonoEvent.h"

namespace {

// Seconds between attempts; the last wait repeats for ever.
constexpr std::array _retryTimes = {1, 1, 2, 3, 5, 10, 15, 30, 60, 300, 1800};
constexpr int kRetriesBeforeWaitersFail = 4;

// Throws for text that is no JSON object, and for a time outside the calendar.
std::optional<DateTimeOffset> ReadDateAnswer(const std::string& json) {
    if (json.empty())
        return std::nullopt;
    const Json answer = Json::Parse(json);
    if (!answer.IsObject())
        throw Error("The answer is not an object");
    const int64_t milliseconds = ConvertExtensions::Long(answer["value"]);
    if (answer["result"].ToString() != "ok" || milliseconds < 1)
        return std::nullopt;
    return DateTimeOffset::FromUnixTimeMilliseconds(milliseconds);
}

} // namespace

DateTimeOffset ServerClock::Now() const {
    if (!IsGetServerUtcSuccess)
        return DateTimeOffset::UtcNow();
    // An answer taken at real time 50 and read at 80 gives the server's time plus 30 seconds,
    // whatever happens to the device's clock meanwhile.
    return serverUtc_WhenGetServer.AddSeconds(Time::RealTime() - realtimeSinceStart_WhenGetServer);
}

void ServerClock::TryExcuteWithServerUtc(Action<> successedCB, Action<> failedCB) {
    if (IsGetServerUtcSuccess)
        successedCB();
    else
        Function_GetServerUtc(std::move(successedCB), std::move(failedCB));
}

void ServerClock::Function_GetServerUtc(Action<> successedCB, Action<> failedCB) {
    // Queued before asking, because the answer may arrive inside m_requestTime. With neither
    // action, the call still asks but queues nothing.
    if (successedCB || failedCB)
        GetServerUTCCallBack.push_back({std::move(successedCB), std::move(failedCB)});
    m_requestTime();
}

void ServerClock::ParseServerUtc(const std::string& json) {
    std::optional<DateTimeOffset> serverTime;
    try {
        serverTime = ReadDateAnswer(json);
    } catch (const Error& error) {
        // The time stays empty after an error, so damaged text is retried just as a refusal is.
        LogUtils::LogErrorToSDK("[TimerSystem.ParseServerUtc]  error!", error);
    }

    if (serverTime) {
        // The clock is set before the waiters run, so they already read server time.
        IsGetServerUtcSuccess = true;
        realtimeSinceStart_WhenGetServer = Time::RealTime();
        serverUtc_WhenGetServer = *serverTime;
        RunWaiters(&Waiter::success, "[TimerSystem.ParseServerUtc] successCB error!");
        return;
    }
    // If only the retries ask, the count reaches 4 at the fifth bad answer, after waits of 1, 1, 2
    // and 3 seconds.
    if (_retryCount >= kRetriesBeforeWaitersFail)
        RunWaiters(&Waiter::failure, "[TimerSystem.ParseServerUtc] FailCB error!");
    if (!_InRetry && SystemMonoEvent::Instance())
        SystemMonoEvent::Instance()->StartRoutine(Retry());
}

void ServerClock::RunWaiters(Action<> Waiter::* callback, const std::string& errorMessage) {
    // Taking the whole queue first means each waiter runs once, and one that queues again from its
    // callback joins a new list instead of changing this one. The latest waiter runs first.
    std::vector<Waiter> waiters = std::exchange(GetServerUTCCallBack, {});
    Lists::Reverse(waiters);
    for (const Waiter& waiter : waiters) {
        try {
            (waiter.*callback)();
        } catch (const std::exception& exception) {
            LogUtils::LogErrorToSDK(errorMessage, exception);
        }
    }
}

Routine ServerClock::Retry() {
    _InRetry = true;
    co_await RealSeconds(static_cast<float>(_retryTimes[_retryCount]));
    // Cleared before asking again, since a bad answer that comes at once must be able to start the
    // next retry.
    _InRetry = false;
    if (IsGetServerUtcSuccess)
        co_return;
    _retryCount = std::min(_retryCount + 1, Lists::Count(_retryTimes) - 1);
    m_requestTime();
}
