/*
 * Keeps whole saved games in the backend database and lets the player pick one to load. The
 * constructor makes the table and registers two native methods, whose work is handed to the
 * network object and whose outcome reaches the game as posted events. The handlers hold on to this
 * object and the network, so both must outlive them.
 */
#include "platform/backend/SavedGames.h"

#include "base/Format.h"
#include "platform/Database.h"
#include "platform/NativeMethods.h"
#include "platform/Network.h"

namespace Platform {
namespace {

constexpr int kSavedGamesOffered = 3;
constexpr const char* kSavedGameFailure = "1";

} // namespace

SavedGames::SavedGames(Database& backend, Network& network, const Accounts& accounts, Screens& screens,
                       NativeMethods& methods)
    : m_backend(backend), m_accounts(accounts), m_screens(screens) {
    // The key of player and name lets the REPLACE below overwrite an earlier save of the same name
    // instead of adding a row.
    backend.Run("CREATE TABLE IF NOT EXISTS saved_games (player TEXT, name TEXT, saved_at INTEGER, data TEXT, "
                "PRIMARY KEY (player, name))");

    methods.Add("writeSavedGame", [this, &network](const Arguments& args) {
        const auto write = [&] {
            m_backend.Run("REPLACE INTO saved_games VALUES (?, ?, ?, ?)",
                          {m_accounts.PlayerId(), args[0], DateTime::UtcNow().ToUnixTimeSeconds(), args[1]});
            NativeBridge::Post("onSaveGameSuccess", "0");
        };
        network.Request({"writeSavedGame"}, write,
                        [](const std::string& reason) { NativeBridge::Post("onSaveGameFailed", reason); });
    });
    methods.Add("showSavedGamesUI", [this, &network](const Arguments&) {
        network.Request(
            {"showSavedGamesUI"}, [this] { ShowPicker(); },
            [](const std::string&) { NativeBridge::Post("onSavedGameRead", kSavedGameFailure); });
    });
}

void SavedGames::ShowPicker() {
    std::vector<Screens::Choice> choices;
    for (const Database::Row& game :
         m_backend.Run("SELECT saved_at, data FROM saved_games WHERE player = ? ORDER BY saved_at DESC LIMIT ?",
                       {m_accounts.PlayerId(), kSavedGamesOffered})) {
        const DateTime savedAt = DateTime::FromUnixTimeSeconds(Parse::Int64OrThrow(game[0])).ToLocalTime();
        // The data is copied into the callback, since the row is gone once the loop moves on.
        // Choices are numbered by position, so the newest is "SdkSavedGame0".
        choices.push_back({Concat("SdkSavedGame", choices.size()), savedAt.ToString("d MMM yyyy, HH:mm"),
                           [data = game[1]] { NativeBridge::Post("onSavedGameRead", data); }});
    }
    // Decided before the cancel choice is added; after that the list is no longer empty.
    const std::string body = choices.empty()
                                 ? Said("Sdk/SavedGames_None", "This account has no saved games.")
                                 : Said("Sdk/SavedGames_Replace", "The one you choose replaces your current game.");
    choices.push_back({"SdkCancel", Said("Sdk/Cancel", "Cancel"), {}});
    m_screens.ShowSheet(Said("Sdk/SavedGames_Title", "Saved games"), body, std::move(choices));
}

} // namespace Platform
