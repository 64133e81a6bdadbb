#include "platform/backend/ChatChannels.h"

#include "platform/backend/Accounts.h"
#include "platform/backend/ClubFunctions.h"
#include "platform/backend/Population.h"

namespace Platform {
namespace {

constexpr int kMessagesKeptInChannel = 100;
constexpr const char* kChannelPrefix = "chats/";
// The channels that one device listens to at once.
constexpr size_t kMostChannelsHeard = 16;

void PostChat(const char* callback, Json message, const std::string& path, const std::string& id) {
    NativeBridge::Post(callback, message.Set("_id", id).Set("path", path).Dump());
}

} // namespace

// Each method's first argument is the address of a chat database. There is only this one.
ChatChannels::ChatChannels(Database& backend, Network& network, const Accounts& accounts, const Population& population,
                           NativeMethods& methods)
    : m_backend(backend), m_accounts(accounts), m_population(population), m_delivered(kMostChannelsHeard) {
    backend.Run("CREATE TABLE IF NOT EXISTS chat (id INTEGER PRIMARY KEY AUTOINCREMENT, path TEXT, body TEXT)");
    backend.Run("CREATE INDEX IF NOT EXISTS chat_by_path ON chat (path)");
    ClubChat::CreateTables(backend);

    methods.Add("listen", [this](const Arguments& args) {
        // A game listens to its club's channel and a few others.
        m_delivered.Listen(args.String(1));
    });
    methods.Add("unlistenFirebaseDatabase", [this](const Arguments& args) { m_delivered.Forget(args.String(1)); });
    methods.Add("sendChat", [this, &network](const Arguments& args) {
        network.Request({"sendChat"}, [&] { Send(args.String(1), args.String(2)); }, {});
    });
    methods.Add("deleteFirebaseDatabasePath", [this, &network](const Arguments& args) {
        network.Request({"deleteFirebaseDatabasePath"}, [&] { Delete(args.String(1)); }, {});
    });
}

void ChatChannels::Poll() {
    for (auto& [path, delivered] : m_delivered) {
        // A channel is heard by those who may post in it, from the poll on which they may.
        if (!MayUse(path, nullptr))
            continue;
        OrderedMap<std::string, std::string> present;
        for (const Database::Row& row : m_backend.Run("SELECT id, body FROM chat WHERE path = ? ORDER BY id", {path})) {
            present.Set(row[0], row[1]);
            const std::string* told = delivered.Find(row[0]);
            if (!told)
                PostChat("onChatMessage", Json::Parse(row[1]), path, row[0]);
            else if (*told != row[1])
                PostChat("onChatMessageChanged", Json::Parse(row[1]), path, row[0]);
            delivered.Remove(row[0]);
        }
        for (const auto& [gone, body] : std::exchange(delivered, present))
            PostChat("onChatMessageRemoved", {}, path, gone);
    }
}

bool ChatChannels::MayUse(const std::string& path, const std::string* message) const {
    if (!m_accounts.IsSignedIn())
        return false;
    const std::string& player = m_accounts.PlayerId();
    if (const std::optional<std::string> club = ClubChat::ClubOfPath(m_backend, path))
        return m_backend.Find("SELECT uid FROM club_members WHERE club = ? AND uid = ?", {*club, player}).has_value();
    // The players whose ids the channel's name holds are its own: none for a public channel, the owner of a private
    // one, to whom a partner posts the copy of a message to them.
    std::vector<std::string> owners;
    for (const Database::Row& row : m_backend.Run("SELECT id FROM players"))
        if (!row[0].empty() && Text::Contains(path, row[0]))
            owners.push_back(row[0]);
    if (owners.empty())
        return true;
    if (!message)
        return Lists::Contains(owners, player);
    // A post names its other player as the listener, and no third player's id is in the channel's name.
    const Json parsed = Json::TryParse(*message).value_or(Json());
    const std::string listener = parsed["listener_id"].IsString() ? parsed["listener_id"].AsString() : "";
    if (!std::ranges::all_of(owners, [&](const std::string& owner) { return owner == player || owner == listener; }))
        return false;
    if (Lists::Contains(owners, player))
        return true;
    // A channel of the listener's alone takes only the copy of a message that the sender posted into their own
    // channel first, the one whose name gives this one with the sender's id replaced by the listener's, as the SDK's
    // private chat sends both; and only one copy of it.
    if (listener.empty() || !Lists::Contains(owners, listener))
        return false;
    const std::string& body = *message;
    const bool posted = m_backend
                            .Find("SELECT 1 FROM chat WHERE body = ? AND path <> ? AND replace(path, ?, ?) = ? LIMIT 1",
                                  {body, path, player, listener, path})
                            .has_value();
    return posted && !m_backend.Find("SELECT 1 FROM chat WHERE path = ? AND body = ? LIMIT 1", {path, body});
}

bool ChatChannels::IsOwnChannel(const std::string& path) const {
    const std::string& player = m_accounts.PlayerId();
    return !player.empty() && path.starts_with(kChannelPrefix) &&
           Text::Contains(path.substr(std::string_view(kChannelPrefix).size()), player);
}

void ChatChannels::Delete(const std::string& path) {
    const bool club = ClubChat::ClubOfPath(m_backend, path).has_value();
    if (m_backend.Find("SELECT id FROM chat WHERE path = ? LIMIT 1", {path})) {
        // A whole channel: a club's only by the server, when its last member leaves; any other only by the player
        // whose id it holds.
        if (club || !IsOwnChannel(path))
            throw Error("PERMISSION_DENIED");
        m_backend.Run("DELETE FROM chat WHERE path = ?", {path});
        return;
    }
    // One message: "<channel>/<id>".
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return;
    const std::string channel = path.substr(0, slash);
    const std::optional<int64_t> id = Parse::Int64(path.substr(slash + 1));
    if (!id)
        return;
    const std::optional<std::string> body =
        m_backend.Find("SELECT body FROM chat WHERE path = ? AND id = ?", {channel, *id});
    if (!body)
        return;
    // In a club's channel a member takes back only their own message.
    const bool allowed = ClubChat::ClubOfPath(m_backend, channel)
                             ? Json::TryParse(*body).value_or(Json())["uid"].AsString() == m_accounts.PlayerId()
                             : IsOwnChannel(channel);
    if (!allowed)
        throw Error("PERMISSION_DENIED");
    m_backend.Run("DELETE FROM chat WHERE path = ? AND id = ?", {channel, *id});
}

void ChatChannels::Send(const std::string& path, const std::string& message) {
    const Json parsed = Json::Parse(message);
    if (!parsed.IsObject())
        throw Error("a message must be a JSON object");
    const std::string& player = m_accounts.IsSignedIn() ? m_accounts.PlayerId() : std::string();
    const std::optional<Json> accepted =
        ClubChat::Accept(m_backend, player.empty() ? PlayerCard{} : m_population.Card(player), path, parsed);
    if (!accepted)
        throw Error("PERMISSION_DENIED");
    // Outside the clubs a message carries its real sender.
    const bool club = ClubChat::ClubOfPath(m_backend, path).has_value();
    if (!club && (player.empty() || parsed["uid"].ToString() != player || !MayUse(path, &message)))
        throw Error("PERMISSION_DENIED");
    m_backend.Run("INSERT INTO chat (path, body) VALUES (?, ?)", {path, club ? accepted->Dump() : message});
    m_backend.Run(
        "DELETE FROM chat WHERE id IN (SELECT id FROM chat WHERE path = ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
        {path, kMessagesKeptInChannel});
}

} // namespace Platform
