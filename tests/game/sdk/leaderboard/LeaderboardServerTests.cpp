#include "game/backend/Snap_Message.h"
#include "game/backend/account/FirebaseSystem.h"
#include "game/sdk/social/LeaderboardSystem.h"
#include "platform/DesktopSdk.h"
#include "support/SdkFixture.h"

#include <gmock/gmock.h>

namespace {

using namespace Oxa::Leaderboard;
using testing::Each;
using testing::SizeIs;
using testing::StartsWith;
using Board = LeaderboardData<LeaderboardMemberDataBase>;
using Player = LeaderboardPlayerDataBase;

class LeaderboardServer : public testing::Test {
protected:
    // The clock is set first, so that signing in already runs on the fixed time. If the sign-in
    // fails, the assertion ends the setup and the test body is not run.
    void SetUp() override {
        WallClock::SetSource([this] { return now; });
        FirebaseSystem::Instance()->InitSystem();
        FirebaseSystem::Instance()->SignInAuto({});
        Engine::Run(1);
        ASSERT_TRUE(FirebaseSystem::Instance()->IsFirebaseLinked());
        Snap_Message::Listen();
    }
    // The clock source captures this fixture, so it has to be removed before the fixture is
    // destroyed.
    void TearDown() override { WallClock::SetSource({}); }

    // Steps at most 600 frames, so a reply that never comes fails the test instead of hanging it.
    // The final check also counts a condition met in the last frame.
    bool RunUntil(const std::function<bool()>& done) {
        for (int frame = 0; frame < 600 && !done(); ++frame)
            Engine::Step();
        return done();
    }

    // Members are initialised in this order, so the SDK is started before the leaderboard system
    // is fetched, and both before SetUp runs.
    DateTime now = DateTime(2026, 12, 29, 9, 0, 0, DateTimeKind::Utc);
    std::shared_ptr<Platform::DesktopSdk> sdk = StartSdk();
    Ref<LeaderboardSystem> system = LeaderboardSystem::Instance();
    std::string error;
};

} // namespace

TEST_F(LeaderboardServer, AJoinedGroupIsRankedWithThePopulationAndAnUpdateThatMovesTheRankIsPushed) {
    Shared<Player> player;
    Shared<Board> board;
    system->InitLeaderboardAsync<CloudFuncParams_Init, Player, LeaderboardMemberDataBase>(
        MakeShared<CloudFuncParams_Init>("weekend_activity", "weekend_activity_230412", 0, "player1", "avatar1", 0, 20),
        [&](Shared<Player> p, Shared<Board> b) { player = p, board = b; },
        [&](const std::string& text) { error = text; });
    // Waiting for an error too ends the wait early and puts its text into the failure message.
    ASSERT_TRUE(RunUntil([&] { return player || !error.empty(); })) << error;
    ASSERT_TRUE(board) << error;
    const std::string me = FirebaseSystem::Instance()->FirebaseID();
    EXPECT_EQ(player->FirebaseID, me);
    EXPECT_EQ(player->PlayerAvatar, "avatar1");
    ASSERT_THAT(*board->Members_InOrder, SizeIs(20));
    int simulated = 0;
    for (int index = 0; index < 20; ++index) {
        const auto& member = (*board->Members_InOrder)[index];
        EXPECT_EQ(member->Rank, index + 1);
        if (index > 0)
            EXPECT_LE(member->Score, (*board->Members_InOrder)[index - 1]->Score);
        // Adds 1 for a member that has both the npc_ prefix and a name. Together with the player,
        // 19 of them fill the group of 20.
        simulated += member->FirebaseID->starts_with("npc_") && !member->PlayerName->empty();
    }
    EXPECT_EQ(simulated, 19);

    // Two days on, the population has scored; the player's zero is at the bottom, and a score that keeps to two days'
    // pace takes the top.
    now = now + TimeSpan::FromDays(2);
    Shared<Board> later;
    system->RequestLeaderboardAsync_Group<CloudFuncParamsCore, LeaderboardMemberDataBase>(
        MakeShared<CloudFuncParamsCore>(board->EventType, board->EventID), [&](Shared<Board> b) { later = b; }, {});
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(later); }));
    int before = 0;
    ASSERT_TRUE(later->TryGetPlayerRank(me, before));
    // Any place below the first will do; it only has to leave room for the update to move the
    // player up.
    EXPECT_GT(before, 1);
    EXPECT_GT((*later->Members_InOrder)[0]->Score, 0);

    std::vector<std::map<std::string, int>> changes;
    // Subscribed before the update is sent, because the rank arrives as a push of its own, apart
    // from the update's reply. The wait below therefore asks for both.
    system->GroupRankChanged.Add([&](const std::map<std::string, int>& ranks) { changes.push_back(ranks); });
    bool updated = false;
    system->UpdateLeaderboardAsync(
        MakeShared<CloudFuncParams_Update>(board->EventType, board->EventID, 700), [&] { updated = true; },
        [&](const std::string& text) { error = text; });
    ASSERT_TRUE(RunUntil([&] { return updated && !changes.empty(); })) << error;
    // The push is keyed by the board's own id, not by the event's.
    EXPECT_EQ(changes[0], (std::map<std::string, int>{{board->LeaderboardID, 1}}));

    // The reward is claimed once.
    std::vector<LeaderboardSystem::ClaimResult> claims;
    // The second claim is sent only after the first was answered. It is not an error: it comes
    // back through the same callback with the result HasClaimed, and the player is marked as
    // claimed both times.
    for (int attempt = 0; attempt < 2; ++attempt) {
        system->ClaimLeaderboardAsync_Group<CloudFuncParamsCore, Player, LeaderboardMemberDataBase>(
            MakeShared<CloudFuncParamsCore>(board->EventType, board->EventID),
            [&](LeaderboardSystem::ClaimResult result, Shared<Player> p, Shared<Board>) {
                claims.push_back(result);
                EXPECT_TRUE(p->HasClaimed);
            },
            [&](const std::string& text) { error = text; });
        ASSERT_TRUE(RunUntil([&] { return Lists::Count(claims) == attempt + 1; })) << error;
    }
    EXPECT_EQ(claims[0], LeaderboardSystem::ClaimResult::Success);
    EXPECT_EQ(claims[1], LeaderboardSystem::ClaimResult::HasClaimed);
}

TEST_F(LeaderboardServer, ListsOfAnEventOthersThanTheGroupAndRefusals) {
    std::vector<std::string> replies;
    const auto note = [&](const std::string& label) {
        // The label is copied because the callback runs long after note has returned. A missing
        // board is written as "-" with 0 members.
        return [&replies, label](Shared<Board> b) {
            replies.push_back(
                Format("{0} {1} {2}", label, b ? b->LeaderboardID : "-", b ? Lists::Count(*b->Members_InOrder) : 0));
        };
    };
    const auto refused = [&](const std::string& text) { replies.push_back("error " + text); };
    const auto group = MakeShared<CloudFuncParamsCore>("weekend_activity", "w2");
    // Sent before the player has joined, so there is no group to return and the error callback
    // answers.
    system->RequestLeaderboardAsync_Group<CloudFuncParamsCore, LeaderboardMemberDataBase>(group, note("get"), refused);
    // Has no success callback, so a join that works adds no reply: five requests, four entries.
    system->InitLeaderboardAsync<CloudFuncParams_Init, Player, LeaderboardMemberDataBase>(
        MakeShared<CloudFuncParams_Init>("weekend_activity", "w2", 30, "player1", std::nullopt), {}, refused);
    system->RequestLeaderboardAsync_Friends<CloudFuncParamsCore, LeaderboardMemberDataBase>(group, note("friends"),
                                                                                            refused);
    system->RequestLeaderboardAsync_League<CloudFuncParamsCore, LeaderboardMemberDataBase>(group, note("league"),
                                                                                           refused);
    system->RequestLeaderboardAsync_Global<CloudFuncParams_Global, LeaderboardMemberDataBase>(
        MakeShared<CloudFuncParams_Global>("weekend_activity", "w2", 10), note("global"), refused);
    ASSERT_TRUE(RunUntil([&] { return Lists::Count(replies) == 4; }));
    // Replies come in the order of the requests. The friends list holds one member, the league 50,
    // and the global list the 10 that were asked for.
    EXPECT_THAT(replies, testing::ElementsAre("error parse_json_error", "friends friends 1", "league league 50",
                                              "global global 10"));
}
