#pragma once

#include "game/goals/actions/GameActionTypeID.h"
#include "game/world/definitions/CategoryID.h"

class DailyGoalDefinition;
class RewardItem;
class ZoBinaryReader;
class ZoBinaryWriter;

// One of the day's goals. It is saved with its definition, because a remote one cannot be looked up later.
class DailyGoals {
public:
    DailyGoals() = default;
    explicit DailyGoals(const Shared<DailyGoalDefinition>& definition);

    Shared<DailyGoalDefinition> GoalDefinition();
    int TimesToComplete();
    GameActionTypeID GoalType();
    std::string TargetName();
    CategoryID TargetCategory();
    bool Complete() { return TimesDoneSoFar >= TimesToComplete(); }
    bool Receive() const { return m_received; }
    bool HasReward();

    void SatisfyOnce() { SatisfyValue(1); }
    void SatisfyValue(int amount);
    void WriteStream(ZoBinaryWriter& writer);
    void ReadStream(ZoBinaryReader& reader);

    std::string GoalID;
    int TimesDoneSoFar = 0;
    bool m_received = false;
    bool IsGetDefFromData = false;

private:
    Shared<DailyGoalDefinition> m_def;
};

// One step of the permanent reward circle.
struct DailyGoalPermanentReward {
    Shared<RewardItem> item;
    int m_gemsToAgain = 0;
    // 0 unclaimed, 1 claimed for free, 2 claimed again for gems.
    int m_receivedTimes = 0;
    bool m_today = false;
};
