#pragma once

#include "game/sdk/social/ActivityModule.h"
#include "game/sdk/social/LeaderboardSystem.h"

// Two event activities that show how a game uses the leaderboard client: one with the base records, one whose
// records and join request carry the player's level. Nothing in the game makes them.
namespace Oxa::Leaderboard::Sample {

class LeaderboardCustomPlayerData : public LeaderboardPlayerDataBase {
public:
    void ReadJson(const Json& json) override;
    Json ToJson() const override;

    int Level = 0;
};

class LeaderboardCustomMemberData : public LeaderboardMemberDataBase {
public:
    void ReadJson(const Json& json) override;
    Json ToJson() const override;

    int Level = 0;
};

class CloudFuncParams_CustomInit : public CloudFuncParams_Init {
public:
    CloudFuncParams_CustomInit(std::string eventType, std::string eventID, int membersCount, int score,
                               std::string playerName, std::optional<std::string> playerAvatar, int userLayer,
                               int level);

    Json ToJson() const override;

    int Level = 0;
};

// What both samples do, over their player and member records. Every call waits for a successful join.
template <class P, class M>
class SampleLeaderboardActivity : public ActivityBase, public Tracked {
public:
    static constexpr const char* kEventType = "weekend_activity";
    static constexpr const char* kEventId = "weekend_activity_230412";

    void InitActivity(const std::string&) override { SetInitState(ActivityModuleState::Success); }

    void InitLeaderboardAsync() {
        LeaderboardSystem::Instance()->InitLeaderboardAsync<CloudFuncParams_Init, P, M>(
            JoinParameters(),
            Bind(this,
                 [this](Shared<P> player, Shared<Oxa::Leaderboard::LeaderboardData<M>> leaderboard) {
                     PlayerData = player;
                     LeaderboardData = leaderboard;
                     m_state = ActivityModuleState::Success;
                 }),
            Bind(this, [this](const std::string&) { m_state = ActivityModuleState::Error; }));
    }

    void UpdateLeaderBoardAsync() {
        if (!Joined())
            return;
        LeaderboardSystem::Instance()->UpdateLeaderboardAsync(
            MakeShared<CloudFuncParams_Update>(LeaderboardData->EventType, LeaderboardData->EventID, 1), {}, {});
    }

    void RequestLeaderBoardAsync_Group() {
        if (!Joined())
            return;
        LeaderboardSystem::Instance()->RequestLeaderboardAsync_Group<CloudFuncParamsCore, M>(
            EventRecord(),
            Bind(this,
                 [this](Shared<Oxa::Leaderboard::LeaderboardData<M>> leaderboard) { LeaderboardData = leaderboard; }),
            {});
    }

    // Keeps the player and the group that a successful claim returns.
    void ClaimLeaderBoardAsync() {
        if (!Joined())
            return;
        LeaderboardSystem::Instance()->ClaimLeaderboardAsync_Group<CloudFuncParamsCore, P, M>(
            EventRecord(),
            Bind(this,
                 [this](LeaderboardSystem::ClaimResult, Shared<P> player,
                        Shared<Oxa::Leaderboard::LeaderboardData<M>> leaderboard) {
                     PlayerData = player;
                     LeaderboardData = leaderboard;
                 }),
            {});
    }

    ActivityModuleState CloudFunctionState() const { return m_state; }

    Shared<P> PlayerData;
    Shared<Oxa::Leaderboard::LeaderboardData<M>> LeaderboardData;

protected:
    virtual Shared<CloudFuncParams_Init> JoinParameters() const = 0;

private:
    bool Joined() const { return m_state == ActivityModuleState::Success && LeaderboardData; }
    Shared<CloudFuncParamsCore> EventRecord() const {
        return MakeShared<CloudFuncParamsCore>(LeaderboardData->EventType, LeaderboardData->EventID);
    }

    ActivityModuleState m_state = ActivityModuleState::None;
};

// Joins with score 50 and the base records.
class SampleActivity_WeekendActivity
    : public SampleLeaderboardActivity<LeaderboardPlayerDataBase, LeaderboardMemberDataBase> {
protected:
    Shared<CloudFuncParams_Init> JoinParameters() const override;
};

// Joins a group of 50 with score 0 and level 100, and reads each row's level.
class SampleActivity_WeekendActivityWithCustomData
    : public SampleLeaderboardActivity<LeaderboardCustomPlayerData, LeaderboardCustomMemberData> {
protected:
    Shared<CloudFuncParams_Init> JoinParameters() const override;
};

} // namespace Oxa::Leaderboard::Sample
