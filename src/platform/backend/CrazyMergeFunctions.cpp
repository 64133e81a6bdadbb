#include "platform/backend/CrazyMergeFunctions.h"

#include "platform/backend/Accounts.h"
#include "platform/backend/Documents.h"

namespace Platform {
namespace {

constexpr int kCrazyMostWindows = 2000;
constexpr TimeSpan kCrazyDefaultWindow = TimeSpan::FromTicks(5 * TimeSpan::TicksPerDay);

Json CrazyMergeContent() {
    static const Json content = Json::Parse(Assets::TryRead(CrazyMergeFunctions::kContentFile).value_or("{}"));
    return content;
}

std::optional<DateTime> CrazyWindowTime(const Json& value) {
    if (!value.IsString() || value.AsString().empty())
        return std::nullopt;
    const std::optional<DateTimeOffset> time = DateTimeOffset::TryParse(value.AsString());
    return time ? std::optional(DateTime::SpecifyKind(time->UtcDateTime(), DateTimeKind::Utc)) : std::nullopt;
}

} // namespace

CrazyMergeFunctions::CrazyMergeFunctions(ServerContext server)
    : DatedBoardFamily(server, {.family = "crazymerge",
                                .keyPrefix = kKeyPrefix,
                                .unknownKey = "no such event",
                                .collection = "crazymerge",
                                .defaultRun = kCrazyDefaultWindow,
                                .lowest = CrazyMergeContent()["lowest"].AsInt(0),
                                .highest = CrazyMergeContent()["highest"].AsInt(0),
                                .boardSize = CrazyMergeContent()["rivals"].AsInt(30) + 1,
                                .told = [](int rank) { return Json(ToText(rank)); },
                                // A keen rival gathers 14000 over the event's days: a total adds 5000 at once and
                                // 20000 an hour since the last, well above what a keen player earns and far below what
                                // would wrap.
                                .pace = {.atOnce = 5000, .anHour = 20000}}) {}

Json CrazyMergeFunctions::Run(const std::string& name, const Json& parameters) {
    static const FunctionTable<CrazyMergeFunctions> functions = {
        {"crazymerge-init", &CrazyMergeFunctions::Init},
        {"crazymerge-update", &CrazyMergeFunctions::Update},
        {"crazymerge-get_ranks", &CrazyMergeFunctions::GetRanks},
        {"crazymerge-claim_rewards", &CrazyMergeFunctions::ClaimRewards},
    };
    return functions.RunChecked<BoardRefusal>(*this, m_server.accounts.IsSignedIn(), name, parameters);
}

std::optional<BoardWindow> CrazyMergeFunctions::WindowIn(const Json& config, const std::string& key) {
    std::optional<DateTime> start = CrazyWindowTime(config["start"]);
    std::optional<DateTime> end = CrazyWindowTime(config["end"]);
    const Json& cycleValue = config["cycle"];
    const int cycle = cycleValue.IsString() ? Parse::Int(cycleValue.AsString()).value_or(0) : cycleValue.AsInt(0);
    if (!start || !end || cycle < 1 || *start > *end)
        return std::nullopt;
    // The served window may be an earlier or a later one than the key's: walk to it either way.
    const auto keyOf = [](DateTime time) { return kKeyPrefix + time.ToString("yyyyMMdd"); };
    for (int turn = 0; turn < kCrazyMostWindows && keyOf(*start) < key; ++turn) {
        start = start->AddDays(cycle);
        end = end->AddDays(cycle);
    }
    for (int turn = 0; turn < kCrazyMostWindows && keyOf(*start) > key; ++turn) {
        start = start->AddDays(-cycle);
        end = end->AddDays(-cycle);
    }
    if (keyOf(*start) == key)
        return BoardWindow{*start, *end};
    return std::nullopt;
}

std::optional<BoardWindow> CrazyMergeFunctions::Served(const std::string& key) const {
    return WindowIn(m_server.documents.Load("configs", "event_crazymerge"), key);
}

Json CrazyMergeFunctions::Init(const Json& parameters) {
    const std::string key = CheckedKey(parameters["event_id"]);
    const Earned score = TakenScore(key, parameters["score"]);
    const BoardWindow window = WindowOf(key);
    const DateTime now = DateTime::UtcNow();
    // After the window the totals stand: a player on a board still learns it, to claim; nobody joins.
    const bool ended = now >= window.end;
    if (!ended && now < window.start)
        throw BoardRefusal("the event has not started");
    const std::string board = Enter(key, score, ended, "the event has ended");
    Json reply = Json::Object({{"result", "ok"}, {"leaderboard", board}});
    reply.Set("rank", PlaceOf(board, window, ended ? window.end : now));
    return reply;
}

Json CrazyMergeFunctions::Update(const Json& parameters) {
    const std::string key = CheckedKey(parameters["event_id"]);
    const Earned score = TakenScore(key, parameters["score"]);
    const std::string board = BoardFor(key, parameters);
    const BoardWindow window = WindowOf(key);
    if (DateTime::UtcNow() >= window.end)
        throw BoardRefusal("the event has ended");
    SetScore(board, score);
    return Json::Object({{"result", "ok"}, {"rank", PlaceOf(board, window, DateTime::UtcNow())}});
}

Json CrazyMergeFunctions::GetRanks(const Json& parameters) {
    const std::string key = CheckedKey(parameters["event_id"]);
    const std::string board = BoardFor(key, parameters);
    const BoardWindow window = WindowOf(key);
    const DateTime at = std::min(DateTime::UtcNow(), window.end);
    Json reply = Reply::Ok(Json::Object({{"users", m_boards.Users(board, window, at)}}));
    reply.Set("rank", PlaceOf(board, window, at));
    reply.Set("uid", m_server.accounts.PlayerId());
    return reply;
}

Json CrazyMergeFunctions::ClaimRewards(const Json& parameters) {
    const std::string key = CheckedKey(parameters["event_id"]);
    const std::string board = BoardFor(key, parameters);
    const std::optional<BoardWindow> window = Served(key);
    if (!window || DateTime::UtcNow() < window->end)
        throw BoardRefusal("the event has not ended");
    const std::string& player = m_server.accounts.PlayerId();
    const int rank = PlaceOf(board, *window, window->end);
    // A settled claim still tells the place, which a game of an older version, whose first answer was lost, pays by
    // its own mark; the game asks by the ask's id, whose first answer comes back to it, and takes this one as settled.
    if (m_entrants.Claimed(key, player)) {
        Json settled = Json::Object({{"result", "ok"}, {"claimed", 1}});
        if (rank >= 0)
            settled.Set("rank", rank);
        return settled;
    }
    // The claim is settled only by the reply that pays it: one without a place is refused and leaves it open, and
    // the reply is complete before the claim is written, in the same transaction.
    if (rank < 0)
        throw BoardRefusal("no place on this leaderboard");
    Json reply = Json::Object({{"result", "ok"}, {"rank", rank}});
    m_entrants.Enter(key, player);
    m_entrants.Claim(key, player);
    return reply;
}

} // namespace Platform
