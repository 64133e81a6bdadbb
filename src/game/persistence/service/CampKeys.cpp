#include "game/persistence/service/CampKeys.h"

#include "game/core/patterns/Singleton.h"
#include "game/persistence/records/files/SaveData_CampKeys.h"
#include "game/persistence/service/SaveClock.h"
#include "game/persistence/service/SaveSet.h"
#include "game/persistence/stores/MMUtils.h"

namespace {

constexpr const char* kStampKey = CampKeys::STAMP_KEY;
// The latest moment of the clock that the saves have seen, beside the number (`SaveClock`).
constexpr const char* kClockKey = "latestClock";

// Each value as its text; a key that was deleted holds null, so that it is not read from its old store again. Until
// the saves are loaded, the values are only those that were set.
struct CampValues {
    ZoSyncObject values;
    bool loaded = false;
    // Whether the values differ from the store's row. A start, a reload and a replacement of the saves write it anew.
    bool changed = true;
    int64_t stamp = 0;
};

CampValues& Values() {
    return WorldInstance<CampValues>();
}

enum class Kind { Int, Long, Bool, Text };

// The key/value store reads each kind with its own getter.
std::string StoredText(const std::string& key, Kind kind) {
    switch (kind) {
    case Kind::Int: return ToText(MMUtils::GetInt(key));
    case Kind::Long: return ToText(MMUtils::GetLong(key));
    case Kind::Bool: return MMUtils::GetBool(key) ? "1" : "0";
    case Kind::Text: break;
    }
    return MMUtils::GetString(key);
}

std::optional<std::string> OldValue(const std::string& key, CampKeys::From from, Kind kind) {
    switch (from) {
    case CampKeys::From::Nowhere: return std::nullopt;
    case CampKeys::From::KeyValueStore:
        if (!MMUtils::HasKey(key))
            return std::nullopt;
        return StoredText(key, kind);
    case CampKeys::From::Preferences:
        if (!Preferences::HasKey(key))
            return std::nullopt;
        return kind == Kind::Text ? Preferences::GetString(key) : ToText(Preferences::GetInt(key));
    }
    return std::nullopt;
}

// The value's text, taking it from its old store the first time.
std::optional<std::string> Find(const std::string& key, CampKeys::From from, Kind kind) {
    ZoSyncObject& values = Values().values;
    if (values.ContainsKey(key))
        return values.TryGetString(key);
    std::optional<std::string> old = OldValue(key, from, kind);
    // Before the saves are read, the set may yet hold the key.
    if (old && Values().loaded) {
        values.SetValue(key, *old);
        Values().changed = true;
        SaveSet::Request();
    }
    return old;
}

// Setting a key to the text it holds changes nothing, and asks for no write of the file. A value that changes once the
// saves are read asks for a save of the set, within the delay of a step of play; a claim asks for its own at once.
void Store(const std::string& key, std::optional<std::string> text) {
    CampValues& campValues = Values();
    if (campValues.values.ContainsKey(key) && campValues.values.TryGetString(key) == text)
        return;
    if (text)
        campValues.values.SetValue(key, *text);
    else
        campValues.values.SetValue(key, nullptr);
    campValues.changed = true;
    if (campValues.loaded)
        SaveSet::Request();
}

} // namespace

bool CampKeys::HasKey(const std::string& key, From from) {
    const ZoSyncObject& values = Values().values;
    if (values.ContainsKey(key))
        return values.TryGetString(key).has_value();
    switch (from) {
    case From::Nowhere: return false;
    case From::KeyValueStore: return MMUtils::HasKey(key);
    case From::Preferences: return Preferences::HasKey(key);
    }
    return false;
}

int CampKeys::GetInt(const std::string& key, int fallback, From from) {
    const std::optional<std::string> text = Find(key, from, Kind::Int);
    return text ? Parse::Int(*text).value_or(fallback) : fallback;
}

int64_t CampKeys::GetLong(const std::string& key, int64_t fallback, From from) {
    const std::optional<std::string> text = Find(key, from, Kind::Long);
    return text ? Parse::Int64(*text).value_or(fallback) : fallback;
}

bool CampKeys::GetBool(const std::string& key, bool fallback, From from) {
    const std::optional<std::string> text = Find(key, from, Kind::Bool);
    return text ? Parse::Int64(*text).value_or(fallback ? 1 : 0) != 0 : fallback;
}

std::string CampKeys::GetString(const std::string& key, const std::string& fallback, From from) {
    return Find(key, from, Kind::Text).value_or(fallback);
}

void CampKeys::SetInt(const std::string& key, int value) {
    Store(key, ToText(value));
}

void CampKeys::SetLong(const std::string& key, int64_t value) {
    Store(key, ToText(value));
}

void CampKeys::SetBool(const std::string& key, bool value) {
    Store(key, value ? "1" : "0");
}

void CampKeys::SetString(const std::string& key, const std::string& value) {
    Store(key, value);
}

void CampKeys::DeleteKey(const std::string& key) {
    Store(key, std::nullopt);
}

Shared<IBinarySerialization> CampKeys::GetSaveDataObject() {
    auto record = MakeShared<SaveData_CampKeys>();
    record->Import(Values().values);
    Values().changed = false;
    return record;
}

Shared<IBinarySerialization> CampKeys::LiveRecord() {
    auto record = MakeShared<SaveData_CampKeys>();
    record->Import(Values().values);
    return record;
}

bool CampKeys::HasChanges() {
    return Values().changed;
}

void CampKeys::NoteUnsaved() {
    Values().changed = true;
}

int64_t CampKeys::Stamp() {
    return Values().stamp;
}

Shared<IBinarySerialization> CampKeys::NextStamp() {
    ZoSyncObject stamp;
    stamp.SetValue(kStampKey, ToText(++Values().stamp));
    stamp.SetValue(kClockKey, SaveClock::ForSave());
    auto record = MakeShared<SaveData_CampKeys>();
    record->Import(stamp);
    return record;
}

void CampKeys::Reload() {
    CampValues& campValues = Values();
    ZoSyncObject loaded = ZoSaveLoad::GetFileTree(FILE);
    // What the saves hold wins over what was set while the game started; the rest of that is kept.
    if (!campValues.loaded) {
        for (const std::string& key : campValues.values.GetKeys()) {
            if (loaded.ContainsKey(key))
                continue;
            if (const std::optional<std::string> text = campValues.values.TryGetString(key))
                loaded.SetValue(key, *text);
            else
                loaded.SetValue(key, nullptr);
        }
    }
    const ZoSyncObject stampFile = ZoSaveLoad::GetFileTree(STAMP_FILE);
    if (const std::optional<std::string> clock = stampFile.TryGetString(kClockKey))
        SaveClock::Take(*clock);
    // A save of an older version kept the stamp among the values.
    const ZoSyncObject& stampHolder = stampFile.ContainsKey(kStampKey) ? stampFile : loaded;
    int64_t stamp = stampHolder.ContainsKey(kStampKey) ? stampHolder.GetLong(kStampKey) : 0;
    if (!campValues.loaded && !stampHolder.ContainsKey(kStampKey))
        stamp = campValues.stamp;
    campValues = {std::move(loaded), true, true, stamp};
    OnReload.Raise();
}

void CampKeys::Forget() {
    // Before the saves are first read, what is set is all there is, and the next reload keeps it.
    if (Values().loaded)
        Values() = {};
    Values().changed = true;
}
