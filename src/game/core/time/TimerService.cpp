/*
 * Keeps named timers, and separately the distance between the server's clock and the device's.
 * Timers come from stored JSON into `_timerMap`, and adding, starting, removing or expiring one by
 * the tick writes the whole list back. Listeners are kept in a list of their own by timer id, and
 * while there are any, a routine counts their timers down each second, expires them and calls
 * back. A timer that no one listens to moves on only when `GetTimer` works it out from the clock.
 * The server's time is asked of `TimerSystem`, with growing waits between failed attempts.
 */
#include "game/core/time/TimerService.h"

#include "game/core/data/DataExtensions.h"
#include "game/core/services/ZoServices.h"
#include "game/core/time/TimerSystem.h"
#include "game/persistence/service/CampKeys.h"

namespace {

constexpr const char* kStoredTimersKey = "md__timermanager";
// The last wait repeats: 1, 1, 2 and so on up to 30, then 30 again.
constexpr std::array kRemoteTimeRetrySeconds = {1, 1, 2, 3, 5, 10, 15, 30};

} // namespace

void TimerService::Awake() {
    _timerMap.Clear();
    _timerListenerList.clear();
}

void TimerService::Start() {
    ReadStored();
    // Subscribes once even if `Start` runs again; `Destroy` clears the flag.
    if (!std::exchange(m_followsReload, true))
        CampKeys::OnReload.Add(this, &TimerService::ReadStored);
}

// The timers are the camp's and live in the save set; a version before kept them in the settings database, which
// stored them in the preferences, from which they are read once. The service starts before the saves are read, and
// reads them again once they are. A timer that stays keeps its record, which chests and cases on the board hold.
void TimerService::ReadStored() {
    const std::string stored = CampKeys::GetString(kStoredTimersKey, "", CampKeys::From::Preferences);
    const Json records = DataExtensions::ToSafeDeserializeJson(stored);
    if (!stored.empty() && !records.IsArray())
        Log::Warning("The stored timers cannot be read; starting without them");
    OrderedMap<std::string, Shared<TimerData>> timers;
    for (const Json& record : records.Items()) {
        TimerData read = TimerData::FromJson(record);
        // Of records with the same id the first one counts.
        if (read.ID.empty() || timers.ContainsKey(read.ID))
            continue;
        Shared<TimerData> timer = _timerMap.Get(read.ID);
        if (timer)
            *timer = std::move(read);
        else
            timer = MakeShared<TimerData>(std::move(read));
        // `read` may have been moved from by now, so the id comes from the timer.
        timers.TryAdd(timer->ID, timer);
    }
    // Timers that are not in the stored list drop out here. Their listeners are dropped by the
    // next `CountDown`, without a call.
    _timerMap = std::move(timers);
}

void TimerService::Destroy() {
    m_tickTask.Stop();
    CampKeys::OnReload.RemoveAll(this);
    m_followsReload = false;
}

void TimerService::AddTimer(const Shared<TimerData>& i_timerData, bool i_start) {
    // An id already in use keeps its present timer, and the new one is ignored.
    if (!i_timerData || i_timerData->ID.empty() || !_timerMap.TryAdd(i_timerData->ID, i_timerData))
        return;
    if (i_start)
        StartTimer(i_timerData->ID);
    else
        Save();
}

Shared<TimerData> TimerService::GetTimer(const std::string& i_timerID) {
    const Shared<TimerData> timer = _timerMap.Get(i_timerID);
    if (!timer || timer->RemoteSyncFlag)
        return timer;
    // Whole seconds only: a duration of 60.9 with 10.5 elapsed gives 49. With less than a second
    // to go the result is 0, so the timer expires slightly early. Listeners are not told here; the
    // next tick finds nothing left and tells them.
    timer->RemainingTime = std::trunc(std::trunc(timer->Duration) - timer->TimeSinceUnlockStarted().TotalSeconds());
    if (timer->RemainingTime <= 0) {
        Log::Info("timer expired");
        timer->RemainingTime = 0;
        timer->Status = EnumTimerStatus::EXPIRED;
    }
    return timer;
}

void TimerService::RemoveTimer(const std::string& i_timerID) {
    // Built before the removal, since the id may refer to the record that is about to go.
    const std::string message = "Timer removed: " + i_timerID;
    if (!_timerMap.Remove(i_timerID))
        return;
    Log::Info(message);
    Save();
}

bool TimerService::AddListener(const std::string& i_timerID, TimerCallback i_listenerFunction) {
    const Shared<TimerData> timer = _timerMap.Get(i_timerID);
    // A timer must be started before it can be listened to.
    if (!i_listenerFunction || !timer || timer->Status != EnumTimerStatus::STARTED)
        return false;
    _timerListenerList.push_back(MakeShared<TimerListener>(TimerListener{i_timerID, std::move(i_listenerFunction)}));
    // Catches up with the clock, as the tick passes over timers no one hears: a timer of 60
    // started 20 seconds ago begins at 40.
    timer->RemainingTime = timer->Duration - timer->TimeSinceUnlockStarted().TotalSeconds();
    // One routine serves all listeners. It ends when none are left, so it may have to be started
    // again here.
    if (!m_tickTask)
        m_tickTask = Routines::Start(this, TickEverySecond());
    return true;
}

void TimerService::RemoveListener(const std::string& i_timerID) {
    // The id is copied, because the reference may point into a listener that is being erased.
    std::erase_if(_timerListenerList, [id = i_timerID](const auto& listener) { return listener->TimerID == id; });
}

bool TimerService::HasListener(const std::string& i_timerID) const {
    return Lists::Any(_timerListenerList, [&](const auto& listener) { return listener->TimerID == i_timerID; });
}

void TimerService::StartTimer(const std::string& i_timerID) {
    const Shared<TimerData> timer = _timerMap.Get(i_timerID);
    if (!timer)
        return;
    // Starting a running timer begins it anew. `RemainingTime` is left alone until `GetTimer` or
    // `AddListener` works it out.
    timer->ActivationTime = DateTime::UtcNow();
    timer->Status = EnumTimerStatus::STARTED;
    Save();
}

void TimerService::StopTimer(const std::string& i_timerID) {
    if (!_timerMap.ContainsKey(i_timerID))
        return;
    // Stopping forgets the timer and its listeners, with no last call to them.
    RemoveListener(i_timerID);
    RemoveTimer(i_timerID);
}

void TimerService::UpdateRemoteTime() {
    // Drops a waiting retry, so that the request goes out now and a failure waits from the
    // shortest delay again.
    _retryTask.Stop();
    _retryCount = 0;
    RequestServerTime();
}

bool TimerService::IsToday(const std::optional<TimeStamp>& stamp) const {
    // Compares calendar days, not a span of 24 hours: 23:59 and 00:01 are different days. No stamp
    // gives false.
    return stamp && UtcNow().Date() == stamp->ConvertUtcTime().Date();
}

void TimerService::Save() const {
    const Json records = Lists::Select(_timerMap.Values(), [](const auto& timer) { return timer->ToJson(); });
    if (_timerMap.empty())
        CampKeys::DeleteKey(kStoredTimersKey);
    else
        CampKeys::SetString(kStoredTimersKey, records.Dump());
}

Routine TimerService::TickEverySecond() {
    // Unscaled time, so slowing or pausing the game does not slow the timers.
    for (float elapsed = 0;; elapsed += Time::UnscaledDelta()) {
        if (elapsed > 1) {
            // Keeps the remainder, so the ticks do not drift. After a frame of 3.5 seconds the
            // missed counts follow one a frame.
            elapsed -= 1;
            // Once a timer, however many listen to it.
            const auto heardIds =
                Lists::Select(_timerListenerList, [](const auto& listener) { return listener->TimerID; });
            for (const std::string& id : Lists::Distinct(heardIds))
                CountDown(id);
            // Listeners may have been removed since the last tick, or just now by `CountDown`.
            if (_timerListenerList.empty())
                co_return;
            Notify(_timerListenerList);
        }
        co_await NextFrame();
    }
}

void TimerService::CountDown(const std::string& timerID) {
    const auto listeners =
        Lists::Where(_timerListenerList, [&](const auto& listener) { return listener->TimerID == timerID; });
    const Shared<TimerData> timer = _timerMap.Get(timerID);
    // A callback for another timer in this same tick may have removed them.
    if (listeners.empty())
        return;
    // From 2.4 the ticks leave 1.4 and 0.4, and the third one expires the timer.
    if (timer && timer->RemainingTime >= 1) {
        timer->RemainingTime -= 1;
        return;
    }
    if (timer) {
        timer->RemainingTime = 0;
        timer->Status = EnumTimerStatus::EXPIRED;
        // Expiry is set and saved before the callbacks, so one that restarts or replaces the timer
        // has the last word.
        Save();
        Notify(listeners);
    }
    // A listener that a callback has just added, for a new timer of the same name, stays.
    std::erase_if(_timerListenerList, [&](const auto& listener) { return Lists::Contains(listeners, listener); });
}

// Takes a copy of the list, as callbacks may add or remove listeners during the loop.
void TimerService::Notify(std::vector<Shared<TimerListener>> listeners) {
    for (const Shared<TimerListener>& listener : listeners) {
        const Shared<TimerData> timer = _timerMap.Get(listener->TimerID);
        // Checked anew before each call, so a listener or timer removed by an earlier callback is
        // not called.
        if (timer && Lists::Contains(_timerListenerList, listener))
            Log::Guard("timer listener",
                       [&] { listener->Callback(timer->ID, timer->Duration, timer->RemainingTime, timer->Status); });
    }
}

void TimerService::RequestServerTime() {
    TimerSystem::TryExcuteWithServerUtc(Bind(this, &TimerService::OnServerTime),
                                        Bind(this, &TimerService::OnServerTimeFailed));
}

void TimerService::OnServerTime() {
    _retryCount = 0;
    m_remoteLastUpdatedTime = static_cast<double>(TimerSystem::ServerUtcNow().ToUnixTimeSeconds());
    m_remoteLastUpdatedLocalTime = DateTime::UtcNow();
    // With the server at 1000 and the device at 990 this is 10, which `UtcNow` adds to the
    // device's clock. A device that runs ahead gives a negative number.
    m_remoteLocalTimeDelta =
        m_remoteLastUpdatedTime - static_cast<double>(m_remoteLastUpdatedLocalTime.ToUnixTimeSeconds());
    // Before the event, so that its handlers already see the new state.
    MarkRemoteTimeClear();
    OnGetServerTime.Raise(false);
}

void TimerService::OnServerTimeFailed() {
    MarkRemoteTimeDirty();
    if (!_retryTask)
        _retryTask = Routines::Start(this, RetryRequest());
    OnGetServerTime.Raise(true);
}

Routine TimerService::RetryRequest() {
    do {
        co_await RealSeconds(static_cast<float>(kRemoteTimeRetrySeconds[_retryCount]));
        // Moved on before the request, so that its failure finds the next wait. The count outlives
        // this routine and goes back to 0 on success.
        _retryCount = std::min(_retryCount + 1, Lists::Count(kRemoteTimeRetrySeconds) - 1);
    } while (!Log::Guard("server time", [this] { RequestServerTime(); }));
}
