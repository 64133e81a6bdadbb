/*
 * Answers reads from maps in memory, one for each type that StoredValue can hold, and passes
 * changes on to the stores in the adapters list. The stores' own contents reach the maps only
 * through SyncDatabases, which runs at Awake and Destroy and when a store is added or removed. A
 * change names its key to StoreGate first and then holds a Passed scope, so that the copies made
 * by the stores are not checked as held writes again.
 */
#include "game/persistence/stores/PersistencyService.h"

#include "game/persistence/stores/StoreGate.h"

std::optional<StoredValue> PersistencyService::Item(const std::string& key) const {
    // The maps are searched in the order of StoredValue's types, so the first type that has the
    // key wins.
    for (const auto& cache : localCache) {
        if (cache.ContainsKey(key))
            return cache.At(key);
    }
    return std::nullopt;
}

StoredValue PersistencyService::Get(const std::string& key, const StoredValue& defaultValue) const {
    // The default's type picks the map: a value of another type under the same key is not seen.
    return localCache[defaultValue.index()].Get(key, defaultValue);
}

void PersistencyService::SetItem(const std::string& key, const StoredValue& value, bool flush) {
    StoreGate::Write(StoreGate::Store::Settings, key);
    const StoreGate::Passed passed;
    localCache[value.index()].Set(key, value);
    for (const auto& store : adapters)
        store->SetItem(key, value, flush);
    Broadcaster.Raise(key, value);
}

void PersistencyService::Remove(const std::string& key) {
    StoreGate::Write(StoreGate::Store::Settings, key);
    const StoreGate::Passed passed;
    if (const std::optional<StoredValue> value = Item(key))
        localCache[value->index()].Remove(key);
    for (const auto& store : adapters)
        store->Remove(key);
}

void PersistencyService::DeleteAll() {
    // The scope must outlast the stores' deletions, because its end writes back the orders that
    // the wipe took.
    const StoreGate::Wiping wiping(StoreGate::Store::Settings);
    localCache = {};
    for (const auto& store : adapters)
        store->DeleteAll();
}

std::vector<std::string> PersistencyService::GetKeys() const {
    std::vector<std::string> keys;
    for (const auto& cache : localCache)
        Lists::AddRange(keys, cache.Keys());
    return keys;
}

void PersistencyService::PersistData() {
    for (const auto& store : adapters)
        store->PersistData();
}

void PersistencyService::AddDatabase(const Shared<IDataStoreAdapter>& store) {
    if (Lists::AddUnique(adapters, store))
        SyncDatabases();
}

void PersistencyService::RemoveDatabase(const Shared<IDataStoreAdapter>& store) {
    // The store has left the list by now, so this sync no longer writes to it.
    if (Lists::Remove(adapters, store))
        SyncDatabases();
}

void PersistencyService::SyncDatabases() {
    // What one store holds is copied into the others: nothing new is written.
    const StoreGate::Passed passed;
    // Memory goes out first, so it wins over the stores: with 1 in memory and 2 in a store, the
    // store is set to 1 before it is read back.
    LocalToForeignSync(true);
    ForeignToLocalSync();
}

void PersistencyService::LocalToForeignSync(bool flush) {
    for (const auto& store : adapters) {
        for (const auto& cache : localCache) {
            for (const auto& [key, value] : cache)
                store->SetItem(key, value);
        }
        if (flush)
            store->PersistData();
    }
}

void PersistencyService::ForeignToLocalSync() {
    // SetItem writes into every store at once, so an earlier store wins: if the first holds 1 and
    // the second 2, the second already holds 1 when its turn comes. Listeners of Broadcaster hear
    // of each value read here.
    for (const auto& store : adapters) {
        for (const std::string& key : store->GetKeys()) {
            if (const std::optional<StoredValue> value = store->Item(key))
                SetItem(key, *value);
        }
    }
}
