#pragma once

#include "base/OrderedMap.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// What reading JSON text meets, in order, for building a tree of another kind without a `Json` in between.
class JsonEvents {
public:
    virtual ~JsonEvents() = default;
    virtual void Null() = 0;
    virtual void Bool(bool value) = 0;
    virtual void Integer(int64_t value) = 0;
    // Only for a value above the range of `Integer`.
    virtual void Unsigned(uint64_t value) = 0;
    virtual void Real(double value) = 0;
    virtual void String(std::string&& value) = 0;
    virtual void Key(std::string&& name) = 0;
    virtual void StartObject() = 0;
    virtual void EndObject() = 0;
    virtual void StartArray() = 0;
    virtual void EndArray() = 0;
};

// A JSON value, also used wherever a value is loosely typed. Objects keep insertion order, copies are deep,
// and reading never throws: what is absent is null, and what has the wrong type gives the fallback.
class Json {
public:
    enum class Type { Null, Bool, Integer, Real, String, Array, Object };
    using Member = std::pair<std::string, Json>;

    // Text nested deeper than this is malformed.
    static constexpr int MaxDepth = 200;

    Json();
    Json(std::nullptr_t);
    Json(const char* text);
    Json(std::string text);
    Json(std::string_view text);
    Json(float value);
    Json(double value);
    template <class T>
        requires std::is_integral_v<T> || std::is_enum_v<T>
    Json(T value) : Json(std::is_same_v<T, bool> ? Type::Bool : Type::Integer, static_cast<int64_t>(value)) {
        m_isAboveInt64 = std::is_unsigned_v<T> && m_integer < 0;
    }
    template <class T>
    Json(const std::vector<T>& items) : Json(Type::Array, 0) {
        for (const auto& item : items) {
            Push(Json(item));
        }
    }
    template <class T>
    Json(const OrderedMap<std::string, T>& members) : Json(Type::Object, 0) {
        for (const auto& [key, value] : members) {
            Set(key, Json(value));
        }
    }
    template <class T>
    Json(const std::optional<T>& value) : Json(value ? Json(*value) : Json()) {}
    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    static Json Object();
    static Json Object(std::initializer_list<Member> members);
    static Json Array();
    static Json Array(std::initializer_list<Json> items);

    // Throws an `Error` for malformed text.
    static Json Parse(std::string_view text);
    static std::optional<Json> TryParse(std::string_view text);
    // Hands the text's values to the events as they are read. False for malformed text, or text nested deeper than
    // MaxDepth, where reading stops.
    static bool Read(std::string_view text, JsonEvents& events);
    // Compact unless an indent is given.
    std::string Dump(int indent = -1) const;
    // A string as it stands, null as nothing, a number or boolean as `ToText` prints it, anything else as JSON.
    std::string ToString() const;

    Type GetType() const { return m_type; }
    bool IsNull() const { return m_type == Type::Null; }
    bool IsBool() const { return m_type == Type::Bool; }
    bool IsInteger() const { return m_type == Type::Integer; }
    bool IsNumber() const { return m_type == Type::Integer || m_type == Type::Real; }
    bool IsString() const { return m_type == Type::String; }
    bool IsArray() const { return m_type == Type::Array; }
    bool IsObject() const { return m_type == Type::Object; }

    // Numbers, booleans and strings convert to one another where the text allows; a fraction is cut off.
    int AsInt(int fallback = 0) const;
    int64_t AsInt64(int64_t fallback = 0) const;
    float AsFloat(float fallback = 0) const;
    double AsDouble(double fallback = 0) const;
    bool AsBool(bool fallback = false) const;
    std::string AsString(std::string_view fallback = {}) const;
    // The same by type, for generic code.
    template <class T>
    T As() const {
        if constexpr (std::is_same_v<T, Json>) {
            return *this;
        } else if constexpr (std::is_same_v<T, std::string>) {
            return AsString();
        } else if constexpr (std::is_same_v<T, bool>) {
            return AsBool();
        } else if constexpr (std::is_floating_point_v<T>) {
            return static_cast<T>(AsDouble());
        } else {
            return static_cast<T>(AsInt64());
        }
    }

    // The number of items or members.
    int Size() const;
    bool Has(std::string_view key) const;
    const Json& Get(std::string_view key) const;
    const Json& operator[](std::string_view key) const { return Get(key); }
    const Json& operator[](int index) const;
    // Empty unless the value is an array, or an object. A temporary gives a copy, so that it can be looped over.
    const std::vector<Json>& Items() const& { return m_items; }
    std::vector<Json> Items() &&;
    const std::vector<Member>& Members() const& { return m_members; }
    std::vector<Member> Members() &&;
    std::vector<std::string> Keys() const;

    // Writing turns null into an object or array as needed, and throws for any other type. Indexing only ever
    // reads, so that a look-up cannot add a member: write with `Set`, or through the reference that `Edit` gives.
    Json& Set(std::string_view key, Json value);
    Json& Edit(std::string_view key);
    Json& Edit(int index);
    Json& Push(Json item);
    bool Remove(std::string_view key);
    void RemoveAt(int index);

    bool operator==(const Json& other) const;

private:
    Json(Type type, int64_t integer);
    void Become(Type container);

    Type m_type = Type::Null;
    // Set when `m_integer` holds the bits of an unsigned value.
    bool m_isAboveInt64 = false;
    int64_t m_integer = 0;
    double m_real = 0;
    std::string m_text;
    std::vector<Json> m_items;
    std::vector<Member> m_members;
};
