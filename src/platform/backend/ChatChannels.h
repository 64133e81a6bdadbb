#pragma once

#include "platform/Database.h"
#include "platform/NativeMethods.h"
#include "platform/Network.h"

namespace Platform {

// Lists of JSON messages by path, of which the newest are kept. A listener gets those that are there, then each
// that is added or removed, with its "_id" and "path".
class ChatChannels {
public:
    ChatChannels(Database& backend, Network& network, NativeMethods& methods);

    void Poll();

private:
    void Send(const std::string& path, const std::string& message);

    Database& m_backend;
    // The ids that the game has been told of, by path.
    OrderedMap<std::string, std::vector<std::string>> m_delivered;
};

} // namespace Platform
