/*
 * Holds start-up configuration as JSON values grouped under context names, with builders for
 * filling it in a chain. Context maps each name to a KeyValueContainer, which does the storing.
 * The builders hold no values: ContextBuilder is stateless and ContextDataBuilder remembers only a
 * context name.
 */
#pragma once

// A named key/value store. An absent key reads as the default value.
template <typename K, typename V>
class KeyValueContainer {
public:
    KeyValueContainer() = default;
    explicit KeyValueContainer(K containerKey) : ContainerKey(std::move(containerKey)) {}

    // `at` throws on an absent key, hence the test first. A stored default value and an absent key
    // read the same, so use Contains to tell them apart.
    V Get(const K& key) const { return Contains(key) ? dataMap.at(key) : V{}; }
    // With `updateIfExists` false the first value stays: after Put("a", 1, false), Put("a", 2,
    // false) leaves 1, while Put("a", 2, true) stores 2.
    void Put(const K& key, V value, bool updateIfExists) {
        if (updateIfExists || !Contains(key))
            dataMap[key] = std::move(value);
    }
    void Remove(const K& key) { dataMap.erase(key); }
    bool Contains(const K& key) const { return dataMap.contains(key); }
    void Clear() { dataMap.clear(); }
    int Count() const { return static_cast<int>(dataMap.size()); }

    K ContainerKey{};

private:
    std::map<K, V> dataMap;
};

// The process-wide table of named contexts that hold start-up configuration. A write to a context that was never
// created is dropped.
class Context : public Tracked {
public:
    static Ref<Context> GetInstance();
    static void Destroy();

    void Init() { initialized = true; }
    bool IsInitialized() const { return initialized; }
    void CreateContext(const std::string& name, bool overwrite = false);
    bool HasContext(const std::string& name) const;
    Json GetData(const std::string& contextName, const std::string& key) const;
    void PutData(const std::string& contextName, const std::string& key, Json value, bool updateIfExists = false);
    void RemoveData(const std::string& contextName, const std::string& key);
    bool ContainsData(const std::string& contextName, const std::string& key) const;

private:
    std::map<std::string, KeyValueContainer<std::string, Json>> contextMap;
    bool initialized = false;
};

class ContextDataBuilder;

// Fills contexts in one chain of calls.
class ContextBuilder {
public:
    static ContextBuilder Create() { return {}; }
    ContextDataBuilder BeginContext(const std::string& name) const;
};

class ContextDataBuilder {
public:
    explicit ContextDataBuilder(std::string contextName) : contextName(std::move(contextName)) {}

    ContextDataBuilder& PutData(const std::string& key, Json value, bool updateIfExists = false);
    ContextDataBuilder& RemoveData(const std::string& key);
    // A fresh ContextBuilder loses nothing, since that class has no state, and lets the chain go
    // on to another BeginContext.
    ContextBuilder EndContext() const { return {}; }

private:
    std::string contextName;
};
