#pragma once

#include "platform/Database.h"
#include "platform/NativeMethods.h"
#include "platform/Network.h"
#include "platform/backend/Listened.h"

namespace Platform {
class Accounts;
class Population;
} // namespace Platform

namespace Platform {

// Lists of JSON messages by path, of which the newest are kept. A listener gets those that are there, then each
// that is added, changed or removed, with its "_id" and "path", while it may post there (`MayUse`). A club's channel
// takes messages only from its members
// (`ClubChat::Accept`); any other channel only messages whose "uid" is the signed-in player's. A delete names a channel
// or "<channel>/<id>", one message: in a club's channel a member takes back only their own message, and only the
// server clears the whole channel; outside the clubs only a channel whose id holds the player's id may lose messages.
class ChatChannels {
public:
    ChatChannels(Database& backend, Network& network, const Accounts& accounts, const Population& population,
                 NativeMethods& methods);

    void Poll();

private:
    void Send(const std::string& path, const std::string& message);
    void Delete(const std::string& path);
    bool IsOwnChannel(const std::string& path) const;
    // Whether the signed-in player may hear the channel (no message), or post the message's text there: a club's
    // channel is its members'; a channel whose name holds players' ids is theirs, and takes a post from one of them to
    // another, or into one player's own channel the copy of what another posted to them in their own.
    bool MayUse(const std::string& path, const std::string* message) const;

    Database& m_backend;
    const Accounts& m_accounts;
    const Population& m_population;
    // The messages that the game has been told of, id to body, by path.
    Listened<OrderedMap<std::string, std::string>> m_delivered;
};

} // namespace Platform
