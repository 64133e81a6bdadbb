#pragma once

#include "game/core/patterns/Singleton.h"

class SaveData_Event;

// TODO(rankings): not built yet.

// The live event's leaderboard. Ranks count from 0; -1 is unknown.
class Rank_Event : public SingletonClass<Rank_Event> {
public:
    void Clear() {}
    int GetEventRank() const { return -1; }
    int GetRewardEventRank() const { return -1; }
    bool IsHaveEventRewardTime() const { return false; }
    void Request_EventRankGetReward(const Shared<SaveData_Event>&) {}
    void OpenCurrentEventRankPanel() {}
    void OpenRewardEventRankPanel() {}
    void CheckEventRankInit() {}
    bool IsCanRequestGetReward(const Shared<SaveData_Event>&) const { return false; }

    static inline Event<int> OnEventRankUpdate;
};
