#include "base/Format.h"
#include "platform/Database.h"
#include "platform/NativeMethods.h"
#include "platform/Network.h"
#include "platform/backend/Accounts.h"
#include "platform/backend/Calendar.h"
#include "platform/backend/Documents.h"
#include "platform/backend/EventBoards.h"
#include "platform/backend/LeaderboardFunctions.h"
#include "platform/backend/Population.h"
#include "platform/backend/RemoteValues.h"
#include "platform/backend/VersusFunctions.h"

#include <gmock/gmock.h>

namespace {

using namespace Platform;

const DateTime kStart{2026, 12, 28, 0, 0, 0, DateTimeKind::Utc};
const BoardWindow kWindow{kStart, kStart + TimeSpan::FromDays(7)};

std::string TestName() {
    return testing::UnitTest::GetInstance()->current_test_info()->name();
}

// The server's parts that event boards use, on files of the test's own.
struct Server {
    NativeMethods methods;
    Network network;
    Database device{Application::DataFolder() / (TestName() + "_device.db")};
    Database backend{Application::DataFolder() / (TestName() + "_boards.db")};
    Calendar calendar;
    RemoteValues values{methods, calendar};
    Accounts accounts{device, backend, network, methods};
    Documents documents{backend, network, accounts, calendar, values, methods};
    Population population{backend};
    ServerContext context{backend, accounts, population, documents, values};
};

std::vector<std::string> Listed(const std::vector<BoardRow>& rows) {
    std::vector<std::string> listed;
    for (const BoardRow& row : rows)
        listed.push_back(Format("{0}:{1}:{2}", row.rank, row.player, row.score));
    return listed;
}

// The event's list as each board ranks its own rows: boards in turn, best score first, earlier boards winning ties.
std::vector<BoardRow> MergedBoards(const EventBoards& boards, const std::vector<std::string>& ids, DateTime now,
                                   int most) {
    std::vector<BoardRow> rows;
    for (const std::string& board : ids)
        for (const BoardRow& row : boards.Rows(board, kWindow, now))
            rows.push_back(row);
    std::ranges::stable_sort(rows, [](const BoardRow& a, const BoardRow& b) { return a.score > b.score; });
    rows.resize(std::min<size_t>(rows.size(), static_cast<size_t>(most)));
    for (size_t rank = 0; rank < rows.size(); ++rank)
        rows[rank].rank = static_cast<int>(rank);
    return rows;
}

TEST(EventBoards, TheEventsListIsItsBoardsRowsBestFirstWithEarlierBoardsWinningTies) {
    Server server;
    EventBoards boards(server.context, "test", 0, 400, 4);
    // Eleven players fill two boards and share the third with rivals; scores tie within and across boards.
    const std::vector<int> scores{90, 40, 90, 10, 40, 90, 0, 250, 40, 90, 5};
    std::vector<std::string> ids;
    for (size_t player = 0; player < scores.size(); ++player) {
        const std::string board = boards.Join("week", Format("player{0}", player));
        boards.SetScore(board, Format("player{0}", player), scores[player]);
        if (!Lists::Contains(ids, board))
            ids.push_back(board);
    }
    ASSERT_EQ(ids.size(), 3u);
    boards.Join("another week", "player0");

    for (const DateTime now : {kStart, kStart + TimeSpan::FromDays(2), kWindow.end})
        for (const int most : {0, 1, 5, 12, 200})
            EXPECT_EQ(Listed(boards.EventRows("week", kWindow, now, most)),
                      Listed(MergedBoards(boards, ids, now, most)))
                << now.ToString("s") << ", the best " << most;
}

TEST(EventBoards, AnEventThatNobodyHasEnteredListsTheRivalsOfItsFirstBoard) {
    Server server;
    const EventBoards boards(server.context, "test", 0, 400, 4);
    const std::vector<BoardRow> rows = boards.EventRows("week", kWindow, kStart + TimeSpan::FromDays(3), 10);
    ASSERT_EQ(rows.size(), 4u);
    for (size_t rank = 0; rank < rows.size(); ++rank) {
        EXPECT_TRUE(Population::IsSimulated(rows[rank].player));
        EXPECT_EQ(rows[rank].rank, static_cast<int>(rank));
        if (rank > 0)
            EXPECT_GE(rows[rank - 1].score, rows[rank].score);
    }
}

// What the poll last pushed under the family's message, after the test marked it read with "seen".
Json Told(const Server& server, const std::string& message) {
    return server.documents.Load("messages", server.accounts.DeviceAccount())[message];
}

TEST(BoardEntrants, APollTellsAFallInPlaceAtMostOnceAMinuteAndNeitherARiseNorAClaimedKey) {
    Server server;
    server.methods.Call("signIn", {});
    DateTime now = kStart + TimeSpan::FromDays(3);
    WallClock::SetSource([&now] { return now; });
    EventBoards boards(server.context, "test", 100, 400, 4);
    BoardEntrants entrants(server.context, "test", [](int rank) { return Json(rank); });
    const std::string key = "test_20261228";
    const std::string& me = server.accounts.PlayerId();
    const std::string board = boards.Join(key, me);
    entrants.Enter(key, me);

    // Each step comes ten seconds after the one before: the rivals have scored at least 42 by now.
    const struct {
        int score;
        bool claims;
        Json told;
    } steps[] = {
        {1000, false, Json()}, // the first place seen is nobody's news
        {0, false, Json(3)},   // a fall to the last place
        {1000, false, "seen"}, // a rise is not told
        {0, false, "seen"},    // nor a fall within a minute of the last told
        {1000, false, "seen"}, // back at the top while the minute runs
        {1000, false, "seen"}, // the same place again
        {1000, false, "seen"}, // and again
        {0, false, Json(3)},   // a fall a minute after the last told
        {1000, true, "seen"},  // the player claims the key
        {0, false, "seen"},    // whose falls are no longer followed
    };
    for (const auto& step : steps) {
        now += TimeSpan::FromSeconds(10);
        boards.SetScore(board, me, step.score);
        if (step.claims)
            entrants.Claim(key, me);
        entrants.Poll(boards, "test_", [](const std::string&) { return kWindow; });
        EXPECT_EQ(Told(server, "test_rank").Dump(), step.told.Dump()) << now.ToString("s");
        server.documents.PushMessage("test_rank", "seen");
    }
    EXPECT_TRUE(entrants.Claimed(key, me));
    WallClock::SetSource({});
}

// A score adds at most `atOnce` and the pace since the last; a burst is earned again only at the pace, a score that
// does not rise keeps the stored one, and time that a score leaves unused does not carry over.
TEST(EarnedPace, AScoreAddsABurstAndThePaceSinceTheLastAndBurstsDoNotAddUp) {
    const EarnedPace pace{.atOnce = 100, .anHour = 3600}; // a point a second
    const struct {
        int seconds; // since the run's start
        int64_t sent;
        std::optional<int64_t> taken;
    } steps[] = {
        {0, 100, 100},          // the burst at once
        {0, 101, std::nullopt}, // and nothing more until the pace has earned it again
        {50, 150, 150},         // fifty seconds bring fifty
        {50, 151, std::nullopt},
        {3600, 3700, 3700}, // the pace since the stamp, 150 s in, and the burst again
        {3600, 3701, std::nullopt},
        {3610, 5, 3700}, // a lower score leaves the stored one
        {7200, 7300, 7300},
        {7300, 7301, 7301},
        {7400, 7500, 7500}, // 99 seconds since the stamp refill 99 of the burst
        {7401, 7502, std::nullopt},
        {7401, 7501, 7501},
        {20000, 7502, 7502},         // a small score long after
        {20000, 7603, std::nullopt}, // leaves the unused time behind: only the burst is at hand
        {20000, 7602, 7602},
    };
    Earned stored{0, kStart};
    for (const auto& step : steps) {
        const std::optional<Earned> taken = Earn(pace, stored, step.sent, kStart + TimeSpan::FromSeconds(step.seconds));
        EXPECT_EQ(taken ? std::optional(taken->score) : std::nullopt, step.taken)
            << step.seconds << " s: " << step.sent;
        if (taken)
            stored = *taken;
    }

    // A pace whose unused time carries over takes at once what several requests bring of one stretch of play; one
    // whose time does not takes only the burst after the first.
    const DateTime later = kStart + TimeSpan::FromSeconds(1000);
    const EarnedPace parts{.atOnce = 100, .anHour = 3600, .unusedCarries = true};
    const Earned first = *Earn(parts, {0, kStart}, 1, later);
    EXPECT_TRUE(Earn(parts, first, 1100, later));
    EXPECT_FALSE(Earn(parts, first, 1101, later));
    EXPECT_FALSE(Earn(pace, *Earn(pace, {0, kStart}, 1, later), 102, later));
}

// A backend file of an older version, whose rows have no stamp, loads: its scores count from the run's start, and
// joins and scores go on.
TEST(EventBoards, AnOlderFilesRowsLoadStampedAtTheRunsStart) {
    Server server;
    server.backend.Run("DROP TABLE IF EXISTS event_board_rows");
    server.backend.Run(
        "CREATE TABLE event_board_rows (board TEXT NOT NULL, player TEXT NOT NULL, family TEXT NOT NULL, "
        "event_key TEXT NOT NULL, place INTEGER NOT NULL, simulated INTEGER NOT NULL, score INTEGER NOT "
        "NULL, PRIMARY KEY (board, player))");
    server.backend.Run("INSERT INTO event_board_rows VALUES ('test_week_0', 'old', 'test', 'week', 0, 0, 40)");
    EventBoards boards(server.context, "test", 0, 400, 4);
    const DateTime later = kStart + TimeSpan::FromHours(5);
    const Earned old = boards.EarnedOf("week", "old", kWindow, later);
    EXPECT_EQ(old.score, 40);
    EXPECT_EQ(old.stamp, kStart);

    const std::string board = boards.Join("week", "new");
    EXPECT_EQ(boards.EarnedOf("week", "new", kWindow, later).stamp, kStart);
    boards.SetEarned(board, "new", {90, later});
    const Earned earned = boards.EarnedOf("week", "new", kWindow, later);
    EXPECT_EQ(earned.score, 90);
    EXPECT_EQ(earned.stamp, later);
}

// The other tables that keep a stamp gain it on a backend file of an older version too, its rows taking 0.
TEST(EventBoards, AnOlderFilesGroupsAndVersusSidesGainTheirStamps) {
    struct Case {
        const char* table;
        const char* older;
        const char* row;
        const char* column;
        const char* player;
        std::function<void(ServerContext)> load;
    };
    const Case cases[] = {
        {"leaderboard_members",
         "CREATE TABLE leaderboard_members (grp TEXT NOT NULL, uid TEXT NOT NULL, event_type TEXT NOT NULL, event_id "
         "TEXT NOT NULL, place INTEGER NOT NULL, simulated INTEGER NOT NULL, score INTEGER NOT NULL, refresh INTEGER "
         "NOT NULL, name TEXT, avatar TEXT, has_avatar INTEGER NOT NULL, region TEXT, claimed INTEGER NOT NULL, "
         "last_rank INTEGER NOT NULL, PRIMARY KEY (grp, uid))",
         "INSERT INTO leaderboard_members VALUES ('g', 'old', 'weekend', 'w1', 0, 0, 40, 0, '', '', 0, '', 0, 0)",
         "scored_at", "uid", [](ServerContext context) { LeaderboardFunctions functions(context); }},
        {"versus_sides",
         "CREATE TABLE versus_sides (match TEXT NOT NULL, player TEXT NOT NULL, counts TEXT NOT NULL, done_at "
         "INTEGER NOT NULL, skipped_at INTEGER NOT NULL, told_start INTEGER NOT NULL, told_end INTEGER NOT NULL, "
         "PRIMARY KEY (match, player))",
         "INSERT INTO versus_sides VALUES ('m', 'old', '[1,0,0]', 0, 0, 0, 0)", "counted_at", "player",
         [](ServerContext context) { VersusFunctions functions(context); }},
    };
    for (const Case& older : cases) {
        SCOPED_TRACE(older.table);
        Server server;
        server.backend.Run(Format("DROP TABLE IF EXISTS {0}", older.table).c_str());
        server.backend.Run(older.older);
        server.backend.Run(older.row);
        older.load(server.context);
        EXPECT_EQ(server.backend.Find(
                      Format("SELECT {0} FROM {1} WHERE {2} = 'old'", older.column, older.table, older.player).c_str()),
                  "0");
    }
}

} // namespace
