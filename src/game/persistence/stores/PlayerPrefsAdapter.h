#pragma once

#include "game/persistence/stores/IPersistencyService.h"

// Backs the settings database with the engine's preferences. Those cannot be listed, so a list of the keys of each
// type is stored beside the values.
class PlayerPrefsAdapter : public IDataStoreAdapter {
public:
    static constexpr const char* DELIMETER = "||";
    static constexpr const char* TYPE_DELIMETER = "#T#";

    // Values always keep their own types: a strings-only store is not offered.
    explicit PlayerPrefsAdapter(bool onlyUseStrings = false, std::string prefix = "");

    std::optional<StoredValue> Item(const std::string& key) const override;
    bool HasKey(const std::string& key) const override;
    void SetItem(const std::string& key, const StoredValue& value, bool flush = false) override;
    void Remove(const std::string& key) override;
    // Deletes all preferences, those of other features too.
    void DeleteAll() override;
    std::vector<std::string> GetKeys() const override;
    void PersistData() override;

    Event<const std::string&, const StoredValue&> Broadcaster;

protected:
    StoredValue Get(const std::string& key, const StoredValue& defaultValue) const override;

private:
    // 64-bit numbers are stored and listed as strings.
    enum KeyList { Ints, Floats, Strings, Bools, KeyListCount };

    void AddKey(KeyList list, const std::string& key);
    void ReadKeys();
    void WriteKeys();

    std::string _prefix;
    std::array<std::vector<std::string>, KeyListCount> keys;
    std::map<std::string, KeyList> _typeLookupTable;
};
