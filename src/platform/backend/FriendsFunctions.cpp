/*
 * Keeps friend links, gifts and help orders in database tables and answers the "friends-" calls
 * from them. Run finds the method for a call's name; the method reads ids from the parameters,
 * checks the caller's link, gift or order, changes rows and pushes a message where the other
 * player should hear of it. The reply is then rebuilt from the tables: calls that change links or
 * gifts end in Get, and calls that change orders end in Orders, which carries the same Player
 * document. A failed check throws FriendsRefusal before any row is changed, and Run turns it into
 * a refused reply.
 */
#include "platform/backend/FriendsFunctions.h"

#include "platform/backend/Accounts.h"
#include "platform/backend/Documents.h"
#include "platform/backend/PlayerTags.h"
#include "platform/backend/Population.h"

namespace Platform {
namespace {

// A refusal that the module reads as the reply's "message".
struct FriendsRefusal : Error {
    using Error::Error;
};

int64_t FriendsNowMs() {
    return DateTime::UtcNow().ToUnixTimeMilliseconds();
}

// The UTC day as a key. It limits gifts to one a day per receiver, selects the day's sent gifts
// and is part of the key that draws the simulated suggestions, so all three turn over at midnight
// UTC.
std::string FriendsToday() {
    return DateTime::UtcNow().ToString("yyyy-MM-dd");
}

// Times leave in replies and pushes as decimal text, not as JSON numbers.
std::string FriendsMsText(int64_t ms) {
    return std::to_string(ms);
}

// Reads a required text parameter, for order ids as well as player ids. A missing, non-text or
// empty value is refused under the key's own name: without "friend_uid" the message is
// "no_friend_uid".
std::string FriendsUidOf(const Json& parameters, const char* key) {
    const std::string uid = parameters[key].IsString() ? parameters[key].AsString() : "";
    if (uid.empty())
        throw FriendsRefusal(Concat("no_", key));
    return uid;
}

// The envelope of the successful replies, which Get, GetTag, Orders and the list calls share.
Json FriendsOk(const Json& data) {
    return Json::Object({{"result", "ok"}, {"data", data}});
}

// A change of the caller's link to another player.
struct LinkChange {
    const char* uidKey;  // the request's key of the other player's id
    const char* from;    // the caller's link state that the change needs
    const char* refusal; // when the link is in another state
    const char* pushed;  // the other player's message
    bool befriends;      // both links become "friend"; otherwise the link goes
};

// These are template arguments of ChangeLink, taken by reference, so they must be objects with
// static storage and not temporaries. Refuse and cancel both drop a pending request and differ in
// the side that acts: the asked player holds "wait", the asker holds "send".
constexpr LinkChange kAccept{"accept_uid", "wait", "no_request", "friends_accept", true};
constexpr LinkChange kRefuse{"refuse_uid", "wait", "no_request", "friends_refuse", false};
constexpr LinkChange kCancel{"cancel_uid", "send", "no_request", "friends_cancel", false};
constexpr LinkChange kRemove{"remove_uid", "friend", "not_friend", "friends_remove", false};

} // namespace

// Creates the tables and indexes that the methods below query. Each statement does nothing when
// its table or index is already there, so starting on a filled database keeps its rows.
FriendsFunctions::FriendsFunctions(ServerContext server) : PlayerFunctionFamily(server) {
    Database& db = server.backend;
    PlayerTags::CreateTable(db);
    db.Run("CREATE TABLE IF NOT EXISTS friends_profiles (player TEXT PRIMARY KEY, name TEXT NOT NULL, avatar TEXT NOT "
           "NULL, level INTEGER NOT NULL, since_ms INTEGER NOT NULL)");
    // One row per side: "send" for the asker, "wait" for the asked, "friend" for both once accepted.
    db.Run("CREATE TABLE IF NOT EXISTS friends_links (player TEXT NOT NULL, other TEXT NOT NULL, state TEXT NOT NULL, "
           "since_ms INTEGER NOT NULL, PRIMARY KEY (player, other))");
    // Serves the lists of Player, which select one player's links by state.
    db.Run("CREATE INDEX IF NOT EXISTS friends_links_by_state ON friends_links (player, state)");
    // The primary key holds one gift per sender, day and receiver. Its first two columns also
    // serve the list of what a sender gave on a day.
    db.Run("CREATE TABLE IF NOT EXISTS friends_sent_gifts (sender TEXT NOT NULL, receiver TEXT NOT NULL, day TEXT NOT "
           "NULL, sent_ms INTEGER NOT NULL, PRIMARY KEY (sender, day, receiver))");
    // Gifts that wait to be claimed have an id of their own because one sender may have several
    // waiting, one from each day. The growing id gives their order of arrival.
    db.Run("CREATE TABLE IF NOT EXISTS friends_gifts (id INTEGER PRIMARY KEY AUTOINCREMENT, receiver TEXT NOT NULL, "
           "sender TEXT NOT NULL, sent_ms INTEGER NOT NULL)");
    db.Run("CREATE INDEX IF NOT EXISTS friends_gifts_by_receiver ON friends_gifts (receiver, sender)");
    // An empty helper, a help_ms of 0 and a handle of 0 mean that nobody has helped yet.
    // RequestOrder relies on these defaults to reset an order.
    db.Run(
        "CREATE TABLE IF NOT EXISTS friends_orders (owner TEXT NOT NULL, order_id TEXT NOT NULL, body TEXT NOT NULL, "
        "request_ms INTEGER NOT NULL, helper TEXT NOT NULL DEFAULT '', help_ms INTEGER NOT NULL DEFAULT 0, handle "
        "INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (owner, order_id))");
    db.Run("CREATE INDEX IF NOT EXISTS friends_orders_by_helper ON friends_orders (helper)");
}

// "friends-init" and "friends-update" share one method, since Init inserts or updates as needed.
// The link changes are four instances of one template.
Json FriendsFunctions::Run(const std::string& name, const Json& parameters) {
    static const FunctionTable<FriendsFunctions> functions = {
        {"friends-get_tag", &FriendsFunctions::GetTag},
        {"friends-init", &FriendsFunctions::Init},
        {"friends-update", &FriendsFunctions::Init},
        {"friends-get", &FriendsFunctions::Get},
        {"friends-add", &FriendsFunctions::Add},
        {"friends-accept", &FriendsFunctions::ChangeLink<kAccept>},
        {"friends-refuse", &FriendsFunctions::ChangeLink<kRefuse>},
        {"friends-cancel", &FriendsFunctions::ChangeLink<kCancel>},
        {"friends-remove", &FriendsFunctions::ChangeLink<kRemove>},
        {"friends-send_gift", &FriendsFunctions::SendGift},
        {"friends-claim_gift", &FriendsFunctions::ClaimGift},
        {"friends-request_order", &FriendsFunctions::RequestOrder},
        {"friends-get_all_order", &FriendsFunctions::GetAllOrder},
        {"friends-help_order", &FriendsFunctions::HelpOrder},
        {"friends-handle_help", &FriendsFunctions::HandleHelp},
        {"friends-cancel_request", &FriendsFunctions::CancelRequest},
        {"friends-get_all_help", &FriendsFunctions::GetAllHelp},
        {"friends-get_all_like", &FriendsFunctions::GetAllLike},
    };
    // The refusals thrown anywhere below a method are caught here, so the methods can throw from
    // any depth without building an error reply themselves.
    return Refusing<FriendsRefusal>([&] { return functions.Run(*this, name, parameters); }, Reply::Refused);
}

// Whether a player can be befriended: a simulated one must be known to the population, a real one
// must have called Init at least once.
bool FriendsFunctions::HasDocument(const std::string& playerId) const {
    if (Population::IsSimulated(playerId))
        return m_server.population.Find(playerId).has_value();
    return m_server.backend.Find("SELECT 1 FROM friends_profiles WHERE player = ?", {playerId}).has_value();
}

// Builds the profile shown for a player in all the lists. A simulated player has no row, so theirs
// comes from the population card: the camp name if there is one, and a level of a tenth of the
// stars but at least 1. 57 stars give level 5, and 4 stars give 0, raised to 1.
Json FriendsFunctions::Profile(const std::string& playerId) const {
    if (Population::IsSimulated(playerId)) {
        const PlayerCard card = m_server.population.Card(playerId);
        return Json::Object({{"name", card.campName.empty() ? card.name : card.campName},
                             {"avatar", card.profile},
                             {"level", std::max(1, card.stars / 10)}});
    }
    const std::vector<Database::Row> rows =
        m_server.backend.Run("SELECT name, avatar, level FROM friends_profiles WHERE player = ?", {playerId});
    // A real player without a row gets blank fields and level 0, so that the entry keeps its shape
    // for the reader.
    if (rows.empty())
        return Json::Object({{"name", ""}, {"avatar", ""}, {"level", 0}});
    return Json::Object({{"name", rows[0][0]}, {"avatar", rows[0][1]}, {"level", Parse::Int(rows[0][2]).value_or(0)}});
}

// The common form of a player in a list. What "refresh" tells depends on the caller: the time of
// the link, gift or help, or the stamp of a suggestion.
Json FriendsFunctions::Entry(const std::string& playerId, int64_t ms) const {
    return Json::Object({{"profile", Profile(playerId)}, {"uid", playerId}, {"refresh", FriendsMsText(ms)}});
}

// The link as `player` sees it. The other side has its own row, so swapping the arguments may give
// another state. No row gives an empty optional, which equals none of the states when compared.
std::optional<std::string> FriendsFunctions::LinkState(const std::string& player, const std::string& other) const {
    return m_server.backend.Find("SELECT state FROM friends_links WHERE player = ? AND other = ?", {player, other});
}

// Writes one side only; callers write both sides, with matching states. The primary key makes this
// replace an earlier state of the same pair and restart its time.
void FriendsFunctions::Link(const std::string& player, const std::string& other, const char* state) {
    m_server.backend.Run("INSERT OR REPLACE INTO friends_links (player, other, state, since_ms) VALUES (?, ?, ?, ?)",
                         {player, other, state, FriendsNowMs()});
}

// Removes the rows of both sides, hence the ids bound as a, b, b, a. Leaving one would show a link
// to one player that the other does not have.
void FriendsFunctions::Unlink(const std::string& a, const std::string& b) {
    m_server.backend.Run("DELETE FROM friends_links WHERE (player = ? AND other = ?) OR (player = ? AND other = ?)",
                         {a, b, b, a});
}

// Callers need not tell the two kinds of player apart: a message to a simulated player is dropped
// here. The pushed value is the current time.
void FriendsFunctions::Push(const std::string& playerId, const char* key) {
    if (!Population::IsSimulated(playerId))
        m_server.documents.PushMessageTo(playerId, key, FriendsMsText(FriendsNowMs()));
}

// Reads the whole friend document afresh from the tables, so a method that changes rows must do so
// before it calls this.
Json FriendsFunctions::Player() const {
    const std::string& me = Caller();
    Database& db = m_server.backend;
    // Lists the caller's links in one state, oldest first, each under the other player's id.
    const auto linked = [&](const char* state) {
        Json entries = Json::Object();
        for (const Database::Row& row :
             db.Run("SELECT other, since_ms FROM friends_links WHERE player = ? AND state = ? ORDER BY since_ms, other",
                    {me, state}))
            entries.Set(row[0], Entry(row[0], Parse::Int64(row[1]).value_or(0)));
        return entries;
    };
    const Json friends = linked("friend");

    // Up to five other real players of the backend, then simulated ones, none already linked.
    const auto suitable = [&](const std::string& id) { return id != me && !LinkState(me, id); };
    Json recommends = Json::Object();
    // Real players come in the order in which they first registered. Once five are found the size
    // test skips the remaining rows.
    for (const Database::Row& row : db.Run("SELECT player FROM friends_profiles ORDER BY since_ms, player")) {
        if (recommends.Size() < kMostRecommends && suitable(row[0]))
            recommends.Set(row[0], Entry(row[0], FriendsNowMs()));
    }
    const DateTime today = DateTime::UtcNow().Date();
    // Simulated players fill the places left: with two real suggestions, 5 - 2 = 3 are drawn. The
    // draw's key holds the caller and the UTC day, and the filter drops players who are already
    // linked. Their stamp is today's midnight, while real players carry the current time.
    if (const int wanted = kMostRecommends - recommends.Size(); wanted > 0)
        for (const int index :
             m_server.population.Draw({"friends", "recommend", me, FriendsToday()}, wanted,
                                      [&](const SimulatedPlayer& player) { return suitable(player.id); }))
            recommends.Set(m_server.population.At(index).id,
                           Entry(m_server.population.At(index).id, today.ToUnixTimeMilliseconds()));

    // The gifts sent today; a new UTC day starts with none.
    Json sent = Json::Object();
    for (const Database::Row& row : db.Run(
             "SELECT receiver, sent_ms FROM friends_sent_gifts WHERE sender = ? AND day = ? ORDER BY sent_ms, receiver",
             {me, FriendsToday()}))
        sent.Set(row[0], Entry(row[0], Parse::Int64(row[1]).value_or(0)));
    // An array, unlike the lists around it: a sender with gifts waiting from two days appears
    // twice, and an object keyed by id would keep one of them.
    Json waiting = Json::Array();
    for (const Database::Row& row :
         db.Run("SELECT sender, sent_ms FROM friends_gifts WHERE receiver = ? ORDER BY id", {me}))
        waiting.Push(Entry(row[0], Parse::Int64(row[1]).value_or(0)));

    // Next midnight UTC, in step with FriendsToday, on which both the suggestions and the sent
    // gifts depend.
    const std::string tomorrow = FriendsMsText((today + TimeSpan::FromDays(1)).ToUnixTimeMilliseconds());
    return Json::Object({{"profile", Profile(me)},
                         {"tag", PlayerTags::Of(db, me)},
                         {"wait_list", linked("wait")},
                         {"send_list", linked("send")},
                         {"friends", friends},
                         {"recommends", recommends},
                         {"recommend_refresh", tomorrow},
                         {"send_gift", sent},
                         {"gift_refresh", tomorrow},
                         {"receive_gift", waiting}});
}

Json FriendsFunctions::GetTag(const Json&) {
    return FriendsOk(Json::Object({{"tag", PlayerTags::Of(m_server.backend, Caller())}}));
}

// Stores the caller's profile and answers with the whole document. An update leaves since_ms as it
// was, so the place in the order of suggestions stays that of the first call.
Json FriendsFunctions::Init(const Json& parameters) {
    const std::string name = parameters["name"].ToString();
    const std::string avatar = parameters["avatar"].ToString();
    // The level may come as a number or as text: "12" is parsed to 12, and text that is no number
    // gives 0.
    const int level = parameters["level"].AsInt(Parse::Int(parameters["level"].ToString()).value_or(0));
    m_server.backend.Run("INSERT INTO friends_profiles (player, name, avatar, level, since_ms) VALUES (?, ?, ?, ?, ?) "
                         "ON CONFLICT (player) DO UPDATE SET name = excluded.name, avatar = excluded.avatar, level = "
                         "excluded.level",
                         {Caller(), name, avatar, level, FriendsNowMs()});
    PlayerTags::Of(m_server.backend, Caller());
    return Get(parameters);
}

Json FriendsFunctions::Get(const Json&) {
    return FriendsOk(Json::Object({{"player", Player()}}));
}

// Asks another player to be friends, found by tag or by id. A tag that is not empty takes
// precedence: if nobody has it the call is refused, even when "friend_uid" names an existing
// player.
Json FriendsFunctions::Add(const Json& parameters) {
    const std::string& me = Caller();
    std::string other = parameters["friend_uid"].IsString() ? parameters["friend_uid"].AsString() : "";
    if (const std::string tag = parameters["tag"].IsString() ? parameters["tag"].AsString() : ""; !tag.empty())
        other = PlayerTags::Find(m_server.backend, m_server.population, tag).value_or("");
    // One refusal covers a missing name, the caller's own id and a player without a document.
    // Refusing the own id keeps a player from ever being linked to themselves.
    if (other.empty() || other == me || !HasDocument(other))
        throw FriendsRefusal("no_player");
    const std::optional<std::string> state = LinkState(me, other);
    if (state == "friend")
        throw FriendsRefusal("already_friend");
    if (state == "send")
        throw FriendsRefusal("already_sent");
    // Asking someone who has already asked, or a simulated player, makes friends at once.
    if (state == "wait" || Population::IsSimulated(other)) {
        // These replace what a pending request left. If B asked A, the rows are B "send" and A
        // "wait"; when A now adds B, both become "friend".
        Link(me, other, "friend");
        Link(other, me, "friend");
        Push(other, "friends_accept");
    } else {
        // The two rows describe one request from its two ends and must be written together: the
        // asker can then cancel it and the asked can accept or refuse it.
        Link(me, other, "send");
        Link(other, me, "wait");
        Push(other, "friends_add");
    }
    return Get(parameters);
}

// One body for accept, refuse, cancel and remove; `change` supplies the parameter key, the state
// needed, the refusal and the message.
template <const auto& change>
Json FriendsFunctions::ChangeLink(const Json& parameters) {
    const std::string other = FriendsUidOf(parameters, change.uidKey);
    // No link at all also differs from the state needed, so a stranger and a link in the wrong
    // state get the same refusal. Accepting twice fails here, because the state is "friend" by
    // then.
    if (LinkState(Caller(), other) != change.from)
        throw FriendsRefusal(change.refusal);
    if (change.befriends) {
        Link(Caller(), other, "friend");
        Link(other, Caller(), "friend");
    } else {
        // With both rows gone the players are strangers again, and either of them may ask anew.
        Unlink(Caller(), other);
    }
    Push(other, change.pushed);
    return Get(parameters);
}

// Sends the day's gift to a friend. The link must be "friend" at this moment; a pending request is
// not enough.
Json FriendsFunctions::SendGift(const Json& parameters) {
    const std::string other = FriendsUidOf(parameters, "friend_uid");
    if (LinkState(Caller(), other) != "friend")
        throw FriendsRefusal("not_friend");
    // Checked first so that a second gift on one day gives a clear refusal. The insert below would
    // otherwise break the primary key.
    if (m_server.backend.Find("SELECT 1 FROM friends_sent_gifts WHERE sender = ? AND day = ? AND receiver = ?",
                              {Caller(), FriendsToday(), other}))
        throw FriendsRefusal("already_sent_today");
    const int64_t now = FriendsNowMs();
    m_server.backend.Run("INSERT INTO friends_sent_gifts (sender, receiver, day, sent_ms) VALUES (?, ?, ?, ?)",
                         {Caller(), other, FriendsToday(), now});
    // A gift to a simulated player counts for the day's limit and the sent list, but no waiting
    // gift is stored since nobody would claim it.
    if (!Population::IsSimulated(other))
        m_server.backend.Run("INSERT INTO friends_gifts (receiver, sender, sent_ms) VALUES (?, ?, ?)",
                             {other, Caller(), now});
    Push(other, "friends_gift");
    return Get(parameters);
}

// Takes the oldest waiting gift of one sender, one per call. Friendship is not asked for, and
// Unlink leaves gifts alone, so a gift from a former friend can still be claimed.
Json FriendsFunctions::ClaimGift(const Json& parameters) {
    const std::string other = FriendsUidOf(parameters, "friend_uid");
    const std::vector<Database::Row> gifts = m_server.backend.Run(
        "SELECT id, sent_ms FROM friends_gifts WHERE receiver = ? AND sender = ? ORDER BY id LIMIT 1",
        {Caller(), other});
    // Nothing to claim is not a refusal: the reply is a normal document with the message
    // "no_gift".
    if (gifts.empty()) {
        Json reply = Get(parameters);
        reply.Set("message", "no_gift");
        return reply;
    }
    // Deleted before the document is built, so that "receive_gift" in the reply no longer lists
    // the claimed gift.
    m_server.backend.Run("DELETE FROM friends_gifts WHERE id = ?", {Parse::Int64(gifts[0][0]).value_or(0)});
    Json reply = Get(parameters);
    reply.Set("message", "success");
    reply.Set("claim", Entry(other, Parse::Int64(gifts[0][1]).value_or(0)));
    return reply;
}

// Reads the columns by position, so the SELECT in Orders must keep the order listed below. A body
// that does not parse becomes an empty object, and an order without help has an empty profile and
// date.
Json FriendsFunctions::Order(const Database::Row& row) const {
    // owner, order_id, body, request_ms, helper, help_ms, handle
    const std::string& helper = row[4];
    const int64_t helpMs = Parse::Int64(row[5]).value_or(0);
    return Json::Object({{"request_uid", row[0]},
                         {"request_profile", Profile(row[0])},
                         {"help_uid", helper},
                         {"help_profile", helper.empty() ? Json::Object() : Profile(helper)},
                         {"order_id", row[1]},
                         {"order", Json::TryParse(row[2]).value_or(Json::Object())},
                         {"request_date", row[3]},
                         {"help_date", helpMs > 0 ? FriendsMsText(helpMs) : ""},
                         {"handle", row[6] == "1"}});
}

// Groups the orders of the caller and of their friends by owner. The comparison in ORDER BY is 1
// for the caller's own rows and 0 for others, so descending order reads the caller's first.
Json FriendsFunctions::Orders() const {
    const std::string& me = Caller();
    Json orders = Json::Object();
    for (const Database::Row& row : m_server.backend.Run(
             "SELECT owner, order_id, body, request_ms, helper, help_ms, handle FROM friends_orders WHERE owner = ? OR "
             "owner IN (SELECT other FROM friends_links WHERE player = ? AND state = 'friend') ORDER BY owner = ? "
             "DESC, owner, request_ms, order_id",
             {me, me, me})) {
        if (!orders.Has(row[0]))
            orders.Set(row[0], Json::Array());
        orders.Edit(row[0]).Push(Order(row));
    }
    return FriendsOk(Json::Object({{"orders", orders}, {"player", Player()}}));
}

Json FriendsFunctions::RequestOrder(const Json& parameters) {
    const std::string id = FriendsUidOf(parameters, "order_id");
    const Json order = parameters["order"].IsObject() ? parameters["order"] : Json::Object();
    // Asking again under the same id replaces the whole row. The columns not named return to their
    // defaults, which clears an earlier helper, help time and handled mark.
    m_server.backend.Run(
        "INSERT OR REPLACE INTO friends_orders (owner, order_id, body, request_ms) VALUES (?, ?, ?, ?)",
        {Caller(), id, order.Dump(), FriendsNowMs()});
    return Orders();
}

Json FriendsFunctions::GetAllOrder(const Json&) {
    return Orders();
}

Json FriendsFunctions::HelpOrder(const Json& parameters) {
    const std::string owner = FriendsUidOf(parameters, "friend_uid");
    const std::string id = FriendsUidOf(parameters, "order_id");
    if (LinkState(Caller(), owner) != "friend")
        throw FriendsRefusal("not_friend");
    // Two kinds of nothing are told apart here: no value means that there is no such order, and an
    // empty text means an order that nobody has helped with.
    const std::optional<std::string> helper =
        m_server.backend.Find("SELECT helper FROM friends_orders WHERE owner = ? AND order_id = ?", {owner, id});
    if (!helper)
        throw FriendsRefusal("no_order");
    // The first helper keeps the order; another call would overwrite the name and time.
    if (!helper->empty())
        throw FriendsRefusal("already_helped");
    m_server.backend.Run("UPDATE friends_orders SET helper = ?, help_ms = ? WHERE owner = ? AND order_id = ?",
                         {Caller(), FriendsNowMs(), owner, id});
    Push(owner, "friend_order_help");
    return Orders();
}

// The owner marks the help on their own order as handled. The order has to exist, have a helper
// and be unhandled, checked in that turn, and its row stays until it is cancelled or requested
// again.
Json FriendsFunctions::HandleHelp(const Json& parameters) {
    const std::string id = FriendsUidOf(parameters, "order_id");
    const std::vector<Database::Row> order = m_server.backend.Run(
        "SELECT helper, handle FROM friends_orders WHERE owner = ? AND order_id = ?", {Caller(), id});
    if (order.empty())
        throw FriendsRefusal("no_order");
    if (order[0][0].empty())
        throw FriendsRefusal("no_help");
    // A help is handled once.
    if (order[0][1] == "1")
        throw FriendsRefusal("already_handled");
    m_server.backend.Run("UPDATE friends_orders SET handle = 1 WHERE owner = ? AND order_id = ?", {Caller(), id});
    return Orders();
}

Json FriendsFunctions::CancelRequest(const Json& parameters) {
    if (!parameters["order_id_list"].IsArray())
        throw FriendsRefusal("no_order_id_list");
    // All of the ids or none.
    for (const Json& id : parameters["order_id_list"].Items())
        if (!m_server.backend.Find("SELECT 1 FROM friends_orders WHERE owner = ? AND order_id = ?",
                                   {Caller(), id.ToString()}))
            throw FriendsRefusal("no_order");
    // Reached once the loop above has found every id, so a list with one unknown id deletes
    // nothing. An id given twice passes the check twice, and its second delete matches no row. An
    // empty list changes nothing.
    for (const Json& id : parameters["order_id_list"].Items())
        m_server.backend.Run("DELETE FROM friends_orders WHERE owner = ? AND order_id = ?", {Caller(), id.ToString()});
    return Orders();
}

// One entry per helped order, not per helper: a friend who helped with two orders appears twice,
// each time with that help's date.
Json FriendsFunctions::GetAllHelp(const Json&) {
    Json helpers = Json::Array();
    for (const Database::Row& row : m_server.backend.Run(
             "SELECT helper, help_ms FROM friends_orders WHERE owner = ? AND helper <> '' ORDER BY help_ms, order_id",
             {Caller()}))
        helpers.Push(Entry(row[0], Parse::Int64(row[1]).value_or(0)));
    return FriendsOk(Json::Object({{"help", helpers}}));
}

Json FriendsFunctions::GetAllLike(const Json&) {
    return FriendsOk(Json::Object({{"like", Json::Array()}}));
}

} // namespace Platform
