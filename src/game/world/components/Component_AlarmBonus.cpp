/*
 * Ties an alarm clock to a drawn object and destroys the object when the time is up. The clock
 * comes from a save through InitFromSave, or else OnStart takes the next one for an object on a
 * cell. Update works out the time left from the stored start, and the meter shows it.
 */
#include "game/world/components/Component_AlarmBonus.h"

#include "game/core/time/Timer.h"
#include "game/creatures/homes/ZoAlarmClockManager.h"
#include "game/persistence/records/objects/SaveData_DrawnObject.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/world/meters/MeterParts.h"
#include "game/world/objects/DrawnObject.h"

void Component_AlarmBonus::OnCreate() {
    drawnObject = GetComponent<DrawnObject>();
}

bool Component_AlarmBonus::isOnCell() const {
    return drawnObject && drawnObject->m_metaCell;
}

void Component_AlarmBonus::OnStart() {
    if (isOnCell() && !alarmClock)
        Init(ZoAlarmClockManager::GetNextAlarmClock());
    // An icon gets no meter, and since Update needs one, an icon does not expire.
    if (!alarmClock || drawnObject->IsIcon)
        return;
    _meter =
        drawnObject->AttachProgressBar("Kivo/InWorld/WorldUI_Slider_AlarmBonus", false, -0.15f, drawnObject->Root());
    _progressMeterRider = _meter->ProgressBar->GetComponent<Component_ProgressMeterRider>();
    ShowTimeRemaining(GetTimeRemaining());
}

void Component_AlarmBonus::Init(const Shared<ZoAlarmClock>& alarm) {
    alarmClock = alarm;
    if (!alarm)
        return;
    alarm->attachedDrawnObjectGuid = drawnObject->GUID_String();
    // A fresh clock starts now, whereas InitFromSave keeps the saved start, so loading does not
    // renew the offer.
    startingTime = DateTime::UtcNow().Ticks();
    ZoAnalyticsHelper::SendAlarmFunnelEvent("get", alarm->id, drawnObject->GUID_String());
}

void Component_AlarmBonus::InitFromSave(const SaveData_DrawnObject& saveData) {
    alarmClock = ZoAlarmClockManager::GetAlarmClockWithId(saveData.m_alarmBonusId);
    startingTime = saveData.m_alarmBonusStartingTime;
    if (alarmClock)
        alarmClock->attachedDrawnObjectGuid = drawnObject->GUID_String();
}

float Component_AlarmBonus::GetTimeRemaining() const {
    if (!alarmClock)
        return 0;
    const double elapsed = TimeSpan::FromTicks(DateTime::UtcNow().Ticks() - startingTime).TotalSeconds();
    // Held at 0 once overdue. With a timeout of 60 and 45 seconds gone, 15 remain and the meter is
    // filled to 0.25.
    return static_cast<float>(std::max(alarmClock->timeout - elapsed, 0.0));
}

void Component_AlarmBonus::Update() {
    if (!alarmClock || !_meter)
        return;
    const float seconds = GetTimeRemaining();
    // An offer that ran out while the game was closed ends here, at the first update with a meter.
    if (seconds <= 0)
        drawnObject->DestroyDrawnObject();
    else if (std::abs(seconds - _previousTimeRemaining) > 1)
        ShowTimeRemaining(seconds);
}

// Needs both the clock and the meter; the callers check for them.
void Component_AlarmBonus::ShowTimeRemaining(float seconds) {
    _previousTimeRemaining = seconds;
    _meter->SetFill(seconds / alarmClock->timeout);
    if (_progressMeterRider)
        _progressMeterRider->OptionalLabel_1->SetText(Timer::GetDisplayString(seconds, false));
}

void Component_AlarmBonus_Merged::OnStart() {
    if (!GetComponent<DrawnObject>()->IsIcon)
        ZoAlarmClockManager::OnAlarmsVoriv();
}
