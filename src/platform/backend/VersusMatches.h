#pragma once

#include "platform/backend/EarnedPace.h"

#include "platform/backend/EventBoards.h"

namespace Platform {

// What tells the two versus families apart.
struct VersusRules {
    std::string family;       // "pk" or "level": the event keys' prefix and the functions' stem
    std::string windowValue;  // the remote value that serves the event's window
    std::string matchMessage; // pushed with a match that another player's request paired or ended
    std::string rankMessage;  // pushed with the player's new 0-based place
    std::string collection;   // the name of its boards in ranking-list requests
    // Three distinct task texts "Name,count" for a match.
    std::function<std::vector<std::string>(RandomSource&)> drawTasks;
    // How fast play raises a side's counts, all its tasks together, since its last update (`Earn`).
    EarnedPace pace;
};

// The event window that a versus family serves: from its notice to one day after its end.
struct VersusWindow {
    std::string eventKey;
    DateTime notice;
    DateTime start;
    DateTime end;
};

// The match engine that both versus families share. A player's record per event key holds their tier, streaks,
// score, claimed tier rewards, board and current match. A match pairs two players on three tasks for four hours;
// an opponent from the population plays by seeded unit times, a real one by what they upload. Whatever changes
// with time (the opponent's progress, the outcome) is worked out when it is read.
class VersusMatches : public CloudFunctionFamily {
public:
    static constexpr int kHighestTier = 14;
    static constexpr int kTiersWithOwnRewards = 5;
    static constexpr int kBoardTotalRange = 40;
    static constexpr TimeSpan kMatchLength = TimeSpan::FromTicks(4 * TimeSpan::TicksPerHour);
    static constexpr TimeSpan kSearchingFor = TimeSpan::FromTicks(20 * TimeSpan::TicksPerSecond);

    VersusMatches(ServerContext server, VersusRules rules);

    Json Run(const std::string& name, const Json& parameters) override;
    void Poll() override;
    std::optional<Json> RankingList(RankingScope scope, const std::string& collection, const Json& parameters) override;

    // The window whose notice ≤ now < end + 1 day, following the served cycles at most 100 times.
    static std::optional<VersusWindow> CurrentWindow(const std::string& family, const Json& served, DateTime now);

private:
    struct Record;
    struct Match;
    struct Request;

    Json Init(const Json& parameters);
    Json ActiveMatch(const Json& parameters);
    Json StartMatch(const Json& parameters);
    Json MatchInfo(const Json& parameters);
    Json Update(const Json& parameters);
    Json SkipMatch(const Json& parameters);
    Json ClaimRewards(const Json& parameters);
    Json GetRanks(const Json& parameters);
    Json ClaimRankRewards(const Json& parameters);
    Json UpdateProfile(const Json& parameters);

    // The window that the family's remote value serves at that time.
    std::optional<VersusWindow> ServedWindow(DateTime now) const;
    // The caller's window for the request's "event", or a refusal.
    VersusWindow WindowFor(const Json& parameters) const;
    std::optional<Record> Load(const std::string& eventKey, const std::string& playerId) const;
    Record LoadOrRefuse(const VersusWindow& window, const std::string& playerId) const;
    // The caller's window for the request's "event" and their record with its match settled, or a refusal.
    Request Settled(const Json& parameters);
    void Save(const Record& record);
    std::optional<Match> LoadMatch(const std::string& matchId) const;

    // Ends the record's match when its outcome has come by now, and applies the results to both real sides once.
    void Settle(const VersusWindow& window, Record& record);
    void Apply(const VersusWindow& window, const std::string& playerId, bool won);
    std::string Pair(const VersusWindow& window, Record& record);
    // When each side is done (all tasks, or a skip), by the match's seeded or uploaded progress.
    std::vector<int> Progress(const Match& match, const std::string& playerId, DateTime now) const;
    std::optional<DateTime> DoneAt(const Match& match, const std::string& playerId) const;
    std::optional<DateTime> SkippedAt(const Match& match, const std::string& playerId) const;
    // A real side's time from the `sql` that selects it by match and player; none while it is 0.
    std::optional<DateTime> SideTime(const char* sql, const Match& match, const std::string& playerId) const;
    // The real players, then the population opponent if there is one.
    static std::vector<std::string> Sides(const Match& match);
    std::vector<DateTime> UnitTimes(const Match& match) const;

    Json MatchJson(const Match& match, DateTime now) const;
    Json Data(const Record& record) const;
    Json Answer(const Record& record, bool withMatch) const;
    // The served "pk_ranking_rewards" entry of that tier (the tiers past `kTiersWithOwnRewards` share the last of
    // theirs); null if none.
    Json TierEntry(int tier) const;
    int TierStreak(int tier) const;
    Json TierRewards(int tier) const;
    BoardWindow Window(const VersusWindow& window) const { return {window.start, window.end}; }

    ServerContext m_server;
    VersusRules m_rules;
    EventBoards m_boards;
    DateTime m_lastPoll;
};

} // namespace Platform
