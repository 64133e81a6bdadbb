/*
 * Drives the timed merge event's backend functions as a game would, and checks their answers
 * against a clock the tests set. A small game class adds the event's prefix to each function name,
 * and the fixture starts the time inside one known window. One test sends requests that must be
 * refused, one follows a player through joining, scoring and claiming, and one asks for windows
 * directly, without a game. The long test depends on its order, since each call builds on the
 * board, the total and the time left by those before it.
 */
#include "platform/DesktopSdk.h"
#include "platform/backend/CrazyMergeFunctions.h"
#include "support/BackendGame.h"
#include "support/ClockFixture.h"

#include <gmock/gmock.h>

namespace {

using testing::SizeIs;

// A game on a backend of its own that calls the timed merge event's functions.
class CrazyMergeGame : public BackendGame {
public:
    explicit CrazyMergeGame(const std::string& name) : BackendGame(name, "backend.db") {}

    Json Call(const std::string& function, const Json& parameters) {
        // Callers pass the short name, so "init" goes out as "crazymerge-init"; anything that
        // names a function without this method needs the full form.
        return BackendGame::Call("crazymerge-" + function, parameters);
    }
};

class CrazyMergeServer : public OnTheClock<testing::Test> {
protected:
    // Tuesday of the calendar's week: its window runs from Monday to Saturday.
    CrazyMergeServer() : OnTheClock(DateTime(2026, 12, 29, 9, 0, 0, DateTimeKind::Utc)) {}
};

// The date is the Monday on which the window starts, 28 December 2026, one day before the
// fixture's clock.
constexpr const char* kKey = "crazy_voriv_20261228";

TEST_F(CrazyMergeServer, RefusesWhatIsNotTheEventsOrThePlayers) {
    CrazyMergeGame player("a");
    // Each row spoils one thing: a key with its date cut short, a score below zero, a score sent
    // as text, and a board this player never joined.
    const std::pair<const char*, Json> kRefused[] = {
        {"init", Json::Object({{"event_id", "crazy_voriv_2026"}, {"score", 1}})},
        {"init", Json::Object({{"event_id", kKey}, {"score", -4}})},
        {"init", Json::Object({{"event_id", kKey}, {"score", "12"}})},
        {"update", Json::Object({{"event_id", kKey}, {"score", 5}, {"leaderboard", "crazymerge_x_0"}})},
        {"get_ranks", Json::Object({{"event_id", kKey}, {"leaderboard", "crazymerge_x_0"}})},
    };
    for (const auto& [function, parameters] : kRefused)
        EXPECT_EQ(player.Call(function, parameters)["result"].AsString(), "fail") << function << parameters.Dump();
    // An unknown function answers "error", while a known one that turns a request down answers
    // "fail".
    EXPECT_EQ(player.Call("nonsense", Json::Object())["result"].AsString(), "error");
}

TEST_F(CrazyMergeServer, AWindowHasOneBoardOfRivalsThatGrowsAndPaysOnceAfterTheEnd) {
    CrazyMergeGame player("a");
    const Json joined = player.Call("init", Json::Object({{"event_id", kKey}, {"score", 2100}}));
    ASSERT_EQ(joined["result"].AsString(), "ok");
    const std::string board = joined["leaderboard"].AsString();
    EXPECT_GE(joined["rank"].AsInt(), 0);

    const Json parameters = Json::Object({{"event_id", kKey}, {"leaderboard", board}});
    const Json early = player.Call("get_ranks", parameters);
    // The 31 users are the player and 30 rivals.
    ASSERT_THAT(early["data"]["users"].Members(), SizeIs(31));
    EXPECT_EQ(early["uid"].AsString(), player.Id());
    EXPECT_EQ(early["data"]["users"][player.Id()]["score"].AsInt(), 2100);
    int earlyRivals = 0;
    for (const auto& [id, user] : early["data"]["users"].Members())
        earlyRivals += id == player.Id() ? 0 : user["score"].AsInt();

    // The window is still open, so the claim is refused, and this must not use up the claim paid
    // further down.
    EXPECT_EQ(player.Call("claim_rewards", parameters)["result"].AsString(), "fail");
    // 900,000 is more than play earns since the first total; two days on it is not.
    Json update = parameters;
    update.Set("score", 900000);
    EXPECT_EQ(player.Call("update", update)["result"].AsString(), "fail");

    // From 29 to 31 December, 09:00, still before the end on 2 January at 00:00.
    now = now.AddDays(2);
    int laterRivals = 0;
    const Json later = player.Call("get_ranks", parameters);
    for (const auto& [id, user] : later["data"]["users"].Members())
        laterRivals += id == player.Id() ? 0 : user["score"].AsInt();
    // The player's own score is left out of both sums, so the growth comes from the rivals as the
    // clock moves.
    EXPECT_GT(laterRivals, earlyRivals);
    EXPECT_EQ(player.Call("update", update)["rank"].AsInt(), 0);

    // One second past the end: the update accepted above is now refused.
    now = DateTime{2027, 1, 2, 0, 0, 1, DateTimeKind::Utc};
    EXPECT_EQ(player.Call("update", update)["result"].AsString(), "fail");
    // A claim whose reply fails settles nothing: the next one is paid.
    player.sdk->Steer({"fail", "crazymerge-claim_rewards"});
    EXPECT_EQ(player.Call("claim_rewards", parameters)["result"].AsString(), "error");
    const Json claimed = player.Call("claim_rewards", parameters);
    EXPECT_EQ(claimed["rank"].AsInt(), 0);
    // Only a repeated claim carries "claimed", so its absence shows that the failed call before
    // left nothing settled.
    EXPECT_FALSE(claimed.Has("claimed"));
    // A settled claim tells the place again, for a game of an older version whose first answer was lost.
    const Json again = player.Call("claim_rewards", parameters);
    EXPECT_EQ(again["claimed"].AsInt(), 1);
    EXPECT_EQ(again["rank"].AsInt(), 0);
    // A player who learns the board only after the end still can; one who never joined cannot.
    EXPECT_EQ(player.Call("init", Json::Object({{"event_id", kKey}, {"score", 0}}))["leaderboard"].AsString(), board);
    CrazyMergeGame late("b");
    EXPECT_EQ(late.Call("init", Json::Object({{"event_id", kKey}, {"score", 3000}}))["result"].AsString(), "fail");
}

TEST_F(CrazyMergeServer, TheKeyFindsItsWindowFromAnEarlierOrALaterServedOne) {
    const Json config =
        Json::Parse(R"({"start": "2026-12-28 00:00:00Z", "end": "2027-01-02 00:00:00Z", "cycle": "7"})");
    // Windows repeat every 7 days from the served one. The key for 11 January is 14 days on, so
    // its end moves from 2 to 16 January; 21 December is 7 days back and ends on the 26th; 29
    // December is one day off the cycle and has no window.
    const std::pair<const char*, std::optional<DateTime>> kKeys[] = {
        {"crazy_voriv_20261228", DateTime{2027, 1, 2, 0, 0, 0, DateTimeKind::Utc}},
        {"crazy_voriv_20270111", DateTime{2027, 1, 16, 0, 0, 0, DateTimeKind::Utc}},
        {"crazy_voriv_20261221", DateTime{2026, 12, 26, 0, 0, 0, DateTimeKind::Utc}},
        {"crazy_voriv_20261229", std::nullopt},
    };
    for (const auto& [key, end] : kKeys) {
        const std::optional<Platform::BoardWindow> window = Platform::CrazyMergeFunctions::WindowIn(config, key);
        // Stops the test on a mismatch, so the window read below is there whenever an end is
        // expected.
        ASSERT_EQ(window.has_value(), end.has_value()) << key;
        if (end)
            EXPECT_EQ(window->end, *end) << key;
    }
}

} // namespace
