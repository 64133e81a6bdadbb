/*
 * Turns JSON values into text and back and keeps each one in the preferences as a single string,
 * so changing one field means writing the whole value again.
 */
#include "game/persistence/stores/ZoJson.h"

std::string ZoJson::Serialize(const Json& value) {
    try {
        return value.Dump();
    } catch (const std::exception& e) {
        Log::Error(Concat("Exception while serializing data: ", e));
        return "";
    }
}

Json ZoJson::Deserialize(const std::string& text) {
    try {
        // Empty text is not valid JSON, so it becomes a null value here without reaching the
        // parser or the error log.
        return text.empty() ? Json() : Json::Parse(text);
    } catch (const std::exception& e) {
        Log::Error(Concat("Exception while deserialing data: ", e));
        return {};
    }
}

void ZoPersistance::SetObject(const std::string& key, const Json& value) {
    Preferences::SetString(key, ZoJson::Serialize(value));
    Preferences::Save();
}

Json ZoPersistance::GetObject(const std::string& key) {
    return ZoJson::Deserialize(Preferences::GetString(key));
}

bool ZoPersistance::Has(const std::string& key) {
    return Preferences::HasKey(key);
}

void ZoPersistance::Delete(const std::string& key) {
    Preferences::DeleteKey(key);
}
