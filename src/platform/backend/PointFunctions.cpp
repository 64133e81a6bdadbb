#include "platform/backend/PointFunctions.h"

#include "base/Format.h"
#include "platform/backend/Accounts.h"
#include "platform/backend/Calendar.h"
#include "platform/backend/Documents.h"

namespace Platform {
namespace {

constexpr const char* kKeyPrefix = "point_";
constexpr int kMostRunCycles = 100;
constexpr TimeSpan kDefaultRunLength = TimeSpan::FromTicks(5 * TimeSpan::TicksPerDay);

// A Json that may arrive as its own text.
Json Unwrapped(const Json& value) {
    return value.IsString() ? Json::TryParse(value.AsString()).value_or(Json()) : value;
}

Json BoardContent() {
    static const Json content = Json::Parse(Assets::Read(PointFunctions::kContentFile));
    return content;
}

// What play earns on the score event's board. A merge brings at most 7 points, for a pair of the top levels, which a
// camp holds only a few of; merges up from a generator's lowest objects average under 3 points. Fast play makes a
// merge every second or two (the driver's `merge-all` one every 1.7 s): a merge a second of those is under 10800 an
// hour. A task's own action brings its value up to the task's threshold, at most the widest step of the ladder. The
// game sends its score at most once a minute, so that what one upload adds is a minute of play at the most, which the
// pace earns: a score may add at once only the widest step and twenty top merges (180), and an hour of top merges every
// two seconds (12600) with the vault's four cards (585). So a score sent a minute after the last passes no real player
// more than 180 ahead; one sent after a wait adds what the pace earned meanwhile.
// The vault sells its cards for gems as often as the player likes: what a player buys past the pace is refused at
// first, and the game sends its score again until the board takes it, as the pace allows.
EarnedPace ScorePace() {
    constexpr int64_t kMostForAMerge = 7;
    constexpr int64_t kMergesAtOnce = 20;
    constexpr int64_t kMergesAnHour = 1800;
    const Json event = Json::Parse(Assets::Read(PointFunctions::kEventFile));
    int64_t vault = 0;
    for (const Json& card : event["event_pack"].Items())
        vault += card["score"].AsInt64(0);
    int64_t step = 0;
    int64_t previous = 0;
    std::vector<int64_t> thresholds;
    for (const Json& task : event["tasks"].Items())
        thresholds.push_back(task["points"].AsInt64(0));
    std::ranges::sort(thresholds);
    for (const int64_t threshold : thresholds) {
        step = std::max(step, threshold - previous);
        previous = threshold;
    }
    return {.atOnce = step + kMergesAtOnce * kMostForAMerge,
            .anHour = static_cast<double>(vault + kMergesAnHour * kMostForAMerge)};
}

} // namespace

PointFunctions::PointFunctions(ServerContext server)
    : DatedBoardFamily(server, {.family = "point",
                                .keyPrefix = kKeyPrefix,
                                .unknownKey = "no such board key",
                                .collection = "point_leaderboard",
                                .defaultRun = kDefaultRunLength,
                                .lowest = BoardContent()["lowest"].AsInt(0),
                                .highest = BoardContent()["highest"].AsInt(0),
                                .told = [](int rank) { return Json(rank); },
                                .pace = ScorePace()}) {}

Json PointFunctions::Run(const std::string& name, const Json& parameters) {
    static const FunctionTable<PointFunctions> functions = {
        {"point-init", &PointFunctions::Init},
        {"point-update", &PointFunctions::Update},
        {"point-get_ranks", &PointFunctions::GetRanks},
        {"point-claim_rewards", &PointFunctions::ClaimRewards},
        {"point-update_profile", &PointFunctions::UpdateProfile},
    };
    return functions.RunChecked<BoardRefusal>(
        *this, m_server.accounts.IsSignedIn(), name, parameters,
        [&](const std::string& message) { return Answer(parameters["key"].AsString(), Reply::Fail(message)); });
}

std::optional<BoardWindow> PointFunctions::ServedRun(const Json& eventConfig, const std::string& key) {
    for (const Json& entry : Unwrapped(eventConfig["scoreevents_v2"]).Items()) {
        for (const Json& dates : Unwrapped(entry["dates"]).Items()) {
            if (dates["is_active"].AsString() == "0")
                continue;
            std::optional<DateTime> start = ServedTime(dates["start"]);
            std::optional<DateTime> end = ServedTime(dates["end"]);
            const int cycle = dates["cycle"].AsInt(0);
            if (!start || !end || cycle < 1)
                continue;
            for (int turn = 0; turn < kMostRunCycles; ++turn) {
                if (kKeyPrefix + start->ToString("yyyyMMdd") == key)
                    return BoardWindow{*start, *end};
                start = start->AddDays(cycle);
                end = end->AddDays(cycle);
            }
        }
    }
    return std::nullopt;
}

std::optional<BoardWindow> PointFunctions::Served(const std::string& key) const {
    return ServedRun(m_server.documents.Load("configs", "event_config"), key);
}

Json PointFunctions::Answer(const std::string& key, Json reply) const {
    reply.Set("key", key);
    return reply;
}

Json PointFunctions::Init(const Json& parameters) {
    const std::string key = CheckedKey(parameters["key"]);
    // After the run the scores stand: a player already on a board still learns it (to claim), nobody joins. The score
    // sent then is not stored, so it is not weighed against the pace either: points that the pace held back in the
    // run's last minutes do not cost the player its board.
    const bool ended = DateTime::UtcNow() >= WindowOf(key).end;
    const Earned score = ended ? Earned{} : TakenScore(key, parameters["score"]);
    const std::string board = Enter(key, score, ended, "the run has ended");
    Json reply = Json::Object({{"result", "ok"}, {"key", key}, {"leaderboard", board}});
    reply.Set("rank", PlaceOf(board, WindowOf(key), DateTime::UtcNow()));
    return reply;
}

Json PointFunctions::Update(const Json& parameters) {
    const std::string key = CheckedKey(parameters["key"]);
    const std::string board = BoardFor(key, parameters);
    const Earned score = TakenScore(key, parameters["score"]);
    if (DateTime::UtcNow() >= WindowOf(key).end)
        throw BoardRefusal("the run has ended");
    SetScore(board, score);
    Json reply = Reply::Ok();
    reply.Set("rank", PlaceOf(board, WindowOf(key), DateTime::UtcNow()));
    return Answer(key, reply);
}

Json PointFunctions::GetRanks(const Json& parameters) {
    const std::string key = CheckedKey(parameters["key"]);
    const std::string board = BoardFor(key, parameters);
    const BoardWindow window = WindowOf(key);
    Json reply = Reply::Ok(Json::Object({{"users", m_boards.Users(board, window, DateTime::UtcNow())}}));
    reply.Set("rank", PlaceOf(board, window, DateTime::UtcNow()));
    reply.Set("uid", m_server.accounts.PlayerId());
    return Answer(key, reply);
}

Json PointFunctions::ClaimRewards(const Json& parameters) {
    const std::string key = CheckedKey(parameters["key"]);
    const std::string& player = m_server.accounts.PlayerId();
    const std::optional<BoardWindow> run = Served(key);
    if (!run || DateTime::UtcNow() < run->end)
        throw BoardRefusal("the run has not ended");
    return m_boards.ClaimReply(Answer(key, Reply::Ok()), key, player, *run, m_entrants.Claimed(key, player),
                               [&] { m_entrants.Claim(key, player); });
}

Json PointFunctions::UpdateProfile(const Json& parameters) {
    return Answer(CheckedKey(parameters["key"]), Reply::Ok());
}

// The score event's one entry of "scoreevents_v2", and its detail document. The window served is the period before
// the current one, from which the game follows the runs forward, so that a run in its result day is still found.
void CalendarKind_score(const CalendarRow& row, const CalendarWindow& current, const CalendarWindow& next,
                        const Json& templateJson, CalendarServing& serving) {
    const TimeSpan period = next.start - current.start;
    const Json window = Json::Object({{"is_active", "1"},
                                      {"cycle", ToText(current.cycleDays)},
                                      {"notice", SortableUtc(current.notice - period)},
                                      {"start", SortableUtc(current.start - period)},
                                      {"end", SortableUtc(current.end - period)}});
    Json entry = Json::Object({{"event_id", row.id}, {"open_version", "1.0.0"}, {"dates", Json::Array({window})}});
    Json list = serving.eventConfig.Has("scoreevents_v2") ? serving.eventConfig["scoreevents_v2"] : Json::Array();
    list.Push(std::move(entry));
    serving.eventConfig.Set("scoreevents_v2", std::move(list));
    serving.documents.Set(row.id, templateJson);
}

} // namespace Platform
