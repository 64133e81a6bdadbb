/*
 * Answers the calls about an event's leaderboard and the ranking lists drawn from it. Each handler
 * first has CheckedRankKey turn the request's key into an event and a time window, and then works
 * on the player's board in EventBoards, which supplies scores and ranks. Init is the only one that
 * joins a player to a board; Update, GetRanks and ClaimRewards ask for the board already held. The
 * sole table created here records claimed rewards. A request that breaks a rule is thrown as a
 * RankRefusal from wherever it is noticed.
 */
#include "platform/backend/RankFunctions.h"

#include "platform/backend/Accounts.h"
#include "platform/backend/Documents.h"
#include "platform/backend/RankingLists.h"

namespace Platform {
namespace {

// A type of its own, named to RunChecked, Refusing and RequiredBoard, keeps a refused request
// apart from other errors.
struct RankRefusal : Error {
    using Error::Error;
};

// Parsed at the first call and kept until the program ends, so references into it stay valid, but
// a later change of the file is not picked up.
const Json& RankContent() {
    static const Json content = Json::Parse(Assets::Read(RankFunctions::kContentFile));
    return content;
}

struct RankKey {
    std::string key;
    std::string event;
    BoardWindow window;
};

// "<event>_yyyyMMdd", the date being the event's end; the event's run is taken to be the days before it.
RankKey CheckedRankKey(const Json& parameters) {
    const std::string key = parameters["key"].IsString() ? parameters["key"].AsString() : "";
    // The last underscore is the divider, so an event's name may hold underscores itself. In
    // "spring_run_20300115" it is at 10, and the size 19 is 10 + 9: the underscore and exactly
    // eight characters of date.
    const size_t bar = key.rfind('_');
    const std::optional<DateTime> end =
        bar == std::string::npos ? std::nullopt : DateTime::TryParseExact(key.substr(bar + 1), "yyyyMMdd");
    if (!end || bar == 0 || key.size() != bar + 9)
        throw RankRefusal("no such leaderboard key");
    const std::string event = key.substr(0, bar);
    if (parameters.Has("event") && parameters["event"].AsString() != event)
        throw RankRefusal("the key belongs to another event");
    // Marks the date as UTC without shifting it, to match UtcNow. The window closes at midnight as
    // the named day begins: with 7 run days, the key for 15 January covers 8 January up to the end
    // of the 14th.
    const DateTime close = DateTime::SpecifyKind(*end, DateTimeKind::Utc);
    return {key, event, {close - TimeSpan::FromDays(RankContent()["run_days"].AsInt(7)), close}};
}

// The game sends a score from this one on as 65000, unless the account is exempt from the ceiling.
constexpr int kEventPointCeiling = 1000000;

int ScoreOf(const ServerContext& server, const Json& parameters) {
    // A missing score reads as -1 and is refused with the negative ones. The player's stored
    // standing is looked up only for a score that reaches the ceiling.
    const int score = parameters["score"].AsInt(-1);
    if (score < 0)
        throw RankRefusal("score is a whole number from 0");
    if (score >= kEventPointCeiling &&
        !server.documents.Load(Documents::kStandingCollection, server.accounts.PlayerId())["unblock_event_point"]
             .AsBool())
        throw RankRefusal("the score is past the event's ceiling");
    return score;
}

Json Answer(const RankKey& key, Json reply) {
    reply.Set("event", key.event);
    return reply;
}

} // namespace

RankFunctions::RankFunctions(ServerContext server)
    : m_server(server), m_boards(server, "rank", RankContent()["lowest"].AsInt(0), RankContent()["highest"].AsInt(0)) {
    // The primary key allows one claim per player and period key; a second INSERT would fail,
    // which is why ClaimRewards looks before it writes.
    server.backend.Run("CREATE TABLE IF NOT EXISTS rank_claims (event_key TEXT NOT NULL, player TEXT NOT NULL, "
                       "PRIMARY KEY (event_key, player))");
}

int RankFunctions::BracketOf(int rank) {
    if (rank < 0 || rank >= EventBoards::kBoardSize)
        return -1;
    if (rank < 3)
        return rank;
    return rank < 10 ? 3 : (rank < 25 ? 4 : 5);
}

Json RankFunctions::Run(const std::string& name, const Json& parameters) {
    static const FunctionTable<RankFunctions> functions = {
        {"rank-init", &RankFunctions::Init},
        {"rank-update", &RankFunctions::Update},
        {"rank-get_ranks", &RankFunctions::GetRanks},
        {"rank-claim_rewards", &RankFunctions::ClaimRewards},
        {"rank-update_profile", &RankFunctions::UpdateProfile},
    };
    return functions.RunChecked<RankRefusal>(*this, m_server.accounts.IsSignedIn(), name, parameters);
}

std::optional<Json> RankFunctions::RankingList(RankingScope scope, const std::string& collection,
                                               const Json& parameters) {
    // An empty result, unlike a refusal, says that the collection is not one of this family's.
    if (collection != "rank_leaderboard" && collection != "rank_user")
        return std::nullopt;
    return Refusing<RankRefusal>([&] {
        // Here the request's "event" carries the whole period key, so it is passed on under the
        // name that CheckedRankKey reads.
        const RankKey key = CheckedRankKey(Json::Object({{"key", parameters["event"]}}));
        // Time stops at the event's end, so a list asked for later is reckoned as at the close.
        const DateTime now = std::min(DateTime::UtcNow(), key.window.end);
        return RankingLists::Answer(m_server, m_boards, scope, key.key, key.window, now);
    });
}

Json RankFunctions::Init(const Json& parameters) {
    const RankKey key = CheckedRankKey(parameters);
    const std::string& player = m_server.accounts.PlayerId();
    const int score = ScoreOf(m_server, parameters);
    const std::optional<std::string> joined = m_boards.BoardOf(key.key, player);
    // Read once, so that the check for joining and the storing of the score agree even if the
    // event ends during the call.
    const bool ended = DateTime::UtcNow() >= key.window.end;
    // Only a newcomer can be refused here: a score of 10 is too low and 11 joins. A player who has
    // joined still gets their board and rank after the end, but the score sent is then not stored.
    if (!joined && (score <= kJoinScore || ended))
        throw RankRefusal(ended ? "the event has ended" : "the score is too low to join");
    const std::string board = joined ? *joined : m_boards.Join(key.key, player);
    if (!ended)
        m_boards.SetScore(board, player, score);
    Json reply = Answer(key, Json::Object({{"result", "ok"}, {"leaderboard", board}}));
    reply.Set("rank", m_boards.RankOf(board, player, key.window, DateTime::UtcNow()).value_or(-1));
    if (!joined)
        reply.Set("justEntered", 1);
    return reply;
}

Json RankFunctions::Update(const Json& parameters) {
    const RankKey key = CheckedRankKey(parameters);
    const std::string& player = m_server.accounts.PlayerId();
    const std::string board = m_boards.RequiredBoard<RankRefusal>(key.key, player, parameters);
    const int score = ScoreOf(m_server, parameters);
    // Stricter than Init, which still answers a joined player after the end.
    if (DateTime::UtcNow() >= key.window.end)
        throw RankRefusal("the event has ended");
    m_boards.SetScore(board, player, score);
    Json reply = Answer(key, Json::Object({{"result", "ok"}}));
    reply.Set("rank", m_boards.RankOf(board, player, key.window, DateTime::UtcNow()).value_or(-1));
    return reply;
}

Json RankFunctions::GetRanks(const Json& parameters) {
    const RankKey key = CheckedRankKey(parameters);
    const std::string& player = m_server.accounts.PlayerId();
    const std::string board = m_boards.RequiredBoard<RankRefusal>(key.key, player, parameters);
    const DateTime now = std::min(DateTime::UtcNow(), key.window.end);
    Json users = m_boards.Users(board, key.window, now);
    Json rewards = Json::Array();
    for (const Json& bracket : RankContent()["rewards"].Items())
        rewards.Push(bracket.AsString());
    const Json& resources = RankContent()["resources"];
    Json reply = Answer(key, Json::Object({{"result", "ok"}}));
    reply.Set("rank", m_boards.RankOf(board, player, key.window, now).value_or(-1));
    reply.Set("resource", resources.Has(key.event) ? resources[key.event].AsString() : "");
    // The users are turned to text inside an object that is itself turned to text, so a reader
    // must parse "data" and then its "users" again. "rewards" is text holding a list.
    reply.Set("data", Json::Object({{"users", users.Dump()}}).Dump());
    reply.Set("rewards", rewards.Dump());
    return reply;
}

Json RankFunctions::ClaimRewards(const Json& parameters) {
    const RankKey key = CheckedRankKey(parameters);
    const std::string& player = m_server.accounts.PlayerId();
    if (DateTime::UtcNow() < key.window.end)
        throw RankRefusal("the event has not ended");
    const std::string board = m_boards.RequiredBoard<RankRefusal>(key.key, player, parameters);
    // A settled claim still names what it gave, so that a game whose first answer was lost can pay it: the game keeps
    // its own mark of what it asked for and paid.
    const bool settled =
        m_server.backend.Find("SELECT 1 FROM rank_claims WHERE event_key = ? AND player = ?", {key.key, player})
            .has_value();
    // Ranked at the window's end rather than now, so the time of the claim does not move the
    // moment the rank is taken for. Rank 12 falls in bracket 4 and takes the fifth reward; a
    // player without a rank passes -1 and gets bracket -1.
    const int bracket = BracketOf(m_boards.RankOf(board, player, key.window, key.window.end).value_or(-1));
    if (!settled)
        m_server.backend.Run("INSERT INTO rank_claims VALUES (?, ?)", {key.key, player});
    const Json& rewards = RankContent()["rewards"];
    // "claimed" is 0 the first time and 1 after that, while "rewards" is filled either way. A
    // bracket outside the list gives an empty text instead of reading past its end.
    return Answer(key, Json::Object({{"result", "ok"},
                                     {"claimed", settled ? 1 : 0},
                                     {"rewards", bracket >= 0 && bracket < rewards.Size() ? rewards[bracket].AsString()
                                                                                          : std::string()}}));
}

Json RankFunctions::UpdateProfile(const Json& parameters) {
    // Nothing is stored: the key is checked, so a bad one is still refused, and the answer is ok.
    return Answer(CheckedRankKey(parameters), Json::Object({{"result", "ok"}}));
}

} // namespace Platform
