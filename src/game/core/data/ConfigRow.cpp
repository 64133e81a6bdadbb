#include "game/core/data/ConfigRow.h"

#include "game/core/data/ConvertExtensions.h"

ConfigRow ConfigRow::FromJson(const Json& object) {
    ConfigRow row;
    for (const auto& [column, value] : object.Members())
        if (!value.IsNull())
            row.Set(column, value.ToString());
    return row;
}

std::vector<ConfigRow> ConfigRow::TableFromJson(const Json& rows) {
    return Lists::Select(rows.Items(), FromJson);
}

Json ConfigRow::ToJson() const {
    return Json(*this);
}

std::string ConfigRow::GetString(const std::string& key, const std::string& defaultValue) const {
    return Get(key, defaultValue);
}

int ConfigRow::GetInt(const std::string& key, int defaultValue) const {
    const std::string* cell = Find(key);
    return cell ? Parse::Int(*cell).value_or(0) : defaultValue;
}

uint32_t ConfigRow::GetUInt(const std::string& key, uint32_t defaultValue) const {
    const std::string* cell = Find(key);
    return cell ? Parse::UInt(*cell).value_or(0) : defaultValue;
}

int64_t ConfigRow::GetLong(const std::string& key, int64_t defaultValue) const {
    const std::string* cell = Find(key);
    return cell ? Parse::Int64(*cell).value_or(0) : defaultValue;
}

uint64_t ConfigRow::GetUlong(const std::string& key, uint64_t defaultValue) const {
    const std::string* cell = Find(key);
    return cell ? Parse::UInt64(*cell).value_or(0) : defaultValue;
}

float ConfigRow::GetFloat(const std::string& key, float defaultValue) const {
    const std::string* cell = Find(key);
    return cell ? Parse::Float(*cell).value_or(0) : defaultValue;
}

bool ConfigRow::GetBool(const std::string& key, bool defaultValue) const {
    const std::string* cell = Find(key);
    return cell ? ConvertExtensions::Bool(*cell) : defaultValue;
}
