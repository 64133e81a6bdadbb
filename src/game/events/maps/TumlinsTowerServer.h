#pragma once

#include "game/events/maps/EventCloudConfig.h"

// TODO(tower): not built yet.

// The tower's configurations, by event id.
class TumlinsTowerServer {
public:
    static inline OrderedMap<std::string, Shared<EventCloudConfig>> TumlinsTowerCloudConfigMap;
};
