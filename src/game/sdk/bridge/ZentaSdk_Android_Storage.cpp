#include "game/sdk/bridge/ZentaSdk_Android.h"

void ZentaSdk_Android::MMKVWithId(const std::string& collectionName) {
    Call("mmkvWithId", {collectionName});
}

void ZentaSdk_Android::MMRemoveKey(const std::string& key) {
    Call("mmRemoveKey", {key});
}

void ZentaSdk_Android::MMRemoveKey2(const std::string& collectionName, const std::string& key) {
    Call("mmRemoveKey2", {collectionName, key});
}

void ZentaSdk_Android::MMDeleteAll() {
    Call("mmClearAll");
}

bool ZentaSdk_Android::MMContainsKey(const std::string& key) {
    return Call("mmContainsKey", {key}).AsBool();
}

bool ZentaSdk_Android::MMContainsKey2(const std::string& collectionName, const std::string& key) {
    return Call("mmContainsKey2", {collectionName, key}).AsBool();
}

void ZentaSdk_Android::MMSetStringValue(const std::string& key, const std::string& value) {
    Call("mmSetStringValue", {key, value});
}

void ZentaSdk_Android::MMSetStringValue2(const std::string& collectionName, const std::string& key,
                                         const std::string& value) {
    Call("mmSetStringValue2", {collectionName, key, value});
}

std::string ZentaSdk_Android::MMGetStringValue(const std::string& key, const std::string& defaultValue) {
    return Call("mmGetStringValue", {key, defaultValue}).AsString(defaultValue);
}

std::string ZentaSdk_Android::MMGetStringValue2(const std::string& collectionName, const std::string& key,
                                                const std::string& defaultValue) {
    return Call("mmGetStringValue2", {collectionName, key, defaultValue}).AsString(defaultValue);
}

void ZentaSdk_Android::MMSetIntValue(const std::string& key, int value) {
    Call("mmSetIntValue", {key, value});
}

void ZentaSdk_Android::MMSetIntValue2(const std::string& collectionName, const std::string& key, int value) {
    Call("mmSetIntValue2", {collectionName, key, value});
}

int ZentaSdk_Android::MMGetIntValue(const std::string& key, int defaultValue) {
    return Call("mmGetIntValue", {key, defaultValue}).AsInt(defaultValue);
}

int ZentaSdk_Android::MMGetIntValue2(const std::string& collectionName, const std::string& key, int defaultValue) {
    return Call("mmGetIntValue2", {collectionName, key, defaultValue}).AsInt(defaultValue);
}

void ZentaSdk_Android::MMSetLongValue(const std::string& key, int64_t value) {
    Call("mmSetLongValue", {key, value});
}

void ZentaSdk_Android::MMSetLongValue2(const std::string& collectionName, const std::string& key, int64_t value) {
    Call("mmSetLongValue2", {collectionName, key, value});
}

int64_t ZentaSdk_Android::MMGetLongValue(const std::string& key, int64_t defaultValue) {
    return Call("mmGetLongValue", {key, defaultValue}).AsInt64(defaultValue);
}

int64_t ZentaSdk_Android::MMGetLongValue2(const std::string& collectionName, const std::string& key,
                                          int64_t defaultValue) {
    return Call("mmGetLongValue2", {collectionName, key, defaultValue}).AsInt64(defaultValue);
}

void ZentaSdk_Android::MMSetBoolValue(const std::string& key, bool value) {
    Call("mmSetBoolValue", {key, value});
}

void ZentaSdk_Android::MMSetBoolValue2(const std::string& collectionName, const std::string& key, bool value) {
    Call("mmSetBoolValue2", {collectionName, key, value});
}

bool ZentaSdk_Android::MMGetBoolValue(const std::string& key, bool defaultValue) {
    return Call("mmGetBoolValue", {key, defaultValue}).AsBool(defaultValue);
}

bool ZentaSdk_Android::MMGetBoolValue2(const std::string& collectionName, const std::string& key, bool defaultValue) {
    return Call("mmGetBoolValue2", {collectionName, key, defaultValue}).AsBool(defaultValue);
}

void ZentaSdk_Android::MMSetStringValueWithExpiredSeconds(const std::string& key, const std::string& value,
                                                          int expireDurationInSecond) {
    TryCall("mmSetStringValueWithExpiredSeconds", {key, value, expireDurationInSecond});
}
