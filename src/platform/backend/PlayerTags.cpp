/*
 * Derives a tag from a hash of the player's id and keeps it in the player_tags table, which from
 * then on decides who holds it. Of makes a missing tag; Find turns a tag back into a player, using
 * Of to fill in the population. CreateTable has to run before either.
 */
#include "platform/backend/PlayerTags.h"

#include "platform/backend/Population.h"

namespace Platform {
namespace {

constexpr std::string_view kTagAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

std::string TagFromHash(const std::string& playerId, int attempt) {
    uint64_t hash = 0xCBF29CE484222325;
    for (const char c : playerId + '#' + std::to_string(attempt)) {
        hash ^= static_cast<uint8_t>(c);
        hash *= 0x100000001B3;
    }
    std::string tag;
    for (int index = 0; index < PlayerTags::kLength; ++index) {
        // Takes base-36 digits, lowest first: a hash of 37 gives 'B' and leaves 1, which gives 'B'
        // and leaves 0, so the hash is refilled.
        tag += kTagAlphabet[hash % kTagAlphabet.size()];
        hash /= kTagAlphabet.size();
        if (hash == 0)
            hash = 0x9E3779B97F4A7C15 ^ static_cast<uint64_t>(index);
    }
    return tag;
}

} // namespace

void PlayerTags::CreateTable(Database& backend) {
    backend.Run("CREATE TABLE IF NOT EXISTS player_tags (player TEXT PRIMARY KEY, tag TEXT NOT NULL UNIQUE)");
}

std::string PlayerTags::Of(Database& backend, const std::string& playerId) {
    if (playerId.empty())
        throw Error("a tag needs a player");
    if (const auto tag = backend.Find("SELECT tag FROM player_tags WHERE player = ?", {playerId}))
        return *tag;
    // A tag that is already held leads to the next attempt, which hashes the id with "#1" instead
    // of "#0" after it.
    for (int attempt = 0;; ++attempt) {
        const std::string tag = TagFromHash(playerId, attempt);
        if (backend.Find("SELECT player FROM player_tags WHERE tag = ?", {tag}))
            continue;
        backend.Run("INSERT INTO player_tags (player, tag) VALUES (?, ?)", {playerId, tag});
        return tag;
    }
}

std::optional<std::string> PlayerTags::Find(Database& backend, const Population& population, const std::string& tag) {
    const std::string wanted = Text::ToUpper(Text::Trim(tag));
    if (!IsWellFormed(wanted))
        return std::nullopt;
    if (!backend.Find("SELECT 1 FROM player_tags WHERE player = ?", {population.At(0).id})) {
        backend.Transaction([&] {
            // Of returns a tag that exists, so this pass changes none.
            for (int index = 0; index < population.Count(); ++index)
                Of(backend, population.At(index).id);
        });
    }
    return backend.Find("SELECT player FROM player_tags WHERE tag = ?", {wanted});
}

bool PlayerTags::IsWellFormed(const std::string& tag) {
    return Lists::Count(tag) == kLength &&
           std::ranges::all_of(tag, [](char c) { return kTagAlphabet.find(c) != std::string_view::npos; });
}

} // namespace Platform
