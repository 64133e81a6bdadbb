#pragma once

#include "platform/Database.h"
#include "platform/NativeMethods.h"

namespace Platform {

// The device's key/value store, with named collections beside the default one. Reads come from memory, and every
// change goes straight to the database: each write is its own commit, except those sent together
// ("mmWriteTogether"), which are one.
class KeyValueStore {
public:
    KeyValueStore(Database& database, NativeMethods& methods);

private:
    // The collection, empty for the default one, and the key.
    using Address = std::pair<std::string, std::string>;

    struct Entry {
        std::string value;
        // Unix seconds; 0 for never.
        int64_t expiresAt = 0;

        bool operator==(const Entry&) const = default;
    };

    void AddMethods(NativeMethods& methods, bool takeCollection);
    // Runs the writes, each [method, arguments...], in their order and in one commit; answers their count. Any other
    // method, or a write that fails, undoes them all.
    int WriteTogether(const NativeMethods& methods, const Json& writes);
    void ReadAll();
    std::optional<std::string> Find(const Address& address) const;
    Json Read(const Address& address, const Json& fallback) const;
    void Write(const Address& address, const Entry& entry);
    void Remove(const Address& address);
    void Clear();

    Database& m_database;
    std::map<Address, Entry> m_entries;
    // The methods that change the store, the ones that may be sent together.
    std::set<std::string> m_writeMethods;
};

} // namespace Platform
