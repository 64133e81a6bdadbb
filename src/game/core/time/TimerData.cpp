/*
 * Turns a timer into a JSON record and back by the same key names, so a key must change on both
 * sides together.
 */
#include "game/core/time/TimerData.h"

#include "game/core/time/DateTimeExtensions.h"

TimerData TimerData::FromJson(const Json& json) {
    TimerData timer(json["ID"].AsString(), DateTimeExtensions::ToServerUTCTime(json["ActivationTime"].AsString()),
                    json["Duration"].AsDouble(), json["RemoteSyncFlag"].AsBool());
    // The constructor does not take these two, which would otherwise stay at 0 and `STOPPED`.
    timer.RemainingTime = json["RemainingTime"].AsDouble();
    timer.Status = json["Status"].As<EnumTimerStatus>();
    return timer;
}

Json TimerData::ToJson() const {
    // The time's format keeps fractions of a second and the zone mark.
    return Json::Object({{"ID", ID},
                         {"ActivationTime", ActivationTime.ToString("yyyy-MM-ddTHH:mm:ss.FFFFFFFK")},
                         {"RemainingTime", RemainingTime},
                         {"Duration", Duration},
                         {"Status", Status},
                         {"RemoteSyncFlag", RemoteSyncFlag}});
}
