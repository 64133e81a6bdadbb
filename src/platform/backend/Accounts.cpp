/*
 * Keeps track of which player this device is, and which sign-in credentials lead to which player.
 * The device's single `identity` row holds the account to return to, the backend's `links` table
 * maps a provider and subject to a player, and `m_playerId` is who is signed in now, empty for
 * nobody. `SignIn` and `Link` both run as network requests and, when they succeed, end in
 * `Connect`, which records the player and announces it.
 */
#include "platform/backend/Accounts.h"

namespace Platform {
namespace {

constexpr const char* kEmailProvider = "password";
constexpr int kShortestPassword = 6;

void ReportConnectError(const std::string& reason) {
    NativeBridge::Post("onFirestoreConnectError", reason);
}

} // namespace

std::string Accounts::Credential::Subject() const {
    if (provider == kEmailProvider)
        return Text::ToLower(Text::Trim(email));
    const char* user = std::getenv("USER");
    return user ? user : "player";
}

Accounts::Accounts(Database& device, Database& backend, Network& network, NativeMethods& methods)
    : m_device(device), m_backend(backend), m_network(network) {
    device.Run("CREATE TABLE IF NOT EXISTS identity (only INTEGER PRIMARY KEY, device_id TEXT, account TEXT)");
    // A new id and account are made at every start, but the row's key is fixed at 1, so only the
    // first pair is kept.
    device.Run("INSERT OR IGNORE INTO identity VALUES (1, ?, ?)",
               {Digest::NewGuid(), Text::ToHex(Digest::RandomBytes(14))});
    // A subject leads to one player, and a player has at most one subject per provider: linking a
    // second email to the same account fails at the insert and is reported as a connect error.
    backend.Run("CREATE TABLE IF NOT EXISTS links (provider TEXT, subject TEXT, player TEXT NOT NULL, "
                "password_hash TEXT NOT NULL, PRIMARY KEY (provider, subject), UNIQUE (provider, player))");
    backend.Run("CREATE TABLE IF NOT EXISTS players (id TEXT PRIMARY KEY)");
    backend.Run("CREATE TABLE IF NOT EXISTS player_joined (player TEXT PRIMARY KEY, joined_ms INTEGER NOT NULL)");

    methods.Add("signIn", [this](const Arguments&) { SignIn(); });
    // Only the memory of the player is cleared; the `identity` row stays, so a later `signIn`
    // without a credential returns to the same account.
    methods.Add("signOutFirestore", [this](const Arguments&) { m_playerId.clear(); });
    methods.Add("setSignInProvider", [this](const Arguments& args) {
        m_chosenCredential = Credential{args.String(0), args.String(1), args.String(2)};
    });
    methods.Add("signInWith", [this](const Arguments& args) { Link({args.String(0)}); });
    methods.Add("signInWithPlayGames", [this](const Arguments&) { Link({"playgames.google.com"}); });
    methods.Add("signInWithFacebook", [this](const Arguments&) { Link({"facebook.com"}); });
    methods.Add("signInWithEmailAndPassword",
                [this](const Arguments& args) { Link({kEmailProvider, args.String(0), args.String(1)}); });
    methods.Add("unlinkProvider", [this](const Arguments& args) { Unlink(args.String(0)); });

    methods.Add("getFirebaseUserId", [this](const Arguments&) { return m_playerId; });
    // While signed out the id is empty and matches no link, so the answer is true.
    methods.Add("isAnonymous", [this](const Arguments&) {
        return !m_backend.Find("SELECT 1 FROM links WHERE player = ?", {m_playerId});
    });
    for (const char* name : {"isProviderLinked", "canUnlink"})
        methods.Add(name, [this](const Arguments& args) { return LinkedName(args.String(0)).has_value(); });
    methods.Add("getProviderLinkedDisplayName",
                [this](const Arguments& args) { return LinkedName(args.String(0)).value_or(""); });
}

std::string Accounts::DeviceId() const {
    return m_device.Find("SELECT device_id FROM identity").value();
}

std::string Accounts::DeviceAccount() const {
    return m_device.Find("SELECT account FROM identity").value();
}

const std::string& Accounts::PlayerId() const {
    if (!IsSignedIn())
        throw Error("unauthenticated");
    return m_playerId;
}

void Accounts::SignIn() {
    // Taken before the request starts, so a chosen credential serves one attempt even if that
    // fails or the game is offline; the next `signIn` uses the device's account.
    const std::optional<Credential> credential = std::exchange(m_chosenCredential, std::nullopt);
    const auto signIn = [&] {
        const std::optional<std::string> account = credential ? FindOwner(*credential) : DeviceAccount();
        if (!account)
            throw Error("user not found");
        Connect(*account);
    };
    m_network.Request({"signIn"}, signIn, ReportConnectError);
}

// Links the credential to the device's stored account, not to `m_playerId`, so it works while
// signed out. If another player owns the credential, the link error is posted and nothing changes;
// if this account owns it already, the insert is skipped and the player just connects.
void Accounts::Link(const Credential& credential) {
    const auto link = [&] {
        const bool hasPassword = credential.provider == kEmailProvider;
        if (hasPassword && !Regex(R"(^[^@\s]+@[^@\s]+$)").IsMatch(credential.Subject()))
            throw Error("invalid email");
        const std::string account = DeviceAccount();
        const std::optional<std::string> owner = FindOwner(credential);
        if (owner && *owner != account)
            return NativeBridge::Post("onFirestoreLinkError", credential.provider);
        // Length matters only for a new link: 5 characters are refused, 6 pass. For an existing
        // one `FindOwner` has already compared the password.
        if (!owner && hasPassword && Text::Length(credential.password) < kShortestPassword)
            throw Error("weak password");
        if (!owner)
            m_backend.Run("INSERT INTO links VALUES (?, ?, ?, ?)",
                          {credential.provider, credential.Subject(), account,
                           hasPassword ? Digest::HashPassword(credential.password) : ""});
        Connect(account);
    };
    m_network.Request({"signIn"}, link, ReportConnectError);
}

void Accounts::Unlink(const std::string& provider) {
    const auto unlink = [&] {
        // The delete gives back a row only if it removed one, so an empty result means there was
        // no link. `PlayerId` is called inside the request so that its throw when signed out also
        // reaches the failure callback.
        if (!m_backend.Find("DELETE FROM links WHERE provider = ? AND player = ? RETURNING 1", {provider, PlayerId()}))
            throw Error("not linked");
        NativeBridge::Post("onFirestoreUnlinked", provider);
    };
    m_network.Request({"unlinkProvider"}, unlink,
                      [&](const std::string&) { NativeBridge::Post("onFirestoreUnlinkedError", provider); });
}

bool Accounts::IsPlayer(const std::string& id) const {
    return m_backend.Find("SELECT 1 FROM players WHERE id = ?", {id}).has_value();
}

std::optional<int64_t> Accounts::JoinedAt(const std::string& id) const {
    const std::optional<std::string> joined =
        m_backend.Find("SELECT joined_ms FROM player_joined WHERE player = ?", {id});
    return joined ? std::optional(std::stoll(*joined)) : std::nullopt;
}

// Ignoring duplicates keeps the first joining time on later sign-ins. `m_playerId` is set after
// the writes, so a write that throws leaves the current player as it was, and before the post,
// which announces a finished change.
void Accounts::Connect(const std::string& playerId) {
    m_backend.Run("INSERT OR IGNORE INTO players VALUES (?)", {playerId});
    m_backend.Run("INSERT OR IGNORE INTO player_joined VALUES (?, ?)",
                  {playerId, DateTime::UtcNow().ToUnixTimeMilliseconds()});
    m_device.Run("UPDATE identity SET account = ?", {playerId});
    m_playerId = playerId;
    NativeBridge::Post("onFirestoreConnected", playerId);
}

// Throws for a wrong password.
std::optional<std::string> Accounts::FindOwner(const Credential& credential) const {
    const std::vector<Database::Row> links =
        m_backend.Run("SELECT player, password_hash FROM links WHERE provider = ? AND subject = ?",
                      {credential.provider, credential.Subject()});
    if (links.empty())
        return std::nullopt;
    if (credential.provider == kEmailProvider && !Digest::VerifyPassword(credential.password, links[0][1]))
        throw Error("wrong password");
    return links[0][0];
}

std::optional<std::string> Accounts::LinkedName(const std::string& provider) const {
    return m_backend.Find("SELECT subject FROM links WHERE provider = ? AND player = ?", {provider, m_playerId});
}

} // namespace Platform
