/*
 * Seats players on boards of simulated rivals, one set of boards for each family and event key,
 * and ranks them. Real players' scores are stored in the database, while a rival's is worked out
 * from the board, the event's window and the moment asked about, which is why the reading methods
 * take a window and a time. Join has to come before SetScore or SetEarned, since these only update
 * a row that exists. BoardEntrants keeps a table for each family with who entered, who claimed and
 * the last rank seen, and its poll sends a message when that rank gets worse.
 */
#include "platform/backend/EventBoards.h"

#include "base/Format.h"
#include "platform/backend/Accounts.h"
#include "platform/backend/Documents.h"
#include "platform/backend/Population.h"

namespace Platform {

// The bounds are put in order and the size is at least one, so that the arithmetic of RivalScore
// and the search for room in Join hold for odd settings too. The families share both tables, and
// the family column keeps them apart.
EventBoards::EventBoards(ServerContext server, std::string family, int lowest, int highest, int size)
    : m_server(server),
      m_family(std::move(family)),
      m_lowest(lowest),
      m_highest(std::max(lowest, highest)),
      m_size(std::max(1, size)) {
    Database& db = server.backend;
    db.Run("CREATE TABLE IF NOT EXISTS event_boards (id TEXT PRIMARY KEY, family TEXT NOT NULL, "
           "event_key TEXT NOT NULL, number INTEGER NOT NULL, real_players INTEGER NOT NULL)");
    db.Run("CREATE INDEX IF NOT EXISTS event_boards_by_key ON event_boards (family, event_key, number)");
    // `place` orders the rows of a board; a real player takes over the place of the rival they replace. `scored_at`
    // is the stamp of a real player's score (`Earned`) in Unix milliseconds, 0 for the run's start, which the rows of a
    // file of an older version, written without it, take.
    db.Run("CREATE TABLE IF NOT EXISTS event_board_rows (board TEXT NOT NULL, player TEXT NOT NULL, "
           "family TEXT NOT NULL, event_key TEXT NOT NULL, place INTEGER NOT NULL, simulated INTEGER NOT NULL, "
           "score INTEGER NOT NULL, scored_at INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (board, player))");
    // CREATE TABLE IF NOT EXISTS leaves an existing table as it is, so the column needs a step of
    // its own.
    AddMissingColumn(db, "event_board_rows", "scored_at", "INTEGER NOT NULL DEFAULT 0");
    db.Run("CREATE INDEX IF NOT EXISTS event_board_rows_by_player ON event_board_rows (family, event_key, player)");
    db.Run("CREATE INDEX IF NOT EXISTS event_board_rows_by_score ON event_board_rows (board, score)");
    db.Run("CREATE INDEX IF NOT EXISTS event_board_rows_by_event_score ON event_board_rows (family, event_key, "
           "simulated, score)");
}

// Finds the board only of a player who has joined; a simulated player's rows don't count, and
// before Join there is none.
std::optional<std::string> EventBoards::BoardOf(const std::string& eventKey, const std::string& playerId) const {
    // "+simulated" keeps SQLite from reaching for the index by score, which would read every row of the event.
    return m_server.backend.Find(
        "SELECT board FROM event_board_rows WHERE family = ? AND event_key = ? AND player = ? AND +simulated = 0",
        {m_family, eventKey, playerId});
}

// Joining again returns the board that the player already has, so a repeated request neither takes
// a second place nor resets the score.
std::string EventBoards::Join(const std::string& eventKey, const std::string& playerId) {
    if (std::optional<std::string> board = BoardOf(eventKey, playerId))
        return *board;
    Database& db = m_server.backend;
    // A board has room while its real players are fewer than its size; of those with room, the
    // newest is filled first.
    std::optional<std::string> board =
        db.Find("SELECT id FROM event_boards WHERE family = ? AND event_key = ? AND real_players < ? "
                "ORDER BY number DESC LIMIT 1",
                {m_family, eventKey, m_size});
    if (!board) {
        // Boards of an event are numbered from 0 by how many exist already, so the numbers stay
        // unique only as long as no board is deleted.
        const int number = Parse::Int(db.Find("SELECT COUNT(*) FROM event_boards WHERE family = ? AND event_key = ?",
                                              {m_family, eventKey})
                                          .value_or("0"))
                               .value_or(0);
        board = Format("{0}_{1}_{2}", m_family, eventKey, number);
        db.Run("INSERT INTO event_boards VALUES (?, ?, ?, ?, 0)", {*board, m_family, eventKey, number});
        // EventRows draws with these same parts and number 0 to show an event that has no board
        // yet. Both have to change together, or the rivals shown beforehand would differ from
        // those on the first board.
        const std::vector<int> rivals =
            m_server.population.Draw({"board", m_family, eventKey, std::to_string(number)}, m_size);
        for (int place = 0; place < Lists::Count(rivals); ++place)
            db.Run("INSERT INTO event_board_rows (board, player, family, event_key, place, simulated, score) "
                   "VALUES (?, ?, ?, ?, ?, 1, 0)",
                   {*board, m_server.population.At(rivals[place]).id, m_family, eventKey, place});
    }
    // The newcomer takes over the last rival's place, or a new place when the rivals are gone.
    const std::vector<Database::Row> last =
        db.Run("SELECT player, place FROM event_board_rows WHERE board = ? AND simulated = 1 "
               "ORDER BY place DESC LIMIT 1",
               {*board});
    // Rivals hold the places from 0 up to at most size - 1, so this one comes after them all. On a
    // board of 50 drawn in full, the first player to join takes place 49, the second 48.
    int place = m_size;
    if (!last.empty()) {
        place = Parse::Int(last[0][1]).value_or(m_size);
        db.Run("DELETE FROM event_board_rows WHERE board = ? AND player = ?", {*board, last[0][0]});
    }
    db.Run("INSERT INTO event_board_rows (board, player, family, event_key, place, simulated, score) "
           "VALUES (?, ?, ?, ?, ?, 0, 0)",
           {*board, playerId, m_family, eventKey, place});
    // This count is what the search for a board with room reads; once it reaches the size, the
    // next newcomer opens another board.
    db.Run("UPDATE event_boards SET real_players = real_players + 1 WHERE id = ?", {*board});
    return *board;
}

// Gives the player's board only when the request names that very one, so that a request with
// another board's id, or from a player who hasn't joined, gets none.
std::optional<std::string> EventBoards::NamedBoard(const std::string& eventKey, const std::string& playerId,
                                                   const Json& parameters) const {
    std::optional<std::string> board = BoardOf(eventKey, playerId);
    if (board && parameters["leaderboard"].AsString() != *board)
        board.reset();
    return board;
}

// A negative score is stored as 0. The condition on `simulated` leaves rivals' rows alone, and the
// stamp in `scored_at` stays as it was.
void EventBoards::SetScore(const std::string& board, const std::string& playerId, int score) {
    m_server.backend.Run("UPDATE event_board_rows SET score = ? WHERE board = ? AND player = ? AND simulated = 0",
                         {std::max(0, score), board, playerId});
}

// Stores the score together with the stamp that the next call of Earn counts from. The score is
// cut to the 32-bit range because the readers here take it as an int.
void EventBoards::SetEarned(const std::string& board, const std::string& playerId, const Earned& earned) {
    m_server.backend.Run(
        "UPDATE event_board_rows SET score = ?, scored_at = ? WHERE board = ? AND player = ? AND simulated = 0",
        {std::clamp<int64_t>(earned.score, 0, std::numeric_limits<int32_t>::max()),
         earned.stamp.ToUnixTimeMilliseconds(), board, playerId});
}

// The stored score and stamp in the form that Earn takes. A stamp of 0, a missing row or a stamp
// from before the event gives the window's start, so time before the event earns nothing.
Earned EventBoards::EarnedOf(const std::string& eventKey, const std::string& playerId, const BoardWindow& window,
                             DateTime now) const {
    const int64_t stamp = Parse::Int64(m_server.backend
                                           .Find("SELECT scored_at FROM event_board_rows WHERE family = ? AND "
                                                 "event_key = ? AND player = ? AND +simulated = 0",
                                                 {m_family, eventKey, playerId})
                                           .value_or("0"))
                              .value_or(0);
    return Earned{ScoreOf(eventKey, playerId, window, now),
                  stamp > 0 ? std::max(window.start, DateTime::FromUnixTimeMilliseconds(stamp)) : window.start};
}

// A rival's score rises evenly from 0 at the start to a total at the end. With bounds of 100 and
// 1100, a keenness of 0.5 and a random factor of 1, the reach is 0.5 and the total 600, so halfway
// through the score is 300. An unknown player, an empty window or a time up to the start gives 0.
int EventBoards::RivalScore(const std::string& board, const std::string& playerId, const BoardWindow& window,
                            DateTime now) const {
    const std::optional<SimulatedPlayer> rival = m_server.population.Find(playerId);
    if (!rival || window.end <= window.start || now <= window.start)
        return 0;
    // The parts name the board and the player but not the time; otherwise the total would change
    // between two readings and the score could fall.
    RandomSource random = m_server.population.Random({"board total", board, playerId});
    const float reach = std::clamp(rival->keenness * random.Range(0.75f, 1.25f), 0.f, 1.f);
    const float total = static_cast<float>(m_lowest) + static_cast<float>(m_highest - m_lowest) * reach;
    // Held at 1 after the end, so the final score stands however late it is asked for. The check
    // above has ruled out a window of no length.
    const double elapsed =
        std::clamp((now - window.start).TotalSeconds() / (window.end - window.start).TotalSeconds(), 0.0, 1.0);
    return static_cast<int>(std::floor(total * elapsed));
}

// The whole board, best first, as it stands at `now`. The place is carried beside each row only
// for sorting.
std::vector<BoardRow> EventBoards::Rows(const std::string& board, const BoardWindow& window, DateTime now) const {
    std::vector<std::pair<BoardRow, int>> rows;
    for (const Database::Row& row : m_server.backend.Run(
             "SELECT player, simulated, score, place FROM event_board_rows WHERE board = ?", {board})) {
        const int score = row[1] == "1" ? RivalScore(board, row[0], window, now) : Parse::Int(row[2]).value_or(0);
        rows.push_back({{row[0], score, 0}, Parse::Int(row[3]).value_or(0)});
    }
    // Equal scores go by place, which keeps their order the same from one call to the next. Since
    // newcomers take the last rivals' places, they start below the remaining rivals while all are
    // at 0.
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        return a.first.score != b.first.score ? a.first.score > b.first.score : a.second < b.second;
    });
    std::vector<BoardRow> ranked;
    for (auto& [row, place] : rows) {
        // Ranks count from 0 and are not shared: scores of 30, 20 and 20 get ranks 0, 1 and 2.
        row.rank = Lists::Count(ranked);
        ranked.push_back(row);
    }
    return ranked;
}

// Works out and sorts the whole board for one rank, because the rivals' scores are not stored.
// None when the player is not on it.
std::optional<int> EventBoards::RankOf(const std::string& board, const std::string& playerId, const BoardWindow& window,
                                       DateTime now) const {
    for (const BoardRow& row : Rows(board, window, now))
        if (row.player == playerId)
            return row.rank;
    return std::nullopt;
}

Json EventBoards::Users(const std::string& board, const BoardWindow& window, DateTime now) const {
    Json users = Json::Object();
    for (const BoardRow& row : Rows(board, window, now)) {
        const PlayerCard card = m_server.population.Card(row.player);
        users.Set(row.player, Json::Object({{"rank", row.rank},
                                            {"uid", row.player},
                                            {"profile", card.profile},
                                            {"name", card.simulated ? card.name : card.campName},
                                            {"score", row.score}}));
    }
    return users;
}

// The reply's "claimed" tells how things stood before this call: 0 means that `settle` has just
// run, 1 that it ran earlier or that the player has no board. The caller's `settle` has to record
// the claim, so that `settled` is true next time.
Json EventBoards::ClaimReply(Json reply, const std::string& eventKey, const std::string& playerId,
                             const BoardWindow& window, bool settled, const std::function<void()>& settle) const {
    const std::optional<std::string> board = BoardOf(eventKey, playerId);
    const bool claimed = !board || settled;
    if (!claimed)
        settle();
    reply.Set("claimed", claimed ? 1 : 0);
    // Ranked at the window's end rather than now, so the rivals count with their full totals.
    if (board)
        reply.Set("rank", RankOf(*board, playerId, window, window.end).value_or(-1));
    return reply;
}

// Ranks the players of all the event's boards together and returns at most `most` of them; a
// negative number counts as 0.
std::vector<BoardRow> EventBoards::EventRows(const std::string& eventKey, const BoardWindow& window, DateTime now,
                                             int most) const {
    // Across boards the best score comes first, and earlier boards win ties; a board's own ties go by place.
    struct Entry {
        BoardRow row;
        int board = 0;
        int place = 0;
    };
    std::vector<Entry> entries;
    // Real players' scores are stored, so only the best of them are read, by the index; the rivals' scores are worked
    // out from the clock, so each of them is read.
    for (const Database::Row& row :
         m_server.backend.Run("SELECT r.player, r.score, b.number, r.place FROM event_board_rows r JOIN event_boards b "
                              "ON b.id = r.board WHERE r.family = ? AND r.event_key = ? AND r.simulated = 0 "
                              "ORDER BY r.score DESC, b.number, r.place LIMIT ?",
                              {m_family, eventKey, std::max(0, most)}))
        entries.push_back({{row[0], Parse::Int(row[1]).value_or(0), 0},
                           Parse::Int(row[2]).value_or(0),
                           Parse::Int(row[3]).value_or(0)});
    // The board's id is read along with the player because RivalScore depends on both.
    for (const Database::Row& row :
         m_server.backend.Run("SELECT r.board, r.player, b.number, r.place FROM event_board_rows r JOIN event_boards b "
                              "ON b.id = r.board WHERE r.family = ? AND r.event_key = ? AND r.simulated = 1",
                              {m_family, eventKey}))
        entries.push_back({{row[1], RivalScore(row[0], row[1], window, now), 0},
                           Parse::Int(row[2]).value_or(0),
                           Parse::Int(row[3]).value_or(0)});
    // Nobody has joined yet, so the rivals that Join would seat on board 0 are shown without
    // writing anything. Their place is the number of entries before them: 0, 1, 2 and so on.
    if (entries.empty()) {
        const std::string board = Format("{0}_{1}_0", m_family, eventKey);
        for (const int index : m_server.population.Draw({"board", m_family, eventKey, "0"}, m_size)) {
            const std::string& id = m_server.population.At(index).id;
            entries.push_back({{id, RivalScore(board, id, window, now), 0}, 0, Lists::Count(entries)});
        }
    }
    // The same order as the ORDER BY of the real players' query above. If they differed, its LIMIT
    // could drop a player who belongs among the best.
    const auto better = [](const Entry& a, const Entry& b) {
        if (a.row.score != b.row.score)
            return a.row.score > b.row.score;
        return a.board != b.board ? a.board < b.board : a.place < b.place;
    };
    const size_t kept = std::min(entries.size(), static_cast<size_t>(std::max(0, most)));
    // Only the part that is returned needs sorting, and the count is capped at the entries there
    // are.
    std::partial_sort(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(kept), entries.end(), better);
    std::vector<BoardRow> rows;
    rows.reserve(kept);
    for (size_t index = 0; index < kept; ++index) {
        rows.push_back(std::move(entries[index].row));
        rows.back().rank = static_cast<int>(index);
    }
    return rows;
}

// The score of a player without knowing their board: stored for a real player, worked out for a
// rival. A real player who hasn't joined has 0.
int EventBoards::ScoreOf(const std::string& eventKey, const std::string& playerId, const BoardWindow& window,
                         DateTime now) const {
    const std::vector<Database::Row> row = m_server.backend.Run(
        "SELECT board, simulated, score FROM event_board_rows WHERE family = ? AND event_key = ? AND player = ? "
        "LIMIT 1",
        {m_family, eventKey, playerId});
    if (!row.empty())
        return row[0][1] == "1" ? RivalScore(row[0][0], playerId, window, now) : Parse::Int(row[0][2]).value_or(0);
    if (!Population::IsSimulated(playerId))
        return 0;
    // A simulated player who is on none of the event's boards still gets a score that grows with
    // the event, under a board name that Join doesn't give out, as its ids end in a number.
    return RivalScore(Format("{0}_{1}_outside", m_family, eventKey), playerId, window, now);
}

namespace {

constexpr TimeSpan kEntrantsPollEvery = TimeSpan::FromTicks(5 * TimeSpan::TicksPerSecond);
constexpr TimeSpan kRankNoticeEvery = TimeSpan::FromTicks(60 * TimeSpan::TicksPerSecond);
// No event of these families lasts longer: the poll looks only at keys whose date is this recent.
constexpr int kLongestEventDays = 40;

} // namespace

// The family becomes part of the table's name, which SQL can't take as a bound parameter. It is
// put into the statements unquoted, so it has to be usable in a plain SQL name.
BoardEntrants::BoardEntrants(ServerContext server, std::string family, Json (*told)(int rank))
    : m_server(server), m_table(family + "_players"), m_message(family + "_rank"), m_told(told) {
    Run("CREATE TABLE IF NOT EXISTS {0} (event_key TEXT NOT NULL, player TEXT NOT NULL, claimed INTEGER NOT NULL, "
        "last_rank INTEGER NOT NULL, noticed INTEGER NOT NULL, PRIMARY KEY (event_key, player))");
    Run("CREATE INDEX IF NOT EXISTS {0}_by_player ON {0} (player)");
}

std::vector<Database::Row> BoardEntrants::Run(const char* sql, const std::vector<Json>& parameters) const {
    return m_server.backend.Run(Format(sql, m_table).c_str(), parameters);
}

// Starts as unclaimed, with no rank seen (-1) and no message sent (0). Entering again changes
// nothing, so a claim is kept.
void BoardEntrants::Enter(const std::string& eventKey, const std::string& playerId) {
    Run("INSERT OR IGNORE INTO {0} VALUES (?, ?, 0, -1, 0)", {eventKey, playerId});
}

bool BoardEntrants::Claimed(const std::string& eventKey, const std::string& playerId) const {
    const std::vector<Database::Row> rows =
        Run("SELECT claimed FROM {0} WHERE event_key = ? AND player = ?", {eventKey, playerId});
    return !rows.empty() && rows[0][0] == "1";
}

// Only updates, so a player who never entered has no claim recorded. A claimed event also drops
// out of the poll.
void BoardEntrants::Claim(const std::string& eventKey, const std::string& playerId) {
    Run("UPDATE {0} SET claimed = 1 WHERE event_key = ? AND player = ?", {eventKey, playerId});
}

// Compares the signed-in player's rank in each unclaimed, running event with the last one stored,
// and sends a message when others have passed them.
void BoardEntrants::Poll(const EventBoards& boards, const std::string& keyPrefix,
                         const std::function<BoardWindow(const std::string&)>& windowOf) {
    const DateTime now = DateTime::UtcNow();
    // A clock that was set back doesn't hold up the poll: when now lies before the last poll, it
    // runs at once.
    if (!m_server.accounts.IsSignedIn() || (now >= m_lastPoll && now - m_lastPoll < kEntrantsPollEvery))
        return;
    m_lastPoll = now;
    m_server.backend.Transaction([&] {
        const std::string& player = m_server.accounts.PlayerId();
        // Keys compare as text, and with year, month and day in that order the text order is the
        // date order. The prefix has to be the one that the stored keys begin with.
        for (const Database::Row& row :
             Run("SELECT event_key, last_rank, noticed FROM {0} WHERE player = ? AND claimed = 0 AND event_key >= ?",
                 {player, keyPrefix + now.AddDays(-kLongestEventDays).ToString("yyyyMMdd")})) {
            const BoardWindow window = windowOf(row[0]);
            const std::optional<std::string> board = boards.BoardOf(row[0], player);
            if (!board || now >= window.end)
                continue;
            const int rank = boards.RankOf(*board, player, window, now).value_or(-1);
            const int lastRank = Parse::Int(row[1]).value_or(-1);
            const int64_t noticed = Parse::Int64(row[2]).value_or(0);
            // A larger rank is a worse one. The first poll after entering has only -1 to compare
            // with, so it stores the rank without a message.
            const bool passed = lastRank >= 0 && rank > lastRank;
            // Skips the update too, so the drop isn't lost. If a fall from 3 to 5 was told and ten
            // seconds later the rank is 7, 5 stays stored, and a poll after the minute tells of
            // the rank then, if it is still worse than 5.
            if (passed && now - DateTime::FromUnixTimeMilliseconds(noticed) < kRankNoticeEvery)
                continue;
            if (passed)
                m_server.documents.PushMessage(m_message, m_told(rank));
            // A better rank is stored without a message and keeps the time of the last one, so
            // climbing and falling again doesn't shorten the pause.
            if (rank != lastRank)
                Run("UPDATE {0} SET last_rank = ?, noticed = ? WHERE event_key = ? AND player = ?",
                    {rank, passed ? now.ToUnixTimeMilliseconds() : noticed, row[0], player});
        }
    });
}

// The length is checked first, so that exactly eight characters are left for the date; a key with
// the prefix and eight digits that are no real date fails as well.
bool IsDatedKey(const std::string& key, std::string_view prefix) {
    return key.size() == prefix.size() + 8 && key.starts_with(prefix) &&
           DateTime::TryParseExact(key.substr(prefix.size()), "yyyyMMdd");
}

// Served times win over the key. Otherwise the event starts at midnight UTC of the key's date, and
// the key has to be one that IsDatedKey accepts with the same prefix, as its form isn't checked
// here.
BoardWindow DatedWindow(const std::optional<BoardWindow>& served, const std::string& key, std::string_view prefix,
                        TimeSpan length) {
    if (served)
        return *served;
    const DateTime start =
        DateTime::SpecifyKind(DateTime::ParseExact(key.substr(prefix.size()), "yyyyMMdd"), DateTimeKind::Utc);
    return {start, start + length};
}

// None for a value that is no string, is empty or can't be read as a time, so the caller can fall
// back to something else. A time that is read comes back in UTC, like the times of DatedWindow.
std::optional<DateTime> ServedTime(const Json& text) {
    if (!text.IsString() || text.AsString().empty())
        return std::nullopt;
    const std::optional<DateTime> time = DateTime::TryParse(text.AsString());
    return time ? std::optional(DateTime::SpecifyKind(time->ToUniversalTime(), DateTimeKind::Utc)) : std::nullopt;
}

} // namespace Platform
