#pragma once

#include "game/core/module/IService.h"

// A value of the settings database. The order of the types is the order in which a key is looked up.
using StoredValue = std::variant<int, int64_t, float, std::string, bool>;

// The reading half of a typed key/value store.
class IRDataStore {
public:
    virtual ~IRDataStore() = default;
    virtual std::optional<StoredValue> Item(const std::string& key) const = 0;
    virtual bool HasKey(const std::string& key) const = 0;
    virtual float GetFloat(const std::string& key, float defaultValue = 0) const;
    virtual int64_t GetLong(const std::string& key, int64_t defaultValue = 0) const;
    virtual int GetInt(const std::string& key, int defaultValue = 0) const;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    virtual bool GetBool(const std::string& key, bool defaultValue = false) const;

protected:
    // The key's value of the same type as the default, or else the default.
    virtual StoredValue Get(const std::string& key, const StoredValue& defaultValue) const = 0;
};

// The writing half of a typed key/value store. With `flush` a value reaches the disk before the call returns.
class IWDataStore {
public:
    virtual ~IWDataStore() = default;
    virtual void SetItem(const std::string& key, const StoredValue& value, bool flush = false) = 0;
    void SetFloat(const std::string& key, float value, bool flush = true) { SetItem(key, value, flush); }
    void SetLong(const std::string& key, int64_t value, bool flush = true) { SetItem(key, value, flush); }
    void SetInt(const std::string& key, int value, bool flush = true) { SetItem(key, value, flush); }
    void SetString(const std::string& key, const std::string& value, bool flush = true) { SetItem(key, value, flush); }
    void SetBool(const std::string& key, bool value, bool flush = true) { SetItem(key, value, flush); }
    virtual void Remove(const std::string& key) = 0;
    virtual void DeleteAll() = 0;
    virtual std::vector<std::string> GetKeys() const = 0;
    virtual void PersistData() = 0;
};

// A backing store of the settings database.
class IDataStoreAdapter : public IRDataStore, public IWDataStore {};

// The settings database, which features reach through ZoServices::GetDB.
class IPersistencyService : public virtual IService, public IRDataStore, public IWDataStore {};
