#pragma once

// A map that is stored as two parallel lists. The lists are a snapshot, taken by `PackToLists`; all look-ups go
// to the map.
template <class TKey, class TValue>
class BaseSerializableDictionary {
public:
    virtual ~BaseSerializableDictionary() = default;

    virtual void PackToLists() {
        keys = m_dictionary.Keys();
        values = m_dictionary.Values();
    }
    virtual void UnpackFromLists() {
        m_dictionary.Clear();
        for (size_t i = 0; i < std::max(keys.size(), values.size()); ++i) {
            const bool paired = i < keys.size() && i < values.size();
            m_dictionary.Set(paired ? keys[i] : TKey(), paired ? values[i] : TValue());
        }
    }
    // Pairs the stored values with new keys. A list of another length is ignored.
    void SetKeys(std::vector<TKey> newkeys) {
        if (newkeys.size() == keys.size()) {
            keys = std::move(newkeys);
            UnpackFromLists();
        }
    }

    virtual void Add(const TKey& key, TValue value) { m_dictionary.Add(key, std::move(value)); }
    void Set(const TKey& key, TValue value) { m_dictionary.Set(key, std::move(value)); }
    bool Remove(const TKey& key) { return m_dictionary.Remove(key); }
    void Clear() { m_dictionary.Clear(); }

    // Throws for a missing key.
    const TValue& operator[](const TKey& key) const { return m_dictionary.At(key); }
    bool TryGetValue(const TKey& key, TValue& value) const {
        value = m_dictionary.Get(key);
        return ContainsKey(key);
    }
    bool ContainsKey(const TKey& key) const { return m_dictionary.ContainsKey(key); }
    bool ContainsValue(const TValue& value) const { return m_dictionary.ContainsValue(value); }
    int Count() const { return m_dictionary.Count(); }
    std::vector<TKey> Keys() const { return m_dictionary.Keys(); }
    std::vector<TValue> Values() const { return m_dictionary.Values(); }
    const OrderedMap<TKey, TValue>& Dictionary() const { return m_dictionary; }
    auto begin() const { return m_dictionary.begin(); }
    auto end() const { return m_dictionary.end(); }

protected:
    BaseSerializableDictionary() = default;

    std::vector<TKey> keys;
    std::vector<TValue> values;
    OrderedMap<TKey, TValue> m_dictionary;
};
