#pragma once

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
    // Only the player's own row changes.
    void SetScore(const std::string& board, const std::string& playerId, int score);
    // Best first; ties keep the order in which the players took their places.
    std::vector<BoardRow> Rows(const std::string& board, const BoardWindow& window, DateTime now) const;
    std::optional<int> RankOf(const std::string& board, const std::string& playerId, const BoardWindow& window,
                              DateTime now) const;
    // {id: {rank, uid, profile, name, score}} for the whole board.
    Json Users(const std::string& board, const BoardWindow& window, DateTime now) const;

    // The best `most` players of every board of that key, ranked across them. Before any board of the key exists,
    // the entrants are the population players whom the key's first board would draw.
    std::vector<BoardRow> EventRows(const std::string& eventKey, const BoardWindow& window, DateTime now,
                                    int most) const;
    // A player's score in that key's event: their row on a board, else what a simulated player would have scored
    // outside the boards; 0 for a real player who has not joined.
    int ScoreOf(const std::string& eventKey, const std::string& playerId, const BoardWindow& window,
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

} // namespace Platform
