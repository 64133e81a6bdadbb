#pragma once

#include "platform/backend/EarnedPace.h"
#include "platform/backend/Server.h"

namespace Platform {

// One row of an event leaderboard as it stands at a moment of the game's clock.
struct BoardRow {
    std::string player;
    int score = 0;
    int rank = 0; // 0-based
};

// The run of an event that a board belongs to: simulated rivals score evenly over it.
struct BoardWindow {
    DateTime start;
    DateTime end;
};

// Leaderboards of 50 players (or another size) for one event key of a family ("pk", "level", "point"). The real players
// who join take the places first; population players fill the places left, and a joining real player takes one of
// theirs over. A new board opens once real players fill one. A simulated rival's score grows evenly over the event's
// run towards a seeded total that its keenness sets, so a board moves while a player watches without anything running.
class EventBoards {
public:
    static constexpr int kBoardSize = 50;

    // `lowest`..`highest`: the range of the rivals' totals; a keen rival reaches the top of it. A board holds `size`
    // players.
    EventBoards(ServerContext server, std::string family, int lowest, int highest, int size = kBoardSize);

    // The player's board of that key, joining one when they have none.
    std::string Join(const std::string& eventKey, const std::string& playerId);
    std::optional<std::string> BoardOf(const std::string& eventKey, const std::string& playerId) const;
    // The player's board of that key when it is the one that the request's "leaderboard" names.
    std::optional<std::string> NamedBoard(const std::string& eventKey, const std::string& playerId,
                                          const Json& parameters) const;
    // The same, refused as a `Refusal` of "not on this leaderboard" when the request names no board of the player's.
    template <class Refusal>
    std::string RequiredBoard(const std::string& eventKey, const std::string& playerId, const Json& parameters) const {
        const std::optional<std::string> board = NamedBoard(eventKey, playerId, parameters);
        if (!board)
            throw Naming<Refusal>("leaderboard", "not on this leaderboard");
        return *board;
    }
    // Only the player's own row changes.
    void SetScore(const std::string& board, const std::string& playerId, int score);
    // The same with the stamp of a score that keeps to a pace (`Earn`).
    void SetEarned(const std::string& board, const std::string& playerId, const Earned& earned);
    // Best first; ties keep the order in which the players took their places.
    std::vector<BoardRow> Rows(const std::string& board, const BoardWindow& window, DateTime now) const;
    std::optional<int> RankOf(const std::string& board, const std::string& playerId, const BoardWindow& window,
                              DateTime now) const;
    // {id: {rank, uid, profile, name, score}} for the whole board.
    Json Users(const std::string& board, const BoardWindow& window, DateTime now) const;
    // Answers in `reply` a claim of the rank reward of a key whose run `window` has ended: "claimed" is 1 for a claim
    // already `settled` and for a player on no board of the key; otherwise `settle` marks the claim and it is 0.
    // "rank" is the place at the end wherever there is a board: a settled claim still tells it, so that a game whose
    // first answer was lost can pay it, as the game keeps its own mark of what it asked for and paid.
    Json ClaimReply(Json reply, const std::string& eventKey, const std::string& playerId, const BoardWindow& window,
                    bool settled, const std::function<void()>& settle) const;

    // The best `most` players of every board of that key, ranked across them. Before any board of the key exists,
    // the entrants are the population players whom the key's first board would draw.
    std::vector<BoardRow> EventRows(const std::string& eventKey, const BoardWindow& window, DateTime now,
                                    int most) const;
    // A player's score in that key's event: their row on a board, else what a simulated player would have scored
    // outside the boards; 0 for a real player who has not joined.
    int ScoreOf(const std::string& eventKey, const std::string& playerId, const BoardWindow& window,
                DateTime now) const;
    // That score with its stamp: the run's start for a row that no paced score has stamped.
    Earned EarnedOf(const std::string& eventKey, const std::string& playerId, const BoardWindow& window,
                    DateTime now) const;

private:
    int RivalScore(const std::string& board, const std::string& playerId, const BoardWindow& window,
                   DateTime now) const;

    ServerContext m_server;
    std::string m_family;
    int m_lowest;
    int m_highest;
    int m_size;
};

// What a family keeps of each real entrant of its event keys beside the boards: whether they claimed the key's rank
// reward, and the place they were last told of. A fall in place is pushed as "<family>_rank" at most once a minute;
// the entrant's own rise comes back in the reply to their update.
class BoardEntrants {
public:
    // `told` makes the pushed value of a 0-based place. The table is "<family>_players".
    BoardEntrants(ServerContext server, std::string family, Json (*told)(int rank));

    // Once a player has a board of that key; a second entry changes nothing.
    void Enter(const std::string& eventKey, const std::string& playerId);
    bool Claimed(const std::string& eventKey, const std::string& playerId) const;
    // Only an entrant's claim is kept.
    void Claim(const std::string& eventKey, const std::string& playerId);
    // Every few seconds of the game's clock: the signed-in player's falls on the boards of their unclaimed keys, which
    // begin with `keyPrefix` and a date of the last 40 days, while the window that `windowOf` gives runs.
    void Poll(const EventBoards& boards, const std::string& keyPrefix,
              const std::function<BoardWindow(const std::string&)>& windowOf);

private:
    // Runs a statement whose "{0}" stands for the family's table.
    std::vector<Database::Row> Run(const char* sql, const std::vector<Json>& parameters = {}) const;

    ServerContext m_server;
    std::string m_table;
    std::string m_message;
    Json (*m_told)(int rank);
    DateTime m_lastPoll;
};

// Whether the key is `prefix` followed by a date as yyyyMMdd.
bool IsDatedKey(const std::string& key, std::string_view prefix);
// The window served for such a key, else the one of that length from the key's date at midnight UTC.
BoardWindow DatedWindow(const std::optional<BoardWindow>& served, const std::string& key, std::string_view prefix,
                        TimeSpan length);
// A time of a served event window: a text that `DateTime::TryParse` reads, taken to UTC; none for an empty one.
std::optional<DateTime> ServedTime(const Json& text);

} // namespace Platform
