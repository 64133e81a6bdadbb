#pragma once

#include "game/persistence/stores/MMUtils.h"

namespace Oxa::SaveData {

// The SDK's twin of MMUtils on the same store. Its test and delete can reach the engine's preferences too, and
// unreadable float text reads as 0.
class SaveUtils : public MMUtils {
public:
    static bool HasKey(const std::string& key, bool compatible = false);
    static void DeleteKey(const std::string& key, bool compatible = false);
    static void DeleteAll();
    static float GetFloat(const std::string& key, float defaultValue = 0, bool compatible = false);
    static float GetFloat2(const std::string& collection, const std::string& key, float defaultValue = 0);
};

// A view of the store that prefixes its keys with a name and remembers the text of the values it has seen.
class SaveDB {
public:
    explicit SaveDB(std::string viewName) : name(std::move(viewName)) {}
    virtual ~SaveDB() = default;

    virtual void SetInt(const std::string& key, int value);
    virtual int GetInt(const std::string& key, int defaultValue = 0);
    virtual void SetString(const std::string& key, const std::string& value);
    virtual std::string GetString(const std::string& key, const std::string& defaultValue = "");
    virtual void SetLong(const std::string& key, int64_t value);
    virtual int64_t GetLong(const std::string& key, int64_t defaultValue = 0);
    virtual void SetFloat(const std::string& key, float value);
    virtual float GetFloat(const std::string& key, float defaultValue = 0);
    void SetBool(const std::string& key, bool value);
    bool GetBool(const std::string& key, bool defaultValue = false);

    template <class T>
    void SetValue(const std::string& key, const T& value) {
        StoreKinds::Write(*this, key, value);
    }
    template <class T>
    T GetValue(const std::string& key, const T& defaultValue = {}) {
        return StoreKinds::Read(*this, key, defaultValue);
    }

    bool Exists(const std::string& key);
    void Delete(const std::string& key);
    // Deletes only the keys that this view has seen.
    void DeleteAll();
    void Clear() { data.clear(); }
    std::map<std::string, std::string> Clone() const { return data; }

protected:
    std::string GetID(const std::string& key) const { return name.empty() ? key : name + "." + key; }

    std::string name;
    std::map<std::string, std::string> data;

private:
    // Remembers the value's text and stores the value under the view's key.
    template <class T>
    void Keep(const std::string& key, T value, void (*store)(const std::string&, T));
};

} // namespace Oxa::SaveData

using SaveUtils = Oxa::SaveData::SaveUtils;
