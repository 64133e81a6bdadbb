#pragma once

#include "platform/backend/EventBoards.h"

namespace Platform {

// Raised by a dated board family before a request has changed anything, and answered as a refusal.
struct BoardRefusal : Error {
    using Error::Error;
};

// What tells two dated board families apart.
struct DatedBoardRules {
    std::string family;     // the name of the boards' and the entrants' tables
    std::string keyPrefix;  // a key is it and the date (yyyyMMdd) of its run's start
    std::string unknownKey; // the refusal of a key that is not a dated one
    std::string collection; // the name of the boards in ranking-list requests
    TimeSpan defaultRun;    // the length of a run that no served window gives, from its key's midnight UTC
    int lowest = 0;         // `lowest`..`highest`: the range of the rivals' totals
    int highest = 0;
    int boardSize = EventBoards::kBoardSize;
    Json (*told)(int rank) = nullptr; // the pushed value of a fall to that 0-based place
    // How fast play earns: a player's score keeps to what the pace earns since their last score, however often it is
    // sent; a score beyond it is refused.
    EarnedPace pace{.atOnce = std::numeric_limits<int32_t>::max()};
};

// A family of event boards whose keys name the start of a served run, with its entrants kept beside the boards and
// told of their falls while the run lasts. Each family serves its runs from a configuration of its own.
class DatedBoardFamily : public CloudFunctionFamily {
public:
    void Poll() override;
    std::optional<Json> RankingList(RankingScope scope, const std::string& collection, const Json& parameters) override;

protected:
    DatedBoardFamily(ServerContext server, DatedBoardRules rules);

    // The run that the family's configuration serves for that key, if any.
    virtual std::optional<BoardWindow> Served(const std::string& key) const = 0;
    // The served run, else the default one from the key's date.
    BoardWindow WindowOf(const std::string& key) const;
    // The key that a request's value names, refused as `unknownKey` when it is not the prefix and a date.
    std::string CheckedKey(const Json& value) const;
    // The caller's board of that key: while the run lasts one is joined if need be and the score is set; after it
    // only a board already joined is found, its scores standing, and a caller on none is refused as `endedRefusal`.
    // Either way the caller is an entrant of the key.
    std::string Enter(const std::string& key, const Earned& score, bool ended, const char* endedRefusal);
    // The score that the server keeps of one that the caller sent for that key, the larger of the stored and the sent,
    // with its stamp (`Earn`). Refused as "score is a whole number from 0" unless it is one within 32 bits, and as
    // "score is more than play earns by now" past what play earns since the caller's last score.
    Earned TakenScore(const std::string& key, const Json& sent) const;
    // Stores a score that `TakenScore` gave on the caller's row of the board.
    void SetScore(const std::string& board, const Earned& score);
    // The caller's board of that key when the request names it, else refused.
    std::string BoardFor(const std::string& key, const Json& parameters) const;
    // The caller's 0-based place on the board at that time; -1 when not on it.
    int PlaceOf(const std::string& board, const BoardWindow& window, DateTime now) const;

    ServerContext m_server;
    DatedBoardRules m_rules;
    EventBoards m_boards;
    BoardEntrants m_entrants;
};

} // namespace Platform
