/*
 * Feeds ranking replies to the lists and checks which rows come out, in what order and in which
 * slot. A reply is parsed into rows, sorted, stored under its pair of kind and scope, and then
 * announced through the callback set for that pair. The first test works on the shared instance,
 * so its lists outlive it, while the slot test builds an object of its own. The last test covers
 * how a server function's name is turned into a scope.
 */
#include "game/social/rankings/Activity_GlobalRankingList.h"

#include <gmock/gmock.h>

namespace {

using Kind = RankingListActivityType;
using Target = RankingListTargetType;

std::vector<std::string> Uids(const Activity_GlobalRankingList::PlayerDataList& list) {
    std::vector<std::string> uids;
    for (const auto& row : list)
        uids.push_back(row.uid);
    return uids;
}

// The four users differ in form on purpose: a rank comes as a number, as digits in a string or as
// plain text, a score as string or number, and "c" is an object written out as a string. "junk" is
// no object and gets no row.
TEST(RankingLists, ARepliedListIsSortedByRankFiledInItsSlotAndCallsItsCallback) {
    auto& lists = Activity_GlobalRankingList::Instance();
    int calls = 0;
    lists.SetSuccessCallback(Kind::PK, Target::League, [&] { ++calls; });
    const Json users = Json::Object({
        {"b", Json::Object({{"rank", 2}, {"uid", "b"}, {"name", "Bee"}, {"score", "120"}, {"star", "7"}})},
        {"a", Json::Object({{"rank", "0"}, {"uid", "a"}, {"profile", "Profile_picture_3"}, {"score", 300}})},
        {"c", Json::Object({{"rank", "x"}, {"uid", "c"}, {"star", "many"}}).Dump()},
        {"junk", "not an object"},
    });
    // The payload is wrapped twice: "data" is JSON text, and "users" inside it is JSON text again.
    const Json reply =
        Json::Object({{"result", "ok"}, {"uid", "a"}, {"data", Json::Object({{"users", users.Dump()}}).Dump()}});
    lists.ParsePlayerData(Kind::PK, Target::League, reply);
    ASSERT_TRUE(lists.GetList(Kind::PK, Target::League));
    const auto& list = *lists.GetList(Kind::PK, Target::League);
    // The rank "x" reads as 0 and so ties with the "0" of "a", which leaves either order right.
    // Only "b" with its rank 2 has a fixed place, the last.
    EXPECT_THAT(Uids(list), testing::ElementsAre(testing::AnyOf("a", "c"), testing::AnyOf("a", "c"), "b"));
    EXPECT_EQ(list.back().starCount, 7);
    EXPECT_EQ(list.back().name, "Bee");
    EXPECT_EQ(list.back().score, "120");
    const auto a = std::ranges::find(list, std::string("a"), &Activity_Rank_PlayerData::uid);
    EXPECT_EQ(a->profile, "Profile_picture_3");
    EXPECT_EQ(a->score, "300");
    const auto c = std::ranges::find(list, std::string("c"), &Activity_Rank_PlayerData::uid);
    EXPECT_EQ(c->rank, 0);
    EXPECT_EQ(c->starCount, 0);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(lists.GetList(Kind::PK, Target::Global)) << "other lists stay absent";
    EXPECT_FALSE(lists.GetList(Kind::Point, Target::League));

    // An answer without users still replaces the list; a bad one leaves it and calls nothing.
    lists.ParsePlayerData(Kind::PK, Target::League, Json::Object({{"result", "ok"}}));
    EXPECT_THAT(*lists.GetList(Kind::PK, Target::League), testing::IsEmpty());
    EXPECT_EQ(calls, 2);
    lists.ParsePlayerData(Kind::PK, Target::League, reply);
    for (const std::optional<Json>& bad : {std::optional<Json>(), std::optional(Json::Object({{"uid", "a"}})),
                                           std::optional(Json::Object({{"result", "fail"}}))})
        lists.ParsePlayerData(Kind::PK, Target::League, bad);
    // The rows of the last good reply are still there, and the count stands at three: full reply,
    // empty reply, full reply.
    EXPECT_EQ(lists.GetList(Kind::PK, Target::League)->size(), 3u);
    EXPECT_EQ(calls, 3);
}

// Each kind and scope has a list of its own.
TEST(RankingLists, EveryKindAndScopeKeepsItsOwnList) {
    Activity_GlobalRankingList lists;
    const auto name = [](int kind, int target) { return Format("{0}-{1}", kind, target); };
    for (int kind = 0; kind < Activity_GlobalRankingList::kKinds; ++kind)
        for (int target = 0; target < Activity_GlobalRankingList::kTargets; ++target) {
            Activity_Rank_PlayerData row;
            row.uid = name(kind, target);
            lists.SetList(static_cast<Kind>(kind), static_cast<Target>(target),
                          Activity_GlobalRankingList::PlayerDataList{row});
        }
    // Reading starts only after every slot is written. If two pairs shared a slot, the later row
    // would have replaced the earlier one and its uid would show here.
    for (int kind = 0; kind < Activity_GlobalRankingList::kKinds; ++kind)
        for (int target = 0; target < Activity_GlobalRankingList::kTargets; ++target) {
            const auto& list = lists.GetList(static_cast<Kind>(kind), static_cast<Target>(target));
            ASSERT_TRUE(list);
            EXPECT_THAT(Uids(*list), testing::ElementsAre(name(kind, target)));
        }
}

// The whole name has to match: one more character at the end, as in "level-global_rankinglist2",
// gives no scope.
TEST(RankingLists, TheFunctionNameGivesTheScope) {
    const struct {
        const char* name;
        std::optional<Target> target;
    } cases[] = {
        {"level-global_rankinglist", Target::Global},
        {"crazymerge-global_rankinglist", Target::Global},
        {"level-league_rankinglist", Target::League},
        {"crazymerge-league_rankinglist", Target::League},
        {"level-friends_rankinglist", Target::Friend},
        {"crazymerge-friends_rankinglist", Target::Friend},
        {"rank-get_ranks", std::nullopt},
        {"level-global_rankinglist2", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Activity_GlobalRankingList::TargetOfFunction(c.name), c.target) << c.name;
}

} // namespace
