#pragma once

#include "game/core/module/AbstractService.h"
#include "game/core/module/IService.h"
#include "game/core/time/TimeStamp.h"
#include "game/core/time/TimerData.h"

// Named timers that survive restarts, and the device's clock corrected by its distance from the server's.
class ITimerService : public virtual IService {
public:
    // Set while the server's time cannot be had.
    virtual bool isDirty() const = 0;
    virtual double RemoteLastUpdatedTime() const = 0;
    virtual DateTime RemoteLastUpdatedLocalTime() const = 0;
    // Server minus device, in whole seconds.
    virtual double RemoteLocalTimeDelta() const = 0;

    // Unknown and empty ids are ignored throughout.
    virtual void AddTimer(const Shared<TimerData>& i_timerData, bool i_start = false) = 0;
    virtual Shared<TimerData> GetTimer(const std::string& i_timerID) = 0;
    virtual void RemoveTimer(const std::string& i_timerID) = 0;
    virtual std::vector<std::string> GetTimerIDList() const = 0;
    // The listener hears a started timer once a second, and a last time when it expires.
    virtual bool AddListener(const std::string& i_timerID, TimerCallback i_listenerFunction) = 0;
    virtual void RemoveListener(const std::string& i_timerID) = 0;
    virtual void RemoveAllListeners() = 0;
    virtual bool HasListener(const std::string& i_timerID) const = 0;
    virtual void StartTimer(const std::string& i_timerID) = 0;
    virtual void StopTimer(const std::string& i_timerID) = 0;

    virtual void UpdateRemoteTime() = 0;
    virtual bool IsRemoteTimeDirty() const = 0;
    virtual void MarkRemoteTimeDirty() = 0;
    virtual void MarkRemoteTimeClear() = 0;
    virtual DateTime UtcNow() const = 0;
    virtual bool IsToday(const std::optional<TimeStamp>& stamp) const = 0;
};

// Keeps its timers as one JSON list in the save set (`CampKeys`).
class TimerService : public AbstractService, public ITimerService, public Tracked {
public:
    // Raised with the dirty flag after every attempt to get the server's time.
    static inline Event<bool> OnGetServerTime;

    using AbstractService::AbstractService;

    void Awake() override;
    void Start() override;
    void Destroy() override;

    bool isDirty() const override { return _remoteTimerDityFlag; }
    double RemoteLastUpdatedTime() const override { return m_remoteLastUpdatedTime; }
    DateTime RemoteLastUpdatedLocalTime() const override { return m_remoteLastUpdatedLocalTime; }
    double RemoteLocalTimeDelta() const override { return m_remoteLocalTimeDelta; }

    void AddTimer(const Shared<TimerData>& i_timerData, bool i_start = false) override;
    Shared<TimerData> GetTimer(const std::string& i_timerID) override;
    void RemoveTimer(const std::string& i_timerID) override;
    std::vector<std::string> GetTimerIDList() const override { return _timerMap.Keys(); }
    bool AddListener(const std::string& i_timerID, TimerCallback i_listenerFunction) override;
    void RemoveListener(const std::string& i_timerID) override;
    void RemoveAllListeners() override { _timerListenerList.clear(); }
    bool HasListener(const std::string& i_timerID) const override;
    void StartTimer(const std::string& i_timerID) override;
    void StopTimer(const std::string& i_timerID) override;

    void UpdateRemoteTime() override;
    bool IsRemoteTimeDirty() const override { return _remoteTimerDityFlag; }
    void MarkRemoteTimeDirty() override { _remoteTimerDityFlag = true; }
    void MarkRemoteTimeClear() override { _remoteTimerDityFlag = false; }
    DateTime UtcNow() const override { return DateTime::UtcNow().AddSeconds(m_remoteLocalTimeDelta); }
    bool IsToday(const std::optional<TimeStamp>& stamp) const override;

private:
    void ReadStored();
    void Save() const;
    Routine TickEverySecond();
    void CountDown(const std::string& timerID);
    void Notify(std::vector<Shared<TimerListener>> listeners);
    void RequestServerTime();
    void OnServerTime();
    void OnServerTimeFailed();
    Routine RetryRequest();

    OrderedMap<std::string, Shared<TimerData>> _timerMap;
    std::vector<Shared<TimerListener>> _timerListenerList;
    RoutineHandle m_tickTask;
    RoutineHandle _retryTask;
    int _retryCount = 0;
    bool _remoteTimerDityFlag = false;
    bool m_followsReload = false;
    double m_remoteLastUpdatedTime = 0;
    DateTime m_remoteLastUpdatedLocalTime;
    double m_remoteLocalTimeDelta = 0;
};
