/*
 * Turns configuration rows between JSON and a map of cell texts, and reads single cells as typed
 * values. Loading keeps each value as text, so a number is parsed anew whenever a getter asks for
 * it. The numeric getters all go through one helper, which tells an absent column from a cell that
 * does not parse.
 */
#include "game/core/data/ConfigRow.h"

#include "game/core/data/ConvertExtensions.h"

namespace {

// A cell read as a number: an absent column gives the default, a cell that does not parse 0.
template <class T>
T NumberCell(const ConfigRow& row, const std::string& key, T defaultValue,
             std::optional<T> (*parse)(std::string_view)) {
    // The pointer is null only for an absent column. With a default of 5, a missing column gives
    // 5, while a cell of "abc" gives 0.
    const std::string* cell = row.Find(key);
    return cell ? parse(*cell).value_or(T{}) : defaultValue;
}

} // namespace

ConfigRow ConfigRow::FromJson(const Json& object) {
    ConfigRow row;
    // Skipping nulls leaves the column absent, so a later getter answers with its caller's default
    // and not with 0.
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
    return NumberCell(*this, key, defaultValue, Parse::Int);
}

uint32_t ConfigRow::GetUInt(const std::string& key, uint32_t defaultValue) const {
    return NumberCell(*this, key, defaultValue, Parse::UInt);
}

int64_t ConfigRow::GetLong(const std::string& key, int64_t defaultValue) const {
    return NumberCell(*this, key, defaultValue, Parse::Int64);
}

uint64_t ConfigRow::GetUlong(const std::string& key, uint64_t defaultValue) const {
    return NumberCell(*this, key, defaultValue, Parse::UInt64);
}

float ConfigRow::GetFloat(const std::string& key, float defaultValue) const {
    return NumberCell(*this, key, defaultValue, Parse::Float);
}

bool ConfigRow::GetBool(const std::string& key, bool defaultValue) const {
    // The default is not handed on to the conversion: a cell of "no" reads as false even when the
    // default is true.
    const std::string* cell = Find(key);
    return cell ? ConvertExtensions::Bool(*cell) : defaultValue;
}
