#include "platform/DesktopSdk.h"
#include "platform/backend/PointFunctions.h"
#include "platform/backend/VersusMatches.h"
#include "support/BackendGame.h"
#include "support/ClockFixture.h"

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;
using testing::SizeIs;

const DateTime kMonday{2026, 12, 28, 9, 0, 0, DateTimeKind::Utc};

class VersusServer : public OnTheClock<testing::Test> {
protected:
    VersusServer() : OnTheClock(kMonday) {}

    // Switches matching on and searches until a match is paired.
    static Json Paired(BackendGame& player) {
        player.Pk("init");
        EXPECT_EQ(player.Pk("active_match", Json::Object({{"active", 1}}))["is_match"].AsInt(), 1);
        const Json searching = player.Pk("start_match");
        EXPECT_EQ(searching["result"].AsString(), "ok");
        EXPECT_FALSE(searching["data"].Has("match"));
        return player.Pk("start_match");
    }
    // Uploads every task of the running match as complete, a minute on, in which play makes their objects, and answers
    // the reply that ended the match: tasks that the side had already counted whole leave nothing for the last ones
    // to send once it ends.
    Json Complete(BackendGame& player, const Json& data) {
        now = now.AddMinutes(1);
        Json reply;
        for (int task = 0; task < data["match"]["tasks"].Size(); ++task) {
            const int count = Parse::Int(Text::Split(data["match"]["tasks"][task].AsString(), ',')[1]).value_or(0);
            Json answer = player.Pk(
                "update",
                Json::Object(
                    {{"match", data["matchId"]}, {"task", task}, {"increment", count + 5}, {"force_set_value", 1}}));
            if (task > 0 && answer["message"].AsString() == "not in this match")
                break;
            reply = std::move(answer);
        }
        return reply;
    }
};

TEST_F(VersusServer, ServesTheWindowOfTheCurrentCycle) {
    const Json served = Json::Object(
        {{"notice", "2026-12-27 00:00:00Z"}, {"start", "2026-12-28 00:00:00Z"}, {"end", "2027-01-03 00:00:00Z"}});
    struct Case {
        int cycle;
        DateTime now;
        std::optional<std::string> key;
    };
    const Case cases[] = {
        {14, {2026, 12, 26, 0, 0, 0, DateTimeKind::Utc}, std::nullopt},  // before the first notice
        {14, {2026, 12, 27, 0, 0, 0, DateTimeKind::Utc}, "pk_20261228"}, // from the notice
        {14, {2027, 1, 3, 23, 59, 0, DateTimeKind::Utc}, "pk_20261228"}, // the day after the end still counts
        {14, {2027, 1, 4, 0, 0, 0, DateTimeKind::Utc}, std::nullopt},    // between two windows
        {14, {2027, 1, 12, 0, 0, 0, DateTimeKind::Utc}, "pk_20270111"},  // the next cycle
        {0, {2027, 1, 12, 0, 0, 0, DateTimeKind::Utc}, std::nullopt},    // a one-off window that has passed
        {14, {2030, 10, 16, 0, 0, 0, DateTimeKind::Utc}, "pk_20301014"}, // the hundredth cycle
        {14, {2030, 10, 30, 0, 0, 0, DateTimeKind::Utc}, std::nullopt},  // beyond it
    };
    for (const Case& test : cases) {
        Json window = served;
        window.Set("cycle", std::to_string(test.cycle));
        const auto found = Platform::VersusMatches::CurrentWindow("pk", window, test.now);
        EXPECT_EQ(found ? std::optional(found->eventKey) : std::nullopt, test.key) << test.now.ToString("o");
    }
}

TEST_F(VersusServer, RefusesRequestsOutsideTheEventAndTheRecord) {
    BackendGame player("a");
    EXPECT_EQ(player.Call("pk-init", Json::Object({{"event", "pk_20261214"}}))["message"].AsString(),
              "event is not open");
    EXPECT_EQ(player.Pk("start_match")["message"].AsString(), "not joined");
    player.Pk("init");
    EXPECT_EQ(player.Pk("start_match")["result"].AsString(), "fail"); // matching is still off
    EXPECT_EQ(player.Pk("skip_match")["result"].AsString(), "fail");
    EXPECT_EQ(player.Pk("claim_rewards", Json::Object({{"rank", 1}, {"collect", "r1"}}))["message"].AsString(),
              "not reached");
    EXPECT_EQ(player.Pk("claim_rewards", Json::Object({{"rank", 1}, {"collect", "r9"}}))["message"].AsString(),
              "no such reward");
    EXPECT_EQ(player.Call("pk-nonsense", Json::Object())["result"].AsString(), "error");
}

TEST_F(VersusServer, AWinCountsOnceAndTheEndedMatchStaysUntilTheNextSearch) {
    BackendGame player("a");
    const Json paired = Paired(player);
    ASSERT_EQ(paired["result"].AsString(), "ok") << paired.Dump();
    const Json& match = paired["data"]["match"];
    const Json& tasks = match["tasks"];
    ASSERT_EQ(tasks.Size(), 3);
    EXPECT_NE(tasks[0], tasks[1]);
    EXPECT_NE(tasks[1], tasks[2]);
    EXPECT_NE(tasks[0], tasks[2]);
    EXPECT_EQ(paired["data"]["total_match"].AsInt(), 1);
    ASSERT_EQ(match["users"].Size(), 2);
    EXPECT_TRUE(match["users"].Has(player.Id()));
    for (const auto& [id, user] : match["users"].Members()) {
        EXPECT_THAT(user["profile"].AsString(), testing::MatchesRegex("Profile_picture_[0-9]+"));
        EXPECT_TRUE(user["progress"].Has("t2"));
    }
    EXPECT_EQ(player.Pk("start_match")["message"].AsString(), "in match");

    const std::string matchId = paired["data"]["matchId"].AsString();
    const auto update = [&](Json parameters) {
        parameters.Set("match", matchId);
        return player.Pk("update", parameters)["result"].AsString();
    };
    EXPECT_EQ(update(Json::Object({{"task", 0}, {"increment", 1}, {"force_set_value", 0}})), "fail");
    EXPECT_EQ(update(Json::Object({{"task", 3}, {"increment", 1}, {"force_set_value", 1}})), "fail");
    EXPECT_EQ(
        player
            .Pk("update",
                Json::Object({{"match", "another"}, {"task", 0}, {"increment", 1}, {"force_set_value", 1}}))["result"]
            .AsString(),
        "fail");

    // Every task's whole count at the match's start is more than play makes by then, where the tasks together ask
    // for more than the three objects that a side may add at once; a draw of fewer is finished at once by any play,
    // and the match must stay running here.
    int total = 0;
    for (int task = 0; task < tasks.Size(); ++task)
        total += Parse::Int(Text::Split(tasks[task].AsString(), ',')[1]).value_or(0);
    if (total > 3) {
        std::string refused;
        for (int task = 0; task < tasks.Size(); ++task) {
            const int count = Parse::Int(Text::Split(tasks[task].AsString(), ',')[1]).value_or(0);
            const Json answer = player.Pk(
                "update",
                Json::Object({{"match", matchId}, {"task", task}, {"increment", count}, {"force_set_value", 1}}));
            if (answer["result"].AsString() == "fail")
                refused = answer["message"].AsString();
        }
        EXPECT_EQ(refused, "more than play makes by now");
    }

    const Json won = Complete(player, paired["data"]);
    EXPECT_EQ(won["data"]["win_streak"].AsInt(), 1);
    EXPECT_EQ(won["data"]["match_winstreak"].AsInt(), 1);
    EXPECT_EQ(won["data"]["score"].AsInt(), 1);
    EXPECT_FALSE(won["data"]["leaderboardId"].AsString().empty());
    const std::string required = Text::Split(tasks[0].AsString(), ',')[1];
    EXPECT_EQ(won["data"]["match"]["users"][player.Id()]["progress"]["t0"].AsString(), required);

    now = now.AddMinutes(1);
    const Json info = player.Pk("match_info");
    EXPECT_EQ(info["data"]["score"].AsInt(), 1);
    EXPECT_EQ(info["data"]["match"]["timestamp"], match["timestamp"]);
    EXPECT_EQ(
        player
            .Pk("update",
                Json::Object({{"match", matchId}, {"task", 0}, {"increment", 1}, {"force_set_value", 1}}))["result"]
            .AsString(),
        "fail");

    const Json again = player.Pk("start_match");
    EXPECT_EQ(again["result"].AsString(), "ok");
    EXPECT_NE(again["data"]["matchId"].AsString(), matchId);
}

TEST_F(VersusServer, TheOpponentPlaysAsTheClockMoves) {
    BackendGame again("a");
    // Whether a simulated opponent gives up part-way follows from the match's id, and so from the player's random id:
    // one in ten does, maybe before its first unit. Matches are played until an opponent keeps playing to the end;
    // one who gives up is still never seen to lose a unit.
    Json reply = Paired(again);
    bool playedThrough = false;
    for (int match = 0; match < 10; ++match) {
        const DateTime started = now;
        const Json second = reply["data"]["match"];
        ASSERT_TRUE(second.IsObject()) << reply.Dump();
        EXPECT_EQ(again.Pk("match_info")["data"]["match"], second);

        std::string opponent;
        for (const std::string& id : second["users"].Keys())
            if (id != again.Id())
                opponent = id;
        ASSERT_THAT(opponent, testing::StartsWith("npc_"));
        const auto units = [&](const Json& info) {
            int total = 0;
            for (const auto& [task, count] : info["data"]["match"]["users"][opponent]["progress"].Members())
                total += count.AsInt();
            return total;
        };
        EXPECT_EQ(units(again.Pk("match_info")), 0);
        now = started.AddMinutes(19);
        EXPECT_EQ(units(again.Pk("match_info")), 0);
        int last = 0;
        Json info;
        for (int minutes = 30; minutes <= 4 * 60; minutes += 30) {
            now = started.AddMinutes(minutes);
            info = again.Pk("match_info");
            const int seen = units(info);
            EXPECT_GE(seen, last);
            last = seen;
        }
        if (info["data"]["match"]["is_skip"].AsInt() != 1) {
            playedThrough = true;
            EXPECT_GT(last, 0);
            break;
        }
        // The next search pairs anew.
        reply = again.Pk("start_match");
        for (int search = 0; search < 3 && !reply["data"].Has("match"); ++search)
            reply = again.Pk("start_match");
    }
    EXPECT_TRUE(playedThrough);
}

TEST_F(VersusServer, ATimeOutIsALossThatThePollAnnounces) {
    BackendGame player("a");
    const Json paired = Paired(player);
    player.Messages();
    now = now.AddHours(5);
    player.Step();
    player.Step();
    const Json messages = player.Messages();
    ASSERT_TRUE(messages.Has("match")) << messages.Dump();
    const Json info = player.Pk("match_info");
    EXPECT_EQ(info["data"]["score"].AsInt(), 0);
    EXPECT_EQ(info["data"]["match_winstreak"].AsInt(), 0);
    EXPECT_EQ(info["data"]["win_streak"].AsInt(), 0);
}

TEST_F(VersusServer, ASkipEndsTheMatchWithoutAResult) {
    BackendGame player("a");
    Paired(player);
    const Json skipped = player.Pk("skip_match");
    EXPECT_EQ(skipped["result"].AsString(), "ok");
    EXPECT_EQ(skipped["data"]["matchId"].AsString(), "");
    EXPECT_EQ(skipped["data"]["skip_times"].AsInt(), 1);
    EXPECT_FALSE(skipped["data"].Has("match"));
    const Json info = player.Pk("match_info");
    EXPECT_EQ(info["data"]["match"]["is_skip"].AsInt(), 1);
    EXPECT_EQ(info["data"]["score"].AsInt(), 0);
    EXPECT_EQ(player.Pk("skip_match")["result"].AsString(), "fail");
}

// A skip whose answer was lost is sent again with its id: the server answers it as it did and skips nothing more,
// while an ask of another id, or of another player, is one of its own.
TEST_F(VersusServer, AnAskSentAgainWithItsIdIsAnsweredAsItWasAndActsOnce) {
    BackendGame player("a");
    BackendGame other("b");
    Paired(player);
    other.Pk("init");
    const Json ask = Json::Object({{"ask_id", "pk-skip_match#1"}});
    const Json skipped = player.Pk("skip_match", ask);
    EXPECT_EQ(skipped["result"].AsString(), "ok");
    EXPECT_EQ(skipped["ask_id"].AsString(), "pk-skip_match#1");
    EXPECT_EQ(player.Pk("skip_match", ask), skipped);
    EXPECT_EQ(player.Pk("match_info")["data"]["skip_times"].AsInt(), 1);
    const Json another = player.Pk("skip_match", Json::Object({{"ask_id", "pk-skip_match#2"}}));
    EXPECT_EQ(another["message"].AsString(), "not in a match");
    EXPECT_EQ(another["ask_id"].AsString(), "pk-skip_match#2");
    EXPECT_EQ(other.Pk("skip_match", ask)["message"].AsString(), "not in a match");
}

// An ask that the server never heard, settled first, is refused for good: arriving after its settling, as an answer
// that was slow on its way, it gets the refusal back and skips nothing, so the game that gave the gems back is right.
TEST_F(VersusServer, AnAskSettledBeforeItArrivesIsRefusedForGood) {
    BackendGame player("a");
    Paired(player);
    const Json settled = player.Pk("skip_match", Json::Object({{"ask_id", "pk-skip_match#1"}, {"ask_settle", true}}));
    EXPECT_EQ(settled["result"].AsString(), "fail");
    EXPECT_EQ(settled["ask_id"].AsString(), "pk-skip_match#1");
    EXPECT_EQ(player.Pk("skip_match", Json::Object({{"ask_id", "pk-skip_match#1"}})), settled);
    EXPECT_EQ(player.Pk("match_info")["data"]["skip_times"].AsInt(), 0);
}

TEST_F(VersusServer, WinsRaiseTheTierAndRewardsAreClaimedOnce) {
    BackendGame player("a");
    Json data;
    for (int win = 0; win < 3; ++win) {
        now = now.AddMinutes(10);
        Json paired = win == 0 ? Paired(player) : player.Pk("start_match");
        if (!paired["data"].Has("match"))
            paired = player.Pk("start_match");
        ASSERT_TRUE(paired["data"].Has("match")) << paired.Dump();
        data = Complete(player, paired["data"])["data"];
    }
    EXPECT_EQ(data["rank"].AsInt(), 2); // tier 1 needs three wins
    EXPECT_EQ(data["win_streak"].AsInt(), 0);
    EXPECT_EQ(data["score"].AsInt(), 3);

    const auto claim = [&](int tier, const char* position) {
        return player.Pk("claim_rewards", Json::Object({{"rank", tier}, {"collect", position}}));
    };
    const Json claimed = claim(1, "r3");
    EXPECT_EQ(claimed["result"].AsString(), "ok");
    EXPECT_TRUE(claimed["data"]["claimed_rewards"].Has("r1_r3"));
    EXPECT_EQ(claim(1, "r3")["message"].AsString(), "already claimed");
    EXPECT_EQ(claim(2, "r1")["message"].AsString(), "not reached");
    EXPECT_EQ(
        player.Pk("claim_rank_rewards", Json::Object({{"leaderboard", data["leaderboardId"]}}))["result"].AsString(),
        "fail");

    const Json ranks = player.Pk("get_ranks", Json::Object({{"leaderboard", data["leaderboardId"]}}));
    ASSERT_THAT(ranks["data"]["users"].Members(), SizeIs(Platform::EventBoards::kBoardSize));
    EXPECT_EQ(ranks["data"]["users"][player.Id()]["score"].AsInt(), 3);

    now = DateTime{2027, 1, 3, 1, 0, 0, DateTimeKind::Utc};
    EXPECT_EQ(claim(2, "r4")["result"].AsString(), "ok"); // after the end an unreached card may be bought
    const Json paid = player.Pk("claim_rank_rewards", Json::Object({{"leaderboard", data["leaderboardId"]}}));
    EXPECT_EQ(paid["claimed"].AsInt(), 0);
    EXPECT_GE(paid["rank"].AsInt(), 0);
    EXPECT_EQ(
        player.Pk("claim_rank_rewards", Json::Object({{"leaderboard", data["leaderboardId"]}}))["claimed"].AsInt(), 1);
}

TEST_F(VersusServer, TwoGamesThatSearchAtOnceMeet) {
    BackendGame first("a");
    BackendGame second("b");
    first.Pk("init");
    second.Pk("init");
    first.Pk("active_match", Json::Object({{"active", 1}}));
    second.Pk("active_match", Json::Object({{"active", 1}}));
    EXPECT_FALSE(first.Pk("start_match")["data"].Has("match"));
    now = now.AddSeconds(5);
    EXPECT_FALSE(second.Pk("start_match")["data"].Has("match"));
    now = now.AddSeconds(5);
    const Json paired = first.Pk("start_match");
    ASSERT_TRUE(paired["data"].Has("match")) << paired.Dump();
    EXPECT_TRUE(paired["data"]["match"]["users"].Has(second.Id()));

    second.Step();
    second.Step();
    EXPECT_TRUE(second.Messages().Has("match"));
    const Json seen = second.Pk("match_info");
    EXPECT_EQ(seen["data"]["matchId"], paired["data"]["matchId"]);
    EXPECT_EQ(seen["data"]["total_match"].AsInt(), 1);
    EXPECT_EQ(second.Pk("start_match")["message"].AsString(), "in match");

    now = now.AddMinutes(30);
    const Json won = Complete(second, seen["data"]);
    EXPECT_EQ(won["data"]["score"].AsInt(), 1);
    const Json lost = first.Pk("match_info");
    EXPECT_EQ(lost["data"]["score"].AsInt(), 0);
    EXPECT_EQ(lost["data"]["match"]["users"][second.Id()]["progress"],
              won["data"]["match"]["users"][second.Id()]["progress"]);
}

TEST_F(VersusServer, ScoreBoardsAnswerByKeyAndPayAfterTheRun) {
    BackendGame first("a");
    BackendGame second("b");
    const auto point = [](BackendGame& player, const std::string& function, Json parameters) {
        parameters.Set("event", "ev");
        return player.Call("point-" + function, parameters);
    };
    EXPECT_EQ(point(first, "init", Json::Object({{"key", "point_week_20261228"}, {"score", 1}}))["result"].AsString(),
              "fail");
    EXPECT_EQ(point(first, "init", Json::Object({{"key", "point_20261228"}, {"score", -3}}))["result"].AsString(),
              "fail");

    const Json joined = point(first, "init", Json::Object({{"key", "point_20261228"}, {"score", 12}}));
    EXPECT_EQ(joined["result"].AsString(), "ok");
    EXPECT_EQ(joined["key"].AsString(), "point_20261228");
    const std::string board = joined["leaderboard"].AsString();
    EXPECT_GE(joined["rank"].AsInt(), 0);
    EXPECT_EQ(point(second, "init", Json::Object({{"key", "point_20261228"}, {"score", 5}}))["leaderboard"].AsString(),
              board);
    EXPECT_EQ(point(second, "update",
                    Json::Object({{"key", "point_20261228"}, {"leaderboard", "other"}, {"score", 9}}))["result"]
                  .AsString(),
              "fail");
    // Ten minutes of play earn the first place.
    now = now.AddMinutes(10);
    const Json update =
        point(first, "update", Json::Object({{"key", "point_20261228"}, {"leaderboard", board}, {"score", 1300}}));
    EXPECT_EQ(update["rank"].AsInt(), 0);

    const Json ranks = point(second, "get_ranks", Json::Object({{"key", "point_20261228"}, {"leaderboard", board}}));
    EXPECT_EQ(ranks["uid"].AsString(), second.Id());
    ASSERT_THAT(ranks["data"]["users"].Members(), SizeIs(Platform::EventBoards::kBoardSize));
    EXPECT_EQ(ranks["data"]["users"][first.Id()]["rank"].AsInt(), 0);
    EXPECT_EQ(ranks["data"]["users"][second.Id()]["score"].AsInt(), 5);

    // The run of that key ends as the schedule serves it; a key that no run has cannot claim.
    const Json config = Json::Parse(R"({"scoreevents_v2":[{"event_id":"score_a","open_version":"1.0.0","dates":[
        {"notice":"2026-12-27 00:00:00Z","start":"2026-12-28 00:00:00Z","end":"2027-01-02 00:00:00Z","cycle":"7"}]}]})");
    EXPECT_EQ(Platform::PointFunctions::ServedRun(config, "point_20270104")->end,
              (DateTime{2027, 1, 9, 0, 0, 0, DateTimeKind::Utc}));
    EXPECT_FALSE(Platform::PointFunctions::ServedRun(config, "point_20270105"));
}

// Vault cards bought in the run's last minutes reach its board only as the pace allows, and the run may end first.
// On the result day the game, having restarted, joins again with all its points to learn its board: the board's
// scores stand by then, so the join tells the player its board whatever score it sends.
TEST_F(VersusServer, AScoreBoardTellsItsPlayerItsBoardAfterTheRunWhateverTheScoreSent) {
    BackendGame player("a");
    const auto point = [&](const std::string& function, Json parameters) {
        parameters.Set("event", "ev");
        parameters.Set("key", "point_20261228");
        return player.Call("point-" + function, parameters);
    };
    const std::string board = point("init", Json::Object({{"score", 45}}))["leaderboard"].AsString();
    ASSERT_FALSE(board.empty());
    const DateTime end{2027, 1, 2, 0, 0, 0, DateTimeKind::Utc};
    now = end.AddMinutes(-2);
    ASSERT_EQ(point("update", Json::Object({{"leaderboard", board}, {"score", 50}}))["result"].AsString(), "ok");
    now = end.AddMinutes(-1);
    ASSERT_EQ(point("update", Json::Object({{"leaderboard", board}, {"score", 1650}}))["result"].AsString(), "fail");

    now = end.AddMinutes(1);
    const Json joined = point("init", Json::Object({{"score", 1650}}));
    EXPECT_EQ(joined["result"].AsString(), "ok") << joined.Dump();
    EXPECT_EQ(joined["leaderboard"].AsString(), board);
    const Json ranks = point("get_ranks", Json::Object({{"leaderboard", board}}));
    EXPECT_EQ(ranks["data"]["users"][player.Id()]["score"].AsInt(), 50);
}

} // namespace
