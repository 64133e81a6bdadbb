#pragma once

// One row of a configuration table: column name to the text of its cell. A blank cell is an absent column.
// The getters give the default only for an absent column; a cell that does not parse reads as 0 or false.
class ConfigRow : public OrderedMap<std::string, std::string> {
public:
    using OrderedMap::OrderedMap;
    ConfigRow() = default;
    ConfigRow(OrderedMap<std::string, std::string> cells) : OrderedMap(std::move(cells)) {}

    // Null members are left out, and a nested object or list is kept as its JSON text.
    static ConfigRow FromJson(const Json& object);
    static std::vector<ConfigRow> TableFromJson(const Json& rows);
    Json ToJson() const;

    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    int GetInt(const std::string& key, int defaultValue = 0) const;
    uint32_t GetUInt(const std::string& key, uint32_t defaultValue = 0) const;
    int64_t GetLong(const std::string& key, int64_t defaultValue = 0) const;
    uint64_t GetUlong(const std::string& key, uint64_t defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0) const;
    bool GetBool(const std::string& key, bool defaultValue = false) const;
};
