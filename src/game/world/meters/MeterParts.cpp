#include "game/world/meters/MeterParts.h"

void Component_ProgressMeterState::SetActive(bool active) {
    _active = active;
    ::SetActive(ActiveMarker, active);
}

void Component_ProgressMeterState::SetData(const Json& value) {
    SetActive(value.AsBool());
}

void Component_SpeedUpButton::OnStart() {
    // The same bar also serves work that cannot be bought off.
    if (!m_progressMeter)
        Object()->SetActive(false);
}

void Component_SpeedUpButton::Clicked() {
    if (m_progressMeter)
        m_progressMeter->SpeedUpButtonClicked();
}

void Component_Detachable::Detach() {
    Destroy(Object());
}
