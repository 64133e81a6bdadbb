/*
 * Keeps the clubs in the database and answers the club calls, from founding and joining to
 * claiming gifts in the chat. A call enters through Run, which needs a signed-in player and sees
 * to the simulated clubs before a handler starts. Handlers check their rules with small readers
 * such as FindClub, ClubOf and IsLeader, and those that alter a club that still has members go
 * through Changed, which stamps it and pushes the news to its real players. A player's chat
 * message is judged by Accept, while the server's own join and leave notices skip that and go
 * straight to Post.
 */
#include "platform/backend/ClubFunctions.h"

#include "platform/backend/ClubFunctionsShared.h"

namespace Platform {
using namespace ClubFunctionsShared;

namespace ClubChat {

// Every statement is IF NOT EXISTS, so running this at each start leaves existing rows alone. For
// the same reason a column added to a statement here does not reach a table that already exists.
void CreateTables(Database& backend) {
    // `num` gives clubs their order of founding and the number in their id. `name_key` holds the
    // lower-cased name, which the search and the same-name checks compare, so it must be written
    // whenever `name` is.
    backend.Run("CREATE TABLE IF NOT EXISTS clubs (num INTEGER PRIMARY KEY AUTOINCREMENT, id TEXT NOT NULL UNIQUE, "
                "name TEXT NOT NULL, name_key TEXT NOT NULL, flag TEXT, type TEXT, description TEXT, language TEXT, "
                "min_power INTEGER, visible INTEGER, leader TEXT, daily_message TEXT, created INTEGER, "
                "changed INTEGER, banned_all INTEGER, banned_chat INTEGER, simulated INTEGER)");
    // This index is not unique: two clubs are kept from sharing a name by the queries in Create
    // and ChangeInfo, not by the database.
    backend.Run("CREATE INDEX IF NOT EXISTS clubs_by_name ON clubs (name_key)");
    backend.Run("CREATE TABLE IF NOT EXISTS club_members (club TEXT NOT NULL, uid TEXT NOT NULL, joined INTEGER, "
                "PRIMARY KEY (club, uid))");
    // The unique index on `uid` alone holds a player to one club at a time. ClubOf relies on it
    // when it takes the one row it finds as the answer.
    backend.Run("CREATE UNIQUE INDEX IF NOT EXISTS club_members_by_uid ON club_members (uid)");
    // Per player: banned from every club, from every chat, and when they last left a club.
    backend.Run("CREATE TABLE IF NOT EXISTS club_players (uid TEXT PRIMARY KEY, banned_all INTEGER, "
                "banned_all_chat INTEGER, left_at INTEGER)");
    // Per player and club: kind "chat" or "join", until a time in Unix ms.
    backend.Run("CREATE TABLE IF NOT EXISTS club_bans (uid TEXT NOT NULL, club TEXT NOT NULL, kind TEXT NOT NULL, "
                "until INTEGER, PRIMARY KEY (uid, club, kind))");
    // Points are kept per club, week and player, so a player who moves within a week has separate
    // rows for the two clubs. The collected mark below leaves the club out of its key, which
    // allows one mark a week for a player wherever they are.
    backend.Run("CREATE TABLE IF NOT EXISTS club_chest_points (club TEXT NOT NULL, week TEXT NOT NULL, "
                "uid TEXT NOT NULL, points INTEGER, PRIMARY KEY (club, week, uid))");
    backend.Run("CREATE TABLE IF NOT EXISTS club_chest_collected (week TEXT NOT NULL, uid TEXT NOT NULL, "
                "PRIMARY KEY (week, uid))");
    // The event tables follow the same pattern: points belong to a player in a club, the collected
    // mark to the player and the event.
    backend.Run("CREATE TABLE IF NOT EXISTS club_event_points (club TEXT NOT NULL, event TEXT NOT NULL, "
                "uid TEXT NOT NULL, point INTEGER, wish_well INTEGER, quit INTEGER, PRIMARY KEY (club, event, uid))");
    backend.Run("CREATE TABLE IF NOT EXISTS club_event_collected (event TEXT NOT NULL, uid TEXT NOT NULL, "
                "PRIMARY KEY (event, uid))");
    // The simulated lines and gifts already posted for a real member, by their place in the schedule.
    backend.Run("CREATE TABLE IF NOT EXISTS club_posted (club TEXT NOT NULL, uid TEXT NOT NULL, line TEXT NOT NULL, "
                "PRIMARY KEY (club, uid, line))");
    // When each player's last text reached a club's chat, in Unix ms.
    backend.Run("CREATE TABLE IF NOT EXISTS club_texts_sent (uid TEXT PRIMARY KEY, sent INTEGER NOT NULL)");
}

// Gives the club's id when the path is the chat prefix followed by the id of a club that exists,
// and nothing otherwise. Accept takes nothing to mean that the club rules do not apply to the
// path.
std::optional<std::string> ClubOfPath(Database& backend, const std::string& path) {
    if (!path.starts_with(kChatPrefix))
        return std::nullopt;
    const std::string clubId = path.substr(std::string_view(kChatPrefix).size());
    if (!backend.Find("SELECT id FROM clubs WHERE id = ?", {clubId}))
        return std::nullopt;
    return clubId;
}

namespace {

// The gift message that buying the battle pass posts: at most ten members claim it, each for 50 gold, and its month is
// the pass's, the month of now or of the season that began the month before.
bool IsTheBattlePassGift(const Json& message) {
    const Json& most = message["claim_max_count"];
    const Json& month = message["monthly"];
    // A message that already has "claimed" is turned down, because ClaimReward keeps the claimants
    // there and counts them against the limit; a gift has to start with none.
    if (!most.IsInteger() || most.AsInt() != kGiftClaims || message["reward"].AsString() != kGiftReward ||
        !month.IsInteger() || message.Has("claimed"))
        return false;
    const int thisMonth = DateTime::UtcNow().Month();
    // The second test is the month before, wrapped around the year: in January (1 + 10) % 12 + 1 =
    // 12, December, and in March (3 + 10) % 12 + 1 = 2, February.
    return month.AsInt() == thisMonth || month.AsInt() == (thisMonth + 10) % 12 + 1;
}

} // namespace

// Gives back the message to store, or nothing when it is refused. A message outside the clubs'
// chats comes back untouched. The refusals all come before the time of the text is recorded, so a
// refused text does not push back the moment when the next one may be sent.
std::optional<Json> Accept(Database& backend, const PlayerCard& sender, const std::string& path, Json message) {
    const std::optional<std::string> clubId = ClubOfPath(backend, path);
    if (!clubId)
        return message;
    const std::string& playerId = sender.id;
    if (playerId.empty() || message["uid"].AsString() != playerId)
        return std::nullopt;
    // Membership is read from the table at each post, so a player who has left or been removed can
    // no longer post, whatever their game still shows.
    if (!backend.Find("SELECT uid FROM club_members WHERE club = ? AND uid = ?", {*clubId, playerId}))
        return std::nullopt;
    const std::string now = std::to_string(NowMs());
    if (backend.Find("SELECT uid FROM club_players WHERE uid = ? AND banned_all_chat = 1", {playerId}))
        return std::nullopt;
    // A ban holds while its end is later than now; at the very millisecond of `until` it is over.
    if (backend.Find("SELECT uid FROM club_bans WHERE uid = ? AND club = ? AND kind = 'chat' AND until > ?",
                     {playerId, *clubId, now}))
        return std::nullopt;
    // This flag belongs to the club, not the player, and silences all its members at once.
    if (backend.Find("SELECT id FROM clubs WHERE id = ? AND banned_chat = 1", {*clubId}))
        return std::nullopt;
    // The joins and leaves are the server's notices, and a gift pays only in the form that the game posts it.
    const std::string type = message["type"].AsString();
    if (!(type == "text" && message["content"].IsString()) && !(type == "reward" && IsTheBattlePassGift(message)))
        return std::nullopt;
    // A member's texts come at least half a second apart, in whichever club; a clock set back starts afresh.
    if (type == "text") {
        const int64_t sent = NowMs();
        const std::optional<int64_t> last =
            Parse::Int64(backend.Find("SELECT sent FROM club_texts_sent WHERE uid = ?", {playerId}).value_or(""));
        // The leeway shortens the wait that is enforced, so that texts sent on time but carried
        // unevenly by the network still pass. A player with no recorded text passes at once, and
        // so does one whose recorded time lies ahead of the clock.
        if (last && sent >= *last && sent - *last < kTextSpacingMs - kTextSpacingLeewayMs)
            return std::nullopt;
        // `uid` is the primary key, so REPLACE keeps one row a player, holding the time of the
        // last accepted text.
        backend.Run("REPLACE INTO club_texts_sent VALUES (?, ?)", {playerId, sent});
    }
    // Name and profile are overwritten from the sender's card, so the chat shows what the server
    // holds and not what the request said. Other fields stay as they were sent.
    message.Set("name", sender.name);
    message.Set("profile", sender.profile);
    return message;
}

// Adds the message with no checks of its own, so the caller answers for its form. The row's `id`
// is what ClaimReward later looks up as the message's id.
void Post(Database& backend, const std::string& clubId, const Json& message) {
    backend.Run("INSERT INTO chat (path, body) VALUES (?, ?)", {kChatPrefix + clubId, message.Dump()});
}

} // namespace ClubChat

// The chat table is made here as well as the club tables, because Post, RemoveFromClub and
// ClaimReward use it directly.
ClubFunctions::ClubFunctions(ServerContext server) : PlayerFunctionFamily(server) {
    server.backend.Run("CREATE TABLE IF NOT EXISTS chat (id INTEGER PRIMARY KEY AUTOINCREMENT, path TEXT, body TEXT)");
    ClubChat::CreateTables(server.backend);
}

// Throws for a caller who is not signed in, so the handlers can take Caller() as a real player id.
// Parameters that are no object become an empty one, and a handler then meets missing fields
// instead of a wrong type.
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
    // This comes before the handler so that lists, searches and joins already find the simulated
    // clubs.
    MakeSimulatedClubs();
    return table.Run(*this, name, parameters.IsObject() ? parameters : Json::Object());
}

// --- Reading clubs ---

std::optional<ClubFunctions::Club> ClubFunctions::FindClub(const std::string& clubId) const {
    // The columns are read by position below: their order here, the row indexes and the order of
    // Club's fields must change together.
    const std::vector<Database::Row> rows =
        m_server.backend.Run("SELECT id, name, flag, type, description, language, min_power, visible, leader, "
                             "daily_message, created, changed, banned_all, banned_chat FROM clubs WHERE id = ?",
                             {clubId});
    if (rows.empty())
        return std::nullopt;
    const Database::Row& row = rows[0];
    // A number that is NULL or unreadable becomes 0, and a flag is true for "1" alone, so a NULL
    // flag reads as false.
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

// Gives an empty string for a player in no club, which the handlers test with empty().
std::string ClubFunctions::ClubOf(const std::string& playerId) const {
    return m_server.backend.Find("SELECT club FROM club_members WHERE uid = ?", {playerId}).value_or("");
}

// The uid breaks ties between members who joined in the same millisecond, so the order is the same
// at each reading.
std::vector<std::string> ClubFunctions::Members(const std::string& clubId) const {
    return m_server.backend.Column("SELECT uid FROM club_members WHERE club = ? ORDER BY joined, uid", {clubId});
}

// Falls back to 0 twice: the inner fallback covers a player who is not a member, the outer one a
// stored time that does not parse.
int64_t ClubFunctions::JoinedAt(const std::string& clubId, const std::string& playerId) const {
    return Parse::Int64(
               m_server.backend.Find("SELECT joined FROM club_members WHERE club = ? AND uid = ?", {clubId, playerId})
                   .value_or("0"))
        .value_or(0);
}

// Asks about the caller, not any given player. A club that does not exist gives false, so handlers
// need no separate check for it.
bool ClubFunctions::IsLeader(const std::string& clubId) const {
    const std::optional<Club> club = FindClub(clubId);
    return club && club->leader == Caller();
}

// Leaves "league_id" out when the player has no club, so its absence is the sign of that.
Json ClubFunctions::MyData() const {
    Database& db = m_server.backend;
    const std::string& me = Caller();
    Json data = Json::Object({{"uid", me}});
    if (const std::string club = ClubOf(me); !club.empty())
        data.Set("league_id", club);
    const std::vector<Database::Row> player =
        db.Run("SELECT banned_all, banned_all_chat FROM club_players WHERE uid = ?", {me});
    // A player gets a row in `club_players` when they first leave a club or are otherwise entered
    // there; no row means not banned.
    data.Set("banned_all", Flag(!player.empty() && player[0][0] == "1"));
    data.Set("banned_all_chat", Flag(!player.empty() && player[0][1] == "1"));
    // Makes "banned_chat_league" and "banned_join_league", each an object from club id to the end
    // of the ban. The query does not look at the clock, so bans that have run out are listed too.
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

// Names, profiles, stars and power are taken from the population's cards at the time of the call,
// not stored with the club. The cost is one card lookup a member, which adds up in the lists that
// call this for many clubs.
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

// Reads the club anew, so a handler must call this after its writes for the reply to show them.
// For a caller in no club the data comes back without "league".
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
    // With a last change at 1000 and a clock that reads 990, the new stamp is 1001; with a clock
    // at 1500 it is 1500. Two changes in one millisecond therefore still get different stamps.
    const int64_t now = std::max(NowMs(), last + 1);
    m_server.backend.Run("UPDATE clubs SET changed = ? WHERE id = ?", {now, clubId});
    // Members are read after the caller's writes, so someone just removed is no longer among them
    // and has to be named in `alsoTell`.
    std::vector<std::string> told = Members(clubId);
    Lists::AddRange(told, alsoTell);
    for (const std::string& member : told) {
        // The caller is passed over because their own call's reply carries the news, and simulated
        // players have no game to tell.
        if (member != Caller() && !Population::IsSimulated(member))
            m_server.documents.PushMessageTo(member, "league_change", std::to_string(now));
    }
    return now;
}

// For changes that the caller's game must hear of by push as well. Changed passes over the caller,
// so they are told here, with the same stamp that the others got.
void ClubFunctions::TellEveryone(const std::string& clubId) {
    m_server.documents.PushMessageTo(Caller(), "league_change", std::to_string(Changed(clubId, {Caller()})));
}

// The sender's name and profile are copied into the message, so an old notice keeps the name its
// sender had then. Fields of `more` are set last and replace a standard field of the same name.
void ClubFunctions::PostAs(const std::string& clubId, const std::string& senderId, const char* type, int64_t when,
                           const Json& more) {
    const PlayerCard card = m_server.population.Card(senderId);
    Json message = Json::Object({{"timestamp", std::to_string(when)},
                                 {"uid", card.id},
                                 {"name", card.name},
                                 {"profile", card.profile},
                                 {"type", type}});
    for (const auto& [key, value] : more.Members())
        message.Set(key, value);
    ClubChat::Post(m_server.backend, clubId, message);
}

// Checks nothing: the caller must have made sure that the player is in no club, since the unique
// index on `uid` rejects a second membership. The row goes in first, so the notice and the stamp
// describe a club that already holds the newcomer.
void ClubFunctions::AddMember(const std::string& clubId, const std::string& playerId) {
    m_server.backend.Run("INSERT INTO club_members VALUES (?, ?, ?)", {clubId, playerId, NowMs()});
    PostAs(clubId, playerId, "join", NowMs());
    Changed(clubId);
}

void ClubFunctions::RemoveFromClub(const std::string& clubId, const std::string& playerId) {
    Database& db = m_server.backend;
    db.Run("DELETE FROM club_members WHERE club = ? AND uid = ?", {clubId, playerId});
    // Clears the marks of simulated lines already posted for this player, so someone who comes
    // back to the club starts with none marked.
    db.Run("DELETE FROM club_posted WHERE club = ? AND uid = ?", {clubId, playerId});
    // The row is inserted only if missing and then updated. Replacing it whole would be shorter
    // but would reset the player's bans to 0.
    if (!db.Find("SELECT uid FROM club_players WHERE uid = ?", {playerId}))
        db.Run("INSERT INTO club_players VALUES (?, 0, 0, 0)", {playerId});
    db.Run("UPDATE club_players SET left_at = ? WHERE uid = ?", {NowMs(), playerId});
    // When the last member goes, the club and its chat go too, and there is nobody left to notify.
    // AUTOINCREMENT does not hand out a used `num` again, so a later club cannot get this one's id
    // and chat path.
    if (Members(clubId).empty()) {
        db.Run("DELETE FROM clubs WHERE id = ?", {clubId});
        db.Run("DELETE FROM chat WHERE path = ?", {kChatPrefix + clubId});
        return;
    }
    PostAs(clubId, playerId, "exit", NowMs());
    // The player who left is named here because the member list no longer has them, yet when a
    // leader removes someone, that person's game must hear of it.
    Changed(clubId, {playerId});
}

// --- Membership ---

Json ClubFunctions::Init(const Json&) {
    return Reply::Ok(WithLeague(Json::Object({{"my_data", MyData()}})));
}

// Offers up to ten clubs, oldest first, that Join would not refuse for being hidden, full or above
// the player's power. Bans are not looked at here; Join checks them.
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
        // The id was read from `clubs` just above, so FindClub has a row to give and the result
        // can be dereferenced.
        leagues.Set(row[0], LeagueJson(*FindClub(row[0])));
    }
    return Reply::Ok(Json::Object({{"leauges", leagues}}));
}

Json ClubFunctions::Search(const Json& parameters) {
    // The key gets the same lower-casing as `name_key`, so the search ignores case.
    const std::string key = Lower(CleanText(parameters["key"], kLongestName));
    // With the ESCAPE clause, a "%" or "_" typed by the player is matched as that character and
    // not as a wildcard. The conditions below add a placeholder and its value together, because
    // values are bound in the order in which the placeholders stand.
    std::string sql = "SELECT id FROM clubs WHERE name_key LIKE ? ESCAPE '\\'";
    std::vector<Json> values = {"%" + EscapeLike(key) + "%"};
    if (parameters.Has("type")) {
        sql += " AND type = ?";
        values.emplace_back(parameters["type"].AsString());
    }
    if (parameters.Has("language")) {
        sql += " AND language = ?";
        // Create and ChangeInfo store languages with a hyphen, so "pt_BR" has to become "pt-BR" to
        // match.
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

// The first rule that fails names the answer: a bad form, then a name in use, then a club already
// joined, then a ban. Nothing is written until all four have passed.
Json ClubFunctions::Create(const Json& parameters) {
    Database& db = m_server.backend;
    const std::string name = ClubName(parameters["name"]);
    const std::string type = Lower(parameters["type"].AsString("noraml"));
    const std::string flag = parameters["flag"].AsString();
    if (name.empty() || flag.empty() || !IsClubType(type))
        return Reply::Fail("invalid");
    // Compares lower-cased names, so "Foxes" cannot be founded beside "FOXES".
    if (db.Find("SELECT id FROM clubs WHERE name_key = ?", {Lower(name)}))
        return Reply::Fail("same_name");
    if (!ClubOf(Caller()).empty())
        return Reply::Fail("in_league");
    if (db.Find("SELECT uid FROM club_players WHERE uid = ? AND banned_all = 1", {Caller()}))
        return Reply::Fail("banned");
    // The row goes in before it has its real id, because that id is built from `num`, which the
    // database assigns at the insert.
    db.Run("INSERT INTO clubs (id, name, name_key, flag, type, description, language, min_power, visible, leader, "
           "daily_message, created, changed, banned_all, banned_chat, simulated) "
           "VALUES ('', ?, ?, ?, ?, ?, ?, ?, ?, ?, '', ?, ?, 0, 0, 0)",
           {name, Lower(name), flag, type, CleanText(parameters["desc"], kLongestText),
            Text::Replace(parameters["language"].AsString("en"), "_", "-"),
            std::max(0, ParameterInt(parameters, "min_power", 0)), ParameterInt(parameters, "visibility", 1) ? 1 : 0,
            Caller(), NowMs(), NowMs()});
    // AUTOINCREMENT gives a number above all earlier ones, so the highest is the row just added:
    // `num` 12 makes "club_12".
    const std::string num = db.Find("SELECT MAX(num) FROM clubs").value_or("0");
    const std::string id = "club_" + num;
    db.Run("UPDATE clubs SET id = ? WHERE num = ?", {id, num});
    // This must follow the update of the id, since the membership row, the chat path and the stamp
    // are all keyed by it.
    AddMember(id, Caller());
    return Reply::Ok(WithLeague(Json::Object({{"my_data", MyData()}})));
}

Json ClubFunctions::Join(const Json& parameters) {
    Database& db = m_server.backend;
    const std::string clubId = parameters["league_id"].AsString();
    const std::optional<Club> club = FindClub(clubId);
    // An unknown club, a hidden club and a player already in a club share one answer.
    if (!club || !ClubOf(Caller()).empty() || !club->visible)
        return Reply::Fail("cannot_join");
    if (Lists::Count(Members(clubId)) >= kMostMembers)
        return Reply::Fail("full");
    // The minimum itself is enough: power 100 gets into a club that asks for 100.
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
    // A leader with other members must first hand over through ChangeLeader, or the club would be
    // left with a leader outside it. A leader who is alone may go, and RemoveFromClub then deletes
    // the club.
    if (IsLeader(clubId) && Lists::Count(Members(clubId)) > 1)
        return Reply::Fail("leader");
    RemoveFromClub(clubId, Caller());
    return Reply::Ok(Json::Object({{"my_data", MyData()}}));
}

Json ClubFunctions::RemoveMember(const Json& parameters) {
    const std::string clubId = ClubOf(Caller());
    const std::string member = parameters["member_uid"].AsString();
    // The club is taken from the caller's own membership, not from the request. Leaders cannot
    // remove themselves this way, which would get around the rule in Leave.
    if (clubId.empty() || !IsLeader(clubId) || member == Caller() || ClubOf(member) != clubId)
        return Reply::Fail("not_allowed");
    RemoveFromClub(clubId, member);
    return Reply::Ok(WithLeague(Json::Object()));
}

Json ClubFunctions::ChangeLeader(const Json& parameters) {
    const std::string clubId = parameters["league_id"].AsString();
    const std::string member = parameters["member_id"].AsString();
    // Caller and successor must both be in the named club, which keeps the leader one of its
    // members.
    if (clubId.empty() || ClubOf(Caller()) != clubId || !IsLeader(clubId) || ClubOf(member) != clubId)
        return Reply::Fail("not_allowed");
    m_server.backend.Run("UPDATE clubs SET leader = ? WHERE id = ?", {member, clubId});
    Changed(clubId);
    return Reply::Ok(WithLeague(Json::Object()));
}

// Changes just the fields that the request has; the others keep their values.
Json ClubFunctions::ChangeInfo(const Json& parameters) {
    Database& db = m_server.backend;
    const std::string clubId = parameters["league_id"].AsString();
    if (clubId.empty() || ClubOf(Caller()) != clubId || !IsLeader(clubId))
        return Reply::Fail("not_allowed");
    if (parameters.Has("name")) {
        const std::string name = ClubName(parameters["name"]);
        if (name.empty())
            return Reply::Fail("invalid");
        // The club itself is left out of the comparison, so it may keep its name or change only
        // the case of its letters.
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
    // A negative minimum is stored as 0, as in Create: -5 becomes 0.
    if (parameters.Has("min_power"))
        db.Run("UPDATE clubs SET min_power = ? WHERE id = ?",
               {std::max(0, ParameterInt(parameters, "min_power", 0)), clubId});
    if (parameters.Has("visibility"))
        db.Run("UPDATE clubs SET visible = ? WHERE id = ?",
               {ParameterInt(parameters, "visibility", 1) ? 1 : 0, clubId});
    // Called once after all the columns, so the members get one push however many fields changed.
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
    // The path is part of the lookup, so a message from another club's chat is not found under
    // this club's id. An id that is no number becomes -1, which no row has, as the database
    // numbers them from 1.
    const std::optional<std::string> body = db.Find("SELECT body FROM chat WHERE id = ? AND path = ?",
                                                    {Parse::Int64(messageId).value_or(-1), kChatPrefix + clubId});
    if (clubId.empty() || ClubOf(Caller()) != clubId)
        return Reply::FailNaming("league_id", "not_found");
    if (!body)
        return Reply::FailNaming("message_id", "not_found");
    Json message = Json::Parse(*body);
    if (message["type"].AsString() != "reward")
        return Reply::Fail("not_reward");
    // The lambda sees `message` by reference, so the reply shows it as it stands at the time:
    // after a successful claim it already includes the caller. "_id" goes into a copy and does not
    // end up in the stored body.
    const auto reply = [&](const char* result) {
        return Json::Object({{"result", result}, {"data", Json(message).Set("_id", messageId)}, {"message", ""}});
    };
    const Json& claimed = message["claimed"];
    // Comes before the limit, so a player who already claimed hears "claimed" even when the gift
    // has since run out.
    if (claimed.Has(Caller()))
        return reply("claimed");
    // With a maximum of 10, the tenth claimant finds 9 entries and passes, and the eleventh finds
    // 10 and is refused.
    if (claimed.Size() >= message["claim_max_count"].AsInt(kGiftClaims))
        return reply("limit");
    // The month's gifts are counted in every club's chat, so that moving to another club takes no more of them.
    int claimedThisMonth = 0;
    // Reads and parses the messages of all existing clubs' chats, so its cost grows with the
    // chats. It comes after the cheaper refusals.
    for (const Database::Row& row :
         db.Run("SELECT body FROM chat WHERE path IN (SELECT ? || id FROM clubs)", {std::string(kChatPrefix)})) {
        const Json other = Json::Parse(row[0]);
        // The month compared is the one written in the gift, not the month of the claim: a gift of
        // the last season counts with that season's others. The gift being claimed is not in the
        // count yet, as the caller is not among its claimants.
        if (other["type"].AsString() == "reward" && other["monthly"].AsInt() == message["monthly"].AsInt() &&
            other["claimed"].Has(Caller()))
            ++claimedThisMonth;
    }
    if (claimedThisMonth >= kGiftsClaimedInAMonth)
        return reply("limit_monthly");
    // The first claim finds no "claimed", since Accept lets no gift in with one, and Edit below
    // needs an object to write into.
    if (!message["claimed"].IsObject())
        message.Set("claimed", Json::Object());
    message.Edit("claimed").Set(Caller(), DateTime::UtcNow().Ticks());
    // The whole body is written back to the same row, so the message keeps its id and its place in
    // the chat.
    db.Run("UPDATE chat SET body = ? WHERE id = ?", {message.Dump(), Parse::Int64(messageId).value_or(-1)});
    return reply("ok");
}

} // namespace Platform
