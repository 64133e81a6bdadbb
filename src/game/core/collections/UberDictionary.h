#pragma once

// The name and location that identify an `UberDictionary` in reports, and the reports themselves.
class UberDictionaryLabel {
public:
    std::string m_nameForDebugging;
    std::string m_locationOfDictionaryForDebugging;

protected:
    static bool IsChecking();
    static void WarnOfRepeatedKey(const std::string& key);
    static void LogNullKey();
    void ReportMissingKey(const std::string& key) const;
    void ReportDuplicateKey(const std::string& key) const;
};

// The game's forgiving map: a missing key reads as the default value, and adding a key twice replaces its value
// with a warning. Indexing only reads and never adds a key: write with `Set` or `Add`, and change a stored value
// in place through `At`, `Find` or `GetOrAdd`.
template <class TKey, class TValue>
class UberDictionary : public OrderedMap<TKey, TValue>, public UberDictionaryLabel {
public:
    using Map = OrderedMap<TKey, TValue>;

    UberDictionary() = default;
    UberDictionary(std::string nameOfDictionaryForDebugging, std::string locationOfDictionaryForDebugging)
        : UberDictionaryLabel{std::move(nameOfDictionaryForDebugging), std::move(locationOfDictionaryForDebugging)} {}

    // A null key is logged and reads as the default value.
    const TValue& operator[](const TKey& key) const {
        static const TValue absent{};
        if (IsNullKey(key)) {
            LogNullKey();
            return absent;
        }
        if (const TValue* value = this->Find(key)) {
            return *value;
        }
        if (IsChecking()) {
            ReportMissingKey(KeyText(key));
        }
        return absent;
    }
    TValue& GetOrAdd(const TKey& key) { return Map::operator[](key); }
    // Stores or replaces the value; a null key is ignored.
    void Set(const TKey& key, TValue value) {
        if (!IsNullKey(key)) {
            Map::Set(key, std::move(value));
        }
    }

    void Add(const TKey& key, TValue value) {
        if (this->ContainsKey(key)) {
            if (IsChecking()) {
                ReportDuplicateKey(KeyText(key));
                return;
            }
            WarnOfRepeatedKey(KeyText(key));
        }
        this->Set(key, std::move(value));
    }
    // The pair form is strict: a key that is already there throws.
    void Add(const typename Map::value_type& pair) { Map::Add(pair.first, pair.second); }
    bool ContainsPair(const TKey& key, const TValue& value) const {
        const TValue* stored = this->Find(key);
        return stored && *stored == value;
    }
    bool RemovePair(const TKey& key, const TValue& value) { return ContainsPair(key, value) && this->Remove(key); }
    // Resets `value` when the key is absent.
    bool TryGetValue(const TKey& key, TValue& value) const {
        value = this->Get(key);
        return this->ContainsKey(key);
    }

    std::vector<std::string> GetKeysAsStrings() const {
        std::vector<std::string> keys;
        for (const auto& entry : *this) {
            keys.push_back(KeyText(entry.first));
        }
        return keys;
    }

private:
    static bool IsNullKey([[maybe_unused]] const TKey& key) {
        if constexpr (std::is_class_v<TKey> && std::is_constructible_v<bool, const TKey&>) {
            return !static_cast<bool>(key);
        } else {
            return false;
        }
    }
    static std::string KeyText(const TKey& key) {
        if constexpr (std::is_arithmetic_v<TKey> || std::is_enum_v<TKey> || std::is_same_v<TKey, std::string> ||
                      requires { key.ToString(); }) {
            return ToText(key);
        } else {
            return "(object)";
        }
    }
};
