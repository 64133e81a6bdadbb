/*
 * Gives typed access to the native key/value store behind ZentaSdk. A write passes the gate first
 * and holds its pass until the native call is done; keys outside a collection are also noted in
 * PlayerKeys with their kind. Reads go straight to the native store, except that a compatible read
 * may first move an old preference across, which is itself a gated write. Floats are kept as text,
 * and records as the Base64 text of their binary stream, so both travel through the string
 * operations.
 */
#include "game/persistence/stores/MMUtils.h"

#include "game/core/logging/LogUtils.h"
#include "game/persistence/binary/ZoBinaryReader.h"
#include "game/persistence/binary/ZoBinaryWriter.h"
#include "game/persistence/records/SaveRecord.h"
#include "game/persistence/stores/PlayerKeys.h"
#include "game/persistence/stores/StoreGate.h"
#include "game/sdk/bridge/ZentaSdk.h"

namespace {

// Moves a value that only the engine's preferences hold into the store.
void MigratePreference(const std::string& key, bool compatible, const std::function<void()>& copyToStore) {
    // A value already in the store wins: the preference of the same key is then neither copied nor
    // deleted.
    if (!compatible || MMUtils::HasKey(key) || !Preferences::HasKey(key))
        return;
    // Copying comes before deleting, so a stop in between leaves the value in both places rather
    // than in neither.
    copyToStore();
    Preferences::DeleteKey(key);
}

// Lets a write of the key through the gate; what the write itself stores on its way has passed with it.
StoreGate::Passed Gate(const std::string& key) {
    StoreGate::Write(StoreGate::Store::KeyValue, key);
    // The caller has to keep this in a named local. A dropped result would be destroyed before the
    // native write begins.
    return {};
}

std::string InCollection(const std::string& collection, const std::string& key) {
    // The gate sees one joined name, such as "bringHomeReward/x" for key "x", while the native
    // calls take the two parts separately.
    return Concat(collection, "/", key);
}

float ParseStoredFloat(const std::string& text) {
    return text.empty() ? 0 : Parse::FloatOrThrow(text);
}

} // namespace

int MMUtils::GetInt(const std::string& key, int defaultValue, bool compatible) {
    MigratePreference(key, compatible, [&] { SetInt(key, Preferences::GetInt(key)); });
    return ZentaSdk::Instance()->MMGetIntValue(key, defaultValue);
}

int64_t MMUtils::GetLong(const std::string& key, int64_t defaultValue, bool compatible) {
    // The preferences side is read as text, and text that does not parse is moved as 0, not as the
    // caller's default.
    MigratePreference(key, compatible, [&] { SetLong(key, Parse::Int64(Preferences::GetString(key)).value_or(0)); });
    return ZentaSdk::Instance()->MMGetLongValue(key, defaultValue);
}

bool MMUtils::GetBool(const std::string& key, bool defaultValue, bool compatible) {
    // Only a preference of exactly 1 becomes true.
    MigratePreference(key, compatible, [&] { SetBool(key, Preferences::GetInt(key) == 1); });
    return ZentaSdk::Instance()->MMGetBoolValue(key, defaultValue);
}

std::string MMUtils::GetString(const std::string& key, const std::string& defaultValue, bool compatible) {
    MigratePreference(key, compatible, [&] { SetString(key, Preferences::GetString(key)); });
    return ZentaSdk::Instance()->MMGetStringValue(key, defaultValue);
}

// Keeps a missing key (no value) apart from a key whose stored text is empty, which GetFloat
// treats differently.
std::optional<std::string> MMUtils::FloatText(const std::string& key, bool compatible) {
    MigratePreference(key, compatible, [&] { SetFloat(key, Preferences::GetFloat(key)); });
    return HasKey(key) ? std::optional(GetString(key)) : std::nullopt;
}

float MMUtils::GetFloat(const std::string& key, float defaultValue, bool compatible) {
    const std::optional<std::string> text = FloatText(key, compatible);
    // With a default of 1.5, a missing key gives 1.5, stored "2.5" gives 2.5 and stored empty text
    // gives 0.
    return text ? ParseStoredFloat(*text) : defaultValue;
}

void MMUtils::WriteTogether(const Action<>& writes) {
    ZentaSdk::Instance()->MMWriteTogether(writes);
}

void MMUtils::SetInt(const std::string& key, int value) {
    // The pass lives to the end of the method, so it covers both the note and the native write.
    // The other setters that call Gate rely on the same scope.
    const StoreGate::Passed passed = Gate(key);
    PlayerKeys::Note(key, PlayerKeys::Kind::Int);
    ZentaSdk::Instance()->MMSetIntValue(key, value);
}

void MMUtils::SetLong(const std::string& key, int64_t value) {
    const StoreGate::Passed passed = Gate(key);
    PlayerKeys::Note(key, PlayerKeys::Kind::Long);
    ZentaSdk::Instance()->MMSetLongValue(key, value);
}

void MMUtils::SetBool(const std::string& key, bool value) {
    const StoreGate::Passed passed = Gate(key);
    PlayerKeys::Note(key, PlayerKeys::Kind::Bool);
    ZentaSdk::Instance()->MMSetBoolValue(key, value);
}

void MMUtils::SetString(const std::string& key, const std::string& value) {
    const StoreGate::Passed passed = Gate(key);
    PlayerKeys::Note(key, PlayerKeys::Kind::String);
    ZentaSdk::Instance()->MMSetStringValue(key, value);
}

void MMUtils::SetFloat(const std::string& key, float value) {
    // Going through SetString brings the gate and the note with it, and the key is noted as a
    // String. Reading it back therefore needs GetFloat or GetString, not a numeric native read.
    SetString(key, ToText(value));
}

bool MMUtils::HasKey(const std::string& key) {
    return ZentaSdk::Instance()->MMContainsKey(key);
}

void MMUtils::DeleteKey(const std::string& key) {
    StoreGate::Delete(StoreGate::Store::KeyValue, key);
    // The gate is asked about the deletion first; this pass then covers the native removal until
    // the method returns.
    const StoreGate::Passed passed;
    ZentaSdk::Instance()->MMRemoveKey(key);
}

void MMUtils::CreateID(const std::string& collection) {
    ZentaSdk::Instance()->MMKVWithId(collection);
}

bool MMUtils::HasKey2(const std::string& collection, const std::string& key) {
    return ZentaSdk::Instance()->MMContainsKey2(collection, key);
}

void MMUtils::DeleteKey2(const std::string& collection, const std::string& key) {
    StoreGate::Delete(StoreGate::Store::KeyValue, InCollection(collection, key));
    const StoreGate::Passed passed;
    ZentaSdk::Instance()->MMRemoveKey2(collection, key);
}

int MMUtils::GetInt2(const std::string& collection, const std::string& key, int defaultValue) {
    return ZentaSdk::Instance()->MMGetIntValue2(collection, key, defaultValue);
}

int64_t MMUtils::GetLong2(const std::string& collection, const std::string& key, int64_t defaultValue) {
    return ZentaSdk::Instance()->MMGetLongValue2(collection, key, defaultValue);
}

bool MMUtils::GetBool2(const std::string& collection, const std::string& key, bool defaultValue) {
    return ZentaSdk::Instance()->MMGetBoolValue2(collection, key, defaultValue);
}

std::string MMUtils::GetString2(const std::string& collection, const std::string& key,
                                const std::string& defaultValue) {
    return ZentaSdk::Instance()->MMGetStringValue2(collection, key, defaultValue);
}

float MMUtils::GetFloat2(const std::string& collection, const std::string& key, float defaultValue) {
    // The key is checked first because the text alone could not tell a missing key, which takes
    // the default, from empty text, which reads as 0.
    return HasKey2(collection, key) ? ParseStoredFloat(GetString2(collection, key)) : defaultValue;
}

void MMUtils::SetInt2(const std::string& collection, const std::string& key, int value) {
    // Unlike SetInt, the collection setters make no note in PlayerKeys.
    const StoreGate::Passed passed = Gate(InCollection(collection, key));
    ZentaSdk::Instance()->MMSetIntValue2(collection, key, value);
}

void MMUtils::SetLong2(const std::string& collection, const std::string& key, int64_t value) {
    const StoreGate::Passed passed = Gate(InCollection(collection, key));
    ZentaSdk::Instance()->MMSetLongValue2(collection, key, value);
}

void MMUtils::SetBool2(const std::string& collection, const std::string& key, bool value) {
    const StoreGate::Passed passed = Gate(InCollection(collection, key));
    ZentaSdk::Instance()->MMSetBoolValue2(collection, key, value);
}

void MMUtils::SetString2(const std::string& collection, const std::string& key, const std::string& value) {
    const StoreGate::Passed passed = Gate(InCollection(collection, key));
    ZentaSdk::Instance()->MMSetStringValue2(collection, key, value);
}

void MMUtils::SetFloat2(const std::string& collection, const std::string& key, float value) {
    SetString2(collection, key, ToText(value));
}

std::string MMUtils::GetSaveStream(IMMKVByteStream& record) {
    try {
        ZoBinaryWriter writer;
        record.WriteStream(writer);
        // Failure is reported as empty text, both here and in the handler below, and
        // SaveCustomStream relies on that to skip the write.
        return writer.HasFailed() ? "" : Base64::Encode(BytesToText(writer.Bytes()));
    } catch (const std::exception& e) {
        LogUtils::LogErrorToSDK("GetSaveStream error!", e);
        return "";
    }
}

bool MMUtils::InitFromStream(IMMKVByteStream& record, const std::string& text) {
    try {
        const std::optional<std::string> bytes = Base64::Decode(text);
        // Thrown to the handler below, so that bad Base64 is logged and answered with false like
        // an exception from the record's own reading.
        if (!bytes)
            throw Error("The input is not a valid Base-64 string");
        // Empty text is no error: it answers false without a log entry and leaves the record
        // untouched.
        if (bytes->empty())
            return false;
        ZoBinaryReader reader(TextToBytes(*bytes));
        record.ReadStream(reader);
        return !reader.HasFailed();
    } catch (const std::exception& e) {
        LogUtils::LogErrorToSDK("InitFromStream error!", e);
        return false;
    }
}

void MMUtils::SaveCustomStream(IMMKVByteStream& record, const std::string& key) {
    const std::string text = GetSaveStream(record);
    // A record that could not be written yields empty text, so the value stored earlier under the
    // key stays in place.
    if (!key.empty() && !text.empty())
        SetString(key, text);
}

bool MMUtils::LoadCustomStream(IMMKVByteStream& record, const std::string& key) {
    if (key.empty())
        return false;
    // The outcome of the read is not passed on: true means that a key was given, and after a
    // missing key or unreadable text the answer is still true. A caller that must know whether the
    // record was read should use InitFromStream.
    InitFromStream(record, GetString(key));
    return true;
}
