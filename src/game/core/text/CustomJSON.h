#pragma once

// A loosely typed tree of dictionaries and lists. What is absent reads as a null object; a conversion that cannot
// be made throws, as does changing a container that this is not.
class CustomJSONObject {
public:
    CustomJSONObject(Json value = {}) : _o(std::move(value)) {}

    static CustomJSONObject CreateDict() { return Json::Object(); }
    static CustomJSONObject CreateList() { return Json::Array(); }

    const Json& o() const { return _o; }
    bool isNull() const { return _o.IsNull(); }
    bool isDict() const { return _o.IsObject(); }
    bool isList() const { return _o.IsArray(); }
    const std::vector<Json::Member>& dict() const { return _o.Members(); }
    const std::vector<Json>& list() const { return _o.Items(); }
    int count() const { return isDict() || isList() ? _o.Size() : -1; }

    std::string s() const { return _o.ToString(); }
    bool b() const { return _o.IsString() ? Parse::BoolOrThrow(s()) : d() != 0; }
    int64_t l() const;
    int i() const { return Parse::IntOrThrow(ToText(l())); }
    int16_t si() const;
    double d() const;
    float f() const { return static_cast<float>(d()); }

    CustomJSONObject Get(int index) const { return _o[index]; }
    // Grows the list with nulls as far as needed.
    void Set(int index, const CustomJSONObject& item);
    void Add(const CustomJSONObject& item) { _o.Push(item._o); }
    void RemoveAt(int index);

    CustomJSONObject Get(const std::string& key) const { return _o[key]; }
    bool TryGet(const std::string& key, CustomJSONObject& json) const { return !(json = Get(key)).isNull(); }
    void Set(const std::string& key, const CustomJSONObject& value) { _o.Set(key, value._o); }
    void Add(const std::string& key, const CustomJSONObject& value) { Set(key, value); }
    void Remove(const std::string& key) { _o.Remove(key); }
    void ChangeKeyName(const std::string& beforeName, const std::string& newName);

    std::string GetString(const std::string& key, const std::string& def = "") const {
        return Has(key) ? Get(key).s() : def;
    }
    float GetFloat(const std::string& key, float def = 0) const { return Has(key) ? Get(key).f() : def; }
    double GetDouble(const std::string& key, double def = 0) const { return Has(key) ? Get(key).d() : def; }
    int GetInt(const std::string& key, int def = 0) const { return Has(key) ? Get(key).i() : def; }
    int64_t GetLong(const std::string& key, int64_t def = 0) const { return Has(key) ? Get(key).l() : def; }
    bool GetBool(const std::string& key, bool def = false) const { return Has(key) ? Get(key).b() : def; }

    CustomJSONObject Clone() const { return *this; }
    std::string ToString() const;
    bool operator==(const CustomJSONObject&) const = default;

private:
    bool Has(const std::string& key) const { return !_o[key].IsNull(); }

    Json _o;
};

// The SDK layer's JSON dialect with "#" and "/" line comments, which says where a text is malformed.
class CustomJSON {
public:
    // With `omitError`, malformed text reads as null; a malformed number throws either way.
    static CustomJSONObject Deserialize(const std::string& jsonString, bool omitError = false);
    // With `toUnicodeString`, the text is printable ASCII.
    static std::string Serialize(const CustomJSONObject& obj, bool toUnicodeString = true);
};
