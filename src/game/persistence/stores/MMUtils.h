#pragma once

class IMMKVByteStream;

// The generic write and read of the store and of its views, by the value's type: the flag, whole-number (32 bits or
// fewer), long, float or text operation of `store`, which is `MMUtils` or a view with the same operations. Any other
// type is kept as its text.
namespace StoreKinds {

template <class T, class Store>
void Write(Store& store, const std::string& key, const T& value) {
    if constexpr (std::is_same_v<T, bool>)
        store.SetBool(key, value);
    else if constexpr (std::is_integral_v<T> && sizeof(T) <= sizeof(int))
        store.SetInt(key, static_cast<int>(value));
    else if constexpr (std::is_integral_v<T>)
        store.SetLong(key, static_cast<int64_t>(value));
    else if constexpr (std::is_same_v<T, float>)
        store.SetFloat(key, value);
    else
        store.SetString(key, ToText(value));
}

template <class T, class Store>
T Read(Store& store, const std::string& key, const T& defaultValue) {
    if constexpr (std::is_same_v<T, bool>)
        return store.GetBool(key, defaultValue);
    else if constexpr (std::is_integral_v<T> && sizeof(T) <= sizeof(int))
        return static_cast<T>(store.GetInt(key, static_cast<int>(defaultValue)));
    else if constexpr (std::is_integral_v<T>)
        return static_cast<T>(store.GetLong(key, static_cast<int64_t>(defaultValue)));
    else if constexpr (std::is_same_v<T, float>)
        return store.GetFloat(key, defaultValue);
    else
        return store.GetString(key, defaultValue);
}

} // namespace StoreKinds

// Typed access to the native key/value store, which holds all small state that needs no save record. A read with
// `compatible` first moves a value of that key out of the engine's preferences. Names ending in "2" address a
// collection.
class MMUtils {
public:
    static int GetInt(const std::string& key, int defaultValue = 0, bool compatible = false);
    static int64_t GetLong(const std::string& key, int64_t defaultValue = 0, bool compatible = false);
    static bool GetBool(const std::string& key, bool defaultValue = false, bool compatible = false);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "", bool compatible = false);
    // Throws for stored text that is no number.
    static float GetFloat(const std::string& key, float defaultValue = 0, bool compatible = false);
    static void SetInt(const std::string& key, int value);
    static void SetLong(const std::string& key, int64_t value);
    static void SetBool(const std::string& key, bool value);
    static void SetString(const std::string& key, const std::string& value);
    static void SetFloat(const std::string& key, float value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    // The writes that `writes` makes reach the store in one commit, in their order, where the store can do so.
    static void WriteTogether(const Action<>& writes);

    static void CreateID(const std::string& collection);
    static bool HasKey2(const std::string& collection, const std::string& key);
    static void DeleteKey2(const std::string& collection, const std::string& key);
    static int GetInt2(const std::string& collection, const std::string& key, int defaultValue = 0);
    static int64_t GetLong2(const std::string& collection, const std::string& key, int64_t defaultValue = 0);
    static bool GetBool2(const std::string& collection, const std::string& key, bool defaultValue = false);
    static std::string GetString2(const std::string& collection, const std::string& key,
                                  const std::string& defaultValue = "");
    static float GetFloat2(const std::string& collection, const std::string& key, float defaultValue = 0);
    static void SetInt2(const std::string& collection, const std::string& key, int value);
    static void SetLong2(const std::string& collection, const std::string& key, int64_t value);
    static void SetBool2(const std::string& collection, const std::string& key, bool value);
    static void SetString2(const std::string& collection, const std::string& key, const std::string& value);
    static void SetFloat2(const std::string& collection, const std::string& key, float value);

    // By the value's type, as `StoreKinds` dispatches it; a type that is neither a number nor text does not compile.
    template <class T>
    static void SetValue(const std::string& key, const T& value) {
        static_assert(std::is_integral_v<T> || std::is_same_v<T, float> || std::is_convertible_v<T, std::string>,
                      "The store has no kind for this type");
        MMUtils store;
        StoreKinds::Write(store, key, value);
    }
    template <class T>
    static T GetValue(const std::string& key) {
        MMUtils store;
        return StoreKinds::Read(store, key, T{});
    }

    // The Base64 text of a record's stream form; empty for a null record or when writing fails.
    static std::string GetSaveStream(IMMKVByteStream& record);
    template <class T>
    static std::string GetSaveStream(const Shared<T>& record) {
        return record ? GetSaveStream(*record) : "";
    }
    // Answers whether the whole record was read. A failure is logged, and the record keeps what it had read.
    static bool InitFromStream(IMMKVByteStream& record, const std::string& text);
    template <class T>
    static bool InitFromStream(const Shared<T>& record, const std::string& text) {
        return record && InitFromStream(*record, text);
    }

    static void SaveCustomStream(IMMKVByteStream& record, const std::string& key);
    static bool LoadCustomStream(IMMKVByteStream& record, const std::string& key);
    template <class T>
    static void SaveCustomStream(const Shared<T>& record, const std::string& key) {
        if (record)
            SaveCustomStream(*record, key);
    }
    template <class T>
    static bool LoadCustomStream(const Shared<T>& record, const std::string& key) {
        return record && LoadCustomStream(*record, key);
    }

protected:
    static std::optional<std::string> FloatText(const std::string& key, bool compatible);
};
