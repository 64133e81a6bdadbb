#pragma once

#include "platform/Database.h"
#include "platform/NativeMethods.h"
#include "platform/Network.h"

namespace Platform {

// Who is playing. A device starts with an anonymous account, to which sign-in providers can be linked; signing in
// with a provider then reaches that account from any device that shares the backend. Without an e-mail address, a
// provider stands for the user of this computer.
class Accounts {
public:
    Accounts(Database& device, Database& backend, Network& network, NativeMethods& methods);

    // Stable for a data folder.
    std::string DeviceId() const;
    // The account that this device uses, whether or not it is signed in just now.
    std::string DeviceAccount() const;
    bool IsSignedIn() const { return !m_playerId.empty(); }
    // Throws while nobody is signed in.
    const std::string& PlayerId() const;
    // Whether `id` is an account that has signed in to this backend: its documents are its own.
    bool IsPlayer(const std::string& id) const;
    // When that account first signed in to this backend, in milliseconds since 1970, if the backend recorded it.
    std::optional<int64_t> JoinedAt(const std::string& id) const;

private:
    struct Credential {
        std::string provider;
        std::string email;
        std::string password;

        std::string Subject() const;
    };

    void SignIn();
    void Link(const Credential& credential);
    void Unlink(const std::string& provider);
    void Connect(const std::string& playerId);
    std::optional<std::string> FindOwner(const Credential& credential) const;
    std::optional<std::string> LinkedName(const std::string& provider) const;

    Database& m_device;
    Database& m_backend;
    Network& m_network;
    std::string m_playerId;
    // For the next sign-in only, and only in memory.
    std::optional<Credential> m_chosenCredential;
};

} // namespace Platform
