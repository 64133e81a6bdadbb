/*
 * Each typed getter passes its default to Get as a StoredValue and unpacks the answer by that same
 * type, so an override of Get that answers with another type makes std::get throw
 * std::bad_variant_access.
 */
#include "game/persistence/stores/IPersistencyService.h"

float IRDataStore::GetFloat(const std::string& key, float defaultValue) const {
    return std::get<float>(Get(key, defaultValue));
}

int64_t IRDataStore::GetLong(const std::string& key, int64_t defaultValue) const {
    return std::get<int64_t>(Get(key, defaultValue));
}

int IRDataStore::GetInt(const std::string& key, int defaultValue) const {
    return std::get<int>(Get(key, defaultValue));
}

std::string IRDataStore::GetString(const std::string& key, const std::string& defaultValue) const {
    return std::get<std::string>(Get(key, defaultValue));
}

bool IRDataStore::GetBool(const std::string& key, bool defaultValue) const {
    return std::get<bool>(Get(key, defaultValue));
}
