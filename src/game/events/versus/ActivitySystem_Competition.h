#pragma once

#include "game/core/patterns/Singleton.h"
#include "game/events/versus/MatchedEventSystem.h"

// TODO(versus-events): not built yet.

// The race to create a list of objects first.
class ActivitySystem_Competition : public MatchedEventSystem, public SingletonClass<ActivitySystem_Competition> {
public:
    void ResetSystem() {}
    void ActivityCompetition_GameAction(const std::string&) {}
    void ActivityCompetition_GameActionRemain(const std::string&, int) {}

    std::vector<std::string> shopList;
};
