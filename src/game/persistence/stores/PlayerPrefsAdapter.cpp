/*
 * Stores each value in the preferences under the prefix and its key, with booleans as 1 or 0 and
 * 64-bit numbers as marked text. The stored form alone does not tell the type, so the lists in
 * keys and the lookup table record it, and the two must change together. The constructor reads the
 * lists back, while only PersistData writes them: a key set after the last PersistData is missing
 * from the lists that the next start reads.
 */
#include "game/persistence/stores/PlayerPrefsAdapter.h"
#include "game/persistence/stores/StoreGate.h"

namespace {

// KeyList indexes these names, so their order must follow the enum's.
constexpr std::array kKeyListNames{"database_int_Keys", "database_float_Keys", "database_string_Keys",
                                   "database_bool_Keys"};

// A 64-bit number is stored as its text, its type's name and the name of the type's library.
std::string SerializeLong(int64_t value) {
    // 42 becomes "42#T#Int64#T#core".
    return Text::Join(PlayerPrefsAdapter::TYPE_DELIMETER, {ToText(value), "Int64", "core"});
}

std::optional<StoredValue> DeserializeStoredText(const std::string& text) {
    if (!Text::Contains(text, PlayerPrefsAdapter::TYPE_DELIMETER))
        return text;
    const std::vector<std::string> pieces = Text::Split(text, PlayerPrefsAdapter::TYPE_DELIMETER, Text::RemoveEmpty);
    // Only the end of the type's name is compared, so a longer name before "Int64" is accepted.
    // Marked text of another type, or with fewer than three pieces, gives no value.
    if (pieces.size() < 3 || !pieces[1].ends_with("Int64"))
        return std::nullopt;
    return Parse::Int64(pieces[0]);
}

} // namespace

PlayerPrefsAdapter::PlayerPrefsAdapter(bool /*onlyUseStrings*/, std::string prefix) : _prefix(std::move(prefix)) {
    ReadKeys();
}

bool PlayerPrefsAdapter::HasKey(const std::string& key) const {
    return Preferences::HasKey(_prefix + key);
}

std::optional<StoredValue> PlayerPrefsAdapter::Item(const std::string& key) const {
    if (!HasKey(key))
        return std::nullopt;
    const auto listed = _typeLookupTable.find(key);
    // A key that exists but is in no list is read as text.
    switch (listed == _typeLookupTable.end() ? Strings : listed->second) {
    case Ints: return Preferences::GetInt(_prefix + key);
    case Floats: return Preferences::GetFloat(_prefix + key);
    case Bools: return Preferences::GetInt(_prefix + key) == 1;
    default: return DeserializeStoredText(Preferences::GetString(_prefix + key));
    }
}

StoredValue PlayerPrefsAdapter::Get(const std::string& key, const StoredValue& defaultValue) const {
    const std::optional<StoredValue> value = Item(key);
    // Nothing is converted: an int 5 asked for with a float default gives the default.
    return value && value->index() == defaultValue.index() ? *value : defaultValue;
}

void PlayerPrefsAdapter::SetItem(const std::string& key, const StoredValue& value, bool flush) {
    const std::string storedKey = _prefix + key;
    if (const auto* integer = std::get_if<int>(&value)) {
        AddKey(Ints, key);
        Preferences::SetInt(storedKey, *integer);
    } else if (const auto* real = std::get_if<float>(&value)) {
        AddKey(Floats, key);
        Preferences::SetFloat(storedKey, *real);
    } else if (const auto* flag = std::get_if<bool>(&value)) {
        AddKey(Bools, key);
        Preferences::SetInt(storedKey, *flag ? 1 : 0);
    } else {
        // Text and 64-bit numbers are what remains here. A type added to StoredValue needs a
        // branch of its own, because std::get throws for anything but int64_t.
        const auto* text = std::get_if<std::string>(&value);
        AddKey(Strings, key);
        Preferences::SetString(storedKey, text ? *text : SerializeLong(std::get<int64_t>(value)));
    }
    Broadcaster.Raise(key, value);
    if (flush)
        PersistData();
}

// The preferences hold one value for a key, so the key is listed under that value's type only.
void PlayerPrefsAdapter::AddKey(KeyList list, const std::string& key) {
    const auto [entry, isNew] = _typeLookupTable.try_emplace(key, list);
    if (!isNew && entry->second == list)
        return;
    // When an int key is set to text, the exchange records Strings in the table and returns Ints,
    // the list that the key must leave. For a new key it returns the new list, where there is
    // nothing to remove yet.
    Lists::Remove(keys[std::exchange(entry->second, list)], key);
    keys[list].push_back(key);
}

void PlayerPrefsAdapter::Remove(const std::string& key) {
    for (std::vector<std::string>& list : keys)
        Lists::Remove(list, key);
    _typeLookupTable.erase(key);
    Preferences::DeleteKey(_prefix + key);
}

void PlayerPrefsAdapter::DeleteAll() {
    const StoreGate::Wiping wiping(StoreGate::Store::Preferences);
    // The stored lists are preferences too and vanish with the rest, so the copies in memory must
    // be emptied with them.
    keys = {};
    _typeLookupTable.clear();
    Preferences::DeleteAll();
}

std::vector<std::string> PlayerPrefsAdapter::GetKeys() const {
    std::vector<std::string> all;
    // AddKey keeps a key in one list at most, so no key comes twice.
    for (const std::vector<std::string>& list : keys)
        Lists::AddRange(all, list);
    return all;
}

void PlayerPrefsAdapter::PersistData() {
    // The lists are written before the save so that it includes them.
    WriteKeys();
    Preferences::Save();
}

void PlayerPrefsAdapter::ReadKeys() {
    // The order decides for a key that several stored lists name: one in both the float and the
    // int list becomes a float.
    for (const KeyList list : {Floats, Ints, Strings, Bools}) {
        for (const std::string& key :
             Text::Split(Preferences::GetString(_prefix + kKeyListNames[list]), DELIMETER, Text::RemoveEmpty)) {
            // Remove changes the lists in memory only, so a stored list may still name a deleted
            // key, which is dropped here.
            if (HasKey(key) && !_typeLookupTable.contains(key))
                AddKey(list, key);
        }
    }
}

void PlayerPrefsAdapter::WriteKeys() {
    for (size_t list = 0; list < keys.size(); ++list) {
        // An empty list's preference is deleted, or its old names would be read again. The others
        // are joined with DELIMETER, so a key must not contain it.
        if (keys[list].empty())
            Preferences::DeleteKey(_prefix + kKeyListNames[list]);
        else
            Preferences::SetString(_prefix + kKeyListNames[list], Text::Join(DELIMETER, keys[list]));
    }
}
