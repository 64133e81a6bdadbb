/*
 * Keeps the difference between a reported time and the device's clock, which UtcNow adds to its
 * reading. An update runs straight through the success handler, so the fields, flag and event are
 * all dealt with before the call returns.
 */
#include "game/core/time/SdkTimerService.h"

#include "game/core/time/TimerService.h"

namespace Oxa {

void TimerService::UpdateRemoteTime() {
    OnGetCurrentServerUTCSuccess(ToText(DateTime::UtcNow().ToUnixTimeMilliseconds()));
}

void TimerService::MarkRemoteTimeDirty() {
    // Must be set before the update, which clears it again.
    _remoteTimerDityFlag = true;
    UpdateRemoteTime();
}

void TimerService::AssertTimeUnDirty(bool run) {
    if (run && _remoteTimerDityFlag)
        UpdateRemoteTime();
}

void TimerService::OnGetCurrentServerUTCSuccess(const std::string& i_serverUTCTime) {
    constexpr const char* kSuccess = "--------------------->>> UpdateRemoteTime.Success ";
    Log::Info(kSuccess);
    RemoteLastUpdatedTime = Parse::DoubleOrThrow(i_serverUTCTime) / 1000;
    RemoteLastUpdatedLocalTime = DateTime::UtcNow();
    RemoteLocalTimeDelta = RemoteLastUpdatedTime - static_cast<double>(RemoteLastUpdatedLocalTime.ToUnixTimeSeconds());
    Log::Info(Format("{0}(RemoteLastUpdatedTime:{1} -- RemoteLocalTimeDelta:{2} -- Calculated.UtcNow:{3})", kSuccess,
                     RemoteLastUpdatedTime, RemoteLocalTimeDelta, UtcNow().ToUnixTimeSeconds()));
    // Cleared before the event, so a listener that calls AssertTimeUnDirty doesn't start another
    // update.
    MarkRemoteTimeClear();
    OnGetServerTime.Raise(false);
}

} // namespace Oxa
