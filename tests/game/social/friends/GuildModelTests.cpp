/*
 * Checks guild membership through the shared guild manager: guilds are registered by id, requests
 * to join are admitted, held or refused, and members are removed again. A guild's combined dragon
 * power follows each change of members. Since the manager is one shared instance, each guild here
 * has its own id, and the listing test needs a manager without listed guilds when it starts.
 */
#include "game/social/friends/GSGuild.h"

#include <gmock/gmock.h>

namespace {

GSJoinRequest Request(const std::string& id, int power) {
    return GSJoinRequest(id, "name " + id, 3, power, 0);
}

// The leader brings a dragon power of 100, the base of every combined power checked below. The
// result is null when the id is already registered.
Shared<GSGuild> MakeGuild(const std::string& id, int minPower, bool approval, bool open = true) {
    return GSGuildManager::Instance()->CreateGuild(GSGuildMember::NewLeader("leader_" + id, "Lead", 10, 100), id,
                                                   "Title", "Desc", "en", "flag", minPower, open, approval);
}

TEST(GuildModel, JoinRequestsArePowerGatedHeldForApprovalAndCappedAtFifty) {
    const auto open = MakeGuild("open", 50, false);
    ASSERT_TRUE(open);
    EXPECT_EQ(open->m_leaderId, "leader_open");
    EXPECT_EQ(open->m_level, 1);
    EXPECT_EQ(open->memberDict.At("leader_open").m_guildRole, GSGuildRoleID::LEADER);
    EXPECT_FALSE(MakeGuild("open", 0, false)) << "an id is registered once";

    // The minimum of 50 is inclusive: 49 is refused and 50 gets in. A request to an unknown guild
    // is dropped without effect. The combined power becomes 100 + 50 = 150.
    GSGuildManager::Instance()->RequestJoin("open", Request("weak", 49));
    GSGuildManager::Instance()->RequestJoin("open", Request("exact", 50));
    GSGuildManager::Instance()->RequestJoin("nowhere", Request("lost", 500));
    EXPECT_THAT(open->memberDict.Keys(), testing::ElementsAre("leader_open", "exact"));
    EXPECT_EQ(open->memberDict.At("exact").m_guildRole, GSGuildRoleID::NEW_MEMBER);
    EXPECT_EQ(open->m_combineDragonPower, 150);

    // The start value is read once, with 2 members in the guild, so m2 to m48 add 47 and make 49.
    // Their power of 60 passes the gate, which leaves the cap as the one reason to refuse the
    // fifty-first.
    for (int index = open->memberDict.Count(); index < 49; ++index)
        open->RequestJoin(Request(Format("m{0}", index), 60));
    ASSERT_EQ(open->memberDict.Count(), 49);
    open->RequestJoin(Request("fiftieth", 60));
    open->RequestJoin(Request("fifty-first", 60));
    EXPECT_EQ(open->memberDict.Count(), GSGuild::MaxMemberNumber);
    EXPECT_FALSE(open->memberDict.ContainsKey("fifty-first"));

    const auto strict = MakeGuild("strict", 0, true);
    strict->RequestJoin(Request("a", 10));
    // A second request under the same id replaces the first, so the power held is 20. Neither
    // request makes a member while approval is required.
    strict->RequestJoin(Request("a", 20));
    strict->RequestJoin(Request("b", 5));
    EXPECT_EQ(strict->memberDict.Count(), 1);
    EXPECT_EQ(strict->joinRequestDict.At("a").m_dragonPower, 20);
    // Admitting and removing the request are two separate steps, and a caller has to do both.
    strict->AddGuildMember(strict->joinRequestDict.At("a"));
    EXPECT_TRUE(strict->joinRequestDict.ContainsKey("a")) << "admitting keeps the request";
    strict->RemoveRequest("a");
    EXPECT_THAT(strict->joinRequestDict.Keys(), testing::ElementsAre("b"));
    // Once approval is no longer required, RemoveRequest empties the whole list, even for an id
    // that is not in it: the request of "b" goes too.
    strict->m_requireToRequst = false;
    strict->RemoveRequest("nobody");
    EXPECT_TRUE(strict->joinRequestDict.IsEmpty());
}

TEST(GuildModel, RemovingAMemberSaysWhetherOneWentAndOnlyOpenGuildsAreListed) {
    const auto manager = GSGuildManager::Instance();
    EXPECT_THAT(manager->GetOpenViewGuildList(), testing::IsEmpty());
    const auto hidden = MakeGuild("hidden", 0, false, false);
    EXPECT_THAT(manager->GetOpenViewGuildList(), testing::IsEmpty());
    const auto listed = MakeGuild("listed", 0, false);
    EXPECT_THAT(manager->GetOpenViewGuildList(), testing::ElementsAre(listed));

    listed->RequestJoin(Request("x", 30));
    // A failed removal must leave the power at 100 + 30 = 130; only the removal of "x" takes its
    // 30 off, and a second try finds no one.
    EXPECT_FALSE(manager->RemoveGuildMember("listed", "stranger"));
    EXPECT_EQ(listed->m_combineDragonPower, 130);
    EXPECT_TRUE(manager->RemoveGuildMember("listed", "x"));
    EXPECT_EQ(listed->m_combineDragonPower, 100);
    EXPECT_FALSE(manager->RemoveGuildMember("listed", "x"));
    EXPECT_FALSE(manager->RemoveGuildMember("missing", "leader_listed"));
    EXPECT_FALSE(manager->GetGuildByID("missing"));
}

// An offset of 60 reads back as about -60 seconds, with one second of tolerance for the clock
// moving on. The smallest int, some 68 years of seconds, must give a time of 0 and not wrap round
// to some other date.
TEST(GuildModel, ARequestTimeBeyondAnyDateBecomesZero) {
    EXPECT_NEAR(GSJoinRequest("a", "A", 1, 1, 60).m_requestTime.SecondsToNow(), -60, 1);
    EXPECT_EQ(GSJoinRequest("a", "A", 1, 1, std::numeric_limits<int>::min()).m_requestTime.GetTime(), 0u);
}

} // namespace
