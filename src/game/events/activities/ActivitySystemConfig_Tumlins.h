#pragma once

#include "game/sdk/social/ActivityBases.h"

// The activities that this game runs, each with its remote configuration and its member of the "activities" document.
class ActivitySystemConfig_Tumlins : public ActivitySystemConfig {
public:
    std::vector<ActivityConfigKey> Configs() const override;
};
