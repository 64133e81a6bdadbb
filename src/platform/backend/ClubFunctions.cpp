#include "platform/backend/ClubFunctions.h"

#include "base/Format.h"
#include "platform/Database.h"
#include "platform/backend/Accounts.h"
#include "platform/backend/Calendar.h"
#include "platform/backend/Documents.h"
#include "platform/backend/Population.h"

#include <limits>

namespace Platform {
namespace {

constexpr const char* kClubsFile = "remote/social/clubs.json";
constexpr const char* kChestFile = "remote/social/league_chest.json";
constexpr const char* kChatLinesFile = "remote/social/chat_lines.json";
constexpr const char* kWeekValuesFile = "remote/values/league.json";
constexpr const char* kChatPrefix = "chats/";
constexpr int kLongestName = 24;
constexpr int kLongestText = 200;
constexpr int kPointsToCollect = 50;
constexpr int kGiftClaims = 10;
constexpr int kGiftsClaimedInAMonth = 3;
// When the simulated clubs were founded; their members joined then.
constexpr int64_t kFoundedMs = 1'700'000'000'000;
// A league event runs from its start (in its id) to Sunday noon of that week.
const TimeSpan kEventLength = TimeSpan::FromHours(6 * 24 + 12);

using FunctionsTable = FunctionTable<ClubFunctions>;

int64_t NowMs() {
    return DateTime::UtcNow().ToUnixTimeMilliseconds();
}

std::string Flag(bool value) {
    return value ? "true" : "false";
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// For a LIKE pattern that takes the text as it stands.
std::string EscapeLike(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        if (c == '%' || c == '_' || c == '\\')
            escaped += '\\';
        escaped += c;
    }
    return escaped;
}

bool IsClubType(const std::string& type) {
    return type == "noraml" || type == "easy" || type == "hard";
}

int ParameterInt(const Json& parameters, std::string_view key, int fallback) {
    const Json& value = parameters[key];
    return value.IsNull() ? fallback : Parse::Int(value.AsString()).value_or(value.AsInt(fallback));
}

std::string CleanText(const Json& value, int longest) {
    std::string text = Text::Trim(value.AsString());
    if (Lists::Count(text) > longest * 4)
        throw Error("INVALID_ARGUMENT");
    return text;
}

// A club's name as it is kept, or empty for one that is blank or longer than the game's name box takes.
std::string ClubName(const Json& value) {
    const std::string name = CleanText(value, kLongestName);
    return Text::Length(name) > kLongestName ? std::string() : name;
}

// A week id "yyMMdd" is the UTC date of its start.
std::string WeekId(DateTime start) {
    return start.ToString("yyMMdd");
}

std::optional<DateTime> WeekStart(const std::string& weekId) {
    if (weekId.size() != 6)
        return std::nullopt;
    return DateTime::TryParseExact("20" + weekId, "yyyyMMdd");
}

// The week that is open now, by the repeating window of the remote value "league_weekly_chest".
struct WeekWindow {
    DateTime start;
    DateTime end;
    int cycleDays = 0;
};

std::optional<WeekWindow> OpenWeek(DateTime now) {
    const Json values = Json::Parse(Assets::TryRead(kWeekValuesFile).value_or("{}"));
    const Json& configured = values["league_weekly_chest"];
    const Json config = configured.IsString() ? Json::Parse(configured.AsString()) : configured;
    for (const Json& window : config["date"].Items()) {
        const std::optional<DateTime> start = DateTime::TryParse(window["start"].AsString());
        const std::optional<DateTime> end = DateTime::TryParse(window["end"].AsString());
        const int cycle = window["cycle"].AsInt(0);
        if (!start || !end || *end <= *start)
            continue;
        WeekWindow week{start->ToUniversalTime(), end->ToUniversalTime(), cycle};
        if (week.start <= now && cycle > 0) {
            const int64_t steps = (now - week.start).Ticks() / TimeSpan::FromDays(cycle).Ticks();
            week.start += TimeSpan::FromDays(static_cast<double>(steps * cycle));
            week.end += TimeSpan::FromDays(static_cast<double>(steps * cycle));
        }
        if (week.start <= now && now < week.end)
            return week;
    }
    return std::nullopt;
}

Json ChestContent() {
    return Json::Parse(Assets::Read(kChestFile));
}

} // namespace

struct ClubFunctions::Club {
    std::string id;
    std::string name;
    std::string flag;
    std::string type;
    std::string description;
    std::string language;
    int minPower = 0;
    bool visible = true;
    std::string leader;
    std::string dailyMessage;
    int64_t created = 0;
    int64_t changed = 0;
    bool bannedAll = false;
    bool bannedChat = false;
};

namespace ClubChat {

void CreateTables(Database& backend) {
    backend.Run("CREATE TABLE IF NOT EXISTS clubs (num INTEGER PRIMARY KEY AUTOINCREMENT, id TEXT NOT NULL UNIQUE, "
                "name TEXT NOT NULL, name_key TEXT NOT NULL, flag TEXT, type TEXT, description TEXT, language TEXT, "
                "min_power INTEGER, visible INTEGER, leader TEXT, daily_message TEXT, created INTEGER, "
                "changed INTEGER, banned_all INTEGER, banned_chat INTEGER, simulated INTEGER)");
    backend.Run("CREATE INDEX IF NOT EXISTS clubs_by_name ON clubs (name_key)");
    backend.Run("CREATE TABLE IF NOT EXISTS club_members (club TEXT NOT NULL, uid TEXT NOT NULL, joined INTEGER, "
                "PRIMARY KEY (club, uid))");
    backend.Run("CREATE UNIQUE INDEX IF NOT EXISTS club_members_by_uid ON club_members (uid)");
    // Per player: banned from every club, from every chat, and when they last left a club.
    backend.Run("CREATE TABLE IF NOT EXISTS club_players (uid TEXT PRIMARY KEY, banned_all INTEGER, "
                "banned_all_chat INTEGER, left_at INTEGER)");
    // Per player and club: kind "chat" or "join", until a time in Unix ms.
    backend.Run("CREATE TABLE IF NOT EXISTS club_bans (uid TEXT NOT NULL, club TEXT NOT NULL, kind TEXT NOT NULL, "
                "until INTEGER, PRIMARY KEY (uid, club, kind))");
    backend.Run("CREATE TABLE IF NOT EXISTS club_chest_points (club TEXT NOT NULL, week TEXT NOT NULL, "
                "uid TEXT NOT NULL, points INTEGER, PRIMARY KEY (club, week, uid))");
    backend.Run("CREATE TABLE IF NOT EXISTS club_chest_collected (week TEXT NOT NULL, uid TEXT NOT NULL, "
                "PRIMARY KEY (week, uid))");
    backend.Run("CREATE TABLE IF NOT EXISTS club_event_points (club TEXT NOT NULL, event TEXT NOT NULL, "
                "uid TEXT NOT NULL, point INTEGER, wish_well INTEGER, quit INTEGER, PRIMARY KEY (club, event, uid))");
    backend.Run("CREATE TABLE IF NOT EXISTS club_event_collected (event TEXT NOT NULL, uid TEXT NOT NULL, "
                "PRIMARY KEY (event, uid))");
    // The simulated lines and gifts already posted for a real member, by their place in the schedule.
    backend.Run("CREATE TABLE IF NOT EXISTS club_posted (club TEXT NOT NULL, uid TEXT NOT NULL, line TEXT NOT NULL, "
                "PRIMARY KEY (club, uid, line))");
}

std::optional<std::string> ClubOfPath(Database& backend, const std::string& path) {
    if (!path.starts_with(kChatPrefix))
        return std::nullopt;
    const std::string clubId = path.substr(std::string_view(kChatPrefix).size());
    if (!backend.Find("SELECT id FROM clubs WHERE id = ?", {clubId}))
        return std::nullopt;
    return clubId;
}

bool MayWrite(Database& backend, const std::string& playerId, const std::string& path, const Json& message) {
    const std::optional<std::string> clubId = ClubOfPath(backend, path);
    if (!clubId)
        return true;
    if (playerId.empty() || message["uid"].AsString() != playerId)
        return false;
    if (!backend.Find("SELECT uid FROM club_members WHERE club = ? AND uid = ?", {*clubId, playerId}))
        return false;
    const std::string now = std::to_string(NowMs());
    if (backend.Find("SELECT uid FROM club_players WHERE uid = ? AND banned_all_chat = 1", {playerId}))
        return false;
    if (backend.Find("SELECT uid FROM club_bans WHERE uid = ? AND club = ? AND kind = 'chat' AND until > ?",
                     {playerId, *clubId, now}))
        return false;
    return !backend.Find("SELECT id FROM clubs WHERE id = ? AND banned_chat = 1", {*clubId});
}

void Post(Database& backend, const std::string& clubId, const Json& message) {
    backend.Run("INSERT INTO chat (path, body) VALUES (?, ?)", {kChatPrefix + clubId, message.Dump()});
}

} // namespace ClubChat

ClubFunctions::ClubFunctions(ServerContext server) : m_server(server) {
    server.backend.Run("CREATE TABLE IF NOT EXISTS chat (id INTEGER PRIMARY KEY AUTOINCREMENT, path TEXT, body TEXT)");
    ClubChat::CreateTables(server.backend);
}

Json ClubFunctions::Run(const std::string& name, const Json& parameters) {
    static const FunctionsTable table = {
        {"club-init", &ClubFunctions::Init},
        {"club-recommend_list", &ClubFunctions::RecommendList},
        {"club-search", &ClubFunctions::Search},
        {"club-create", &ClubFunctions::Create},
        {"club-join", &ClubFunctions::Join},
        {"club-leave", &ClubFunctions::Leave},
        {"club-remove_member", &ClubFunctions::RemoveMember},
        {"club-change_leader", &ClubFunctions::ChangeLeader},
        {"club-change_league_info", &ClubFunctions::ChangeInfo},
        {"club-get_my_league", &ClubFunctions::GetMyLeague},
        {"club-update_myself_info", &ClubFunctions::GetMyLeague},
        {"club-claim_reward", &ClubFunctions::ClaimReward},
        {"club-weekly_chest_init", &ClubFunctions::WeeklyChestInit},
        {"club-weekly_chest_update", &ClubFunctions::WeeklyChestUpdate},
        {"club-weekly_chest_refresh", &ClubFunctions::WeeklyChestRefresh},
        {"club-weekly_chest_collect", &ClubFunctions::WeeklyChestCollect},
        {"club-event_init", &ClubFunctions::EventInit},
        {"club-event_update", &ClubFunctions::EventUpdate},
        {"club-event_refresh", &ClubFunctions::EventRefresh},
        {"club-event_collect", &ClubFunctions::EventCollect},
        {"club-event_quit", &ClubFunctions::EventQuit},
    };
    if (Caller().empty())
        throw Error("UNAUTHENTICATED");
    MakeSimulatedClubs();
    return table.Run(*this, name, parameters.IsObject() ? parameters : Json::Object());
}

const std::string& ClubFunctions::Caller() const {
    return m_server.accounts.PlayerId();
}

// --- Simulated clubs ---

void ClubFunctions::MakeSimulatedClubs() {
    Database& db = m_server.backend;
    if (db.Find("SELECT id FROM clubs WHERE simulated = 1"))
        return;
    const Json content = Json::Parse(Assets::Read(kClubsFile));
    const Population& population = m_server.population;
    std::set<int> taken;
    int index = 0;
    for (const Json& club : content["clubs"].Items()) {
        ++index;
        const int limit = club["limit"].AsInt(0);
        const int size = std::clamp(club["size"].AsInt(10), 1, kMostMembers);
        const std::string index_text = std::to_string(index);
        const auto fits = [&](const SimulatedPlayer& player) {
            return player.power >= limit / 4 && !taken.contains(Parse::Int(player.id.substr(4)).value_or(-1));
        };
        const std::vector<int> drawn = population.Draw({"clubs", index_text}, size, fits);
        if (drawn.empty())
            continue;
        taken.insert(drawn.begin(), drawn.end());
        const std::string id = Format("club_{0}", index);
        const std::string name = club["name"].AsString();
        db.Run("INSERT INTO clubs (id, name, name_key, flag, type, description, language, min_power, visible, leader, "
               "daily_message, created, changed, banned_all, banned_chat, simulated) "
               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, 1)",
               {id, name, Lower(name), club["flag"].AsString(), club["type"].AsString("noraml"),
                club["description"].AsString(), club["language"].AsString("en"), limit,
                club["visibility"].AsBool(true) ? 1 : 0, population.At(drawn[0]).id, club["daily_message"].AsString(),
                kFoundedMs, kFoundedMs});
        for (const int member : drawn)
            db.Run("INSERT INTO club_members VALUES (?, ?, ?)", {id, population.At(member).id, kFoundedMs});
    }
}

// --- Reading clubs ---

std::optional<ClubFunctions::Club> ClubFunctions::FindClub(const std::string& clubId) const {
    const std::vector<Database::Row> rows =
        m_server.backend.Run("SELECT id, name, flag, type, description, language, min_power, visible, leader, "
                             "daily_message, created, changed, banned_all, banned_chat FROM clubs WHERE id = ?",
                             {clubId});
    if (rows.empty())
        return std::nullopt;
    const Database::Row& row = rows[0];
    return Club{row[0],
                row[1],
                row[2],
                row[3],
                row[4],
                row[5],
                Parse::Int(row[6]).value_or(0),
                row[7] == "1",
                row[8],
                row[9],
                Parse::Int64(row[10]).value_or(0),
                Parse::Int64(row[11]).value_or(0),
                row[12] == "1",
                row[13] == "1"};
}

std::string ClubFunctions::ClubOf(const std::string& playerId) const {
    return m_server.backend.Find("SELECT club FROM club_members WHERE uid = ?", {playerId}).value_or("");
}

std::vector<std::string> ClubFunctions::Members(const std::string& clubId) const {
    std::vector<std::string> members;
    for (const Database::Row& row :
         m_server.backend.Run("SELECT uid FROM club_members WHERE club = ? ORDER BY joined, uid", {clubId}))
        members.push_back(row[0]);
    return members;
}

int64_t ClubFunctions::JoinedAt(const std::string& clubId, const std::string& playerId) const {
    return Parse::Int64(
               m_server.backend.Find("SELECT joined FROM club_members WHERE club = ? AND uid = ?", {clubId, playerId})
                   .value_or("0"))
        .value_or(0);
}

bool ClubFunctions::IsLeader(const std::string& clubId) const {
    const std::optional<Club> club = FindClub(clubId);
    return club && club->leader == Caller();
}

Json ClubFunctions::MyData() const {
    Database& db = m_server.backend;
    const std::string& me = Caller();
    Json data = Json::Object({{"uid", me}});
    if (const std::string club = ClubOf(me); !club.empty())
        data.Set("league_id", club);
    const std::vector<Database::Row> player =
        db.Run("SELECT banned_all, banned_all_chat FROM club_players WHERE uid = ?", {me});
    data.Set("banned_all", Flag(!player.empty() && player[0][0] == "1"));
    data.Set("banned_all_chat", Flag(!player.empty() && player[0][1] == "1"));
    for (const char* kind : {"chat", "join"}) {
        Json bans = Json::Object();
        for (const Database::Row& ban : db.Run("SELECT club, until FROM club_bans WHERE uid = ? AND kind = ? "
                                               "ORDER BY club",
                                               {me, kind}))
            bans.Set(ban[0], ban[1]);
        data.Set(Format("banned_{0}_league", kind), bans);
    }
    return data;
}

Json ClubFunctions::LeagueJson(const Club& club) const {
    const Population& population = m_server.population;
    const PlayerCard leader = population.Card(club.leader);
    Json members = Json::Object();
    const std::vector<std::string> ids = Members(club.id);
    for (const std::string& id : ids) {
        const PlayerCard card = population.Card(id);
        members.Set(id, Json::Object({{"uid", card.id},
                                      {"name", card.name},
                                      {"profile", card.profile},
                                      {"star", card.stars},
                                      {"power", card.power}}));
    }
    return Json::Object(
        {{"league_id", club.id},
         {"league_name", club.name},
         {"flag", club.flag},
         {"type", club.type},
         {"description", club.description},
         {"daily_message", club.dailyMessage},
         {"language", club.language},
         {"limit_min_power", club.minPower},
         {"visibility", Flag(club.visible)},
         {"create_timestamp", std::to_string(club.created)},
         {"change_timestamp", std::to_string(club.changed)},
         {"banned_All", Flag(club.bannedAll)},
         {"banned_chat", Flag(club.bannedChat)},
         {"leader",
          Json::Object({{"leader_uid", leader.id}, {"leader_name", leader.name}, {"leader_profile", leader.profile}})},
         {"members_count", Lists::Count(ids)},
         {"members", members}});
}

Json ClubFunctions::WithLeague(Json data) const {
    if (const std::optional<Club> club = FindClub(ClubOf(Caller())))
        data.Set("league", LeagueJson(*club));
    return data;
}

// --- Changes ---

int64_t ClubFunctions::Changed(const std::string& clubId, const std::vector<std::string>& alsoTell) {
    // Strictly later than the last change, so that a game that has seen that one still hears of this.
    const int64_t last =
        Parse::Int64(m_server.backend.Find("SELECT changed FROM clubs WHERE id = ?", {clubId}).value_or("0"))
            .value_or(0);
    const int64_t now = std::max(NowMs(), last + 1);
    m_server.backend.Run("UPDATE clubs SET changed = ? WHERE id = ?", {now, clubId});
    std::vector<std::string> told = Members(clubId);
    Lists::AddRange(told, alsoTell);
    for (const std::string& member : told) {
        if (member != Caller() && !Population::IsSimulated(member))
            m_server.documents.PushMessageTo(member, "league_change", std::to_string(now));
    }
    return now;
}

void ClubFunctions::TellEveryone(const std::string& clubId) {
    m_server.documents.PushMessageTo(Caller(), "league_change", std::to_string(Changed(clubId, {Caller()})));
}

void ClubFunctions::PostNotice(const std::string& clubId, const std::string& playerId, const char* type) {
    const PlayerCard card = m_server.population.Card(playerId);
    ClubChat::Post(m_server.backend, clubId,
                   Json::Object({{"timestamp", std::to_string(NowMs())},
                                 {"uid", card.id},
                                 {"name", card.name},
                                 {"profile", card.profile},
                                 {"type", type}}));
}

void ClubFunctions::AddMember(const std::string& clubId, const std::string& playerId) {
    m_server.backend.Run("INSERT INTO club_members VALUES (?, ?, ?)", {clubId, playerId, NowMs()});
    PostNotice(clubId, playerId, "join");
    Changed(clubId);
}

void ClubFunctions::RemoveFromClub(const std::string& clubId, const std::string& playerId) {
    Database& db = m_server.backend;
    db.Run("DELETE FROM club_members WHERE club = ? AND uid = ?", {clubId, playerId});
    db.Run("DELETE FROM club_posted WHERE club = ? AND uid = ?", {clubId, playerId});
    if (!db.Find("SELECT uid FROM club_players WHERE uid = ?", {playerId}))
        db.Run("INSERT INTO club_players VALUES (?, 0, 0, 0)", {playerId});
    db.Run("UPDATE club_players SET left_at = ? WHERE uid = ?", {NowMs(), playerId});
    if (Members(clubId).empty()) {
        db.Run("DELETE FROM clubs WHERE id = ?", {clubId});
        db.Run("DELETE FROM chat WHERE path = ?", {kChatPrefix + clubId});
        return;
    }
    PostNotice(clubId, playerId, "exit");
    Changed(clubId, {playerId});
}

// --- Membership ---

Json ClubFunctions::Init(const Json&) {
    return Reply::Ok(WithLeague(Json::Object({{"my_data", MyData()}})));
}

Json ClubFunctions::RecommendList(const Json&) {
    const int power = m_server.population.Card(Caller()).power;
    const std::string own = ClubOf(Caller());
    Json leagues = Json::Object();
    for (const Database::Row& row :
         m_server.backend.Run("SELECT id FROM clubs WHERE visible = 1 AND min_power <= ? AND id <> ? "
                              "AND (SELECT COUNT(*) FROM club_members WHERE club = clubs.id) < ? ORDER BY num",
                              {power, own, kMostMembers})) {
        if (leagues.Size() >= 10)
            break;
        leagues.Set(row[0], LeagueJson(*FindClub(row[0])));
    }
    return Reply::Ok(Json::Object({{"leauges", leagues}}));
}

Json ClubFunctions::Search(const Json& parameters) {
    const std::string key = Lower(CleanText(parameters["key"], kLongestName));
    std::string sql = "SELECT id FROM clubs WHERE name_key LIKE ? ESCAPE '\\'";
    std::vector<Json> values = {"%" + EscapeLike(key) + "%"};
    if (parameters.Has("type")) {
        sql += " AND type = ?";
        values.emplace_back(parameters["type"].AsString());
    }
    if (parameters.Has("language")) {
        sql += " AND language = ?";
        values.emplace_back(Text::Replace(parameters["language"].AsString(), "_", "-"));
    }
    if (parameters.Has("min_power")) {
        sql += " AND min_power <= ?";
        values.emplace_back(ParameterInt(parameters, "min_power", INT32_MAX));
    }
    sql += " ORDER BY num LIMIT 20";
    Json leagues = Json::Object();
    for (const Database::Row& row : m_server.backend.Run(sql.c_str(), values))
        leagues.Set(row[0], LeagueJson(*FindClub(row[0])));
    return Reply::Ok(Json::Object({{"leauges", leagues}}));
}

Json ClubFunctions::Create(const Json& parameters) {
    Database& db = m_server.backend;
    const std::string name = ClubName(parameters["name"]);
    const std::string type = Lower(parameters["type"].AsString("noraml"));
    const std::string flag = parameters["flag"].AsString();
    if (name.empty() || flag.empty() || !IsClubType(type))
        return Reply::Fail("invalid");
    if (db.Find("SELECT id FROM clubs WHERE name_key = ?", {Lower(name)}))
        return Reply::Fail("same_name");
    if (!ClubOf(Caller()).empty())
        return Reply::Fail("in_league");
    if (db.Find("SELECT uid FROM club_players WHERE uid = ? AND banned_all = 1", {Caller()}))
        return Reply::Fail("banned");
    db.Run("INSERT INTO clubs (id, name, name_key, flag, type, description, language, min_power, visible, leader, "
           "daily_message, created, changed, banned_all, banned_chat, simulated) "
           "VALUES ('', ?, ?, ?, ?, ?, ?, ?, ?, ?, '', ?, ?, 0, 0, 0)",
           {name, Lower(name), flag, type, CleanText(parameters["desc"], kLongestText),
            Text::Replace(parameters["language"].AsString("en"), "_", "-"),
            std::max(0, ParameterInt(parameters, "min_power", 0)), ParameterInt(parameters, "visibility", 1) ? 1 : 0,
            Caller(), NowMs(), NowMs()});
    const std::string num = db.Find("SELECT MAX(num) FROM clubs").value_or("0");
    const std::string id = "club_" + num;
    db.Run("UPDATE clubs SET id = ? WHERE num = ?", {id, num});
    AddMember(id, Caller());
    return Reply::Ok(WithLeague(Json::Object({{"my_data", MyData()}})));
}

Json ClubFunctions::Join(const Json& parameters) {
    Database& db = m_server.backend;
    const std::string clubId = parameters["league_id"].AsString();
    const std::optional<Club> club = FindClub(clubId);
    if (!club || !ClubOf(Caller()).empty() || !club->visible)
        return Reply::Fail("cannot_join");
    if (Lists::Count(Members(clubId)) >= kMostMembers)
        return Reply::Fail("full");
    if (m_server.population.Card(Caller()).power < club->minPower)
        return Reply::Fail("power");
    if (db.Find("SELECT uid FROM club_players WHERE uid = ? AND banned_all = 1", {Caller()}) ||
        db.Find("SELECT uid FROM club_bans WHERE uid = ? AND club = ? AND kind = 'join' AND until > ?",
                {Caller(), clubId, std::to_string(NowMs())}))
        return Reply::Fail("banned");
    AddMember(clubId, Caller());
    return Reply::Ok(WithLeague(Json::Object({{"my_data", MyData()}})));
}

Json ClubFunctions::Leave(const Json&) {
    const std::string clubId = ClubOf(Caller());
    if (clubId.empty())
        return Reply::Fail("no_league");
    if (IsLeader(clubId) && Lists::Count(Members(clubId)) > 1)
        return Reply::Fail("leader");
    RemoveFromClub(clubId, Caller());
    return Reply::Ok(Json::Object({{"my_data", MyData()}}));
}

Json ClubFunctions::RemoveMember(const Json& parameters) {
    const std::string clubId = ClubOf(Caller());
    const std::string member = parameters["member_uid"].AsString();
    if (clubId.empty() || !IsLeader(clubId) || member == Caller() || ClubOf(member) != clubId)
        return Reply::Fail("not_allowed");
    RemoveFromClub(clubId, member);
    return Reply::Ok(WithLeague(Json::Object()));
}

Json ClubFunctions::ChangeLeader(const Json& parameters) {
    const std::string clubId = parameters["league_id"].AsString();
    const std::string member = parameters["member_id"].AsString();
    if (clubId.empty() || ClubOf(Caller()) != clubId || !IsLeader(clubId) || ClubOf(member) != clubId)
        return Reply::Fail("not_allowed");
    m_server.backend.Run("UPDATE clubs SET leader = ? WHERE id = ?", {member, clubId});
    Changed(clubId);
    return Reply::Ok(WithLeague(Json::Object()));
}

Json ClubFunctions::ChangeInfo(const Json& parameters) {
    Database& db = m_server.backend;
    const std::string clubId = parameters["league_id"].AsString();
    if (clubId.empty() || ClubOf(Caller()) != clubId || !IsLeader(clubId))
        return Reply::Fail("not_allowed");
    if (parameters.Has("name")) {
        const std::string name = ClubName(parameters["name"]);
        if (name.empty())
            return Reply::Fail("invalid");
        if (db.Find("SELECT id FROM clubs WHERE name_key = ? AND id <> ?", {Lower(name), clubId}))
            return Reply::Fail("same_name");
        db.Run("UPDATE clubs SET name = ?, name_key = ? WHERE id = ?", {name, Lower(name), clubId});
    }
    if (parameters.Has("type")) {
        const std::string type = Lower(parameters["type"].AsString());
        if (!IsClubType(type))
            return Reply::Fail("invalid");
        db.Run("UPDATE clubs SET type = ? WHERE id = ?", {type, clubId});
    }
    // Each column is named by the code, never by the request.
    static const std::vector<std::pair<const char*, const char*>> texts = {
        {"flag", "UPDATE clubs SET flag = ? WHERE id = ?"},
        {"desc", "UPDATE clubs SET description = ? WHERE id = ?"},
        {"daily_message", "UPDATE clubs SET daily_message = ? WHERE id = ?"},
    };
    for (const auto& [key, sql] : texts) {
        if (parameters.Has(key))
            db.Run(sql, {CleanText(parameters[key], kLongestText), clubId});
    }
    if (parameters.Has("language"))
        db.Run("UPDATE clubs SET language = ? WHERE id = ?",
               {Text::Replace(parameters["language"].AsString(), "_", "-"), clubId});
    if (parameters.Has("min_power"))
        db.Run("UPDATE clubs SET min_power = ? WHERE id = ?",
               {std::max(0, ParameterInt(parameters, "min_power", 0)), clubId});
    if (parameters.Has("visibility"))
        db.Run("UPDATE clubs SET visible = ? WHERE id = ?",
               {ParameterInt(parameters, "visibility", 1) ? 1 : 0, clubId});
    Changed(clubId);
    return Reply::Ok(WithLeague(Json::Object()));
}

Json ClubFunctions::GetMyLeague(const Json&) {
    // A member's entry is read afresh from their "play_baseinfo" each time, so there is nothing to store.
    return Reply::Ok(WithLeague(Json::Object({{"my_data", MyData()}})));
}

// --- Gifts in the chat ---

Json ClubFunctions::ClaimReward(const Json& parameters) {
    Database& db = m_server.backend;
    const std::string clubId = parameters["league_id"].AsString();
    const std::string messageId = parameters["message_id"].AsString();
    const std::optional<std::string> body = db.Find("SELECT body FROM chat WHERE id = ? AND path = ?",
                                                    {Parse::Int64(messageId).value_or(-1), kChatPrefix + clubId});
    if (clubId.empty() || ClubOf(Caller()) != clubId || !body)
        return Reply::Fail("not_found");
    Json message = Json::Parse(*body);
    if (message["type"].AsString() != "reward")
        return Reply::Fail("not_reward");
    const auto reply = [&](const char* result) {
        return Json::Object({{"result", result}, {"data", Json(message).Set("_id", messageId)}, {"message", ""}});
    };
    const Json& claimed = message["claimed"];
    if (claimed.Has(Caller()))
        return reply("claimed");
    if (claimed.Size() >= message["claim_max_count"].AsInt(kGiftClaims))
        return reply("limit");
    int claimedThisMonth = 0;
    for (const Database::Row& row : db.Run("SELECT body FROM chat WHERE path = ?", {kChatPrefix + clubId})) {
        const Json other = Json::Parse(row[0]);
        if (other["type"].AsString() == "reward" && other["monthly"].AsInt() == message["monthly"].AsInt() &&
            other["claimed"].Has(Caller()))
            ++claimedThisMonth;
    }
    if (claimedThisMonth >= kGiftsClaimedInAMonth)
        return reply("limit_monthly");
    if (!message["claimed"].IsObject())
        message.Set("claimed", Json::Object());
    message.Edit("claimed").Set(Caller(), DateTime::UtcNow().Ticks());
    db.Run("UPDATE chat SET body = ? WHERE id = ?", {message.Dump(), Parse::Int64(messageId).value_or(-1)});
    return reply("ok");
}

// --- The weekly chest ---

int ClubFunctions::SimulatedPoints(const std::string& memberId, const std::string& purpose, DateTime start,
                                   DateTime end, int perHour) const {
    const std::optional<SimulatedPlayer> player = m_server.population.Find(memberId);
    if (!player)
        return 0;
    const DateTime now = DateTime::UtcNow();
    if (now <= start)
        return 0;
    const double hours = ((std::min(now, end) - start)).TotalHours();
    RandomSource random = m_server.population.Random({"club-rate", purpose, memberId});
    const float rate = perHour * (0.25f + 1.5f * player->keenness) * random.Range(0.6f, 1.4f);
    return static_cast<int>(rate * hours);
}

Json ClubFunctions::WeekObject(const std::string& clubId, const std::string& weekId) const {
    Database& db = m_server.backend;
    Json members = Json::Object();
    const std::optional<DateTime> start = WeekStart(weekId);
    const int perHour = ChestContent()["points_per_hour"].AsInt(6);
    // Every member stands in the week's ranking, one who has brought nothing yet with no points.
    for (const std::string& member : Members(clubId)) {
        if (Population::IsSimulated(member) && start)
            members.Set(member,
                        SimulatedPoints(member, "chest" + weekId, *start, *start + TimeSpan::FromDays(7), perHour));
        else
            members.Set(member, 0);
    }
    for (const Database::Row& row :
         db.Run("SELECT uid, points FROM club_chest_points WHERE club = ? AND week = ? ORDER BY uid", {clubId, weekId}))
        members.Set(row[0], Parse::Int(row[1]).value_or(0));
    const bool collected =
        db.Find("SELECT uid FROM club_chest_collected WHERE week = ? AND uid = ?", {weekId, Caller()}).has_value();
    return Json::Object(
        {{"chest_collected", Flag(collected)},
         {"weekly_chest", Json::Object({{"league_id", clubId}, {"week_id", weekId}, {"members", members}})}});
}

Json ClubFunctions::WeeklyChestInit(const Json& parameters) {
    const std::string clubId = parameters["id"].AsString();
    if (clubId.empty() || ClubOf(Caller()) != clubId)
        return Reply::Fail("not_member");
    const Json chest = ChestContent();
    Json data = Json::Object({{"chest_lv", chest["chest_lv"]}, {"chest_reward", chest["chest_reward"]}});
    const std::string weekId = parameters["week_id"].AsString();
    const std::optional<DateTime> start = WeekStart(weekId);
    const std::optional<WeekWindow> open = OpenWeek(DateTime::UtcNow());
    const int cycle = open ? open->cycleDays : 7;
    const DateTime lastStart =
        start ? *start - TimeSpan::FromDays(cycle) : (open ? open->start : DateTime::UtcNow().Date());
    // Last week's points are those of the club the player was in then; the player may have moved since.
    const std::string lastWeek = WeekId(lastStart);
    const std::string lastClub =
        m_server.backend.Find("SELECT club FROM club_chest_points WHERE week = ? AND uid = ?", {lastWeek, Caller()})
            .value_or(clubId);
    data.Set("last_week", WeekObject(lastClub, lastWeek));
    std::string result = "ok";
    if (start) {
        data.Set("current_week", WeekObject(clubId, weekId));
        const int64_t startMs = start->ToUnixTimeMilliseconds();
        const int64_t leftAt =
            Parse::Int64(
                m_server.backend.Find("SELECT left_at FROM club_players WHERE uid = ?", {Caller()}).value_or("0"))
                .value_or(0);
        if (leftAt >= startMs && JoinedAt(clubId, Caller()) >= startMs)
            result = "change_league";
    }
    return Json::Object({{"result", result}, {"data", data}, {"message", ""}});
}

Json ClubFunctions::WeeklyChestUpdate(const Json& parameters) {
    const std::string clubId = parameters["id"].AsString();
    const std::string weekId = parameters["week_id"].AsString();
    if (clubId.empty() || ClubOf(Caller()) != clubId || !WeekStart(weekId))
        return Reply::Fail("not_member");
    const int point = std::max(0, ParameterInt(parameters, "point", 0));
    const int stored = Parse::Int(m_server.backend
                                      .Find("SELECT points FROM club_chest_points WHERE club = ? AND "
                                            "week = ? AND uid = ?",
                                            {clubId, weekId, Caller()})
                                      .value_or("0"))
                           .value_or(0);
    m_server.backend.Run("REPLACE INTO club_chest_points VALUES (?, ?, ?, ?)",
                         {clubId, weekId, Caller(), std::max(stored, point)});
    return WeeklyChestRefresh(parameters);
}

Json ClubFunctions::WeeklyChestRefresh(const Json& parameters) {
    const std::string clubId = parameters["id"].AsString();
    const std::string weekId = parameters["week_id"].AsString();
    if (clubId.empty() || ClubOf(Caller()) != clubId || !WeekStart(weekId))
        return Reply::Fail("not_member");
    return Reply::Ok(Json::Object({{"weekly_chest", WeekObject(clubId, weekId)["weekly_chest"]}}));
}

Json ClubFunctions::WeeklyChestCollect(const Json& parameters) {
    Database& db = m_server.backend;
    const std::string weekId = parameters["id_collect"].AsString();
    if (ClubOf(Caller()).empty() || !WeekStart(weekId))
        return Reply::Fail("not_member");
    const int points =
        Parse::Int(db.Find("SELECT MAX(points) FROM club_chest_points WHERE week = ? AND uid = ?", {weekId, Caller()})
                       .value_or("0"))
            .value_or(0);
    if (points < kPointsToCollect ||
        db.Find("SELECT uid FROM club_chest_collected WHERE week = ? AND uid = ?", {weekId, Caller()}))
        return Reply::Fail("cannot_collect");
    // A week whose club stayed below the first level's points holds no chest to collect.
    const std::string club =
        db.Find("SELECT club FROM club_chest_points WHERE week = ? AND uid = ?", {weekId, Caller()}).value_or("");
    const Json members = WeekObject(club, weekId)["weekly_chest"]["members"];
    int total = 0;
    for (const auto& [uid, memberPoints] : members.Members())
        total += memberPoints.AsInt();
    const Json chest = ChestContent();
    int firstLevel = std::numeric_limits<int>::max();
    for (const Json& needed : chest["chest_lv"].Items())
        firstLevel = std::min(firstLevel, needed.AsInt());
    if (total < firstLevel)
        return Reply::Fail("no_chest");
    db.Run("INSERT INTO club_chest_collected VALUES (?, ?)", {weekId, Caller()});
    return Reply::Ok(Json::Object({{"chest_collected", true}}));
}

// --- The league event ---

std::optional<DateTime> ClubFunctions::EventStart(const std::string& eventId) {
    // An event's id ends in its start, "yyMMddHHmm".
    const size_t cut = eventId.rfind('_');
    if (cut == std::string::npos || eventId.size() - cut - 1 != 10)
        return std::nullopt;
    const std::optional<DateTime> start = DateTime::TryParseExact("20" + eventId.substr(cut + 1), "yyyyMMddHHmm");
    return start ? std::optional(DateTime::SpecifyKind(*start, DateTimeKind::Utc)) : std::nullopt;
}

Json ClubFunctions::EventMembers(const std::string& clubId, const std::string& eventId) const {
    Json members = Json::Object();
    const std::optional<DateTime> start = EventStart(eventId);
    const int perHour = ChestContent()["event_points_per_hour"].AsInt(4);
    for (const std::string& member : Members(clubId)) {
        if (Population::IsSimulated(member) && start)
            members.Set(
                member,
                Json::Object(
                    {{"point", SimulatedPoints(member, "event" + eventId, *start, *start + kEventLength, perHour)},
                     {"wish_well", SimulatedPoints(member, "wish" + eventId, *start, *start + kEventLength, 1) / 5}}));
    }
    for (const Database::Row& row : m_server.backend.Run("SELECT uid, point, wish_well FROM club_event_points WHERE "
                                                         "club = ? AND event = ? AND quit = 0 ORDER BY uid",
                                                         {clubId, eventId}))
        members.Set(row[0], Json::Object({{"point", Parse::Int(row[1]).value_or(0)},
                                          {"wish_well", Parse::Int(row[2]).value_or(0)}}));
    return members;
}

Json ClubFunctions::EventInit(const Json& parameters) {
    const std::string clubId = parameters["id"].AsString();
    if (clubId.empty() || ClubOf(Caller()) != clubId)
        return Reply::Fail("not_member");
    const auto user = [&](const std::string& eventId) {
        const bool collected =
            m_server.backend
                .Find("SELECT uid FROM club_event_collected WHERE event = ? AND uid = ?", {eventId, Caller()})
                .has_value();
        return Json::Object({{"is_collect", Flag(collected)}, {"league_event_id", eventId}, {"league_id", clubId}});
    };
    const std::string current = parameters["leagueevent_id"].AsString();
    const std::string last = parameters["last_event_id"].AsString();
    Json data = Json::Object();
    if (!current.empty())
        data.Set("current", Json::Object({{"user", user(current)},
                                          {"event", Json::Object({{"league_id", clubId},
                                                                  {"league_event_id", current},
                                                                  {"members", EventMembers(clubId, current)}})}}));
    if (!last.empty()) {
        // The earlier event comes with its club's points, as the collect gives them: the game reads it as an event
        // to collect, and without them it never asks for the collect nor leaves the earlier event's points behind.
        const std::string lastClub =
            m_server.backend
                .Find("SELECT club FROM club_event_points WHERE event = ? AND uid = ? AND quit = 0", {last, Caller()})
                .value_or(clubId);
        Json lastUser = user(last);
        lastUser.Set("league_id", lastClub);
        lastUser.Set("collect_event", Json::Object({{"league_id", lastClub},
                                                    {"league_event_id", last},
                                                    {"members", EventMembers(lastClub, last)}}));
        data.Set("last", Json::Object({{"user", lastUser}}));
    }
    return Reply::Ok(data);
}

Json ClubFunctions::EventUpdate(const Json& parameters) {
    const std::string clubId = parameters["id"].AsString();
    const std::string eventId = parameters["leagueevent_id"].AsString();
    if (clubId.empty() || eventId.empty() || ClubOf(Caller()) != clubId)
        return Reply::Fail("not_member");
    const std::vector<Database::Row> stored =
        m_server.backend.Run("SELECT point, wish_well FROM club_event_points WHERE club = ? AND event = ? AND uid = ?",
                             {clubId, eventId, Caller()});
    // The game sends its running totals: the larger of stored and sent is kept, so a late send loses nothing.
    const int point = std::max(std::max(0, ParameterInt(parameters, "event_point", 0)),
                               stored.empty() ? 0 : Parse::Int(stored[0][0]).value_or(0));
    const int wish = std::max(std::max(0, ParameterInt(parameters, "event_coin", 0)),
                              stored.empty() ? 0 : Parse::Int(stored[0][1]).value_or(0));
    m_server.backend.Run("REPLACE INTO club_event_points VALUES (?, ?, ?, ?, ?, 0)",
                         {clubId, eventId, Caller(), point, wish});
    return Reply::Ok(Json::Object({{"point", point}, {"wish_well", wish}}));
}

Json ClubFunctions::EventRefresh(const Json& parameters) {
    const std::string clubId = parameters["id"].AsString();
    const std::string eventId = parameters["leagueevent_id"].AsString();
    if (clubId.empty() || ClubOf(Caller()) != clubId)
        return Reply::Fail("not_member");
    return Reply::Ok(Json::Object({{"event", Json::Object({{"league_id", clubId},
                                                           {"league_event_id", eventId},
                                                           {"members", EventMembers(clubId, eventId)}})}}));
}

Json ClubFunctions::EventCollect(const Json& parameters) {
    Database& db = m_server.backend;
    const std::string eventId = parameters["leagueevent_id"].AsString();
    const std::string clubId =
        db.Find("SELECT club FROM club_event_points WHERE event = ? AND uid = ? AND quit = 0", {eventId, Caller()})
            .value_or(ClubOf(Caller()));
    const std::optional<DateTime> start = EventStart(eventId);
    // An event pays once, after its end.
    if (eventId.empty() || clubId.empty() || !start || DateTime::UtcNow() < *start + kEventLength ||
        db.Find("SELECT uid FROM club_event_collected WHERE event = ? AND uid = ?", {eventId, Caller()}))
        return Reply::Fail("cannot_collect");
    db.Run("INSERT INTO club_event_collected VALUES (?, ?)", {eventId, Caller()});
    const Json event =
        Json::Object({{"league_id", clubId}, {"league_event_id", eventId}, {"members", EventMembers(clubId, eventId)}});
    return Reply::Ok(Json::Object({{"user", Json::Object({{"is_collect", "true"},
                                                          {"league_event_id", eventId},
                                                          {"league_id", clubId},
                                                          {"collect_event", event}})}}));
}

Json ClubFunctions::EventQuit(const Json& parameters) {
    const std::string eventId = parameters["leagueevent_id"].AsString();
    m_server.backend.Run("UPDATE club_event_points SET quit = 1 WHERE event = ? AND uid = ?", {eventId, Caller()});
    return Reply::Ok(Json::Object());
}

// --- What simulated members do ---

void ClubFunctions::PostGift(const std::string& clubId, const std::string& senderId, int64_t when, int monthly) {
    const PlayerCard card = m_server.population.Card(senderId);
    ClubChat::Post(m_server.backend, clubId,
                   Json::Object({{"timestamp", std::to_string(when)},
                                 {"uid", card.id},
                                 {"name", card.name},
                                 {"profile", card.profile},
                                 {"type", "reward"},
                                 {"claim_max_count", kGiftClaims},
                                 {"reward", "gold,50"},
                                 {"monthly", monthly}}));
}

void ClubFunctions::PostDueLines() {
    Database& db = m_server.backend;
    const std::string& me = Caller();
    const std::string clubId = ClubOf(me);
    if (clubId.empty())
        return;
    std::vector<std::string> speakers;
    for (const std::string& member : Members(clubId)) {
        if (Population::IsSimulated(member))
            speakers.push_back(member);
    }
    if (speakers.empty())
        return;
    const Json content = Json::Parse(Assets::Read(kChatLinesFile));
    const std::optional<Club> club = FindClub(clubId);
    const Json& byLanguage = content["lines"];
    const Json& lines = byLanguage.Has(club->language) ? byLanguage[club->language] : byLanguage["en"];
    const int64_t joined = JoinedAt(clubId, me);
    const int64_t now = NowMs();
    const auto posted = [&](const std::string& line) {
        return db.Find("SELECT line FROM club_posted WHERE club = ? AND uid = ? AND line = ?", {clubId, me, line})
            .has_value();
    };
    int index = 0;
    for (const Json& offset : content["offsets_seconds"].Items()) {
        const std::string line = Format("line{0}", index++);
        const int64_t when = joined + offset.AsInt64() * 1000;
        if (when > now || posted(line) || lines.Size() == 0)
            continue;
        RandomSource random = m_server.population.Random({"club-line", clubId, me, line});
        const PlayerCard card = m_server.population.Card(speakers[random.Range(0, Lists::Count(speakers))]);
        ClubChat::Post(db, clubId,
                       Json::Object({{"timestamp", std::to_string(when)},
                                     {"uid", card.id},
                                     {"name", card.name},
                                     {"profile", card.profile},
                                     {"type", "text"},
                                     {"content", lines[random.Range(0, lines.Size())].AsString()}}));
        db.Run("INSERT INTO club_posted VALUES (?, ?, ?)", {clubId, me, line});
    }
    // One gift a month, a fixed while after the player has been in the club for a day of that month.
    const DateTime today = DateTime::UtcNow();
    const std::string month = Format("gift{0}", today.Year() * 100 + today.Month());
    const int64_t giftAt = std::max(joined + content["gift_after_seconds"].AsInt64(3600) * 1000,
                                    DateTime(today.Year(), today.Month(), 1).ToUnixTimeMilliseconds());
    if (giftAt <= now && !posted(month)) {
        RandomSource random = m_server.population.Random({"club-gift", clubId, month});
        PostGift(clubId, speakers[random.Range(0, Lists::Count(speakers))], giftAt, today.Month());
        db.Run("INSERT INTO club_posted VALUES (?, ?, ?)", {clubId, me, month});
    }
}

void ClubFunctions::Poll() {
    if (!m_server.accounts.IsSignedIn())
        return;
    m_server.backend.Transaction([&] {
        MakeSimulatedClubs();
        PostDueLines();
    });
}

bool ClubFunctions::Steer(const std::vector<std::string>& words) {
    if (words.size() < 2 || words[0] != "club")
        return false;
    const std::string& verb = words[1];
    m_server.backend.Transaction([&] {
        const std::string clubId = ClubOf(Caller());
        if (clubId.empty())
            throw Error("sdk club: the player is in no club");
        Database& db = m_server.backend;
        if (verb == "mute" && words.size() == 3) {
            const int minutes = Parse::Int(words[2]).value_or(0);
            db.Run("REPLACE INTO club_bans VALUES (?, ?, 'chat', ?)",
                   {Caller(), clubId, NowMs() + int64_t{minutes} * 60'000});
            TellEveryone(clubId);
        } else if (verb == "kick" && words.size() == 2) {
            db.Run("DELETE FROM club_members WHERE club = ? AND uid = ?", {clubId, Caller()});
            if (const std::vector<std::string> left = Members(clubId); !left.empty())
                db.Run("UPDATE clubs SET leader = ? WHERE id = ? AND leader = ?", {left[0], clubId, Caller()});
            PostNotice(clubId, Caller(), "exit");
            TellEveryone(clubId);
        } else if (verb == "promote" && words.size() == 2) {
            db.Run("UPDATE clubs SET leader = ? WHERE id = ?", {Caller(), clubId});
            TellEveryone(clubId);
        } else if (verb == "gift" && words.size() == 2) {
            std::string sender = FindClub(clubId)->leader;
            for (const std::string& member : Members(clubId)) {
                if (member != Caller()) {
                    sender = member;
                    break;
                }
            }
            PostGift(clubId, sender, NowMs(), DateTime::UtcNow().Month());
        } else {
            throw Error("sdk club takes: mute MINUTES | kick | promote | gift");
        }
    });
    return true;
}

// The league event's schedule "event_salon_config": the event of the row, with its notice, start, end and close.
// The results are shown until the close, a minute before the next period starts. The current week's dates come
// last, since the game keeps the last dates it reads; the event's own document is the row's template.
void CalendarKind_salon(const CalendarRow& row, const CalendarWindow& current, const CalendarWindow& next,
                        const Json& templateJson, CalendarServing& serving) {
    const TimeSpan period = next.start - current.start;
    const auto dates = [&](const CalendarWindow& window) {
        return Json::Object({{"notice", SortableUtc(window.notice)},
                             {"start", SortableUtc(window.start)},
                             {"end", SortableUtc(window.end)},
                             {"close", SortableUtc(window.start + period - TimeSpan::FromMinutes(1))}});
    };
    CalendarWindow shown = current;
    CalendarWindow previous = current;
    previous.start = current.start - period;
    previous.notice = current.notice - period;
    previous.end = current.end - period;
    if (serving.now >= previous.end && serving.now < previous.start + period - TimeSpan::FromMinutes(1))
        shown = previous;
    CalendarWindow after = shown;
    after.start = shown.start + period;
    after.notice = shown.notice + period;
    after.end = shown.end + period;
    Json entry = Json::Object(
        {{"event_id", row.id}, {"open_version", "1.0.0"}, {"dates", Json::Array({dates(after), dates(shown)})}});
    serving.documents.Set("event_salon_config", Json::Object({{"salon_event", Json::Array({entry})}}));
    serving.documents.Set(row.id, templateJson);
}

} // namespace Platform
