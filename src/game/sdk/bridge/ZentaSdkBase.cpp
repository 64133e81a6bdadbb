/*
 * Holds the base bodies that do real work: one-time start-up, display names, the error log and a
 * key/value store over the engine's preferences. The three start-up forms share StartOnce and
 * differ in how they report the end. In the store, each method ending in 2 joins collection and
 * key, then calls its one-key partner, which is virtual, so overriding the partner redirects both.
 */
#include "game/sdk/bridge/ZentaSdkBase.h"

#include "game/sdk/helpers/GameMessageUtil.h"
#include "game/sdk/listener/ZentaSdkListener.h"

namespace {

// A collection is only a prefix: "shop" and "gold" give "shop_gold", the same entry that the
// one-key methods reach under that name.
std::string KeyInCollection(const std::string& collectionName, const std::string& key) {
    return collectionName + "_" + key;
}

} // namespace

// Only the call that really starts the SDK is announced; a repeat is silent.
void ZentaSdkBase::Init() {
    if (StartOnce())
        ZentaSdkListener::Instance()->onInitialized("");
}

// Unlike the form above, this answers each caller, even when the SDK had started before, and does
// so before it returns.
void ZentaSdkBase::Init(Action<> completed) {
    StartOnce();
    completed();
}

Routine ZentaSdkBase::InitAsync() {
    StartOnce();
    co_return;
}

bool ZentaSdkBase::StartOnce() {
    // The flag is set before the work below, so a call to Init made during that work does not
    // start it again.
    if (std::exchange(hasInit, true))
        return false;
    // The listener is enabled before anything is initialised or announced, so that it is there for
    // the first message.
    ZentaSdkListener::Instance()->SetEnabled(true);
    GameMessageUtil::Init();
    return true;
}

std::string ZentaSdkBase::GetProviderLinkedDisplayName(const std::string& providerId) {
    static const OrderedMap<std::string, std::string> names = {{"playgames.google.com", "Google"},
                                                               {"facebook.com", "Facebook"},
                                                               {"apple.com", "Apple"},
                                                               {"gc.apple.com", "Game Center"},
                                                               {"password", "Email"}};
    return names.Get(providerId);
}

// With nowhere to send a report, the engine's log keeps it from being lost.
void ZentaSdkBase::LogError(const std::string& errorMessage) {
    Log::Error(errorMessage);
}

void ZentaSdkBase::MMRemoveKey(const std::string& key) {
    Preferences::DeleteKey(key);
}

void ZentaSdkBase::MMRemoveKey2(const std::string& collectionName, const std::string& key) {
    MMRemoveKey(KeyInCollection(collectionName, key));
}

// Clears the engine's preferences as a whole, not just the keys written through this class.
void ZentaSdkBase::MMDeleteAll() {
    Preferences::DeleteAll();
}

bool ZentaSdkBase::MMContainsKey(const std::string& key) {
    return Preferences::HasKey(key);
}

bool ZentaSdkBase::MMContainsKey2(const std::string& collectionName, const std::string& key) {
    return MMContainsKey(KeyInCollection(collectionName, key));
}

void ZentaSdkBase::MMSetStringValue(const std::string& key, const std::string& value) {
    Preferences::SetString(key, value);
}

void ZentaSdkBase::MMSetStringValue2(const std::string& collectionName, const std::string& key,
                                     const std::string& value) {
    MMSetStringValue(KeyInCollection(collectionName, key), value);
}

std::string ZentaSdkBase::MMGetStringValue(const std::string& key, const std::string& defaultValue) {
    return Preferences::GetString(key, defaultValue);
}

std::string ZentaSdkBase::MMGetStringValue2(const std::string& collectionName, const std::string& key,
                                            const std::string& defaultValue) {
    return MMGetStringValue(KeyInCollection(collectionName, key), defaultValue);
}

void ZentaSdkBase::MMSetIntValue(const std::string& key, int value) {
    Preferences::SetInt(key, value);
}

void ZentaSdkBase::MMSetIntValue2(const std::string& collectionName, const std::string& key, int value) {
    MMSetIntValue(KeyInCollection(collectionName, key), value);
}

int ZentaSdkBase::MMGetIntValue(const std::string& key, int defaultValue) {
    return Preferences::GetInt(key, defaultValue);
}

int ZentaSdkBase::MMGetIntValue2(const std::string& collectionName, const std::string& key, int defaultValue) {
    return MMGetIntValue(KeyInCollection(collectionName, key), defaultValue);
}

// Kept as text, so values beyond the range of an int survive. Read them with MMGetLongValue, not
// the int getter.
void ZentaSdkBase::MMSetLongValue(const std::string& key, int64_t value) {
    Preferences::SetString(key, ToText(value));
}

void ZentaSdkBase::MMSetLongValue2(const std::string& collectionName, const std::string& key, int64_t value) {
    MMSetLongValue(KeyInCollection(collectionName, key), value);
}

int64_t ZentaSdkBase::MMGetLongValue(const std::string& key, int64_t defaultValue) {
    // The default goes through text and back, so a missing key takes the same path as a stored
    // one. Stored text that is not a whole number throws instead of giving the default.
    return Parse::Int64OrThrow(Preferences::GetString(key, ToText(defaultValue)));
}

int64_t ZentaSdkBase::MMGetLongValue2(const std::string& collectionName, const std::string& key, int64_t defaultValue) {
    return MMGetLongValue(KeyInCollection(collectionName, key), defaultValue);
}

void ZentaSdkBase::MMSetBoolValue(const std::string& key, bool value) {
    Preferences::SetString(key, ToText(value));
}

void ZentaSdkBase::MMSetBoolValue2(const std::string& collectionName, const std::string& key, bool value) {
    MMSetBoolValue(KeyInCollection(collectionName, key), value);
}

// As with longs, the default is used only for a missing key; text that does not parse as a bool
// throws.
bool ZentaSdkBase::MMGetBoolValue(const std::string& key, bool defaultValue) {
    return Parse::BoolOrThrow(Preferences::GetString(key, ToText(defaultValue)));
}

bool ZentaSdkBase::MMGetBoolValue2(const std::string& collectionName, const std::string& key, bool defaultValue) {
    return MMGetBoolValue(KeyInCollection(collectionName, key), defaultValue);
}
