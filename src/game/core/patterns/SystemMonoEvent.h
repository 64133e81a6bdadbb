#pragma once

#include "game/core/patterns/Singleton.h"

// Hosts the routines of code that has no scene object of its own.
class SystemMonoEvent : public Component {
public:
    static Ref<SystemMonoEvent> Instance() { return PersistentHost<SystemMonoEvent>::Get("SystemMonoEvent"); }
};
