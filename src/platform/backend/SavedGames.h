#pragma once

#include "platform/backend/Accounts.h"
#include "platform/device/Screens.h"

namespace Platform {

class Database;
class NativeMethods;
class Network;

// Whole saved games by player and name, and the sheet on which the player picks one to load.
class SavedGames {
public:
    SavedGames(Database& backend, Network& network, const Accounts& accounts, Screens& screens, NativeMethods& methods);

private:
    void ShowPicker();

    Database& m_backend;
    const Accounts& m_accounts;
    Screens& m_screens;
};

} // namespace Platform
