/*
 * Answers the backend's social requests from a few SQL tables and from simulated players, much of
 * whose behaviour is computed on reading. A request enters through Run, which first calls Settle
 * to record friendships that have fallen due, then hands over to the handler for its name; a
 * handler turns a request down by throwing SocialRefusal. Requests and real players' gifts wait as
 * rows in social_inbox, while simulated friends' daily gifts exist only as results of Messages, so
 * accepting and declining go through FindMessage. Steer is a second entry, which puts mails into
 * documents instead.
 */
#include "platform/backend/SocialFunctions.h"

#include "base/Format.h"
#include "platform/backend/Accounts.h"
#include "platform/backend/Documents.h"
#include "platform/backend/PlayerTags.h"
#include "platform/backend/Population.h"

namespace Platform {
namespace {

// The id that the game sends with a request and that its answer brings back.
constexpr const char* kSocialRequestId = "func_unique_id";

// A type of its own lets Run name to Refusing just the errors that mean a request was turned down.
// The plain Error thrown by Mail and Steer is not among them.
struct SocialRefusal : Error {
    using Error::Error;
};

// The text serves as a key in social_sends and social_taken and as part of random seeds, so a
// different format would no longer match stored rows and would change the day's draws. Callers
// pass UTC times, so a new day starts for everyone at the same moment.
std::string SocialDay(DateTime time) {
    return time.ToString("yyyy-MM-dd");
}

// Unix milliseconds are the unit of since_ms and sent_ms. The inbox stores DateTime ticks instead,
// so the two must not be compared directly.
int64_t SocialNowMs() {
    return DateTime::UtcNow().ToUnixTimeMilliseconds();
}

// Rounded up, so that a game which waits this long does not ask again before the day has changed:
// 0.4 seconds before midnight gives 1, not 0. At midnight exactly it gives a full day, 86400. The
// clock is read once, so both parts of the subtraction belong to the same day.
int SecondsToUtcMidnight() {
    const DateTime now = DateTime::UtcNow();
    return static_cast<int>(std::ceil((now.Date() + TimeSpan::FromDays(1) - now).TotalSeconds()));
}

// A missing field, one that is not a string and an empty string are all refused here, so handlers
// can rely on a non-empty id. Whether that player exists is left for them to check.
std::string FriendUid(const Json& parameters) {
    const std::string uid = parameters["friend_uid"].IsString() ? parameters["friend_uid"].AsString() : "";
    if (uid.empty())
        throw SocialRefusal("no friend_uid");
    return uid;
}

// List replies are objects keyed by uid.
Json KeyedByUid(const std::vector<Json>& entries) {
    // Made an object up front, so that a player without entries gets an empty object rather than
    // null. Two entries with the same uid would leave only the later one.
    Json list = Json::Object();
    for (const Json& entry : entries)
        list.Set(entry["uid"].AsString(), entry);
    return list;
}

std::vector<std::string> CampTemplates() {
    std::vector<std::string> names;
    for (const std::string& file : Assets::List(SocialFunctions::kCampFolder, ".json"))
        names.push_back(file);
    // CampOf picks from this list by a random index, so the order has to be the same on every call
    // for a simulated player to keep the same camp. Adding or removing a template can still move
    // players to another one.
    std::ranges::sort(names);
    return names;
}

} // namespace

// The tables are created only where they are missing, so rows of earlier runs stay, and a column
// changed here does not reach a table that already exists. Most inserts below give values by
// position, so the column order is part of the contract with them.
SocialFunctions::SocialFunctions(ServerContext server) : PlayerFunctionFamily(server) {
    Database& db = server.backend;
    PlayerTags::CreateTable(db);
    // A friendship is two rows, one for each direction, so that a player's friends are found by
    // the player column alone. Befriend and DeleteFriend write and remove both rows together.
    db.Run("CREATE TABLE IF NOT EXISTS social_friends (player TEXT NOT NULL, friend TEXT NOT NULL, since_ms INTEGER "
           "NOT NULL, PRIMARY KEY (player, friend))");
    // One message a kind from one sender: a second request or gift replaces the first.
    db.Run("CREATE TABLE IF NOT EXISTS social_inbox (receiver TEXT NOT NULL, sender TEXT NOT NULL, kind TEXT NOT NULL, "
           "ticks INTEGER NOT NULL, PRIMARY KEY (receiver, sender, kind))");
    // The key allows one gift a day to each friend. Sender and day lead it because SendGift counts
    // by these two, while the columns themselves stand in the order sender, receiver, day.
    db.Run("CREATE TABLE IF NOT EXISTS social_sends (sender TEXT NOT NULL, receiver TEXT NOT NULL, day TEXT NOT NULL, "
           "PRIMARY KEY (sender, day, receiver))");
    db.Run("CREATE TABLE IF NOT EXISTS social_invites (player TEXT PRIMARY KEY, confirmed INTEGER NOT NULL)");
    // Invites to simulated players, which they accept a minute later.
    db.Run("CREATE TABLE IF NOT EXISTS social_outgoing (player TEXT NOT NULL, invited TEXT NOT NULL, sent_ms INTEGER "
           "NOT NULL, PRIMARY KEY (player, invited))");
    // The simulated friends' gifts of a day that the player has already taken or declined.
    db.Run("CREATE TABLE IF NOT EXISTS social_taken (player TEXT NOT NULL, sender TEXT NOT NULL, day TEXT NOT NULL, "
           "PRIMARY KEY (player, sender, day))");
    // A row here means that the player has been given the first simulated friend requests, so they
    // are not handed out again once answered.
    db.Run("CREATE TABLE IF NOT EXISTS social_started (player TEXT PRIMARY KEY)");
    // The gift requests that took a gift, by the id that the game sent with them: the same request sent again, after
    // its answer was lost, is answered as it was, while another request for a gift already taken is refused.
    db.Run("CREATE TABLE IF NOT EXISTS social_gift_requests (player TEXT NOT NULL, request TEXT NOT NULL, PRIMARY KEY "
           "(player, request))");
    // The share confirmations counted, by the id that the game sent with them, with the count that each reached: the
    // same request sent again is answered with that count and counts nothing more. So each count, and the reward that
    // it pays, is answered to one request of the account's, whichever of its devices sent it.
    db.Run("CREATE TABLE IF NOT EXISTS social_share_requests (player TEXT NOT NULL, request TEXT NOT NULL, invites "
           "INTEGER NOT NULL, PRIMARY KEY (player, request))");
}

Json SocialFunctions::Run(const std::string& name, const Json& parameters) {
    static const FunctionTable<SocialFunctions> functions = {
        {"social-init", &SocialFunctions::Init},
        {"social-my_friends", &SocialFunctions::MyFriends},
        {"social-friend_messages", &SocialFunctions::FriendMessages},
        {"social-recommend_friends", &SocialFunctions::RecommendFriends},
        {"social-search_friend_by_tag", &SocialFunctions::SearchByTag},
        {"social-accept_friend", &SocialFunctions::AcceptFriend},
        {"social-decline_friend", &SocialFunctions::DeclineFriend},
        {"social-accept_gift", &SocialFunctions::AcceptGift},
        {"social-decline_gift", &SocialFunctions::DeclineGift},
        {"social-send_gift", &SocialFunctions::SendGift},
        {"social-invite_friend", &SocialFunctions::InviteFriend},
        {"social-delete_friend", &SocialFunctions::DeleteFriend},
        {"social-confirm_invite", &SocialFunctions::ConfirmInvite},
        {"social-visit_camp", &SocialFunctions::VisitCamp},
    };
    // Settle runs before the handler, so that each answer already reflects what has fallen due: a
    // friend list asked for 61 seconds after an invite to a simulated player includes that player.
    return Refusing<SocialRefusal>([&] {
        Settle();
        return functions.Run(*this, name, parameters);
    });
}

// The row's key is receiver, sender and kind, so an unanswered gift or request is replaced with a
// fresh time instead of piling up: gifts sent on two days and not taken in between leave one
// waiting.
void SocialFunctions::Deliver(const std::string& uid, const char* kind) {
    m_server.backend.Run("INSERT OR REPLACE INTO social_inbox VALUES (?, ?, ?, ?)",
                         {uid, Caller(), kind, DateTime::UtcNow().Ticks()});
    m_server.documents.PushMessageTo(uid, "friends_message", std::to_string(SocialNowMs()));
}

void SocialFunctions::Settle() {
    Database& db = m_server.backend;
    const std::string& me = Caller();
    if (!db.Find("SELECT 1 FROM social_started WHERE player = ?", {me})) {
        db.Run("INSERT INTO social_started (player) VALUES (?)", {me});
        const int64_t ticks = DateTime::UtcNow().Ticks();
        // The caller's id is part of the draw's key, so the choice belongs to this player. All
        // these requests get the same ticks, and Messages then orders them by sender.
        for (const int index : m_server.population.Draw({"social", "requests", me}, kWaitingRequests))
            db.Run("INSERT OR REPLACE INTO social_inbox VALUES (?, ?, 'invite', ?)",
                   {me, m_server.population.At(index).id, ticks});
    }
    // A simulated player accepts at a moment of its own, a minute after the invite, whenever the game next asks: the
    // friendship begins then, so that neither its day (from which the friend's gifts come) nor the server's record of
    // it depends on when the game asked.
    const int64_t due = SocialNowMs() - kSimulatedAcceptMs;
    for (const Database::Row& row :
         db.Run("SELECT invited, sent_ms FROM social_outgoing WHERE player = ? AND sent_ms <= ?", {me, due})) {
        db.Run("DELETE FROM social_outgoing WHERE player = ? AND invited = ?", {me, row[0]});
        // With an invite sent at 100000 and the game asking at 500000, the limit is 440000, so the
        // invite is due and the friendship dates from 160000, not from 500000. If sent_ms cannot
        // be read, the sum comes to the present moment.
        Befriend(me, row[0], Parse::Int64(row[1]).value_or(due) + kSimulatedAcceptMs);
    }
}

// Simulated players are looked up in the population, real ones by their play_baseinfo document. An
// account that has not stored that document yet can therefore be neither found by tag nor invited.
bool SocialFunctions::Exists(const std::string& playerId) const {
    if (Population::IsSimulated(playerId))
        return m_server.population.Find(playerId).has_value();
    return m_server.backend.Find("SELECT 1 FROM documents WHERE collection = 'play_baseinfo' AND id = ?", {playerId})
        .has_value();
}

// One direction is enough to ask for, since both rows of a friendship are written and deleted
// together.
bool SocialFunctions::AreFriends(const std::string& a, const std::string& b) const {
    return m_server.backend.Find("SELECT 1 FROM social_friends WHERE player = ? AND friend = ?", {a, b}).has_value();
}

// Rows that exist are left alone, so befriending twice keeps the first date and with it the day
// from which simulated gifts come. Requests are cleared in both directions, because two players
// may have asked each other; AcceptFriend relies on this to take its request out of the inbox.
void SocialFunctions::Befriend(const std::string& a, const std::string& b, std::optional<int64_t> sinceMs) {
    const int64_t now = sinceMs.value_or(SocialNowMs());
    m_server.backend.Run("INSERT OR IGNORE INTO social_friends VALUES (?, ?, ?)", {a, b, now});
    m_server.backend.Run("INSERT OR IGNORE INTO social_friends VALUES (?, ?, ?)", {b, a, now});
    m_server.backend.Run("DELETE FROM social_inbox WHERE kind = 'invite' AND ((receiver = ? AND sender = ?) OR "
                         "(receiver = ? AND sender = ?))",
                         {a, b, b, a});
}

std::vector<std::string> SocialFunctions::Friends() const {
    return m_server.backend.Column("SELECT friend FROM social_friends WHERE player = ? ORDER BY since_ms, friend",
                                   {Caller()});
}

// Used for real and simulated players alike, so lists, search results and messages show a person
// the same way. The player's name stands in while the camp has none.
Json SocialFunctions::Person(const std::string& playerId) const {
    const PlayerCard card = m_server.population.Card(playerId);
    return Json::Object({{"uid", playerId},
                         {"name", card.campName.empty() ? card.name : card.campName},
                         {"image", card.profile},
                         {"power", card.power},
                         {"star", card.stars}});
}

// Stored messages come first and computed gifts after them, so the list as a whole is not in time
// order. Only today's gift of a simulated friend is worked out: one not taken by midnight is gone,
// and the next day's stands in its place.
std::vector<SocialFunctions::Message> SocialFunctions::Messages() const {
    std::vector<Message> messages;
    for (const Database::Row& row : m_server.backend.Run(
             "SELECT sender, kind, ticks FROM social_inbox WHERE receiver = ? ORDER BY ticks, sender", {Caller()}))
        messages.push_back({row[0], row[1], Parse::Int64(row[2]).value_or(0)});
    // A simulated friend leaves a gift every UTC day after the one on which the friendship began.
    const DateTime today = DateTime::UtcNow().Date();
    for (const Database::Row& row : m_server.backend.Run(
             "SELECT friend, since_ms FROM social_friends WHERE player = ? ORDER BY since_ms, friend", {Caller()})) {
        if (!Population::IsSimulated(row[0]))
            continue;
        const DateTime since = DateTime::FromUnixTimeMilliseconds(Parse::Int64(row[1]).value_or(0));
        // Whole days are compared, not hours: a friendship begun at 23:59 brings its first gift a
        // minute later, one begun at 00:01 only at the next midnight. A friend whose gift of today
        // is in social_taken is passed over.
        if (since.Date() >= today ||
            m_server.backend.Find("SELECT 1 FROM social_taken WHERE player = ? AND sender = ? AND day = ?",
                                  {Caller(), row[0], SocialDay(today)}))
            continue;
        // Seeded by the friend and the day, so that each reading gives the gift the same time. A
        // draw of 90, for example, stamps it 01:30 UTC.
        RandomSource random = m_server.population.Random({"social", "gift", row[0], SocialDay(today)});
        const int64_t minute = random.Range(0, 8 * 60);
        messages.push_back({row[0], "gift", (today + TimeSpan::FromMinutes(static_cast<double>(minute))).Ticks()});
    }
    return messages;
}

// At most one message fits: the inbox key allows one row for each sender and kind, and a simulated
// friend's gift is computed once. The result is a copy, so it stays usable after RemoveMessage.
std::optional<SocialFunctions::Message> SocialFunctions::FindMessage(const std::string& sender,
                                                                     const std::string& kind) const {
    for (const Message& message : Messages())
        if (message.sender == sender && message.kind == kind)
            return message;
    return std::nullopt;
}

void SocialFunctions::RemoveMessage(const Message& message) {
    m_server.backend.Run("DELETE FROM social_inbox WHERE receiver = ? AND sender = ? AND kind = ?",
                         {Caller(), message.sender, message.kind});
    // A simulated friend's gift has no inbox row to delete. Unless it is noted as taken for today,
    // Messages would work it out again on the next call and it could be accepted repeatedly.
    if (message.kind == "gift" && Population::IsSimulated(message.sender))
        m_server.backend.Run("INSERT OR IGNORE INTO social_taken VALUES (?, ?, ?)",
                             {Caller(), message.sender, SocialDay(DateTime::UtcNow())});
}

Json SocialFunctions::Init(const Json&) {
    const int invites =
        Parse::Int(
            m_server.backend.Find("SELECT confirmed FROM social_invites WHERE player = ?", {Caller()}).value_or("0"))
            .value_or(0);
    // The number covers gifts and friend requests together, including today's computed gifts, so
    // it agrees with the entries that FriendMessages lists.
    Json reply = Reply::Ok(Json::Object({{"num", Lists::Count(Messages())},
                                         {"tag", PlayerTags::Of(m_server.backend, Caller())},
                                         {"invite_num", invites}}));
    reply.Set("refresh_time_secs", SecondsToUtcMidnight());
    return reply;
}

Json SocialFunctions::MyFriends(const Json&) {
    std::vector<Json> people;
    for (const std::string& id : Friends())
        people.push_back(Person(id));
    return Reply::Ok(KeyedByUid(people));
}

Json SocialFunctions::FriendMessages(const Json&) {
    std::vector<Json> entries;
    for (const Message& message : Messages()) {
        Json entry = Person(message.sender);
        entry.Remove("power");
        entry.Remove("star");
        entry.Set("type", message.kind);
        entry.Set("timestamp", message.ticks);
        entries.push_back(entry);
    }
    // Keyed by sender and kind, so that a gift and a request of one sender are both listed.
    Json list = Json::Object();
    for (const Json& entry : entries)
        list.Set(entry["uid"].AsString() + '_' + entry["type"].AsString(), entry);
    return Reply::Ok(list);
}

// Real players come first, in id order, and simulated ones fill the places left: 7 suitable real
// players leave room for 3. The caller and present friends are left out of both groups.
Json SocialFunctions::RecommendFriends(const Json&) {
    const std::string& me = Caller();
    const std::vector<std::string> friends = Friends();
    const auto suitable = [&](const std::string& id) { return id != me && !Lists::Contains(friends, id); };
    std::vector<Json> people;
    for (const Database::Row& row :
         m_server.backend.Run("SELECT id FROM documents WHERE collection = 'play_baseinfo' ORDER BY id", {})) {
        if (Lists::Count(people) < kMostSuggestions && suitable(row[0]))
            people.push_back(Person(row[0]));
    }
    const int wanted = kMostSuggestions - Lists::Count(people);
    if (wanted > 0) {
        // The day is part of the draw's key, so that the suggestions change at UTC midnight, which
        // is the moment that the refresh time in the reply counts down to.
        for (const int index :
             m_server.population.Draw({"social", "recommend", me, SocialDay(DateTime::UtcNow())}, wanted,
                                      [&](const SimulatedPlayer& player) { return suitable(player.id); }))
            people.push_back(Person(m_server.population.At(index).id));
    }
    Json reply = Reply::Ok(KeyedByUid(people));
    reply.Set("recommend_refresh_time_secs", SecondsToUtcMidnight());
    return reply;
}

Json SocialFunctions::SearchByTag(const Json& parameters) {
    const std::string tag = parameters["tag"].IsString() ? parameters["tag"].AsString() : "";
    const std::optional<std::string> owner = PlayerTags::Find(m_server.backend, m_server.population, tag);
    // An unknown tag, the caller's own and one whose owner fails Exists all get the same refusal.
    if (!owner || *owner == Caller() || !Exists(*owner))
        throw SocialRefusal("no player has that tag");
    return Reply::Ok(Person(*owner));
}

Json SocialFunctions::AcceptFriend(const Json& parameters) {
    const std::string uid = FriendUid(parameters);
    // Without this check, a caller could befriend anyone by id, although that player never asked.
    if (!FindMessage(uid, "invite"))
        throw SocialRefusal("no such friend request");
    Befriend(Caller(), uid);
    // Only a real player has a game that can be told to look again.
    if (!Population::IsSimulated(uid))
        m_server.documents.PushMessageTo(uid, "friends_message", std::to_string(SocialNowMs()));
    return Reply::Ok();
}

Json SocialFunctions::DeclineFriend(const Json& parameters) {
    const std::optional<Message> message = FindMessage(FriendUid(parameters), "invite");
    if (!message)
        throw SocialRefusal("no such friend request");
    // For a request this just deletes the row. The sender is not told, and may ask again.
    RemoveMessage(*message);
    return Reply::Ok();
}

// The request id is looked up before the gift, because a repeated request finds the gift already
// gone. If "a7" took the gift and its answer was lost, "a7" sent again gets the same Ok, while
// "a8" for that gift is refused. A request without an id is judged by the waiting gift alone.
// Nothing is credited here; only the message is taken away.
Json SocialFunctions::AcceptGift(const Json& parameters) {
    const std::string uid = FriendUid(parameters);
    const std::string request = parameters[kSocialRequestId].IsString() ? parameters[kSocialRequestId].AsString() : "";
    if (!request.empty() && m_server.backend.Find("SELECT 1 FROM social_gift_requests WHERE player = ? AND request = ?",
                                                  {Caller(), request}))
        return Reply::Ok();
    const std::optional<Message> message = FindMessage(uid, "gift");
    if (!message)
        throw SocialRefusal("no such gift");
    RemoveMessage(*message);
    if (!request.empty())
        m_server.backend.Run("INSERT OR IGNORE INTO social_gift_requests VALUES (?, ?)", {Caller(), request});
    return Reply::Ok();
}

// Declining needs the same bookkeeping: the gift disappears, and a repeated request is answered as
// before. Both handlers share one table of request ids.
Json SocialFunctions::DeclineGift(const Json& parameters) {
    return AcceptGift(parameters);
}

Json SocialFunctions::SendGift(const Json& parameters) {
    const std::string uid = FriendUid(parameters);
    const std::string& me = Caller();
    if (!AreFriends(me, uid))
        throw SocialRefusal("not a friend");
    const std::string today = SocialDay(DateTime::UtcNow());
    if (m_server.backend.Find("SELECT 1 FROM social_sends WHERE sender = ? AND day = ? AND receiver = ?",
                              {me, today, uid}))
        throw SocialRefusal("already sent today");
    const int sent =
        Parse::Int(m_server.backend.Find("SELECT COUNT(*) FROM social_sends WHERE sender = ? AND day = ?", {me, today})
                       .value_or("0"))
            .value_or(0);
    // The count covers gifts already sent today, so with a limit of 5 the fifth sees 4 and passes,
    // and the sixth sees 5 and is refused.
    if (sent >= kMostGiftsADay)
        throw SocialRefusal("no gifts left today");
    // Recorded for simulated friends too, so a gift to one of them uses up a place in the day's
    // limit although nothing is delivered.
    m_server.backend.Run("INSERT INTO social_sends VALUES (?, ?, ?)", {me, uid, today});
    if (!Population::IsSimulated(uid))
        Deliver(uid, "gift");
    return Reply::Ok();
}

Json SocialFunctions::InviteFriend(const Json& parameters) {
    const std::string uid = FriendUid(parameters);
    const std::string& me = Caller();
    if (uid == me || !Exists(uid))
        throw SocialRefusal("no such player");
    if (AreFriends(me, uid))
        throw SocialRefusal("already friends");
    // Inviting someone who has already asked is taken as a yes.
    if (m_server.backend.Find("SELECT 1 FROM social_inbox WHERE receiver = ? AND sender = ? AND kind = 'invite'",
                              {me, uid})) {
        // The request is read straight from the inbox table, which holds all of them, simulated
        // players' included; only gifts are ever computed. Befriend then clears it.
        Befriend(me, uid);
        return Reply::Ok();
    }
    if (Population::IsSimulated(uid)) {
        // A second invite is ignored while the first is pending, so it does not restart the wait:
        // invites at 0 and 50 seconds still lead to a friendship dated at 60.
        m_server.backend.Run("INSERT OR IGNORE INTO social_outgoing VALUES (?, ?, ?)", {me, uid, SocialNowMs()});
    } else {
        Deliver(uid, "invite");
    }
    return Reply::Ok();
}

// Ends the friendship for both sides. The rows in social_sends stay, so befriending again on the
// same day does not allow a second gift. A simulated friend's gift of today disappears with the
// friendship, as Messages derives it from there, while a real friend's waiting gift stays in the
// inbox.
Json SocialFunctions::DeleteFriend(const Json& parameters) {
    const std::string uid = FriendUid(parameters);
    if (!AreFriends(Caller(), uid))
        throw SocialRefusal("not a friend");
    m_server.backend.Run("DELETE FROM social_friends WHERE (player = ? AND friend = ?) OR (player = ? AND friend = ?)",
                         {Caller(), uid, uid, Caller()});
    return Reply::Ok();
}

Json SocialFunctions::ConfirmInvite(const Json& parameters) {
    const std::string request = parameters[kSocialRequestId].IsString() ? parameters[kSocialRequestId].AsString() : "";
    const auto answer = [](int invites) {
        Json reply = Reply::Ok(Json::Object({{"invite_num", invites}}));
        reply.Set("refresh_time_secs", SecondsToUtcMidnight());
        return reply;
    };
    // Has to come before the count is raised. If a request reached 3 and later ones brought the
    // count to 5, the first one sent again is still answered with 3.
    if (!request.empty())
        if (const std::optional<std::string> counted = m_server.backend.Find(
                "SELECT invites FROM social_share_requests WHERE player = ? AND request = ?", {Caller(), request}))
            return answer(Parse::Int(*counted).value_or(0));
    m_server.backend.Run("INSERT OR IGNORE INTO social_invites VALUES (?, 0)", {Caller()});
    // The row is made sure of first, as an update alone would change nothing for a new player. The
    // condition holds the count at the limit: 39 becomes 40, and 40 stays 40, with the request
    // still answered normally.
    m_server.backend.Run("UPDATE social_invites SET confirmed = confirmed + 1 WHERE player = ? AND confirmed < ?",
                         {Caller(), kMostInvites});
    const int invites =
        Parse::Int(
            m_server.backend.Find("SELECT confirmed FROM social_invites WHERE player = ?", {Caller()}).value_or("0"))
            .value_or(0);
    if (!request.empty())
        m_server.backend.Run("INSERT INTO social_share_requests VALUES (?, ?, ?)", {Caller(), request, invites});
    return answer(invites);
}

Json SocialFunctions::CampOf(const std::string& playerId) const {
    if (const std::optional<SimulatedPlayer> player = m_server.population.Find(playerId)) {
        const std::vector<std::string> templates = CampTemplates();
        if (templates.empty())
            return {};
        // Seeded by the player's id alone, so every visitor finds the same camp on every day, as
        // long as the templates stay the same.
        RandomSource random = m_server.population.Random({"social", "camp", playerId});
        const Json camp = Json::Parse(Assets::Read(templates[random.Range(0, Lists::Count(templates))]));
        const Json info = Json::Object({{"uid", playerId},
                                        {"camp_name", player->campName},
                                        {"profile", player->profile},
                                        {"camp_power", player->power},
                                        {"total_stars", player->stars},
                                        {"score", player->power * 10}});
        // Each part is JSON written out as text, in the same form as the stored document bodies
        // that a real player's camp is answered with below.
        return Json::Object({{"level_home", camp["level_home"].Dump()},
                             {"baseinfo", info.Dump()},
                             {"owner_monster", camp["owner_monster"].IsNull() ? "" : camp["owner_monster"].Dump()},
                             {"daily_quest", "{}"}});
    }
    const auto document = [&](const char* collection) {
        return m_server.backend.Find("SELECT body FROM documents WHERE collection = ? AND id = ?",
                                     {collection, playerId});
    };
    const std::optional<std::string> home = document("level_home");
    const std::optional<std::string> info = document("play_baseinfo");
    // A camp can be shown only with both documents. The null returned here makes VisitCamp refuse,
    // whereas a missing owner_monster merely becomes an empty text.
    if (!home || !info)
        return {};
    // A visitor sees the power and stars of the player's card, which keep to what a camp holds.
    Json shown = Json::TryParse(*info).value_or(Json::Object());
    if (shown.IsObject()) {
        const PlayerCard card = m_server.population.Card(playerId);
        // Only fields that the document already has are replaced; none are added. The change is
        // made to a copy, so the stored document keeps its own values.
        for (const auto& [field, value] : {std::pair("camp_power", card.power), std::pair("total_stars", card.stars)})
            if (shown.Has(field))
                shown.Set(field, value);
    }
    return Json::Object({{"level_home", *home},
                         {"baseinfo", shown.Dump()},
                         {"owner_monster", document("owner_monster").value_or("")},
                         {"daily_quest", "{}"}});
}

// Friendship is not required, so suggested players and search results can be visited too. The camp
// goes out as one text whose parts are texts themselves, so a reader has to parse twice.
Json SocialFunctions::VisitCamp(const Json& parameters) {
    const std::string uid = FriendUid(parameters);
    const Json camp = CampOf(uid);
    if (!camp.IsObject())
        throw SocialRefusal("no camp to visit");
    return Reply::Ok(camp.Dump());
}

void SocialFunctions::Mail(const std::string& receiver, Json mail, const std::optional<std::string>& senderName) {
    if (!mail.IsObject())
        throw Error("a mail is a JSON object");
    const int64_t now = SocialNowMs();
    Json stored = m_server.documents.Load("user_mails", receiver);
    // The list may be stored as text holding JSON or as a plain array, and both are accepted.
    // Anything else, unreadable text included, counts as an empty list. It is written back as an
    // array.
    Json users = stored["users"].IsString() ? Json::TryParse(stored["users"].AsString()).value_or(Json::Array())
                                            : stored["users"];
    if (!users.IsArray())
        users = Json::Array();
    // A free id: the time of sending, one millisecond on while it is taken.
    int64_t id = mail["id"].AsInt64(now);
    const auto taken = [&](int64_t candidate) {
        for (const Json& other : users.Items())
            if (other["id"].AsInt64(0) == candidate)
                return true;
        return false;
    };
    // With 1000 and 1001 in use, a mail meant for 1000 gets 1002. An id that the mail brings along
    // is treated the same way, so it is kept only if it is free.
    while (taken(id))
        ++id;
    mail.Set("id", id);
    if (!mail.Has("type"))
        mail.Set("type", "user");
    if (!mail.Has("record_time"))
        mail.Set("record_time", std::to_string(now));
    // Type and record time are filled in only when the mail lacks them, but a given sender name
    // replaces the mail's own subtype.
    if (senderName)
        mail.Set("subtype", *senderName);
    users.Push(mail);
    stored.Set("users", users);
    // Stored before the push, so that a game which reads its mails on that message finds the new
    // one.
    m_server.documents.SetShared("user_mails", receiver, stored.Dump());
    m_server.documents.PushMessageTo(receiver, "mail_message", std::to_string(now));
}

// False means that the words are not a mail command; true means that the mail was stored. A
// command that cannot be carried out throws instead.
bool SocialFunctions::Steer(const std::vector<std::string>& words) {
    if (words.size() < 2 || words[0] != "mail")
        return false;
    // The JSON text may have been split over several words, so the words from the given position
    // on are joined with single spaces before parsing.
    const auto rest = [&](size_t from) {
        std::string text;
        for (size_t index = from; index < words.size(); ++index)
            text += (index > from ? " " : "") + words[index];
        return Json::Parse(text);
    };
    // Mail reads the whole list, adds to it and writes it back, so the transaction keeps these
    // steps together.
    m_server.backend.Transaction([&] {
        if (words[1] == "from" && words.size() >= 4) {
            const std::optional<SimulatedPlayer> sender = m_server.population.Find(words[2]);
            if (!sender)
                throw Error("sdk mail from: " + words[2] + " is no simulated player");
            Mail(Caller(), rest(3), sender->campName);
        } else if (words[1] == "to" && words.size() >= 4) {
            const std::optional<std::string> receiver =
                PlayerTags::Find(m_server.backend, m_server.population, words[2]);
            if (!receiver || Population::IsSimulated(*receiver))
                throw Error("sdk mail to: no player of this backend has the tag " + words[2]);
            Mail(*receiver, rest(3), m_server.population.Card(Caller()).campName);
        } else {
            // Reached also by "from" or "to" with fewer than four words, which are then read as
            // part of the JSON text. Without a sender name, the mail's own subtype stays.
            Mail(Caller(), rest(1), std::nullopt);
        }
    });
    return true;
}

} // namespace Platform
