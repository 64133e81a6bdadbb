/*
 * Adds an optional fallback to the preferences to the key/value calls, and gives SaveDB its cached
 * reads and writes. SaveDB keeps text in data under the key without the view's name, while the
 * store sees the name from GetID. Setters fill both, and getters go through Exists, which loads a
 * missing text, before they parse it. Once loaded, a text is not read from the store again until
 * Clear or a deletion drops it, so a change made beside the view goes unseen.
 */
#include "game/persistence/stores/SaveUtils.h"

#include "game/core/data/ConvertExtensions.h"
#include "game/persistence/stores/StoreGate.h"
#include "game/sdk/bridge/ZentaSdk.h"

namespace Oxa::SaveData {

bool SaveUtils::HasKey(const std::string& key, bool compatible) {
    return MMUtils::HasKey(key) || (compatible && Preferences::HasKey(key));
}

void SaveUtils::DeleteKey(const std::string& key, bool compatible) {
    // With compatible set both copies have to go, or HasKey would still find the one in the
    // preferences.
    MMUtils::DeleteKey(key);
    if (compatible)
        Preferences::DeleteKey(key);
}

void SaveUtils::DeleteAll() {
    // The gate checks the wipe here, and the scope's end, after the SDK's deletion, puts waiting
    // orders back unless the player is deleting the game.
    const StoreGate::Wiping wiping(StoreGate::Store::KeyValue);
    ZentaSdk::Instance()->MMDeleteAll();
}

float SaveUtils::GetFloat(const std::string& key, float defaultValue, bool compatible) {
    const std::optional<std::string> text = FloatText(key, compatible);
    // The default stands for a missing key only, not for text that cannot be read.
    return text ? Parse::Float(*text).value_or(0) : defaultValue;
}

float SaveUtils::GetFloat2(const std::string& collection, const std::string& key, float defaultValue) {
    return HasKey2(collection, key) ? Parse::Float(GetString2(collection, key)).value_or(0) : defaultValue;
}

// T is deduced from both the value and the setter, so the two must agree: an int64_t goes with
// SetLong.
template <class T>
void SaveDB::Keep(const std::string& key, T value, void (*store)(const std::string&, T)) {
    data[key] = ToText(value);
    store(GetID(key), value);
}

void SaveDB::SetInt(const std::string& key, int value) {
    Keep(key, value, SaveUtils::SetInt);
}

void SaveDB::SetLong(const std::string& key, int64_t value) {
    Keep(key, value, SaveUtils::SetLong);
}

void SaveDB::SetFloat(const std::string& key, float value) {
    Keep(key, value, SaveUtils::SetFloat);
}

void SaveDB::SetBool(const std::string& key, bool value) {
    Keep(key, value, SaveUtils::SetBool);
}

void SaveDB::SetString(const std::string& key, const std::string& value) {
    data[key] = value;
    SaveUtils::SetString(GetID(key), value);
}

int SaveDB::GetInt(const std::string& key, int defaultValue) {
    // Exists must run before data[key], which would insert an empty text for a missing key and
    // make it count as present. The other getters rely on the same order.
    return Exists(key) ? Parse::Int(data[key]).value_or(0) : defaultValue;
}

int64_t SaveDB::GetLong(const std::string& key, int64_t defaultValue) {
    return Exists(key) ? Parse::Int64(data[key]).value_or(0) : defaultValue;
}

float SaveDB::GetFloat(const std::string& key, float defaultValue) {
    return Exists(key) ? Parse::Float(data[key]).value_or(0) : defaultValue;
}

bool SaveDB::GetBool(const std::string& key, bool defaultValue) {
    return Exists(key) ? ConvertExtensions::Bool(data[key]) : defaultValue;
}

std::string SaveDB::GetString(const std::string& key, const std::string& defaultValue) {
    return Exists(key) ? data[key] : defaultValue;
}

bool SaveDB::Exists(const std::string& key) {
    // The value is fetched as text whichever setter wrote it. In a view named "shop", the key
    // "gold" is looked up as "shop.gold".
    if (!data.contains(key) && SaveUtils::HasKey(GetID(key)))
        data[key] = SaveUtils::GetString(GetID(key));
    return data.contains(key);
}

void SaveDB::Delete(const std::string& key) {
    // Both copies go: a text left in data would keep the key existing, and a value left in the
    // store would be loaded again.
    data.erase(key);
    SaveUtils::DeleteKey(GetID(key));
}

void SaveDB::DeleteAll() {
    // SaveUtils::DeleteKey leaves data alone, whereas Delete would erase entries from the map
    // during the loop. The map is cleared last because it supplies the names.
    for (const auto& [key, text] : data)
        SaveUtils::DeleteKey(GetID(key));
    Clear();
}

} // namespace Oxa::SaveData
