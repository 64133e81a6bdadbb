/*
 * Ranks players of an event in groups that mix real members with simulated rivals, and answers the
 * "leaderboard-" calls. Joining seats the player in the first group with a free place, or opens a
 * new one filled with rivals; refreshing, reading, updating and claiming then need that seat and
 * are refused without it. Two tables hold the groups and members, but a rival's score and name are
 * worked out on each read, so ranks are never taken from storage for a board. The group boards
 * come from one group's sorted rows, while the friends, league and global boards merge the rows of
 * all the event's groups and cut them down.
 */
#include "platform/backend/LeaderboardFunctions.h"

#include "base/Format.h"
#include "platform/backend/Accounts.h"
#include "platform/backend/Documents.h"
#include "platform/backend/EarnedPace.h"
#include "platform/backend/Population.h"

namespace Platform {
namespace {
namespace GroupParts {

// Thrown by any helper or call to end it with a reply the client can read. It is a type of its own
// so that `Run` can tell it from other errors; its text becomes the reply's message.
struct Refusal : Error {
    using Error::Error;
};

// Both limits count bytes, not characters, so a text in a non-Latin script reaches them sooner.
constexpr size_t kLongestEventText = 64;
constexpr size_t kLongestProfileText = 128;

int64_t NowMilliseconds() {
    return DateTime::UtcNow().ToUnixTimeMilliseconds();
}

// A required text: absent, empty, no text and over-long are all refused alike under the key's
// name, so a bad "event_id" answers "invalid_event_id". 64 bytes pass, 65 do not.
std::string EventText(const Json& parameters, const char* key) {
    const Json& value = parameters[key];
    if (!value.IsString() || value.AsString().empty() || value.AsString().size() > kLongestEventText)
        throw Refusal(Format("invalid_{0}", key));
    return value.AsString();
}

// An absent text is empty; one that is no text or too long is refused.
std::optional<std::string> ProfileText(const Json& parameters, const char* key) {
    const Json& value = parameters[key];
    if (value.IsNull())
        return std::nullopt;
    if (!value.IsString() || value.AsString().size() > kLongestProfileText)
        throw Refusal(Format("invalid_{0}", key));
    return value.AsString();
}

// The event's type and id.
std::pair<std::string, std::string> EventOf(const Json& parameters) {
    // The type is read first, so a call with both texts bad is refused for "event_type".
    std::string type = EventText(parameters, "event_type");
    return {std::move(type), EventText(parameters, "event_id")};
}

int Score(const Json& parameters) {
    const Json& value = parameters["score"];
    // The range is checked in 64 bits before the value is narrowed to an int, so a number such as
    // 3000000000 is refused instead of wrapping round.
    if (!value.IsInteger() || value.AsInt64() < 0 || value.AsInt64() > INT32_MAX)
        throw Refusal("invalid_score");
    return value.AsInt();
}

// How fast a member's score may rise since their last (`Earn`). The game's features give these events no score: the
// SDK's samples join with 50 and send 1 after. So a score adds at once what two such joins bring, and an hour twice
// the keenest rival's pace, 1200 over the seven days: a client that lies about its score, however often it sends,
// climbs no faster than the keenest rival, and starts no higher than the samples.
constexpr EarnedPace kPace{.atOnce = 100,
                           .anHour = 2.0 * LeaderboardFunctions::kHighestTotal / (LeaderboardFunctions::kRunDays * 24)};

// The score and stamp that the server takes of one sent; refused as "invalid_score" past the pace.
Earned TakenScore(const Earned& stored, int64_t sent, DateTime now) {
    // `stored` pairs the score already taken with the moment it counts from, and the result is a
    // new such pair. Callers must save both halves together, or the next score would be measured
    // from the wrong moment.
    const std::optional<Earned> taken = Earn(kPace, stored, sent, now);
    if (!taken)
        throw Refusal("invalid_score");
    return *taken;
}

// The group size or list length a caller asks for. Absent and 0 both mean the default, a negative
// number is refused, and one above `kMostMembers` is lowered to it without a refusal. The minimum
// is taken in 64 bits, so the cast to int cannot overflow.
int MembersCount(const Json& parameters) {
    const Json& value = parameters["members_count"];
    if (!value.IsNull() && !value.IsInteger())
        throw Refusal("invalid_members_count");
    const int64_t count = value.AsInt64(0);
    if (count < 0)
        throw Refusal("invalid_members_count");
    return count == 0 ? LeaderboardFunctions::kDefaultMembers
                      : static_cast<int>(std::min<int64_t>(count, LeaderboardFunctions::kMostMembers));
}

} // namespace GroupParts
} // namespace

// One board of an event. `opened` is where the rivals' curves start and the earliest moment a real
// member's score counts from; `capacity` counts real and simulated members together.
struct LeaderboardFunctions::Group {
    std::string id;
    std::string eventType;
    std::string eventId;
    int capacity = kDefaultMembers;
    DateTime opened;
};

// One ranked member as a board shows it. For a simulated row the score, refresh time, name and
// avatar come from the population, and only the uid and region from the table.
struct LeaderboardFunctions::Row {
    std::string uid;
    std::string name;
    // No value leaves "avatar" out of the reply, while an empty text is still sent. The
    // `has_avatar` column keeps the two apart in storage.
    std::optional<std::string> avatar;
    std::string region;
    int score = 0;
    // Unix time in milliseconds. For a rival that has scored it is cut to the whole minute, 125000
    // becoming 120000, so that reads within one minute agree.
    int64_t refresh = 0;
    // Counts from 1 and holds only for the list it was set in, so code that filters a list must
    // number it again. 0 means not ranked yet.
    int rank = 0;
    bool simulated = false;
};

// Creates the tables and indexes if they are missing, so it can run at each start over an existing
// database.
LeaderboardFunctions::LeaderboardFunctions(ServerContext server) : m_server(server) {
    Database& db = server.backend;
    // `real_players` counts the seats taken by real members, and a group is open to newcomers
    // while it stays below `capacity`. `number` orders the groups of one event from 0.
    db.Run("CREATE TABLE IF NOT EXISTS leaderboard_groups (id TEXT PRIMARY KEY, event_type TEXT NOT NULL, "
           "event_id TEXT NOT NULL, number INTEGER NOT NULL, capacity INTEGER NOT NULL, opened INTEGER NOT NULL, "
           "real_players INTEGER NOT NULL)");
    db.Run("CREATE INDEX IF NOT EXISTS leaderboard_groups_by_event ON leaderboard_groups (event_type, event_id, "
           "number)");
    // A simulated row keeps only its place; its score and refresh time are computed when read.
    db.Run("CREATE TABLE IF NOT EXISTS leaderboard_members (grp TEXT NOT NULL, uid TEXT NOT NULL, "
           "event_type TEXT NOT NULL, event_id TEXT NOT NULL, place INTEGER NOT NULL, simulated INTEGER NOT NULL, "
           "score INTEGER NOT NULL, refresh INTEGER NOT NULL, name TEXT, avatar TEXT, has_avatar INTEGER NOT NULL, "
           "region TEXT, claimed INTEGER NOT NULL, last_rank INTEGER NOT NULL, scored_at INTEGER NOT NULL DEFAULT 0, "
           "PRIMARY KEY (grp, uid))");
    // `scored_at` is the stamp of a real member's score (`Earned`) in Unix milliseconds, 0 for the group's opening,
    // which the rows of a file of an older version, written without it, take.
    AddMissingColumn(db, "leaderboard_members", "scored_at", "INTEGER NOT NULL DEFAULT 0");
    // Serves the search for a player's group by event, which nearly every call starts with.
    db.Run("CREATE INDEX IF NOT EXISTS leaderboard_members_by_player ON leaderboard_members (event_type, event_id, "
           "uid)");
    // Serves the search for the rival with the highest place, which gives way to a newcomer.
    db.Run("CREATE INDEX IF NOT EXISTS leaderboard_members_by_place ON leaderboard_members (grp, simulated, place)");
}

Json LeaderboardFunctions::Run(const std::string& name, const Json& parameters) {
    // A new call needs an entry here; names are matched in full, prefix included.
    static const FunctionTable<LeaderboardFunctions> functions = {
        {"leaderboard-init", &LeaderboardFunctions::Init},     {"leaderboard-refresh", &LeaderboardFunctions::Refresh},
        {"leaderboard-get", &LeaderboardFunctions::Get},       {"leaderboard-update", &LeaderboardFunctions::Update},
        {"leaderboard-claim", &LeaderboardFunctions::Claim},   {"leaderboard-friends", &LeaderboardFunctions::Friends},
        {"leaderboard-league", &LeaderboardFunctions::League}, {"leaderboard-global", &LeaderboardFunctions::Global},
    };
    return functions.RunChecked<GroupParts::Refusal>(
        *this, m_server.accounts.IsSignedIn(), name, parameters,
        [](const std::string& message) { return Reply::Fail(message, "error"); }, "error", "not_signed_in",
        "bad_request");
}

// Finds the group where the player has a seat as a real member, or nothing if they have not joined
// this event. Simulated rows are left out because a rival may stand in several groups of one
// event.
std::optional<LeaderboardFunctions::Group> LeaderboardFunctions::GroupOf(const std::string& eventType,
                                                                         const std::string& eventId,
                                                                         const std::string& player) const {
    const std::vector<Database::Row> rows =
        m_server.backend.Run("SELECT g.id, g.capacity, g.opened FROM leaderboard_members m JOIN leaderboard_groups g "
                             "ON g.id = m.grp WHERE m.event_type = ? AND m.event_id = ? AND m.uid = ? AND "
                             "m.simulated = 0",
                             {eventType, eventId, player});
    if (rows.empty())
        return std::nullopt;
    return Group{rows[0][0], eventType, eventId, Parse::Int(rows[0][1]).value_or(kDefaultMembers),
                 DateTime::FromUnixTimeMilliseconds(Parse::Int64(rows[0][2]).value_or(0))};
}

// The entry check for calls that need a seat. It never creates one; only `Init` does, through
// `Join`.
LeaderboardFunctions::Group LeaderboardFunctions::JoinedGroup(const std::string& eventType, const std::string& eventId,
                                                              const std::string& player) const {
    std::optional<Group> group = GroupOf(eventType, eventId, player);
    if (!group)
        throw GroupParts::Refusal("not_joined");
    return *group;
}

// Picks or opens a group and makes room in it, but writes no row for the player: the caller must
// insert that itself. Call it only for a player without a group in the event, since each call
// counts one more real member.
LeaderboardFunctions::Group LeaderboardFunctions::Join(const std::string& eventType, const std::string& eventId,
                                                       int capacity) {
    Database& db = m_server.backend;
    // The lowest-numbered open group wins, so groups fill up one after another. An existing group
    // keeps its own capacity; the one asked for counts only when a new group is opened.
    const std::vector<Database::Row> open =
        db.Run("SELECT id, capacity, opened FROM leaderboard_groups WHERE event_type = ? AND event_id = ? AND "
               "real_players < capacity ORDER BY number LIMIT 1",
               {eventType, eventId});
    Group group;
    if (!open.empty()) {
        group = {open[0][0], eventType, eventId, Parse::Int(open[0][1]).value_or(kDefaultMembers),
                 DateTime::FromUnixTimeMilliseconds(Parse::Int64(open[0][2]).value_or(0))};
    } else {
        // The count of groups serves as the next number, which holds only while groups are never
        // deleted. With 0, 1 and 2 stored, dropping 0 would give 2 again and clash with the
        // primary key.
        const int number =
            Parse::Int(db.Find("SELECT COUNT(*) FROM leaderboard_groups WHERE event_type = ? AND event_id = ?",
                               {eventType, eventId})
                           .value_or("0"))
                .value_or(0);
        // For type "cup" and id "7" the first group is "cup_7_0" and the next "cup_7_1".
        group = {Format("{0}_{1}_{2}", eventType, eventId, number), eventType, eventId, capacity, DateTime::UtcNow()};
        // Starts with no real players; the update at the end of this method counts the newcomer,
        // as it does for an existing group.
        db.Run("INSERT INTO leaderboard_groups VALUES (?, ?, ?, ?, ?, ?, 0)",
               {group.id, eventType, eventId, number, capacity, group.opened.ToUnixTimeMilliseconds()});
        // The population takes every place but the newcomer's.
        const std::vector<int> rivals =
            m_server.population.Draw({"leaderboard", eventType, eventId, std::to_string(number)}, capacity - 1);
        // Rivals get places from 0 up to at most capacity - 2, in the order drawn.
        for (int place = 0; place < Lists::Count(rivals); ++place) {
            const SimulatedPlayer& rival = m_server.population.At(rivals[place]);
            // The values go in by position, so this insert and the one in `Init` must follow the
            // table's column order, with `scored_at` last. The region is stored as a display name,
            // and that is the text a regional board must ask for.
            db.Run("INSERT INTO leaderboard_members VALUES (?, ?, ?, ?, ?, 1, 0, 0, NULL, NULL, 0, ?, 0, 0, 0)",
                   {group.id, rival.id, eventType, eventId, place, Text::RegionDisplayName("_" + rival.country)});
        }
    }
    // A newcomer takes over the last rival's place once the group is full.
    const int members =
        Parse::Int(db.Find("SELECT COUNT(*) FROM leaderboard_members WHERE grp = ?", {group.id}).value_or("0"))
            .value_or(0);
    // The newcomer's row is not written yet, so a count equal to the capacity means no place is
    // left. With capacity 5, the first player finds 4 rivals and removes none; the second finds 5
    // members and removes the rival at place 3. A full group still has a rival to give up, because
    // only groups with fewer real players than places are picked.
    if (members >= group.capacity)
        db.Run("DELETE FROM leaderboard_members WHERE grp = ? AND uid = (SELECT uid FROM leaderboard_members WHERE "
               "grp = ? AND simulated = 1 ORDER BY place DESC LIMIT 1)",
               {group.id, group.id});
    db.Run("UPDATE leaderboard_groups SET real_players = real_players + 1 WHERE id = ?", {group.id});
    return group;
}

// Builds the group's board as of now: real members from their stored rows, rivals computed from
// the group's opening, then sorted and ranked. Nothing is written, so callers that change a row
// must do so first for the board to show it.
std::vector<LeaderboardFunctions::Row> LeaderboardFunctions::Rows(const Group& group) const {
    const DateTime now = DateTime::UtcNow();
    const DateTime end = group.opened + TimeSpan::FromDays(kRunDays);
    std::vector<Row> rows;
    for (const Database::Row& stored :
         m_server.backend.Run("SELECT uid, simulated, score, refresh, name, avatar, has_avatar, region FROM "
                              "leaderboard_members WHERE grp = ?",
                              {group.id})) {
        Row row{.uid = stored[0], .region = stored[7], .simulated = stored[1] == "1"};
        if (row.simulated) {
            // A stored rival that the population does not know is left out, and the ranks close up
            // over it.
            const std::optional<SimulatedPlayer> rival = m_server.population.Find(row.uid);
            if (!rival)
                continue;
            const float progress = m_server.population.Progress(*rival, group.id, group.opened, end, now);
            // Keyed by group and player, so a rival's final total is drawn apart for each group it
            // stands in.
            RandomSource random = m_server.population.Random({"leaderboard total", group.id, row.uid});
            // The total the rival reaches at full progress lies between the lowest and the
            // highest. Keenness 0.5 with a draw of 1.0 lands halfway; 0.9 with 1.2 gives 1.08,
            // which the clamp brings back to 1 and so to the highest total.
            const float total =
                static_cast<float>(kLowestTotal) + static_cast<float>(kHighestTotal - kLowestTotal) *
                                                       std::clamp(rival->keenness * random.Range(0.8f, 1.2f), 0.f, 1.f);
            row.score = static_cast<int>(std::floor(total * progress));
            row.name = rival->name;
            row.avatar = rival->profile;
            // A rival last scored when its curve last rose: now while it plays, its run's end after.
            row.refresh = row.score > 0 ? std::min(now, end).ToUnixTimeMilliseconds() / 60000 * 60000
                                        : group.opened.ToUnixTimeMilliseconds();
        } else {
            row.score = Parse::Int(stored[2]).value_or(0);
            row.refresh = Parse::Int64(stored[3]).value_or(0);
            row.name = stored[4];
            if (stored[6] == "1")
                row.avatar = stored[5];
        }
        rows.push_back(std::move(row));
    }
    // Higher score first, then the later refresh, then the uid in descending order. The uid
    // settles full ties, which matters because the query gives no order and `std::sort` keeps
    // none; without it equal rows could swap ranks between reads.
    std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        if (a.score != b.score)
            return a.score > b.score;
        if (a.refresh != b.refresh)
            return a.refresh > b.refresh;
        return Text::CompareCulture(a.uid, b.uid) > 0;
    });
    // Ranks are never shared: scores 70, 40 and 40 get 1, 2 and 3.
    for (int index = 0; index < Lists::Count(rows); ++index)
        rows[index].rank = index + 1;
    return rows;
}

// Merges all groups of the event into one list, best first, with each uid once and ranks across
// the whole event. It computes every group anew, so its cost grows with the number of groups.
std::vector<LeaderboardFunctions::Row> LeaderboardFunctions::EventRows(const std::string& eventType,
                                                                       const std::string& eventId) const {
    std::vector<Row> all;
    for (const Database::Row& group : m_server.backend.Run("SELECT id, capacity, opened FROM leaderboard_groups WHERE "
                                                           "event_type = ? AND event_id = ? ORDER BY number",
                                                           {eventType, eventId})) {
        const Group read{group[0], eventType, eventId, Parse::Int(group[1]).value_or(kDefaultMembers),
                         DateTime::FromUnixTimeMilliseconds(Parse::Int64(group[2]).value_or(0))};
        for (Row& row : Rows(read))
            all.push_back(std::move(row));
    }
    // The stable sort leaves full ties in the order of their groups, so the list does not shuffle
    // between equal rows.
    std::stable_sort(all.begin(), all.end(), [](const Row& a, const Row& b) {
        if (a.score != b.score)
            return a.score > b.score;
        return a.refresh > b.refresh;
    });
    // A population player may stand in several groups; it is listed once, with its best.
    std::vector<Row> once;
    // The list is already sorted, so the first row met for a uid is its best. A rival with 300 in
    // one group and 250 in another keeps the 300.
    std::set<std::string> seen;
    for (Row& row : all)
        if (seen.insert(row.uid).second)
            once.push_back(std::move(row));
    // Replaces the ranks within the groups, which repeat across the merged list.
    for (int index = 0; index < Lists::Count(once); ++index)
        once[index].rank = index + 1;
    return once;
}

// Members are keyed by uid, so the rows must not repeat one. Their order is told by "rank", not by
// their position in the object.
Json LeaderboardFunctions::BoardJson(const std::string& eventType, const std::string& eventId, const std::string& id,
                                     const std::vector<Row>& rows) const {
    Json members = Json::Object();
    for (const Row& row : rows) {
        Json member = Json::Object({{"uid", row.uid}, {"name", row.name}});
        if (row.avatar)
            member.Set("avatar", *row.avatar);
        members.Set(row.uid,
                    member.Set("score", row.score).Set("refresh", std::to_string(row.refresh)).Set("rank", row.rank));
    }
    return Json::Object(
        {{"event_type", eventType}, {"event_id", eventId}, {"leaderboard_id", id}, {"members", members}});
}

// Reads the player's row afresh, so it must be called after a change is written for the reply to
// show it. "refresh" goes out as text, as it does on the board.
Json LeaderboardFunctions::PlayerJson(const Group& group, const std::string& player) const {
    const std::vector<Database::Row> rows =
        m_server.backend.Run("SELECT score, refresh, name, avatar, has_avatar, claimed FROM leaderboard_members "
                             "WHERE grp = ? AND uid = ?",
                             {group.id, player});
    if (rows.empty())
        throw GroupParts::Refusal("not_joined");
    Json json = Json::Object({{"uid", player}, {"name", rows[0][2]}});
    if (rows[0][4] == "1")
        json.Set("avatar", rows[0][3]);
    return json.Set("score", Parse::Int(rows[0][0]).value_or(0))
        .Set("refresh", rows[0][1])
        .Set("claim", rows[0][5] == "1")
        .Set("dan", 0);
}

Json LeaderboardFunctions::Init(const Json& parameters) {
    // All parameters are parsed before the first write, so a malformed one is refused without
    // seating the player.
    const auto [eventType, eventId] = GroupParts::EventOf(parameters);
    const int score = GroupParts::Score(parameters);
    const std::optional<std::string> name = GroupParts::ProfileText(parameters, "name");
    const std::optional<std::string> avatar = GroupParts::ProfileText(parameters, "avatar");
    const std::optional<std::string> region = GroupParts::ProfileText(parameters, "region");
    const int capacity = GroupParts::MembersCount(parameters);
    const std::string& player = m_server.accounts.PlayerId();

    std::optional<Group> group = GroupOf(eventType, eventId, player);
    if (!group) {
        group = Join(eventType, eventId, capacity);
        // A new member is measured from a score of 0 at the group's opening, not at the moment of
        // joining.
        const Earned taken = GroupParts::TakenScore({0, group->opened}, score, DateTime::UtcNow());
        // The place is the group's capacity, beyond any rival's. Real members may share it, since
        // places only decide which rival leaves.
        m_server.backend.Run("INSERT INTO leaderboard_members VALUES (?, ?, ?, ?, ?, 0, ?, ?, ?, ?, ?, ?, 0, 0, ?)",
                             {group->id, player, eventType, eventId, group->capacity, taken.score,
                              GroupParts::NowMilliseconds(), name.value_or(""), avatar.value_or(""), avatar ? 1 : 0,
                              region.value_or(""), taken.stamp.ToUnixTimeMilliseconds()});
    } else {
        // Joining again keeps the score, which only an update changes, and takes the profile.
        m_server.backend.Run("UPDATE leaderboard_members SET name = ?, avatar = ?, has_avatar = ? WHERE grp = ? AND "
                             "uid = ?",
                             {name.value_or(""), avatar.value_or(""), avatar ? 1 : 0, group->id, player});
    }
    // Read after the write, so that the board and the rank below include the player.
    const std::vector<Row> rows = Rows(*group);
    const auto own = std::ranges::find_if(rows, [&](const Row& row) { return row.uid == player; });
    // Remembers the rank this reply tells the player, so that `Update` sends a message only once
    // it differs.
    m_server.backend.Run("UPDATE leaderboard_members SET last_rank = ? WHERE grp = ? AND uid = ?",
                         {own == rows.end() ? 0 : own->rank, group->id, player});
    return Reply::Ok(Json::Object(
        {{"player", PlayerJson(*group, player)}, {"leaderboard", BoardJson(eventType, eventId, group->id, rows)}}));
}

Json LeaderboardFunctions::Refresh(const Json& parameters) {
    const auto [eventType, eventId] = GroupParts::EventOf(parameters);
    const std::optional<std::string> name = GroupParts::ProfileText(parameters, "name");
    const std::optional<std::string> avatar = GroupParts::ProfileText(parameters, "avatar");
    const std::string& player = m_server.accounts.PlayerId();
    const Group group = JoinedGroup(eventType, eventId, player);
    // Takes the profile as a whole: a name or avatar that is not sent is cleared, not kept. Score,
    // refresh time and region stay as they are.
    m_server.backend.Run(
        "UPDATE leaderboard_members SET name = ?, avatar = ?, has_avatar = ? WHERE grp = ? AND uid = ?",
        {name.value_or(""), avatar.value_or(""), avatar ? 1 : 0, group.id, player});
    return Reply::Ok(Json::Object({{"player", PlayerJson(group, player)}}));
}

Json LeaderboardFunctions::Get(const Json& parameters) {
    const auto [eventType, eventId] = GroupParts::EventOf(parameters);
    const std::string& player = m_server.accounts.PlayerId();
    const Group group = JoinedGroup(eventType, eventId, player);
    return Reply::Ok(Json::Object({{"player", PlayerJson(group, player)},
                                   {"leaderboard", BoardJson(eventType, eventId, group.id, Rows(group))}}));
}

Json LeaderboardFunctions::Update(const Json& parameters) {
    const auto [eventType, eventId] = GroupParts::EventOf(parameters);
    const int sent = GroupParts::Score(parameters);
    const std::string& player = m_server.accounts.PlayerId();
    const Group group = JoinedGroup(eventType, eventId, player);
    const std::vector<Database::Row> stored = m_server.backend.Run(
        "SELECT score, scored_at FROM leaderboard_members WHERE grp = ? AND uid = ?", {group.id, player});
    const int64_t stamp = stored.empty() ? 0 : Parse::Int64(stored[0][1]).value_or(0);
    // A stamp of 0 stands for the group's opening, and a stored stamp before the opening is raised
    // to it, so no time before the group existed counts towards a score.
    const Earned taken = GroupParts::TakenScore(
        {stored.empty() ? 0 : Parse::Int64(stored[0][0]).value_or(0),
         stamp > 0 ? std::max(group.opened, DateTime::FromUnixTimeMilliseconds(stamp)) : group.opened},
        sent, DateTime::UtcNow());
    // Two times are kept: `refresh` is when the update arrived and settles ties on the board,
    // while `scored_at` is what the next score is measured from.
    m_server.backend.Run(
        "UPDATE leaderboard_members SET score = ?, refresh = ?, scored_at = ? WHERE grp = ? AND uid = ?",
        {taken.score, GroupParts::NowMilliseconds(), taken.stamp.ToUnixTimeMilliseconds(), group.id, player});
    // Ranks depend on all members, rivals included, so the whole group is ranked again to find the
    // player's new one.
    const std::vector<Row> rows = Rows(group);
    const auto own = std::ranges::find_if(rows, [&](const Row& row) { return row.uid == player; });
    const int rank = own == rows.end() ? 0 : own->rank;
    const int told =
        Parse::Int(m_server.backend
                       .Find("SELECT last_rank FROM leaderboard_members WHERE grp = ? AND uid = ?", {group.id, player})
                       .value_or("0"))
            .value_or(0);
    // Going from rank 7 to 5 stores 5 and pushes the group's id with 5; staying at 7 pushes
    // nothing. A rank that rivals changed in the meantime is told here too, on the player's next
    // update.
    if (rank != told) {
        m_server.backend.Run("UPDATE leaderboard_members SET last_rank = ? WHERE grp = ? AND uid = ?",
                             {rank, group.id, player});
        m_server.documents.PushMessageTo(player, "leaderboard", Json::Object({{group.id, rank}}));
    }
    return Reply::Ok(Json::Object({{"player", PlayerJson(group, player)}}));
}

Json LeaderboardFunctions::Claim(const Json& parameters) {
    const auto [eventType, eventId] = GroupParts::EventOf(parameters);
    const std::string& player = m_server.accounts.PlayerId();
    const Group group = JoinedGroup(eventType, eventId, player);
    // Read before the flag is set, because the answer depends on the earlier state: the first call
    // says "success", later ones "claimed". The player's "claim" is true in both replies, as it is
    // read after the write.
    const bool claimed = m_server.backend.Find("SELECT claimed FROM leaderboard_members WHERE grp = ? AND uid = ?",
                                               {group.id, player}) == "1";
    if (!claimed)
        m_server.backend.Run("UPDATE leaderboard_members SET claimed = 1 WHERE grp = ? AND uid = ?",
                             {group.id, player});
    return Reply::Ok(Json::Object({{"claim", claimed ? "claimed" : "success"},
                                   {"player", PlayerJson(group, player)},
                                   {"leaderboard", BoardJson(eventType, eventId, group.id, Rows(group))}}));
}

// Reads a table that this class does not create, so it has to exist by the time the friends board
// is asked for. Only links in the state 'friend' count.
std::vector<std::string> LeaderboardFunctions::FriendIds(const std::string& player) const {
    // The friends of the player's friend document ("friends-").
    return m_server.backend.Column("SELECT other FROM friends_links WHERE player = ? AND state = 'friend'", {player});
}

// The caller needs no seat in the event: friends are looked up across all its groups, and a caller
// who has not joined is simply missing from the board.
Json LeaderboardFunctions::Friends(const Json& parameters) {
    const auto [eventType, eventId] = GroupParts::EventOf(parameters);
    const std::string& player = m_server.accounts.PlayerId();
    std::vector<std::string> wanted = FriendIds(player);
    wanted.push_back(player);
    std::vector<Row> rows;
    for (Row& row : EventRows(eventType, eventId))
        if (Lists::Contains(wanted, row.uid))
            rows.push_back(std::move(row));
    // The rows arrive in order, so numbering them anew is enough: event ranks 3, 9 and 20 become
    // 1, 2 and 3.
    for (int index = 0; index < Lists::Count(rows); ++index)
        rows[index].rank = index + 1;
    return Reply::Ok(Json::Object({{"leaderboard", BoardJson(eventType, eventId, "friends", rows)}}));
}

Json LeaderboardFunctions::League(const Json& parameters) {
    // Every player is in league 0 ("dan"), so the league is the event's best across its groups.
    const auto [eventType, eventId] = GroupParts::EventOf(parameters);
    std::vector<Row> rows = EventRows(eventType, eventId);
    // Only the tail is cut, so the event's ranks still run from 1 and need no new numbering.
    if (Lists::Count(rows) > kDefaultMembers)
        rows.resize(kDefaultMembers);
    return Reply::Ok(Json::Object({{"leaderboard", BoardJson(eventType, eventId, "league", rows)}}));
}

Json LeaderboardFunctions::Global(const Json& parameters) {
    const auto [eventType, eventId] = GroupParts::EventOf(parameters);
    const std::string region = GroupParts::ProfileText(parameters, "region").value_or("");
    // Here the parameter limits the length of the list, with the same default and upper limit as a
    // group's size.
    const int count = GroupParts::MembersCount(parameters);
    std::vector<Row> rows;
    // The region is filtered before the list is cut, so a regional board shows the best of that
    // region and not those who also made the global top. The match is exact, case included.
    for (Row& row : EventRows(eventType, eventId))
        if (region.empty() || row.region == region)
            rows.push_back(std::move(row));
    if (Lists::Count(rows) > count)
        rows.resize(count);
    // With a count of 2, regional players at event ranks 2, 5 and 8 leave the first two, shown as
    // 1 and 2.
    for (int index = 0; index < Lists::Count(rows); ++index)
        rows[index].rank = index + 1;
    return Reply::Ok(
        Json::Object({{"leaderboard", BoardJson(eventType, eventId, region.empty() ? "global" : region, rows)}}));
}

} // namespace Platform
