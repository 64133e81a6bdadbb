#pragma once

#include "platform/backend/Accounts.h"
#include "platform/backend/Listened.h"

namespace Platform {

class Calendar;
class Database;
class NativeMethods;
class Network;
class RemoteValues;

// JSON documents by collection and id. A player writes the one of each collection that has their own id, but for the
// server's own record of the account, and their mail boxes hold only the gifts that the server sent (`MailBoxes`). They
// read their own and the shared ones (configuration, broadcasts), never another player's: what others may see of a
// player, such as a camp to visit, the server's functions hand out. A document that nobody wrote comes from the
// calendar, or else from content/remote/documents/<collection>/<id>.json.
class Documents {
public:
    // The server's record of an account's standing: blocked, or exempt from the event-point ceiling.
    static constexpr const char* kStandingCollection = "black_board";
    // Written by the server (and a script's `sdk document`) only.
    static bool IsServerOwned(const std::string& collection);

    Documents(Database& backend, Network& network, const Accounts& accounts, const Calendar& calendar,
              const RemoteValues& values, NativeMethods& methods);

    // Adds an entry to the player's "messages" document, as the server does.
    void PushMessage(const std::string& key, const Json& value);
    // The same for any player, such as the receiver of a mail; their game hears of it through its listener.
    void PushMessageTo(const std::string& playerId, const std::string& key, const Json& value);
    // A document as the server holds it: what was written, else the calendar's, else the content's file, else an empty
    // object.
    Json Load(const std::string& collection, const std::string& id) const;
    // Writes a shared document whole, as the server would. Throws for text that is no JSON object.
    void SetShared(const std::string& collection, const std::string& id, const std::string& json);
    // Tells the game of changes to the documents that it listens to.
    void Poll();

private:
    using Change = std::function<void(Json& document)>;

    void Modify(const std::string& collection, const std::string& id, const Change& change);
    void Read(const std::string& collection, const std::optional<std::string>& id);
    // Answers with `report` through the callback that begins with `callbackStem`.
    // `updateId` names an update's change.
    void Write(const std::string& method, const std::string& collection, const std::string& callbackStem,
               const std::string& report, const Change& change, const std::string& updateId = {});

    Database& m_backend;
    Network& m_network;
    const Accounts& m_accounts;
    const Calendar& m_calendar;
    const RemoteValues& m_values;
    // What the game was last told, by collection.
    Listened<Json> m_snapshots;
};

} // namespace Platform
