/*
 * Builds league JSON in memory, reads it into the records and compares the ranking, dates, join
 * states and written JSON that result. Member and League make the input, and Order turns the
 * ranked members into short strings. Some tests read several times into one LeagueData, so their
 * later checks also depend on what earlier reads left. The parameter checks compare whole JSON
 * strings, which fixes key order as well as content.
 */
#include "game/social/league/sdk/LeagueCloudFuncParams.h"
#include "game/social/league/sdk/LeagueData.h"

#include <gmock/gmock.h>

using namespace Oxa::League;
using testing::ElementsAre;

namespace {

// Helps is written even at zero, but refresh is added, as text, just for a nonzero time.
Json Member(const char* uid, int score, int helps = 0, int64_t refreshMs = 0) {
    Json member = Json::Object({{"uid", uid}, {"name", uid}, {"score", score}, {"helps", helps}});
    if (refreshMs)
        member.Set("refresh", std::to_string(refreshMs));
    return member;
}

// Count is text while limit is a number, and members_count stays 3 whatever members holds.
Json League(Json members) {
    return Json::Object({{"league_id", "L1"},
                         {"name", "Owls"},
                         {"count", "25"},
                         {"limit", 10},
                         {"leader_uid", "b"},
                         {"members_count", 3},
                         {"members", std::move(members)}});
}

// An entry reads uid, rank and a star for the leader, so leader b in third place gives b#3*.
std::vector<std::string> Order(const LeagueData& league) {
    std::vector<std::string> uids;
    for (const LeagueMemberData& member : league.Members_InOrder())
        uids.push_back(Concat(member.FirebaseID.value_or("?"), "#", member.OrderIndex, member.IsLeader ? "*" : ""));
    return uids;
}

} // namespace

TEST(SdkLeagueData, MembersRankByScoreHelpsRefreshAndUidWithTheFirstOfAUidKept) {
    LeagueData league;
    ASSERT_TRUE(league.FromJObject(League(Json::Object({{"x", Member("a", 50, 1, 1000)},
                                                        {"y", Member("b", 50, 1, 2000)},
                                                        {"z", Member("c", 50, 1, 2000)},
                                                        {"w", Member("a", 900)},
                                                        {"n", Json()},
                                                        {"v", Member("d", 80)}}))));
    // Score 80 puts d first. The other three tie on score and helps, so the later refresh puts b
    // and c before a, and the higher uid puts c before b. The second a, with 900, is dropped
    // although its key differs, because identity comes from the uid.
    EXPECT_THAT(Order(league), ElementsAre("d#1", "c#2", "b#3*", "a#4"));
    EXPECT_EQ(league.TotalScore(), 230);
    EXPECT_EQ(league.TotalHelps(), 3);
    EXPECT_EQ(league.MaxCount(), 25);
    EXPECT_EQ(league.GetPost("zz"), 0);
}

TEST(SdkLeagueData, AReadThatFailsKeepsWhatItFilled) {
    LeagueData league;
    // A missing id stops the read before the name is stored.
    EXPECT_FALSE(league.FromJObject(Json::Object({{"name", "No id"}})));
    EXPECT_EQ(league.LeagueName(), "");

    Json noMembers = League(Json());
    noMembers.Remove("members");
    noMembers.Set("count", "abc");
    // With the id present, the name is filled before the read fails, and a count that is no number
    // becomes 0.
    EXPECT_FALSE(league.FromJObject(noMembers));
    EXPECT_EQ(league.LeagueName(), "Owls");
    EXPECT_EQ(league.MaxCount(), 0);
    EXPECT_FALSE(league.Members().has_value());

    // A null members value also fails, yet leaves an empty list where the missing key left no
    // value.
    EXPECT_FALSE(league.FromJObject(League(Json())));
    EXPECT_TRUE(league.Members().has_value() && league.Members()->empty());
}

TEST(SdkLeagueData, WaitingPlayersComeFromTheDictionaryBeforeTheListAndTheListMayBeText) {
    LeagueData league;
    Json both = League(Json::Object());
    both.Set("join_dict", Json::Object({{"p", Member("p", 1)}}));
    both.Set("join", Json::Array({Member("q", 1)}));
    ASSERT_TRUE(league.FromJObject(both));
    EXPECT_EQ(league.WaitJoinDict()->size(), 1u);
    EXPECT_TRUE(league.WaitJoinList().empty());

    Json text = League(Json::Object());
    // Without join_dict the list is used, here as an array dumped to a string that must be parsed
    // again.
    text.Set("join", Json::Array({Member("q", 1)}).Dump());
    ASSERT_TRUE(league.FromJObject(text));
    ASSERT_EQ(league.WaitJoinList().size(), 1u);
    EXPECT_EQ(league.WaitJoinList()[0].FirebaseID, "q");
}

TEST(SdkLeagueData, DatesReadAsTicksAndBansAsUnixMilliseconds) {
    LeagueData league;
    Json json = League(Json::Object());
    json.Set("create", 0);
    json.Set("change", std::to_string(DateTimeOffset(2024, 1, 1, 0, 0, 0, TimeSpan()).Ticks()));
    // As Unix milliseconds this is the start of 2100, so the ban holds until then.
    json.Set("banned_all", "4102444800000");
    ASSERT_TRUE(league.FromJObject(json));
    EXPECT_EQ(league.CreateDate(), DateTimeOffset::MinValue());
    EXPECT_EQ(league.ChangeDate(), DateTimeOffset(2024, 1, 1, 0, 0, 0, TimeSpan()));
    EXPECT_EQ(league.BannedDate_Chat(), DateTimeOffset::MinValue());
    EXPECT_FALSE(league.IsBanned_Chat());
    EXPECT_TRUE(league.IsBanned_All());
}

TEST(SdkLeagueData, WhatIsWrittenIsAReportThatLosesTheLeaderAndTheCount) {
    LeagueData league;
    ASSERT_TRUE(league.FromJObject(League(Json::Object({{"b", Member("b", 5)}}))));
    const std::optional<Json> written = league.ToJObject();
    ASSERT_TRUE(written);
    EXPECT_EQ((*written)["leader"].AsString(), "b");
    EXPECT_FALSE(written->Has("count"));
    EXPECT_FALSE((*written)["members"]["b"].Has("helps"));
    EXPECT_EQ((*written)["members"]["b"]["refresh"].AsString(), "");

    LeagueData again;
    // The writer uses the key leader where the reader takes leader_uid, and it omits count, so a
    // round trip empties the leader and turns 25 into 0.
    ASSERT_TRUE(again.FromJObject(*written));
    EXPECT_EQ(again.LeaderFirebaseID(), "");
    EXPECT_EQ(again.MaxCount(), 0);
    EXPECT_EQ(LeagueData().ToJObject(), std::nullopt);
}

TEST(SdkLeagueRecords, JoinStatesFollowTheExactAnswers) {
    EXPECT_EQ(AcceptStateOf("Wait"), AcceptResultState::None);
    EXPECT_EQ(AcceptStateOf("reject"), AcceptResultState::Reject);
    EXPECT_EQ(AcceptStateOf(std::nullopt), AcceptResultState::None);
    LeaguePlayerData player = LeaguePlayerData::FromJson(
        Json::Object({{"uid", "me"}, {"league_id", ""}, {"join_league_id", "L1"}, {"join_result", "wait"}}));
    EXPECT_EQ(player.JoinState(), LeaguePlayerState::WaitForJoin);
    player.JoinResult = "accept";
    // An accepted request does not make a member by itself; the league id must be filled, as L2 is
    // next.
    EXPECT_EQ(player.JoinState(), LeaguePlayerState::NoLeague);
    player.LeagueID = "L2";
    EXPECT_EQ(player.JoinState(), LeaguePlayerState::InLeague);
    EXPECT_THROW(LeagueMemberData::FromJson(Json::Object({{"score", Json::Array()}})), std::exception);
}

TEST(SdkLeagueRecords, ParametersLeaveOutWhatTheyMayOmit) {
    // Init drops a missing avatar, while Update writes it as null.
    EXPECT_EQ(InitCloudFuncParams("Kit", std::nullopt, 3).ToJson().Dump(), R"({"name":"Kit","score":3})");
    EXPECT_EQ(UpdateCloudFuncParams("Kit", std::nullopt, 3).ToJson().Dump(),
              R"({"name":"Kit","avatar":null,"score":3})");
    EXPECT_EQ(InitCloudFuncParams("Kit", "a1", 3, DateTimeOffset::FromUnixTimeMilliseconds(1000)).ToJson().Dump(),
              R"({"name":"Kit","avatar":"a1","score":3,"bp":"1000"})");
    EXPECT_EQ(ChangeLeagueInfoCloudFuncParams("L1", "Owls", std::nullopt, "en", "easy", "hi", 30, 5).ToJson().Dump(),
              R"({"league_id":"L1","name":"Owls","lang":"en","type":"easy","desc":"hi","count":30,"limit":5})");
    EXPECT_EQ(ProcessJoinCloudFuncParams(true, "p", "L1").ToJson().Dump(),
              R"({"accept":true,"join_id":"p","league_id":"L1"})");
    EXPECT_EQ(JoinCloudFuncParams("L1").ToJson().Dump(), R"({"league_id":"L1"})");
}
