#pragma once

#include "game/core/patterns/Singleton.h"

// TODO(battle-pass): not built yet.

// The season that the pass belongs to.
class CompetitionSeason : public SingletonClass<CompetitionSeason> {
public:
    void UpdateSeason() {}
};
