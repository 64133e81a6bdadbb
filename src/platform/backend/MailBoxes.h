#pragma once

#include "base/Json.h"

namespace Platform {

class Database;

// The player's own mail boxes, "user_mails" and "system_mails", which the game writes back whole. A mail that holds
// gifts gets there only from the server: a mail it put in the box, a broadcast that it serves to the player (system
// box only), or one of the two that the game makes from what the server sent (user box only): the survey mail of the
// remote list "questionnaire_config" and the battle pass's card mail of a claimed "battlepass" gift (and the
// developers' test mail of the console). A mail's gifts
// stay as they came, and a claimed mail stays claimed, even after it has left the box.
namespace MailBoxes {

bool IsMailBox(const std::string& collection);

struct Served {
    // The broadcast mails as the player reads them.
    Json broadcasts;
    // The remote value "questionnaire_config".
    std::string surveys;
    // The player's other box as stored.
    Json otherBox;
};

void CreateTable(Database& backend);

// Throws when `after`, the player's box once a write has changed it from `before`, holds a gift that the server never
// sent, changes a mail's gifts or takes back a claim; `updateId` is the update's ("receive_" and the mail's id claims
// that mail). Records the claims that the write makes.
void CheckWrite(Database& backend, const std::string& player, const std::string& collection, const Json& before,
                const Json& after, const std::string& updateId, const Served& served);

} // namespace MailBoxes
} // namespace Platform
