#pragma once

#include "game/core/module/AbstractService.h"
#include "game/persistence/stores/IPersistencyService.h"

// The settings database. It keeps a map for each type of value, so one key can hold a value of each, and mirrors
// every change into its backing stores.
class PersistencyService : public AbstractService, public IPersistencyService {
public:
    explicit PersistencyService(std::vector<Shared<IDataStoreAdapter>> stores) : adapters(std::move(stores)) {}

    void Awake() override { SyncDatabases(); }
    void Start() override {}
    void Destroy() override { SyncDatabases(); }

    std::optional<StoredValue> Item(const std::string& key) const override;
    bool HasKey(const std::string& key) const override { return Item(key).has_value(); }
    void SetItem(const std::string& key, const StoredValue& value, bool flush = false) override;
    void Remove(const std::string& key) override;
    void DeleteAll() override;
    std::vector<std::string> GetKeys() const override;
    void PersistData() override;

    void AddDatabase(const Shared<IDataStoreAdapter>& store);
    void RemoveDatabase(const Shared<IDataStoreAdapter>& store);
    void SyncDatabases();

    // Raised with each key and value that is set.
    Event<const std::string&, const StoredValue&> Broadcaster;

protected:
    StoredValue Get(const std::string& key, const StoredValue& defaultValue) const override;

private:
    void LocalToForeignSync(bool flush);
    void ForeignToLocalSync();

    std::array<OrderedMap<std::string, StoredValue>, std::variant_size_v<StoredValue>> localCache;
    std::vector<Shared<IDataStoreAdapter>> adapters;
};
