#pragma once

#include "platform/backend/Accounts.h"

namespace Platform {
class Database;
}
namespace Platform {
class NativeMethods;
}
namespace Platform {
class Network;
}

namespace Platform {

// The backend's functions by name. Each takes JSON parameters and gives a JSON reply; one that throws, or that
// does not exist, is reported as a failed call.
class CloudFunctions {
public:
    CloudFunctions(Database& backend, Network& network, const Accounts& accounts, NativeMethods& methods);

private:
    Json Run(const std::string& name, const Json& parameters);
    Json Date(const Json& parameters);
    // Redeems a code of content/remote/codes.json, once a player.
    Json ClaimCode(const Json& parameters);

    Database& m_backend;
    const Accounts& m_accounts;
};

} // namespace Platform
