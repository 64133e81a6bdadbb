#pragma once

#include "game/core/patterns/Singleton.h"

namespace Oxa {

// The SDK module's corrected clock. Its "server time" never leaves the device, so a request cannot fail.
class TimerService : public Singleton<TimerService> {
public:
    static inline Event<bool> OnGetServerTime;

    void UpdateRemoteTime();
    bool IsRemoteTimeDirty() const { return _remoteTimerDityFlag; }
    void MarkRemoteTimeDirty();
    void MarkRemoteTimeClear() { _remoteTimerDityFlag = false; }
    void AssertTimeUnDirty(bool run = true);
    DateTime UtcNow() const { return DateTime::UtcNow().AddSeconds(RemoteLocalTimeDelta); }

    double RemoteLastUpdatedTime = 0;
    DateTime RemoteLastUpdatedLocalTime;
    double RemoteLocalTimeDelta = 0;

private:
    void OnGetCurrentServerUTCSuccess(const std::string& i_serverUTCTime);

    bool _remoteTimerDityFlag = false;
};

} // namespace Oxa
