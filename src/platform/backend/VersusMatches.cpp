/*
 * Runs timed matches between two sides for the family that VersusRules describes, keeping a record
 * per player and event, a row per match and a row per real side. Run dispatches a request;
 * handlers that touch matches check the window and settle the running match before their own work,
 * then answer from the record. No timer ends a match: Settle finds out what happened first from
 * stored times and the recomputed course of a population opponent, whenever a request, a search or
 * Poll looks. A Record in memory is a copy of its row, so changes must be saved before other code
 * loads it.
 */
#include "platform/backend/VersusMatches.h"

#include "base/Format.h"
#include "platform/backend/Accounts.h"
#include "platform/backend/Documents.h"
#include "platform/backend/Population.h"
#include "platform/backend/RankingLists.h"
#include "platform/backend/RemoteValues.h"

namespace Platform {
namespace {

// Bounds the walk over repeated windows in CurrentWindow, so a served start far in the past cannot
// keep it looping.
constexpr int kMostCycles = 100;
constexpr const char* kRankingRewards = "pk_ranking_rewards";
// Wins needed to leave a tier when the served rewards give no positive number.
constexpr int kDefaultTierStreak = 3;
// The first request after matching was switched on only searches; a later one pairs.
constexpr int kSearchesBeforeAPairing = 2;
// Share of the player's own power by which a population opponent may differ: with power 1000, from
// 800 to 1200.
constexpr double kPowerSpread = 0.2;
// Measured from the match's start. It is the earliest moment for a population side's unit or skip,
// so such an opponent shows no progress in the first 20 minutes.
constexpr TimeSpan kFirstUnit = TimeSpan::FromTicks(20 * TimeSpan::TicksPerMinute);
constexpr TimeSpan kLastFinishingUnit = TimeSpan::FromTicks(235 * TimeSpan::TicksPerMinute);
constexpr TimeSpan kLastUnit = TimeSpan::FromTicks(270 * TimeSpan::TicksPerMinute);
constexpr float kFinishingShare = 0.5f;
constexpr float kSkippingShare = 0.1f;
constexpr TimeSpan kPollEvery = TimeSpan::FromTicks(5 * TimeSpan::TicksPerSecond);

// Raised before a request has changed anything, and answered as a refusal.
struct VersusRefusal : Error {
    using Error::Error;
};

// From `low` up to, not including, `high`.
TimeSpan Between(RandomSource& random, TimeSpan low, TimeSpan high) {
    // The floor of 1 keeps the modulo from dividing by zero when the range is empty or reversed;
    // the result is then `low`.
    const uint64_t span = static_cast<uint64_t>(std::max<int64_t>(1, (high - low).Ticks()));
    return low + TimeSpan::FromTicks(static_cast<int64_t>(random.Next() % span));
}

int64_t Ms(DateTime time) {
    return time.ToUnixTimeMilliseconds();
}

// Text that is no number gives the Unix epoch rather than an error, which is also what a stored 0
// reads as.
DateTime FromMs(const std::string& text) {
    return DateTime::FromUnixTimeMilliseconds(Parse::Int64(text).value_or(0));
}

int ToInt(const std::string& text) {
    return Parse::Int(text).value_or(0);
}

} // namespace

// One player's standing in one event. `eventKey` and `player` must stay the first two members, as
// Load and Init fill them by position.
struct VersusMatches::Record {
    std::string eventKey;
    std::string player;
    int tier = 1;
    // Wins towards the next tier. A loss leaves it alone and a tier rise sets it to 0, whereas
    // `matchWinStreak` falls to 0 with a loss and is untouched by a rise.
    int winStreak = 0;
    int matchWinStreak = 0;
    int score = 0;
    int totalMatch = 0;
    bool isMatch = false;
    // Skips since the last tier rise, which clears them.
    int skipTimes = 0;
    // Rewards taken, as keys of tier and position such as "r2_x3"; only the presence of a key
    // counts.
    Json claimed = Json::Object();
    std::string match;
    bool skippedMatch = false; // the record's match ended by its own skip, which no reply shows again
    // Searches since matching was switched on or the last match was made; Pair compares it with
    // kSearchesBeforeAPairing.
    int searches = 0;
    DateTime lastSearch;
    // The rank last pushed by Poll, -1 standing for none.
    int lastRank = -1;
    bool boardClaimed = false;
};

// The first three members are filled by position in LoadMatch, so their order matters. Either
// `opponent` is set and there is one real player, or it is empty and there are two.
struct VersusMatches::Match {
    std::string id;
    std::string eventKey;
    DateTime started;
    std::vector<std::pair<std::string, int>> tasks;
    std::vector<std::string> players; // the real players, the first the one who was paired by request
    std::string opponent;             // a population player, or empty
    // Tier shown for the population opponent. Real sides show the tier of their own records.
    int opponentTier = 1;
    bool ended = false;
    // Empty while the match runs, and also after a skip or when time ran out with no side done.
    std::string winner;
    std::string skipper;
};

struct VersusMatches::Request {
    VersusWindow window;
    Record record;
};

// m_boards is built from m_rules.family, so the class must declare m_rules before m_boards:
// members are initialised in the order of their declaration.
VersusMatches::VersusMatches(ServerContext server, VersusRules rules)
    : m_server(server), m_rules(std::move(rules)), m_boards(server, m_rules.family, 0, kBoardTotalRange) {
    Database& db = server.backend;
    // Save writes this table by position, so a column added or moved here needs the same change in
    // its list of values.
    db.Run("CREATE TABLE IF NOT EXISTS versus_records (family TEXT NOT NULL, event_key TEXT NOT NULL, "
           "player TEXT NOT NULL, tier INTEGER NOT NULL, win_streak INTEGER NOT NULL, "
           "match_winstreak INTEGER NOT NULL, score INTEGER NOT NULL, total_match INTEGER NOT NULL, "
           "is_match INTEGER NOT NULL, skip_times INTEGER NOT NULL, claimed TEXT NOT NULL, current_match TEXT NOT "
           "NULL, skipped_match INTEGER NOT NULL, searches INTEGER NOT NULL, last_search INTEGER NOT NULL, "
           "last_rank INTEGER NOT NULL, board_claimed INTEGER NOT NULL, PRIMARY KEY (family, event_key, player))");
    // Matches the filter of Pair's search for a partner: equality on the first three columns, then
    // a range on the time of the last search.
    db.Run("CREATE INDEX IF NOT EXISTS versus_records_searching ON versus_records "
           "(family, event_key, is_match, last_search)");
    db.Run("CREATE INDEX IF NOT EXISTS versus_records_by_player ON versus_records (family, player)");
    // Times are Unix milliseconds, and tasks and players are JSON arrays. The id needs no family
    // beside it in lookups, since it starts with the event key, which starts with the family.
    db.Run("CREATE TABLE IF NOT EXISTS versus_matches (id TEXT PRIMARY KEY, family TEXT NOT NULL, "
           "event_key TEXT NOT NULL, started INTEGER NOT NULL, tasks TEXT NOT NULL, players TEXT NOT NULL, "
           "opponent TEXT NOT NULL, opponent_tier INTEGER NOT NULL, ended INTEGER NOT NULL, winner TEXT NOT NULL, "
           "skipper TEXT NOT NULL)");
    // One row for each real side: its counts, when it completed them, and what it has been told.
    db.Run("CREATE TABLE IF NOT EXISTS versus_sides (match TEXT NOT NULL, player TEXT NOT NULL, counts TEXT NOT "
           "NULL, done_at INTEGER NOT NULL, skipped_at INTEGER NOT NULL, told_start INTEGER NOT NULL, "
           "told_end INTEGER NOT NULL, counted_at INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (match, player))");
    // `counted_at` is the stamp of a side's counts (`Earned`) in Unix milliseconds, 0 for the match's start, which the
    // rows of a file of an older version, written without it, take.
    AddMissingColumn(db, "versus_sides", "counted_at", "INTEGER NOT NULL DEFAULT 0");
}

// The table holds names without the family, so one table serves each family: with family "pk",
// "pk-init" looks up "init". A name with another prefix is rejected before the lookup.
Json VersusMatches::Run(const std::string& name, const Json& parameters) {
    static const FunctionTable<VersusMatches> functions = {
        {"init", &VersusMatches::Init},
        {"active_match", &VersusMatches::ActiveMatch},
        {"start_match", &VersusMatches::StartMatch},
        {"match_info", &VersusMatches::MatchInfo},
        {"update", &VersusMatches::Update},
        {"skip_match", &VersusMatches::SkipMatch},
        {"claim_rewards", &VersusMatches::ClaimRewards},
        {"get_ranks", &VersusMatches::GetRanks},
        {"claim_rank_rewards", &VersusMatches::ClaimRankRewards},
        {"update_profile", &VersusMatches::UpdateProfile},
    };
    const std::string stem = m_rules.family + "-";
    if (!name.starts_with(stem))
        throw Error("NOT_FOUND");
    return functions.RunChecked<VersusRefusal>(*this, m_server.accounts.IsSignedIn(), name.substr(stem.size()),
                                               parameters);
}

// Finds the turn of the event that `now` falls in, by moving the served dates on by `cycle` days
// at a time. Nullopt covers a served value that is no object, a missing date, a moment between two
// turns, and a repeat beyond kMostCycles.
std::optional<VersusWindow> VersusMatches::CurrentWindow(const std::string& family, const Json& served, DateTime now) {
    if (!served.IsObject())
        return std::nullopt;
    std::optional<DateTime> notice = ServedTime(served["notice"]);
    std::optional<DateTime> start = ServedTime(served["start"]);
    std::optional<DateTime> end = ServedTime(served["end"]);
    const int cycle = served["cycle"].AsInt(0);
    if (!notice || !start || !end)
        return std::nullopt;
    for (int turn = 0; turn < kMostCycles; ++turn) {
        // Later turns begin later still, so there is no point in moving on.
        if (now < *notice)
            return std::nullopt;
        // A window outlives its end by one day, which is when rank rewards can be claimed. The key
        // carries the moved start, so each turn gets records of its own. For example, with an end
        // on day 8 and a cycle of 14, day 8 still yields this turn, while day 9 moves on to the
        // one ending on day 22.
        if (now < end->AddDays(1))
            return VersusWindow{Format("{0}_{1}", family, start->ToString("yyyyMMdd")), *notice, *start, *end};
        // Without a positive cycle the event runs once; moving by 0 days would only test the same
        // dates again.
        if (cycle < 1)
            return std::nullopt;
        notice = notice->AddDays(cycle);
        start = start->AddDays(cycle);
        end = end->AddDays(cycle);
    }
    return std::nullopt;
}

std::optional<Json> VersusMatches::RankingList(RankingScope scope, const std::string& collection,
                                               const Json& parameters) {
    // Nullopt says that the collection is not this family's, which differs from a refusal given
    // for a closed event.
    if (collection != m_rules.collection)
        return std::nullopt;
    return Refusing<VersusRefusal>([&] {
        const VersusWindow window = WindowFor(parameters);
        return RankingLists::Answer(m_server, m_boards, scope, window.eventKey, Window(window), DateTime::UtcNow());
    });
}

std::optional<VersusWindow> VersusMatches::ServedWindow(DateTime now) const {
    return CurrentWindow(m_rules.family, Json::TryParse(m_server.values.Value(m_rules.windowValue)).value_or(Json()),
                         now);
}

// Gate for the requests: the event they name must be the one open now. A key kept from an earlier
// turn is refused, so it cannot reach that turn's records. Throwing here is fine because nothing
// has been written yet.
VersusWindow VersusMatches::WindowFor(const Json& parameters) const {
    const std::optional<VersusWindow> window = ServedWindow(DateTime::UtcNow());
    if (!window || parameters["event"].AsString() != window->eventKey)
        throw VersusRefusal("event is not open");
    return *window;
}

// ---- records and matches ----

std::optional<VersusMatches::Record> VersusMatches::Load(const std::string& eventKey,
                                                         const std::string& playerId) const {
    const std::vector<Database::Row> rows = m_server.backend.Run(
        "SELECT tier, win_streak, match_winstreak, score, total_match, is_match, skip_times, claimed, current_match, "
        "skipped_match, searches, last_search, last_rank, board_claimed FROM versus_records "
        "WHERE family = ? AND event_key = ? AND player = ?",
        {m_rules.family, eventKey, playerId});
    if (rows.empty())
        return std::nullopt;
    const Database::Row& row = rows[0];
    Record record{eventKey, playerId};
    // The columns are read in the order of the SELECT above. Clamping keeps a stored tier within
    // the range that claims and tier rises work with.
    record.tier = std::clamp(ToInt(row[0]), 1, kHighestTier);
    record.winStreak = ToInt(row[1]);
    record.matchWinStreak = ToInt(row[2]);
    record.score = ToInt(row[3]);
    record.totalMatch = ToInt(row[4]);
    record.isMatch = row[5] == "1";
    record.skipTimes = ToInt(row[6]);
    // Unreadable text counts as nothing claimed, so the record still loads.
    record.claimed = Json::TryParse(row[7]).value_or(Json::Object());
    record.match = row[8];
    record.skippedMatch = row[9] == "1";
    record.searches = ToInt(row[10]);
    record.lastSearch = FromMs(row[11]);
    record.lastRank = Parse::Int(row[12]).value_or(-1);
    record.boardClaimed = row[13] == "1";
    return record;
}

// Only Init creates a record, so the other requests of a player who has not called it end here.
VersusMatches::Record VersusMatches::LoadOrRefuse(const VersusWindow& window, const std::string& playerId) const {
    std::optional<Record> record = Load(window.eventKey, playerId);
    if (!record)
        throw VersusRefusal("not joined");
    return *record;
}

// Common start of the handlers that act on a match. The record returned agrees with its row,
// because Settle reloads it after applying a result; a handler may therefore refuse afterwards
// without saving.
VersusMatches::Request VersusMatches::Settled(const Json& parameters) {
    Request request{WindowFor(parameters)};
    request.record = LoadOrRefuse(request.window, m_server.accounts.PlayerId());
    Settle(request.window, request.record);
    return request;
}

void VersusMatches::Save(const Record& record) {
    // Replaces the whole row, not single fields. Saving an older copy of a record would undo what
    // Apply wrote to the same row in the meantime.
    m_server.backend.Run("REPLACE INTO versus_records VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                         {m_rules.family, record.eventKey, record.player, record.tier, record.winStreak,
                          record.matchWinStreak, record.score, record.totalMatch, record.isMatch ? 1 : 0,
                          record.skipTimes, record.claimed.Dump(), record.match, record.skippedMatch ? 1 : 0,
                          record.searches, Ms(record.lastSearch), record.lastRank, record.boardClaimed ? 1 : 0});
}

std::optional<VersusMatches::Match> VersusMatches::LoadMatch(const std::string& matchId) const {
    // An empty id is the normal state of a record between matches, and needs no query.
    if (matchId.empty())
        return std::nullopt;
    const std::vector<Database::Row> rows =
        m_server.backend.Run("SELECT started, tasks, players, opponent, opponent_tier, ended, winner, skipper, "
                             "event_key FROM versus_matches WHERE id = ?",
                             {matchId});
    if (rows.empty())
        return std::nullopt;
    const Database::Row& row = rows[0];
    Match match{matchId, row[8], FromMs(row[0])};
    for (const Json& task : Json::TryParse(row[1]).value_or(Json::Array()).Items()) {
        // A task is stored as name and count, so "apple,3" becomes {"apple", 3}. Text that does
        // not split into exactly two parts is dropped, so a name must hold no comma. The count is
        // at least 1, which keeps a task from being complete at zero.
        const std::vector<std::string> parts = Text::Split(task.AsString(), ',');
        if (parts.size() == 2)
            match.tasks.push_back({parts[0], std::max(1, ToInt(parts[1]))});
    }
    for (const Json& player : Json::TryParse(row[2]).value_or(Json::Array()).Items())
        match.players.push_back(player.AsString());
    match.opponent = row[3];
    match.opponentTier = ToInt(row[4]);
    match.ended = row[5] == "1";
    match.winner = row[6];
    match.skipper = row[7];
    return match;
}

// ---- progress and outcome ----

std::vector<std::string> VersusMatches::Sides(const Match& match) {
    // Real players come first and the population opponent last. Settle relies on this order when
    // two sides have the same time.
    std::vector<std::string> sides = match.players;
    if (!match.opponent.empty())
        sides.push_back(match.opponent);
    return sides;
}

// Gives the moment at which the population opponent makes each unit, as one flat list in task
// order: counts of 2 and 3 give five times, the first two for task 0. Nothing of it is stored.
// Progress and DoneAt each draw it again from a source keyed by the match id, so changing the
// number or order of the draws changes the course of matches already running.
std::vector<DateTime> VersusMatches::UnitTimes(const Match& match) const {
    RandomSource random = m_server.population.Random({m_rules.family, "units", match.id});
    const bool finishes = random.Value() < kFinishingShare;
    std::vector<DateTime> times;
    for (const auto& [name, count] : match.tasks)
        for (int unit = 0; unit < count; ++unit) {
            const TimeSpan last = finishes ? kLastFinishingUnit : kLastUnit;
            times.push_back(match.started + Between(random, kFirstUnit, last));
        }
    // A side meant not to finish could still have drawn all its times within the match. Moving one
    // unit to the match's end or later is enough, since DoneAt looks at the latest time.
    if (!finishes && !times.empty() && *std::max_element(times.begin(), times.end()) < match.started + kMatchLength)
        times.back() = match.started + Between(random, kMatchLength, kLastUnit);
    return times;
}

std::optional<DateTime> VersusMatches::SideTime(const char* sql, const Match& match,
                                                const std::string& playerId) const {
    const std::optional<std::string> at = m_server.backend.Find(sql, {match.id, playerId});
    // A stored 0 means that it has not happened; a missing row is treated alike.
    return at && *at != "0" ? std::optional(FromMs(*at)) : std::nullopt;
}

// A real side's skip is read from its row, a population opponent's is drawn. Its key differs from
// that of UnitTimes, so the two draws do not disturb each other.
std::optional<DateTime> VersusMatches::SkippedAt(const Match& match, const std::string& playerId) const {
    if (playerId != match.opponent)
        return SideTime("SELECT skipped_at FROM versus_sides WHERE match = ? AND player = ?", match, playerId);
    RandomSource random = m_server.population.Random({m_rules.family, "skip", match.id});
    // About one match in ten goes on to draw a skip time, at least kFirstUnit away from both the
    // start and the end.
    if (random.Value() >= kSkippingShare)
        return std::nullopt;
    return match.started + Between(random, kFirstUnit, kMatchLength - kFirstUnit);
}

std::optional<DateTime> VersusMatches::DoneAt(const Match& match, const std::string& playerId) const {
    if (playerId != match.opponent)
        return SideTime("SELECT done_at FROM versus_sides WHERE match = ? AND player = ?", match, playerId);
    // An opponent that skips is not also given a completion, even if its units would all have been
    // made before the skip.
    if (SkippedAt(match, playerId))
        return std::nullopt;
    const std::vector<DateTime> times = UnitTimes(match);
    if (times.empty())
        return std::nullopt;
    // The side is done when its last unit is. One due exactly at the match's end is too late.
    const DateTime last = *std::max_element(times.begin(), times.end());
    return last < match.started + kMatchLength ? std::optional(last) : std::nullopt;
}

// Counts per task, in task order. For a real side they are the last upload and `now` has no
// effect; for the population opponent they are the units whose time has come.
std::vector<int> VersusMatches::Progress(const Match& match, const std::string& playerId, DateTime now) const {
    std::vector<int> counts(match.tasks.size(), 0);
    if (playerId != match.opponent) {
        const Json uploaded = Json::TryParse(m_server.backend
                                                 .Find("SELECT counts FROM versus_sides WHERE match = ? AND player = ?",
                                                       {match.id, playerId})
                                                 .value_or("[]"))
                                  .value_or(Json::Array());
        // An upload shorter than the task list leaves the rest at 0, and extra entries are
        // ignored.
        for (int task = 0; task < Lists::Count(counts) && task < uploaded.Size(); ++task)
            counts[task] = uploaded[task].AsInt();
        return counts;
    }
    // The opponent's counts stop rising at the time limit or at its own skip, whichever comes
    // first, so a later look at the match shows the same numbers.
    DateTime until = std::min(now, match.started + kMatchLength);
    if (const std::optional<DateTime> skipped = SkippedAt(match, playerId))
        until = std::min(until, *skipped);
    const std::vector<DateTime> times = UnitTimes(match);
    // `unit` runs on across the tasks, because UnitTimes lays all units out in one list.
    int unit = 0;
    for (int task = 0; task < Lists::Count(match.tasks); ++task)
        for (int count = 0; count < match.tasks[task].second; ++count, ++unit)
            if (times[unit] <= until)
                ++counts[task];
    return counts;
}

// Ends the record's match if something has ended it by now, and otherwise changes nothing. Since
// an ended match returns at once, its result is applied a single time however often this is
// called. Only the match in `record` is looked at, but a result reaches the records of both real
// players.
void VersusMatches::Settle(const VersusWindow& window, Record& record) {
    std::optional<Match> match = LoadMatch(record.match);
    if (!match || match->ended)
        return;
    const DateTime now = DateTime::UtcNow();

    // The first thing that happened by now ends the match: a side completing its tasks, a skip, or the time.
    std::optional<DateTime> first;
    std::string winner;
    std::string skipper;
    // The strict comparisons keep the earlier side on equal times, and completion before skip
    // within a side. Say A completes at minute 100 and B skipped at minute 90: A is taken first,
    // then B's skip replaces it, leaving no winner and B as skipper.
    for (const std::string& side : Sides(*match)) {
        if (const std::optional<DateTime> done = DoneAt(*match, side);
            done && *done <= now && (!first || *done < *first))
            first = *done, winner = side, skipper.clear();
        if (const std::optional<DateTime> skip = SkippedAt(*match, side);
            skip && *skip <= now && (!first || *skip < *first))
            first = *skip, winner.clear(), skipper = side;
    }
    // With no event and the time up, the match ends with winner and skipper both empty.
    if (!first && now < match->started + kMatchLength)
        return;

    // Has to precede the results, as the ended flag is what stops a later call from applying them
    // again.
    m_server.backend.Run("UPDATE versus_matches SET ended = 1, winner = ?, skipper = ? WHERE id = ?",
                         {winner, skipper, match->id});
    // A skipped match changes no streak, score or tier for either side. Otherwise an empty winner,
    // or the id of the population opponent, equals no real player, so each of them is given a
    // loss.
    if (skipper.empty()) {
        // Apply loads and saves the rows itself. Without this Save it would work on stale data,
        // and without the reload below the caller's next Save would wipe out the result.
        Save(record);
        for (const std::string& player : match->players)
            Apply(window, player, player == winner);
        record = *Load(record.eventKey, record.player);
    }
}

// Writes one real player's result to the record and, for a win, to the ranking board. A player
// with no record in this event is passed over.
void VersusMatches::Apply(const VersusWindow& window, const std::string& playerId, bool won) {
    std::optional<Record> record = Load(window.eventKey, playerId);
    if (!record)
        return;
    if (!won) {
        record->matchWinStreak = 0;
        return Save(*record);
    }
    ++record->winStreak;
    ++record->matchWinStreak;
    ++record->score;
    // With a requirement of 3, a win at tier 1 with winStreak 2 makes 3 and moves the player to
    // tier 2 with winStreak 0. At the highest tier the streak simply goes on growing.
    if (record->winStreak >= TierStreak(record->tier) && record->tier < kHighestTier) {
        ++record->tier;
        record->winStreak = 0;
        record->skipTimes = 0;
    }
    // Only a win gets this far, so this is where a player is joined to a board; the score set is
    // the total, not the gain.
    m_boards.SetScore(m_boards.Join(window.eventKey, playerId), playerId, record->score);
    Save(*record);
}

// Makes a match for the searching record and returns its id, or an empty string while it is too
// early. A real partner is preferred, a population player is the fallback. The partner's record is
// saved here, but `record` is only changed in memory and the caller has to save it.
std::string VersusMatches::Pair(const VersusWindow& window, Record& record) {
    const DateTime now = DateTime::UtcNow();
    if (record.searches < kSearchesBeforeAPairing)
        return "";
    std::optional<Record> partner;
    // Candidates have matching switched on and searched within kSearchingFor, the most recent
    // first.
    for (const Database::Row& row : m_server.backend.Run(
             "SELECT player FROM versus_records WHERE family = ? AND event_key = ? AND is_match = 1 AND "
             "last_search >= ? AND player <> ? ORDER BY last_search DESC",
             {m_rules.family, window.eventKey, Ms(now - kSearchingFor), record.player})) {
        std::optional<Record> other = Load(window.eventKey, row[0]);
        if (!other)
            continue;
        // A candidate's match may have run out without anyone looking at it since. Settling it
        // first frees that player, and also refreshes `other` before it is changed and saved as
        // the partner.
        Settle(window, *other);
        const std::optional<Match> running = LoadMatch(other->match);
        if (!running || running->ended) {
            partner = other;
            break;
        }
    }

    const std::string number = std::to_string(record.totalMatch + 1);
    std::string opponent;
    // For an event key E, player A's fifth match gets "E-A-5", or "E-A-5-B" with partner B. The
    // number comes from totalMatch, which grows with each match, so ids do not repeat within the
    // event.
    std::string id = Format("{0}-{1}-{2}", window.eventKey, record.player, number);
    if (partner) {
        id += "-" + partner->player;
    } else {
        const int power = m_server.population.Card(record.player).power;
        const auto near = [power](const SimulatedPlayer& player) {
            // A player without known power accepts anyone, as a share of 0 would leave only an
            // exact match.
            return power <= 0 || std::abs(player.power - power) <= kPowerSpread * power;
        };
        std::vector<int> drawn =
            m_server.population.Draw({m_rules.family, window.eventKey, record.player, number}, 1, near);
        // With nobody near in power, the whole population is eligible. Should that be empty too,
        // `at` below throws before any row of the match is written.
        if (drawn.empty())
            drawn = m_server.population.Draw({m_rules.family, window.eventKey, record.player, number}, 1);
        opponent = m_server.population.At(drawn.at(0)).id;
    }

    RandomSource random = m_server.population.Random({m_rules.family, "tasks", id});
    std::vector<std::string> tasks = m_rules.drawTasks(random);
    // The upper bound is exclusive, so the tier is one below, the same or one above, kept within
    // the valid range: a player at tier 1 meets tier 1 or 2.
    const int opponentTier = std::clamp(record.tier + random.Range(-1, 2), 1, kHighestTier);
    std::vector<std::string> players{record.player};
    if (partner)
        players.push_back(partner->player);
    m_server.backend.Run("INSERT INTO versus_matches VALUES (?, ?, ?, ?, ?, ?, ?, ?, 0, '', '')",
                         {id, m_rules.family, window.eventKey, Ms(now), Json(tasks).Dump(), Json(players).Dump(),
                          opponent, opponentTier});
    const std::string zeros = Json(std::vector<int>(tasks.size(), 0)).Dump();
    // The requesting player counts as told of the start, since the reply to the search carries the
    // match. The partner does not, which makes that player's Poll push it. The values go in by
    // position, so they must follow the table's columns.
    for (const std::string& player : players)
        m_server.backend.Run("INSERT INTO versus_sides VALUES (?, ?, ?, 0, 0, ?, 0, 0)",
                             {id, player, zeros, player == record.player ? 1 : 0});

    // Both real sides get the same bookkeeping. Zeroing `searches` means that the next match again
    // takes the full number of searches.
    for (Record* side : {&record, partner ? &*partner : nullptr}) {
        if (!side)
            continue;
        ++side->totalMatch;
        side->match = id;
        side->skippedMatch = false;
        side->searches = 0;
    }
    if (partner)
        Save(*partner);
    return id;
}

// ---- replies ----

Json VersusMatches::TierEntry(int tier) const {
    const Json tiers = Json::TryParse(m_server.values.Value(kRankingRewards)).value_or(Json());
    const int index = std::min(tier, kTiersWithOwnRewards) - 1;
    if (!tiers.IsArray() || index < 0 || index >= tiers.Size())
        return Json();
    return tiers[index];
}

int VersusMatches::TierStreak(int tier) const {
    const int streak = TierEntry(tier)["win_streak"].AsInt(0);
    return streak > 0 ? streak : kDefaultTierStreak;
}

Json VersusMatches::TierRewards(int tier) const {
    const Json rewards = TierEntry(tier)["rewards"];
    return rewards.IsObject() ? rewards : Json::Object();
}

// Builds the form of a match that both replies and pushed messages use, with users keyed by player
// id. It does not settle, so callers do that first if the outcome matters.
Json VersusMatches::MatchJson(const Match& match, DateTime now) const {
    Json tasks = Json::Array();
    for (const auto& [name, count] : match.tasks)
        tasks.Push(Format("{0},{1}", name, count));
    Json users = Json::Object();
    for (const std::string& side : Sides(match)) {
        const PlayerCard card = m_server.population.Card(side);
        int tier = match.opponentTier;
        // A real side shows its present tier, which may have risen since the match began. The
        // match's opponentTier remains only if that record is gone.
        if (side != match.opponent)
            if (const std::optional<Record> record = Load(match.eventKey, side))
                tier = record->tier;
        Json progress = Json::Object();
        const std::vector<int> counts = Progress(match, side, now);
        // Progress keys follow the order of the task list: "t0", "t1" and so on.
        for (int task = 0; task < Lists::Count(counts); ++task)
            progress.Set(Format("t{0}", task), counts[task]);
        users.Set(side, Json::Object({{"camp_name", card.simulated ? card.campName : card.name},
                                      {"profile", card.profile},
                                      {"power", card.power},
                                      {"rank", tier},
                                      {"progress", progress}}));
    }
    return Json::Object({{"timestamp", Ms(match.started)},
                         {"is_skip", match.skipper.empty() ? 0 : 1},
                         {"tasks", tasks},
                         {"users", users}});
}

Json VersusMatches::Data(const Record& record) const {
    const std::optional<std::string> board = m_boards.BoardOf(record.eventKey, record.player);
    return Json::Object({{"uid", record.player},
                         {"rank", record.tier},
                         {"win_streak", record.winStreak},
                         {"match_winstreak", record.matchWinStreak},
                         {"score", record.score},
                         {"claimed_rewards", record.claimed},
                         {"matchId", record.skippedMatch ? "" : record.match},
                         {"leaderboardId", board.value_or("")},
                         {"leaderboard_claimed", record.boardClaimed ? 1 : 0},
                         {"total_match", record.totalMatch},
                         {"is_match", record.isMatch ? 1 : 0},
                         {"skip_times", record.skipTimes}});
}

Json VersusMatches::Answer(const Record& record, bool withMatch) const {
    Json data = Data(record);
    if (withMatch)
        if (const std::optional<Match> match = LoadMatch(record.match)) {
            data.Set("match", MatchJson(*match, DateTime::UtcNow()));
            // A reply that shows an ended match counts as telling the player, so Poll does not
            // push the same ending again. This makes the method write to the database although it
            // is const.
            if (match->ended)
                m_server.backend.Run("UPDATE versus_sides SET told_end = 1 WHERE match = ? AND player = ?",
                                     {match->id, record.player});
        }
    return Reply::Ok(data);
}

// ---- the functions ----

Json VersusMatches::Init(const Json& parameters) {
    const VersusWindow window = WindowFor(parameters);
    // First call in an event: a player without a record gets a fresh one, which the Save below
    // stores. Calling it again just settles and returns the existing record.
    Record record = Load(window.eventKey, m_server.accounts.PlayerId())
                        .value_or(Record{window.eventKey, m_server.accounts.PlayerId()});
    Settle(window, record);
    Save(record);
    return Answer(record, true);
}

Json VersusMatches::ActiveMatch(const Json& parameters) {
    auto [window, record] = Settled(parameters);
    const int active = parameters["active"].AsInt(-1);
    // A missing value reads as -1 and is refused, so leaving it out does not switch matching off.
    if (active != 0 && active != 1)
        return Reply::Fail("active is 1 or 0");
    // Only the change from off to on restarts the count. Repeating the request while matching is
    // on keeps the searches already made.
    if (active == 1 && !record.isMatch)
        record.searches = 0;
    record.isMatch = active == 1;
    Save(record);
    Json reply = Answer(record, true);
    reply.Set("is_match", record.isMatch ? 1 : 0);
    return reply;
}

Json VersusMatches::StartMatch(const Json& parameters) {
    auto [window, record] = Settled(parameters);
    const DateTime now = DateTime::UtcNow();
    if (const std::optional<Match> match = LoadMatch(record.match); match && !match->ended)
        return Reply::Fail("in match");
    if (!record.isMatch)
        return Reply::Fail("matching is off");
    // The window stays open for a day after its end, but no new match may start in it.
    if (now >= window.end)
        return Reply::Fail("event has ended");
    // Drops the finished match, so an unsuccessful search is not answered with the previous one.
    record.match.clear();
    record.skippedMatch = false;
    // Must come before Pair, which reads the count: the first search makes it 1 and finds nothing,
    // the second makes it 2 and pairs.
    ++record.searches;
    record.lastSearch = now;
    const bool paired = !Pair(window, record).empty();
    // Needed even when no match was made: the saved time of the search is what lets another
    // player's Pair find this one.
    Save(record);
    return Answer(record, paired);
}

Json VersusMatches::MatchInfo(const Json& parameters) {
    auto [window, record] = Settled(parameters);
    Save(record);
    return Answer(record, true);
}

// Takes the new count of one task, checks it against the pace of play, and stores it. The count is
// absolute, so sending the same request twice does not add twice.
Json VersusMatches::Update(const Json& parameters) {
    auto [window, record] = Settled(parameters);
    Save(record);
    std::optional<Match> match = LoadMatch(record.match);
    const int task = parameters["task"].AsInt(-1);
    if (parameters["force_set_value"].AsInt(0) != 1)
        return Reply::Fail("only absolute counts are taken");
    // Settling came first, so an upload that arrives after the match's end is refused here.
    // Comparing ids also keeps a late upload for an earlier match out of the current one.
    if (!match || match->ended || parameters["match"].AsString() != match->id)
        return Reply::FailNaming("match", "not in this match");
    if (task < 0 || task >= Lists::Count(match->tasks))
        return Reply::Fail("no such task");

    const DateTime now = DateTime::UtcNow();
    std::vector<int> counts = Progress(*match, record.player, now);
    const int64_t before = std::accumulate(counts.begin(), counts.end(), int64_t{0});
    // Despite its name the parameter is the new total. It is held between 0 and the task's count,
    // so surplus on one task cannot stand in for another.
    counts[task] = std::clamp(parameters["increment"].AsInt(0), 0, match->tasks[task].second);
    // The side's counts rise no faster than play makes the tasks' objects or wins their levels.
    const std::optional<DateTime> counted =
        SideTime("SELECT counted_at FROM versus_sides WHERE match = ? AND player = ?", *match, record.player);
    // The pace applies to the sum over all tasks, so spreading units over several tasks gains
    // nothing. The stamp starts no earlier than the match, which is also what a side that has not
    // yet been counted uses.
    const std::optional<Earned> taken =
        Earn(m_rules.pace, {before, std::max(match->started, counted.value_or(match->started))},
             std::accumulate(counts.begin(), counts.end(), int64_t{0}), now);
    if (!taken)
        return Reply::Fail("more than play makes by now");
    // Every task has to be full: for counts of 2 and 3, uploads of 2 and 2 leave the side
    // unfinished and done_at at 0.
    bool done = true;
    for (int index = 0; index < Lists::Count(counts); ++index)
        done = done && counts[index] >= match->tasks[index].second;
    m_server.backend.Run(
        "UPDATE versus_sides SET counts = ?, done_at = ?, counted_at = ? WHERE match = ? AND player = ?",
        {Json(counts).Dump(), done ? Ms(now) : 0, Ms(taken->stamp), match->id, record.player});
    // Run after the row is written, so a completing upload ends the match and its reply already
    // shows the result.
    Settle(window, record);
    return Answer(record, true);
}

Json VersusMatches::SkipMatch(const Json& parameters) {
    // Settling first means that a match already lost or out of time cannot be turned into a skip.
    auto [window, record] = Settled(parameters);
    const std::optional<Match> match = LoadMatch(record.match);
    if (!match || match->ended) {
        Save(record);
        return Reply::Fail("not in a match");
    }
    m_server.backend.Run("UPDATE versus_sides SET skipped_at = ? WHERE match = ? AND player = ?",
                         {Ms(DateTime::UtcNow()), match->id, record.player});
    // Ends the match directly instead of through Settle, which then finds it ended and applies no
    // result. The other side neither wins nor loses by it.
    m_server.backend.Run("UPDATE versus_matches SET ended = 1, skipper = ? WHERE id = ?", {record.player, match->id});
    ++record.skipTimes;
    record.skippedMatch = true;
    Save(record);
    return Answer(record, false);
}

Json VersusMatches::ClaimRewards(const Json& parameters) {
    auto [window, record] = Settled(parameters);
    Save(record);
    const int tier = parameters["rank"].AsInt(0);
    const std::string position = parameters["collect"].AsString();
    // A position is one character followed by the wins it needs, so "x3" asks for 3. A single
    // character or a rest that is no number is refused below.
    const std::optional<int> wins = position.size() > 1 ? Parse::Int(position.substr(1)) : std::nullopt;
    const std::string key = Format("r{0}_{1}", tier, position);
    if (tier < 1 || tier > kHighestTier || !wins || !TierRewards(tier).Has(position))
        return Reply::Fail("no such reward");
    if (record.claimed.Has(key))
        return Reply::Fail("already claimed");
    // All positions of a tier already passed are reached, whatever its streak was. At tier 3 with
    // winStreak 1, those of tier 2 are open, while "x2" of tier 3 has to wait. Once the event has
    // ended this condition no longer applies.
    const bool reached = tier < record.tier || (tier == record.tier && record.winStreak >= *wins);
    if (!reached && DateTime::UtcNow() < window.end)
        return Reply::Fail("not reached");
    record.claimed.Set(key, 1);
    Save(record);
    return Answer(record, true);
}

// Reads the scores as stored, without settling; a match that has run out counts from the next
// request or Poll that settles it.
Json VersusMatches::GetRanks(const Json& parameters) {
    const VersusWindow window = WindowFor(parameters);
    const Record record = LoadOrRefuse(window, m_server.accounts.PlayerId());
    const std::optional<std::string> board = m_boards.NamedBoard(window.eventKey, record.player, parameters);
    if (!board)
        return Reply::FailNaming("leaderboard", "not on this leaderboard");
    Json data = Data(record);
    data.Set("users", m_boards.Users(*board, Window(window), DateTime::UtcNow()));
    return Reply::Ok(data);
}

Json VersusMatches::ClaimRankRewards(const Json& parameters) {
    const VersusWindow window = WindowFor(parameters);
    Record record = LoadOrRefuse(window, m_server.accounts.PlayerId());
    // Ranks can still change before the end. As the window closes a day after it, that day is the
    // time for claiming.
    if (DateTime::UtcNow() < window.end)
        return Reply::Fail("event has not ended");
    return m_boards.ClaimReply(Reply::Ok(Data(record)), window.eventKey, record.player, Window(window),
                               record.boardClaimed, [&] {
                                   // Runs only if ClaimReply calls it, so flag and row change
                                   // together and a claim that is turned down leaves both alone.
                                   record.boardClaimed = true;
                                   Save(record);
                               });
}

Json VersusMatches::UpdateProfile(const Json& parameters) {
    const VersusWindow window = WindowFor(parameters);
    // Stores nothing itself: it checks the event and the record and returns the player's data
    // without the match.
    return Answer(LoadOrRefuse(window, m_server.accounts.PlayerId()), false);
}

// ---- pushed messages ----

void VersusMatches::Poll() {
    const DateTime now = DateTime::UtcNow();
    // A clock set back puts `now` before the last poll. The first comparison lets the poll run
    // then, instead of waiting until the old time is reached again.
    if (!m_server.accounts.IsSignedIn() || (now >= m_lastPoll && now - m_lastPoll < kPollEvery))
        return;
    m_lastPoll = now;
    // Uses ServedWindow rather than WindowFor, as there is no request to refuse: no open event
    // just means nothing to do.
    const std::optional<VersusWindow> window = ServedWindow(now);
    if (!window)
        return;
    m_server.backend.Transaction([&] {
        std::optional<Record> record = Load(window->eventKey, m_server.accounts.PlayerId());
        if (!record)
            return;
        // Lets a match end while the player sends nothing, and comes before the message is built
        // so that it shows the outcome.
        Settle(*window, *record);
        Save(*record);
        if (const std::optional<Match> match = LoadMatch(record->match)) {
            const std::vector<Database::Row> told =
                m_server.backend.Run("SELECT told_start, told_end FROM versus_sides WHERE match = ? AND player = ?",
                                     {match->id, record->player});
            const bool toldStart = !told.empty() && told[0][0] == "1";
            const bool toldEnd = !told.empty() && told[0][1] == "1";
            // One message for the start and one for the end. If the match ended before its start
            // was told, a single message covers both, since told_start is set along with told_end.
            if ((!toldStart && !match->ended) || (match->ended && !toldEnd)) {
                m_server.documents.PushMessage(m_rules.matchMessage, MatchJson(*match, now));
                m_server.backend.Run("UPDATE versus_sides SET told_start = 1, told_end = ? WHERE match = ? AND "
                                     "player = ?",
                                     {match->ended ? 1 : 0, match->id, record->player});
            }
        }
        if (const std::optional<std::string> board = m_boards.BoardOf(window->eventKey, record->player)) {
            // A player without a rank counts as -1, the same as a fresh record, so no message goes
            // out until there is a rank to tell.
            const int rank = m_boards.RankOf(*board, record->player, Window(*window), now).value_or(-1);
            if (rank != record->lastRank) {
                m_server.documents.PushMessage(m_rules.rankMessage, rank);
                record->lastRank = rank;
                // Without this the same rank would be pushed again at the next poll.
                Save(*record);
            }
        }
    });
}

} // namespace Platform
