/*
 * Keeps an index of keys and their kinds in a collection of its own, and exports or replaces the
 * player's values by it. A key that was never passed to Note is neither exported nor deleted here.
 * The kind chooses the typed call that reads or writes a value, so it has to match the way the
 * value was stored.
 */
#include "game/persistence/stores/PlayerKeys.h"

#include "game/persistence/stores/MMUtils.h"

namespace {

// Holds each key's kind, and under kKeyList the keys, one a line.
constexpr const char* kIndexCollection = "playerKeyIndex";
constexpr const char* kKeyList = "*";

// These are compared as beginnings, also the last one: "last_server_uid2" would be left out too.
constexpr std::array kDevicePrefixes{"LOCAL_DATA_", "play_base_", "blocked_", "net_config_", "last_server_uid"};

bool BelongsToPlayer(const std::string& key) {
    return !Lists::Any(kDevicePrefixes, [&](const char* prefix) { return key.starts_with(prefix); });
}

std::vector<std::string> IndexedKeys() {
    // Each key ends with a newline, so "a\nb\n" splits into a, b and an empty piece, which is
    // dropped.
    return Text::Split(MMUtils::GetString2(kIndexCollection, kKeyList), '\n', Text::RemoveEmpty);
}

Json ReadStoredValue(const std::string& key, PlayerKeys::Kind kind) {
    switch (kind) {
    case PlayerKeys::Kind::Int: return MMUtils::GetInt(key);
    case PlayerKeys::Kind::Long: return MMUtils::GetLong(key);
    case PlayerKeys::Kind::Bool: return MMUtils::GetBool(key);
    case PlayerKeys::Kind::String: break;
    }
    return MMUtils::GetString(key);
}

void WriteStoredValue(const std::string& key, PlayerKeys::Kind kind, const Json& value) {
    // A number that is no Kind matches no case, and nothing is written.
    switch (kind) {
    case PlayerKeys::Kind::Int: return MMUtils::SetInt(key, value.AsInt());
    case PlayerKeys::Kind::Long: return MMUtils::SetLong(key, value.AsInt64());
    case PlayerKeys::Kind::Bool: return MMUtils::SetBool(key, value.AsBool());
    case PlayerKeys::Kind::String: return MMUtils::SetString(key, value.AsString());
    }
}

} // namespace

void PlayerKeys::Note(const std::string& key, Kind kind) {
    if (!BelongsToPlayer(key))
        return;
    // Kind starts at 1, which leaves 0 to mean a key that is not listed yet.
    const int knownKind = MMUtils::GetInt2(kIndexCollection, key);
    if (knownKind == static_cast<int>(kind))
        return;
    // Only a new key joins the list. One that changes from Int to String just has its kind
    // overwritten, from 1 to 4.
    if (knownKind == 0)
        MMUtils::SetString2(kIndexCollection, kKeyList, MMUtils::GetString2(kIndexCollection, kKeyList) + key + '\n');
    MMUtils::SetInt2(kIndexCollection, key, static_cast<int>(kind));
}

Json PlayerKeys::Export() {
    Json exported = Json::Object();
    for (const std::string& key : IndexedKeys()) {
        const auto kind = static_cast<Kind>(MMUtils::GetInt2(kIndexCollection, key));
        // The index keeps the names of deleted keys, so the value itself has to be looked for.
        if (MMUtils::HasKey(key))
            exported.Set(key, Json::Array({kind, ReadStoredValue(key, kind)}));
    }
    return exported;
}

void PlayerKeys::Replace(const Json& exported) {
    // The old keys go first, or those absent from the new set would survive.
    for (const std::string& key : IndexedKeys())
        MMUtils::DeleteKey(key);
    for (const auto& [key, entry] : exported.Members()) {
        // The device's keys are filtered again, since the object may carry some. An entry "coins":
        // [1, 50] becomes SetInt("coins", 50).
        if (BelongsToPlayer(key))
            WriteStoredValue(key, static_cast<Kind>(entry[0].AsInt()), entry[1]);
    }
}
