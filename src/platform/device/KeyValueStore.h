#pragma once

#include "platform/Database.h"
#include "platform/NativeMethods.h"

namespace Platform {

// The device's key/value store, with named collections beside the default one. Reads come from memory, and every
// change goes straight to the database.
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
    std::optional<std::string> Find(const Address& address) const;
    Json Read(const Address& address, const Json& fallback) const;
    void Write(const Address& address, const Entry& entry);
    void Remove(const Address& address);
    void Clear();

    Database& m_database;
    std::map<Address, Entry> m_entries;
};

} // namespace Platform
