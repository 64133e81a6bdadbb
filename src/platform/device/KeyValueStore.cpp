#include "platform/device/KeyValueStore.h"

namespace Platform {

namespace {

// The store that the key/value store stands for keeps its file in memory, mapped, and leaves the writing out to the
// system: a write survives a kill of the game at once, and a power cut once the system has written it. The balance
// mirror, the one value of it that a start sets beside the save, names the save that it follows, and a start ignores
// a mirror that names an older save than the one it finds (`MMHelper::VerifiyInitFromData`). So no write here waits for
// the disk, and the game's thread does not wait for it after every save.
constexpr Database::Commit kCommit = Database::Commit::SurvivesAKill;

} // namespace

KeyValueStore::KeyValueStore(Database& database, NativeMethods& methods) : m_database(database) {
    database.Run("CREATE TABLE IF NOT EXISTS entries (collection TEXT, key TEXT, value TEXT NOT NULL, "
                 "expires_at INTEGER NOT NULL, PRIMARY KEY (collection, key)) WITHOUT ROWID");
    ReadAll();

    AddMethods(methods, false);
    AddMethods(methods, true);
    methods.AddConstant("mmkvWithId", {});
    methods.Add("mmClearAll", [this](const Arguments&) { Clear(); });
    methods.Add("mmSetStringValueWithExpiredSeconds", [this](const Arguments& args) {
        const int64_t expiresAt = args.Int(2) > 0 ? DateTime::UtcNow().ToUnixTimeSeconds() + args.Int(2) : 0;
        Write({"", args.String(0)}, {args.String(1), expiresAt});
    });
    m_writeMethods.insert("mmSetStringValueWithExpiredSeconds");
    methods.Add("mmWriteTogether", [this, &methods](const Arguments& args) {
        return WriteTogether(methods, Json::Parse(args.String(0)));
    });
}

void KeyValueStore::ReadAll() {
    m_entries.clear();
    for (const Database::Row& row : m_database.Run("SELECT collection, key, value, expires_at FROM entries"))
        m_entries[{row[0], row[1]}] = {row[2], Parse::Int64(row[3]).value_or(0)};
}

int KeyValueStore::WriteTogether(const NativeMethods& methods, const Json& writes) {
    if (!writes.IsArray())
        throw Error("The writes sent together are not a list: " + writes.Dump());
    try {
        m_database.Committing(kCommit, [&] {
            m_database.Transaction([&] {
                for (const Json& write : writes.Items()) {
                    const std::string method = write.IsArray() && !write.Items().empty() ? write[0].ToString() : "";
                    if (!m_writeMethods.contains(method))
                        throw Error("Not a write of the key/value store: " + write.Dump());
                    methods.Call(method, {write.Items().begin() + 1, write.Items().end()});
                }
            });
        });
    } catch (...) {
        // What the memory took of an undone commit is read back from the database.
        ReadAll();
        throw;
    }
    return Lists::Count(writes.Items());
}

void KeyValueStore::AddMethods(NativeMethods& methods, bool takeCollection) {
    const std::string suffix = takeCollection ? "2" : "";
    const int valueIndex = takeCollection ? 2 : 1;
    const auto addressIn = [takeCollection](const Arguments& args) {
        return takeCollection ? Address(args.String(0), args.String(1)) : Address("", args.String(0));
    };
    methods.Add("mmContainsKey" + suffix,
                [=, this](const Arguments& args) { return Find(addressIn(args)).has_value(); });
    methods.Add("mmRemoveKey" + suffix, [=, this](const Arguments& args) { Remove(addressIn(args)); });
    m_writeMethods.insert("mmRemoveKey" + suffix);
    for (const std::string type : {"String", "Int", "Long", "Bool"}) {
        methods.Add("mmSet" + type + "Value" + suffix,
                    [=, this](const Arguments& args) { Write(addressIn(args), {args.String(valueIndex)}); });
        m_writeMethods.insert("mmSet" + type + "Value" + suffix);
        methods.Add("mmGet" + type + "Value" + suffix,
                    [=, this](const Arguments& args) { return Read(addressIn(args), args[valueIndex]); });
    }
}

std::optional<std::string> KeyValueStore::Find(const Address& address) const {
    const auto found = m_entries.find(address);
    if (found == m_entries.end())
        return std::nullopt;
    const Entry& entry = found->second;
    if (entry.expiresAt != 0 && entry.expiresAt <= DateTime::UtcNow().ToUnixTimeSeconds())
        return std::nullopt;
    return entry.value;
}

// The fallback also says which type is wanted.
Json KeyValueStore::Read(const Address& address, const Json& fallback) const {
    const std::optional<std::string> text = Find(address);
    if (!text)
        return fallback;
    if (fallback.IsBool())
        return Json(*text).AsBool(fallback.AsBool());
    return fallback.IsInteger() ? Json(Parse::Int64(*text).value_or(fallback.AsInt64())) : Json(*text);
}

void KeyValueStore::Write(const Address& address, const Entry& entry) {
    if (m_entries.contains(address) && m_entries.at(address) == entry)
        return;
    m_database.Committing(kCommit, [&] {
        m_database.Run("REPLACE INTO entries VALUES (?, ?, ?, ?)",
                       {address.first, address.second, entry.value, entry.expiresAt});
    });
    m_entries[address] = entry;
}

void KeyValueStore::Remove(const Address& address) {
    if (m_entries.erase(address) > 0)
        m_database.Committing(kCommit, [&] {
            m_database.Run("DELETE FROM entries WHERE collection = ? AND key = ?", {address.first, address.second});
        });
}

void KeyValueStore::Clear() {
    m_database.Committing(kCommit, [&] { m_database.Run("DELETE FROM entries"); });
    m_entries.clear();
}

} // namespace Platform
