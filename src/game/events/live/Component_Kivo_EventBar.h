#pragma once

#include "game/core/patterns/Singleton.h"

struct EventCloudConfig;

// TODO(live-events): not built yet.

// The progress bar inside an event level.
class Component_Kivo_EventBar : public Singleton<Component_Kivo_EventBar> {
public:
    void SetEventCurrencyIcon(const std::string&) {}
    void AnimateIncrease(float, float, const std::vector<std::string>&, const std::vector<std::string>& = {}) {}
    void AnimateIncrease_TumlinsTower(int, int, int, const Shared<EventCloudConfig>&) {}
};
