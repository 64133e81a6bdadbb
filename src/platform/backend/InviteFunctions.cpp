/*
 * Binds a player to the one who invited them and tracks what the pair earns from it: a shared tree
 * that both donate to, level rewards for the inviter, and fruit counted by invitees. Run picks the
 * method by name; the methods that change something check the pair's rows, update them and answer
 * with Record, which rebuilds the caller's full state. BindInviter has to come first for a pair,
 * since it creates the binding and the tree that later calls look up. Reward rules come from a
 * served document and are joined to the stored rows at reading time. Failed checks throw
 * InviteRefusal, which Run turns into a refused reply.
 */
#include "platform/backend/InviteFunctions.h"

#include "platform/backend/Accounts.h"
#include "platform/backend/Documents.h"
#include "platform/backend/PlayerTags.h"
#include "platform/backend/Population.h"

namespace Platform {
namespace {

// Carries the short code that a refused reply gives, such as "no_tree".
struct InviteRefusal : Error {
    using Error::Error;
};

int64_t InviteNowMs() {
    return DateTime::UtcNow().ToUnixTimeMilliseconds();
}

// A stored time of 0, or one that does not parse, means unknown and is shown as an empty text
// rather than as 1970.
std::string InviteMsText(const std::string& stored) {
    const int64_t ms = Parse::Int64(stored).value_or(0);
    return ms > 0 ? std::to_string(ms) : "";
}

std::string InviteUidOf(const Json& parameters, const char* key) {
    const std::string uid = parameters[key].IsString() ? parameters[key].AsString() : "";
    if (uid.empty())
        throw InviteRefusal(Concat("no_", key));
    return uid;
}

// Accepts a number or its text, so 7 and "7" are alike. A value that is neither is refused instead
// of being read as 0, which would pass for a real level.
int InviteIntOf(const Json& parameters, const char* key) {
    const std::optional<int> value =
        parameters[key].IsNumber() ? std::optional(parameters[key].AsInt()) : Parse::Int(parameters[key].ToString());
    if (!value)
        throw InviteRefusal(Concat("no_", key));
    return *value;
}

} // namespace

// Creates what is missing and leaves existing tables with their rows.
InviteFunctions::InviteFunctions(ServerContext server) : PlayerFunctionFamily(server) {
    Database& db = server.backend;
    PlayerTags::CreateTable(db);
    db.Run("CREATE TABLE IF NOT EXISTS invite_profiles (player TEXT PRIMARY KEY, join_ms INTEGER NOT NULL, name TEXT "
           "NOT NULL, avatar TEXT NOT NULL, level INTEGER NOT NULL)");
    // The invitee alone is the key, so a player can have one inviter, while an inviter may have
    // many invitees. The index below serves that other direction.
    db.Run("CREATE TABLE IF NOT EXISTS invite_bindings (invitee TEXT PRIMARY KEY, inviter TEXT NOT NULL, bound_ms "
           "INTEGER NOT NULL, join_tip INTEGER NOT NULL, assign_pos TEXT NOT NULL DEFAULT '', assigned INTEGER NOT "
           "NULL DEFAULT 0)");
    db.Run("CREATE INDEX IF NOT EXISTS invite_bindings_by_inviter ON invite_bindings (inviter)");
    // One tree per pair, with a donor and a claim mark for each side. The donate columns hold the
    // id of the side that has donated, not an amount.
    db.Run("CREATE TABLE IF NOT EXISTS invite_trees (inviter TEXT NOT NULL, invitee TEXT NOT NULL, progress REAL NOT "
           "NULL DEFAULT 0, donate_inviter TEXT NOT NULL DEFAULT '', donate_invitee TEXT NOT NULL DEFAULT '', "
           "claim_inviter INTEGER NOT NULL DEFAULT 0, claim_invitee INTEGER NOT NULL DEFAULT 0, last_donate TEXT NOT "
           "NULL DEFAULT '', PRIMARY KEY (inviter, invitee))");
    db.Run("CREATE INDEX IF NOT EXISTS invite_trees_by_invitee ON invite_trees (invitee)");
    // One row per level of a pair, made when the level is first shown or claimed; the two marks
    // are independent of each other.
    db.Run("CREATE TABLE IF NOT EXISTS invite_levels (inviter TEXT NOT NULL, invitee TEXT NOT NULL, level INTEGER NOT "
           "NULL, shown INTEGER NOT NULL DEFAULT 0, claimed INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (inviter, "
           "invitee, level))");
    // What was claimed is stored, but not what was earned: TotalFruit works that out from the
    // bindings.
    db.Run("CREATE TABLE IF NOT EXISTS invite_fruit (player TEXT PRIMARY KEY, claim_count INTEGER NOT NULL, "
           "last_claim_ms INTEGER NOT NULL)");
}

Json InviteFunctions::Run(const std::string& name, const Json& parameters) {
    static const FunctionTable<InviteFunctions> functions = {
        {"invite-init", &InviteFunctions::Init},
        {"invite-update", &InviteFunctions::Init},
        {"invite-get", &InviteFunctions::Get},
        {"invite-bind_inviter", &InviteFunctions::BindInviter},
        {"invite-show_new_invitee", &InviteFunctions::ShowNewInvitee},
        {"invite-donate", &InviteFunctions::Donate},
        {"invite-claim_donate", &InviteFunctions::ClaimDonate},
        {"invite-assign_pos", &InviteFunctions::AssignPos},
        {"invite-show_progress", &InviteFunctions::ShowProgress},
        {"invite-claim_progress", &InviteFunctions::ClaimProgress},
        {"invite-claim_fruit", &InviteFunctions::ClaimFruit},
    };
    return Refusing<InviteRefusal>([&] { return functions.Run(*this, name, parameters); }, Reply::Refused);
}

// The reward rules, asked for at each use. The tables store progress and marks but no rewards, so
// replies and checks follow the document as it is served at that moment.
Json InviteFunctions::Rules() const {
    return m_server.documents.Load("invite", "rewards");
}

// A simulated player has no row here: the card gives the name, the avatar and a level of a tenth
// of the stars, at least 1 (83 stars give 8). A real player without a row gets blanks and level 0.
Json InviteFunctions::Profile(const std::string& playerId) const {
    if (Population::IsSimulated(playerId)) {
        const PlayerCard card = m_server.population.Card(playerId);
        return Json::Object({{"join", ""},
                             {"name", card.campName.empty() ? card.name : card.campName},
                             {"avatar", card.profile},
                             {"level", std::max(1, card.stars / 10)}});
    }
    const std::vector<Database::Row> rows =
        m_server.backend.Run("SELECT join_ms, name, avatar, level FROM invite_profiles WHERE player = ?", {playerId});
    if (rows.empty())
        return Json::Object({{"join", ""}, {"name", ""}, {"avatar", ""}, {"level", 0}});
    return Json::Object({{"join", InviteMsText(rows[0][0])},
                         {"name", rows[0][1]},
                         {"avatar", rows[0][2]},
                         {"level", Parse::Int(rows[0][3]).value_or(0)}});
}

// The level that the invitee last reported through Init. With no stored profile it is 0, so
// rewards for level 1 and above stay out of reach.
int InviteFunctions::LevelOf(const std::string& playerId) const {
    return Profile(playerId)["level"].AsInt();
}

// Guards the calls about an invitee. The updates in ShowNewInvitee and AssignPos select by invitee
// alone, so without this a player could change a binding that belongs to another inviter.
void InviteFunctions::CheckInviteeOfCaller(const std::string& uid) const {
    if (!m_server.backend.Find("SELECT 1 FROM invite_bindings WHERE invitee = ? AND inviter = ?", {uid, Caller()}))
        throw InviteRefusal("no_invitee");
}

// Finds the caller's tree with another player whichever of them invited the other, and returns the
// pair as inviter, invitee. At most one order can match because BindInviter refuses a binding that
// reverses an existing one.
std::pair<std::string, std::string> InviteFunctions::TreeWith(const std::string& uid) const {
    for (const auto& [inviter, invitee] : {std::pair(Caller(), uid), std::pair(uid, Caller())})
        if (m_server.backend.Find("SELECT 1 FROM invite_trees WHERE inviter = ? AND invitee = ?", {inviter, invitee}))
            return std::pair(inviter, invitee);
    throw InviteRefusal("no_tree");
}

// Joins a tree's stored progress and marks with the tasks and rewards of the rules. A pair without
// a tree gives a null value, which Record passes on as it is.
Json InviteFunctions::Tree(const std::string& inviter, const std::string& invitee) const {
    const std::vector<Database::Row> rows = m_server.backend.Run(
        "SELECT progress, donate_inviter, donate_invitee, claim_inviter, claim_invitee, last_donate FROM invite_trees "
        "WHERE inviter = ? AND invitee = ?",
        {inviter, invitee});
    if (rows.empty())
        return Json();
    const Json tree = Rules()["tree"];
    return Json::Object({{"inviter_uid", inviter},
                         {"invitee_uid", invitee},
                         {"donate_inviter", rows[0][1]},
                         {"donate_invitee", rows[0][2]},
                         {"progress", Parse::Double(rows[0][0]).value_or(0)},
                         {"claim_inviter", rows[0][3] == "1"},
                         {"claim_invitee", rows[0][4] == "1"},
                         {"task_inviter", tree["task_inviter"]},
                         {"task_invitee", tree["task_invitee"]},
                         {"reward_inviter", tree["reward_inviter"].IsArray() ? tree["reward_inviter"] : Json::Array()},
                         {"reward_invitee", tree["reward_invitee"].IsArray() ? tree["reward_invitee"] : Json::Array()},
                         {"streak", 0},
                         {"last_donate_uid", rows[0][5]},
                         {"streak_end", ""}});
}

// All the fruit that the caller's invitees are worth, claimed or not: 3 invitees at 2 each make 6.
// Without a rule each invitee is worth 1.
int InviteFunctions::TotalFruit() const {
    const int invitees =
        Parse::Int(
            m_server.backend.Find("SELECT COUNT(*) FROM invite_bindings WHERE inviter = ?", {Caller()}).value_or("0"))
            .value_or(0);
    return invitees * Rules()["fruit_per_invitee"].AsInt(1);
}

// The reply of every successful call. It shows the caller in both roles: as an invitee through the
// inviter fields, and as an inviter through "donate" and "friends", which are keyed by invitee id.
Json InviteFunctions::Record() const {
    const std::string& me = Caller();
    Database& db = m_server.backend;
    const Json rules = Rules();
    const std::optional<std::string> inviter = db.Find("SELECT inviter FROM invite_bindings WHERE invitee = ?", {me});

    Json donate = Json::Object();
    Json friends = Json::Object();
    for (const Database::Row& row : db.Run(
             "SELECT invitee, join_tip, assign_pos, assigned FROM invite_bindings WHERE inviter = ? ORDER BY bound_ms, "
             "invitee",
             {me})) {
        const std::string& invitee = row[0];
        donate.Set(invitee, Tree(me, invitee));
        // Holds the levels that have a row. A level missing here has been neither shown nor
        // claimed.
        Json levels = Json::Object();
        for (const Database::Row& level :
             db.Run("SELECT level, shown, claimed FROM invite_levels WHERE inviter = ? AND invitee = ? ORDER BY level",
                    {me, invitee}))
            levels.Set(level[0], Json::Object({{"claim", level[2] == "1"}, {"tip", level[1] == "1"}}));
        friends.Set(invitee, Json::Object({{"uid", invitee},
                                           {"profile", Profile(invitee)},
                                           {"join_tip", row[1] == "1"},
                                           {"assign_pos", row[2]},
                                           {"assign", row[3] == "1"},
                                           {"level", levels}}));
    }
    // There is no row before the first claim; the count is then 0 and the time empty.
    const std::vector<Database::Row> fruit =
        db.Run("SELECT claim_count, last_claim_ms FROM invite_fruit WHERE player = ?", {me});
    // Gives an empty array for a rule that is missing or no array, so that the reader can loop
    // over it.
    const auto list = [&](const char* key) { return rules[key].IsArray() ? rules[key] : Json::Array(); };
    // The default of 10 for "donate_max" is the same as in ClaimDonate. The two must agree, or the
    // game would show another goal than the one that is checked.
    Json record =
        Json::Object({{"profile", Profile(me)},
                      {"tag", PlayerTags::Of(db, me)},
                      {"inviter_uid", inviter.value_or("")},
                      {"inviter_profile", inviter ? Profile(*inviter) : Json()},
                      {"inviter_donate", inviter ? Tree(*inviter, me) : Json()},
                      {"donate", donate},
                      {"assign_reward", list("assign_reward")},
                      {"level_progress_reward", list("level_progress_reward")},
                      {"donate_max", rules["donate_max"].AsInt(10)},
                      {"donate_max_reward", list("donate_max_reward")},
                      {"fruit", Json::Object({{"total_count", TotalFruit()},
                                              {"claim_count", fruit.empty() ? 0 : Parse::Int(fruit[0][0]).value_or(0)},
                                              {"last_claim", fruit.empty() ? "" : InviteMsText(fruit[0][1])}})},
                      {"friends", friends}});
    return Json::Object({{"result", "ok"}, {"data", Json::Object({{"player", record}})}});
}

// Stores the caller's profile, replacing every field on a repeated call. BindInviter accepts a
// real inviter once this row exists, and level rewards are measured by its level.
Json InviteFunctions::Init(const Json& parameters) {
    // A missing or unreadable join time is stored as 0, which InviteMsText later shows as empty.
    const int64_t join = Parse::Int64(parameters["join"].ToString()).value_or(0);
    const int level = parameters["level"].IsNumber() ? parameters["level"].AsInt()
                                                     : Parse::Int(parameters["level"].ToString()).value_or(0);
    m_server.backend.Run(
        "INSERT INTO invite_profiles (player, join_ms, name, avatar, level) VALUES (?, ?, ?, ?, ?) ON CONFLICT "
        "(player) DO UPDATE SET join_ms = excluded.join_ms, name = excluded.name, avatar = excluded.avatar, level = "
        "excluded.level",
        {Caller(), join, parameters["name"].ToString(), parameters["avatar"].ToString(), level});
    return Record();
}

Json InviteFunctions::Get(const Json&) {
    return Record();
}

// Makes the caller the invitee of the player with the given tag. No method here removes a binding,
// so the choice stays.
Json InviteFunctions::BindInviter(const Json& parameters) {
    const std::string& me = Caller();
    const std::string tag = parameters["tag"].IsString() ? parameters["tag"].AsString() : "";
    const std::optional<std::string> inviter = PlayerTags::Find(m_server.backend, m_server.population, tag);
    if (!inviter || *inviter == me)
        throw InviteRefusal("no_player");
    // A real inviter needs a profile from Init. A simulated one has no row to look for, as their
    // profile comes from the population.
    if (!Population::IsSimulated(*inviter) &&
        !m_server.backend.Find("SELECT 1 FROM invite_profiles WHERE player = ?", {*inviter}))
        throw InviteRefusal("no_player");
    // Asked before the insert, which would otherwise break the primary key on the invitee.
    if (m_server.backend.Find("SELECT 1 FROM invite_bindings WHERE invitee = ?", {me}))
        throw InviteRefusal("already_bound");
    // Refuses the reverse of an existing pair: if A invited B, A cannot now name B as inviter.
    // Otherwise the two would share two trees and TreeWith could reach just one of them.
    if (m_server.backend.Find("SELECT 1 FROM invite_bindings WHERE invitee = ? AND inviter = ?", {*inviter, me}))
        throw InviteRefusal("invited_by_you");
    // join_tip starts at 1, which marks the invitee as new to the inviter until ShowNewInvitee
    // clears it.
    m_server.backend.Run("INSERT INTO invite_bindings (invitee, inviter, bound_ms, join_tip) VALUES (?, ?, ?, 1)",
                         {me, *inviter, InviteNowMs()});
    // The tree is created along with the binding, so Donate and ClaimDonate find one for every
    // bound pair. Progress, donors and claims start from the column defaults.
    m_server.backend.Run("INSERT INTO invite_trees (inviter, invitee) VALUES (?, ?)", {*inviter, me});
    if (!Population::IsSimulated(*inviter))
        m_server.documents.PushMessageTo(*inviter, "invite_player_join", std::to_string(InviteNowMs()));
    return Record();
}

// Clears the "new invitee" mark once the inviter has seen it. Repeating the call changes nothing
// further.
Json InviteFunctions::ShowNewInvitee(const Json& parameters) {
    const std::string uid = InviteUidOf(parameters, "friend_uid");
    CheckInviteeOfCaller(uid);
    m_server.backend.Run("UPDATE invite_bindings SET join_tip = 0 WHERE invitee = ?", {uid});
    return Record();
}

// Adds one step to the tree shared with the other player and records the caller as donor of their
// side. Either side may donate, and both add to the same progress.
Json InviteFunctions::Donate(const Json& parameters) {
    const std::string uid = InviteUidOf(parameters, "friend_uid");
    const auto tree = TreeWith(uid);
    // The side decides which donor column is written. That column later entitles the caller to
    // claim, so writing the wrong one would deny them the reward.
    const bool asInviter = tree.first == Caller();
    // The caller is bound twice, as last donor and as donor of their side; then come the two ids
    // that select the tree.
    m_server.backend.Run(asInviter ? "UPDATE invite_trees SET progress = progress + 1, last_donate = ?, donate_inviter "
                                     "= ? WHERE inviter = ? AND invitee = ?"
                                   : "UPDATE invite_trees SET progress = progress + 1, last_donate = ?, donate_invitee "
                                     "= ? WHERE inviter = ? AND invitee = ?",
                         {Caller(), Caller(), tree.first, tree.second});
    if (!Population::IsSimulated(uid))
        m_server.documents.PushMessageTo(uid, "invite_donate", std::to_string(InviteNowMs()));
    return Record();
}

// Claims the caller's share of a finished tree. Each side claims once and must have donated at
// least once itself, so a player whose partner did all the donating is refused.
Json InviteFunctions::ClaimDonate(const Json& parameters) {
    const std::string uid = InviteUidOf(parameters, "friend_uid");
    const auto found = TreeWith(uid);
    const Json tree = Tree(found.first, found.second);
    const std::string& me = Caller();
    // With a goal of 10, a progress of 9 is too little while 10 and anything above suffice: Donate
    // keeps counting past the goal. Claiming leaves the progress as it is, so the other side can
    // still claim.
    const bool reached = tree["progress"].AsDouble() >= Rules()["donate_max"].AsInt(10);
    // The rule of the module's own check: the caller is the recorded donor of a side that has not claimed.
    const bool mayClaim = reached && ((me == tree["donate_inviter"].AsString() && !tree["claim_inviter"].AsBool() &&
                                       me == tree["inviter_uid"].AsString()) ||
                                      (me == tree["donate_invitee"].AsString() && !tree["claim_invitee"].AsBool() &&
                                       me == tree["invitee_uid"].AsString()));
    if (!mayClaim)
        throw InviteRefusal("cannot_claim");
    // Sets the mark of the caller's side alone. A second claim then fails the check above.
    m_server.backend.Run(found.first == me
                             ? "UPDATE invite_trees SET claim_inviter = 1 WHERE inviter = ? AND invitee = ?"
                             : "UPDATE invite_trees SET claim_invitee = 1 WHERE inviter = ? AND invitee = ?",
                         {found.first, found.second});
    return Record();
}

// Records the position the inviter gives to an invitee and marks it as assigned. A later call
// replaces the position.
Json InviteFunctions::AssignPos(const Json& parameters) {
    const std::string uid = InviteUidOf(parameters, "assign_uid");
    CheckInviteeOfCaller(uid);
    m_server.backend.Run("UPDATE invite_bindings SET assign_pos = ?, assigned = 1 WHERE invitee = ?",
                         {parameters["assign_pos"].ToString(), uid});
    return Record();
}

// Shared by ShowProgress and ClaimProgress, which differ in the mark they set. `column` picks
// between whole statements and is not put into the SQL; any text other than "shown" selects the
// claimed mark.
void InviteFunctions::LevelMark(const Json& parameters, const char* levelKey, const char* column) {
    const std::string uid = InviteUidOf(parameters, "friend_uid");
    const int level = InviteIntOf(parameters, levelKey);
    CheckInviteeOfCaller(uid);
    // The level must be one that the rules reward; an invented level would otherwise create a row.
    bool listed = false;
    const Json rules = Rules();
    for (const Json& reward : rules["level_progress_reward"].Items())
        listed = listed || reward["level"].AsInt() == level;
    if (!listed)
        throw InviteRefusal("no_level");
    // An invitee at level 12 permits marks for 10 and 12, but not for 20.
    if (LevelOf(uid) < level)
        throw InviteRefusal("level_not_reached");
    // Makes sure that there is a row to update. An existing one is kept with its marks, so showing
    // a level does not undo its claim.
    m_server.backend.Run("INSERT OR IGNORE INTO invite_levels (inviter, invitee, level) VALUES (?, ?, ?)",
                         {Caller(), uid, level});
    const std::string done =
        m_server.backend
            .Find(std::string_view(column) == "shown"
                      ? "SELECT shown FROM invite_levels WHERE inviter = ? AND invitee = ? AND level = ?"
                      : "SELECT claimed FROM invite_levels WHERE inviter = ? AND invitee = ? AND level = ?",
                  {Caller(), uid, level})
            .value_or("0");
    // Each mark can be set once, which is what keeps a level's reward from being claimed again.
    if (done == "1")
        throw InviteRefusal(std::string_view(column) == "shown" ? "already_shown" : "already_claimed");
    m_server.backend.Run(std::string_view(column) == "shown"
                             ? "UPDATE invite_levels SET shown = 1 WHERE inviter = ? AND invitee = ? AND level = ?"
                             : "UPDATE invite_levels SET claimed = 1 WHERE inviter = ? AND invitee = ? AND level = ?",
                         {Caller(), uid, level});
}

Json InviteFunctions::ShowProgress(const Json& parameters) {
    LevelMark(parameters, "show_level", "shown");
    return Record();
}

Json InviteFunctions::ClaimProgress(const Json& parameters) {
    LevelMark(parameters, "claim_level", "claimed");
    return Record();
}

// Claims one fruit per call. With 3 earned and 2 claimed this call succeeds and the next is
// refused until another invitee joins.
Json InviteFunctions::ClaimFruit(const Json&) {
    const int claimed =
        Parse::Int(
            m_server.backend.Find("SELECT claim_count FROM invite_fruit WHERE player = ?", {Caller()}).value_or("0"))
            .value_or(0);
    // "At least" rather than "equal", since the total follows the served rules and may fall below
    // what was already claimed.
    if (claimed >= TotalFruit())
        throw InviteRefusal("no_fruit");
    // Replacing the row covers the first claim and later ones alike. All of its columns are given,
    // so nothing stored is lost.
    m_server.backend.Run("INSERT OR REPLACE INTO invite_fruit (player, claim_count, last_claim_ms) VALUES (?, ?, ?)",
                         {Caller(), claimed + 1, InviteNowMs()});
    return Record();
}

} // namespace Platform
