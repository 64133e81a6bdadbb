#pragma once

#include "platform/Database.h"

namespace Platform {

class Population;

// The short code by which players find each other: 8 capitals and digits, made once from the player's id and
// unique in the backend file. Simulated players get theirs the same way, so a search finds them too. Every family
// that shows or looks up a tag reads it here.
namespace PlayerTags {
constexpr int kLength = 8;

// Makes the table when it is missing.
void CreateTable(Database& backend);
// The player's tag, made and kept on first use.
std::string Of(Database& backend, const std::string& playerId);
// Who holds the tag (compared without regard to case), giving simulated players theirs first when they have none.
std::optional<std::string> Find(Database& backend, const Population& population, const std::string& tag);
// Whether the text has the form of a tag.
bool IsWellFormed(const std::string& tag);
} // namespace PlayerTags

} // namespace Platform
