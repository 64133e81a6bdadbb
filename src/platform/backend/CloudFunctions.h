#pragma once

#include "platform/backend/Server.h"

namespace Platform {

class NativeMethods;
class Network;

// The backend's functions by name. Each takes JSON parameters and gives a JSON reply; one that throws, or that
// does not exist, is reported as a failed call. A family of functions ("pk-", "club-", ...) lives in a file of its
// own and is registered by its prefix in the one table of `Run`.
class CloudFunctions {
public:
    CloudFunctions(ServerContext server, Network& network, NativeMethods& methods);
    ~CloudFunctions();

    // Lets each family post what has come due.
    void Poll();
    // Hands a script's `sdk` words to the family that knows them; false when none does.
    bool Steer(const std::vector<std::string>& words);

private:
    Json Run(const std::string& name, const Json& parameters);
    // Runs a family's function, once for each ask that names its id (`ask_id`).
    Json AnswerOnce(CloudFunctionFamily& family, const std::string& name, const Json& parameters);
    Json Date(const Json& parameters);
    // The friends, league and global lists of an event board, answered by the family that keeps the collection.
    Json RankingList(RankingScope scope, std::string collection, const Json& parameters);
    // Redeems a code of content/remote/codes.json, once a player.
    Json ClaimCode(const Json& parameters);

    ServerContext m_server;
    // By prefix, in the order of the table in `Run`.
    OrderedMap<std::string, std::unique_ptr<CloudFunctionFamily>> m_families;
};

} // namespace Platform
