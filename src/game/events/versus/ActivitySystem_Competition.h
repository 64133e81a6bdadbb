#pragma once

#include "game/core/patterns/Singleton.h"
#include "game/events/versus/MatchedEventSystem.h"

// The versus event on merge tasks: both players of a match make the same objects in their home camps, and the
// first to make them all wins. It counts the player's newly made objects against the match's tasks.
class ActivitySystem_Competition : public MatchedEventSystem, public SingletonClass<ActivitySystem_Competition> {
public:
    const VersusFamily& Family() const override;
    Tracked& Host() override { return *this; }

    // Counts one newly made object of that template.
    void ActivityCompetition_GameAction(const std::string& prefabName);
    // The next `remainCount` objects of that template come from a merge's leftovers or a load, and do not count.
    void ActivityCompetition_GameActionRemain(const std::string& remainPrefab, int remainCount);

    // By object template: creations still to be passed over.
    static inline std::map<std::string, int> remainDict;

protected:
    void FetchOpenDate() override;

private:
    // The task index whose object has that template, or -1.
    int TaskOf(const std::string& prefabName) const;
};
