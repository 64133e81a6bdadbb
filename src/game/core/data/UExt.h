#pragma once

#include "game/core/scene/ObjectHandle.h"

class Label;
class SpriteRenderer;

// Small helpers that features everywhere lean on. The conversions never fail, and the helpers on scene objects do
// nothing for an object that is missing or destroyed.
class UExt {
public:
    // -1 for null, 0 for text that is no integer.
    static int Int32(const Json& obj);
    static uint32_t UInt32(const Json& obj);
    static float Float(const Json& obj);
    static bool Bool(const Json& obj);
    // The trimmed pieces between commas; none for empty text.
    static std::vector<std::string> StringArray(const std::string& cellData);
    static bool IsNumeric(const std::string& str);
    static std::vector<std::string> ToList(const std::vector<std::string>& array) { return array; }
    static std::string ToThousandthString(int64_t value);
    static std::string ToSafeString(const Json& o);

    static std::string GetCharactorRandomCode(int len);
    static std::string GetCharactorNUmberRandomCode(int len);

    static std::string StringDelChar(const std::string& source, const std::string& delChars);
    // The first of `inStrs` that occurs in `source` other than at its very start, or -1.
    static int StringIndexOf(const std::string& source, const std::vector<std::string>& inStrs);
    static std::string FileFixName(const std::string& file);
    // Upper-case digits over ASCII bytes, unlike `DataExtensions::CalculateMD5Hash`.
    static std::string CalculateMD5Hash(const std::string& input);
    static std::string GetMacAddress();

    // Weeks run from Monday to Sunday.
    static int GetWeekOfYear(DateTime dt);
    static DateTime CalculateFirstDateOfWeek(DateTime date);
    static DateTime CalculateLastDateOfWeek(DateTime date);
    static bool IsThisWeek(DateTime date);
    // A time that is not marked UTC is taken as local.
    static int64_t ToUnixTimeMilliseconds(DateTime time);
    // These take Unix milliseconds. The first two report bad text and give the present time; the third throws.
    static DateTime ConvertUtcToDateTime(const std::string& utcTime);
    static DateTimeOffset ConvertUtcToDateTimeOffset(const std::string& utcTimestamp);
    static DateTime ConvertLongToLocalDateTime(const std::string& d);
    static std::string GetDayString();
    static std::string GetSecondString();
    static bool IsToday(DateTime date);
    static int GetSubSeconds(DateTime start, DateTime end);
    static int GetSubMinutes(DateTime start, DateTime end);
    static int GetSubHours(DateTime start, DateTime end);
    static int GetSubDays(DateTime start, DateTime end);

    static Vec3 SetX(Vec3 vec, float x) { return {x, vec.y, vec.z}; }
    static Vec3 SetY(Vec3 vec, float y) { return {vec.x, y, vec.z}; }
    static Vec3 SetZ(Vec3 vec, float z) { return {vec.x, vec.y, z}; }
    // An even-odd test in the x-z plane.
    static bool IsInPolygon(Vec3 position, const std::vector<Vec3>& polygon);
    static std::vector<float> Color2float4(Color color);
    static Color float42Color(const std::vector<float>& fcolor);
    // Clockwise from +y, where `DegToVector` goes anticlockwise from +x.
    static float ToAngleDeg(Vec2 vector);
    static Vec2 DegToVector(float angle);
    static bool isPowerOfTwo(int x);
    static bool ContainsLayer(int mask, int layer);

    template <class Handle>
    static bool IsNullOrEmpty(const Handle& obj) {
        return !obj;
    }
    template <class A, class B>
    static bool IsEqual(const A& a, const B& b) {
        return (!a && !b) || a == b;
    }
    static bool SetLocalPosition(ObjectHandle com, Vec3 pos);
    static bool SetOffsetLocalPosition(ObjectHandle com, Vec3 offset);
    static void SetX(ObjectHandle com, float x);
    static void SetY(ObjectHandle com, float y);
    static void AddY(ObjectHandle com, float dy);
    static void SetPos(ObjectHandle com, Vec3 pos);
    static void SetText(Ref<Label> label, const std::string& str);
    static bool SetEnable(Ref<SpriteRenderer> spriteRenderer, bool flag);
    static void ChangeLayer(ObjectHandle trans, const std::string& targetLayer);
    template <class T>
    static bool SetEnableComponent(ObjectHandle com, bool enable) {
        const Ref<T> found = com.Find<T>();
        if (found) {
            found->SetEnabled(enable);
        }
        return static_cast<bool>(found);
    }
    template <class T>
    static bool RemoveComponent(ObjectHandle com) {
        const Ref<T> found = com.Find<T>();
        if (found) {
            Destroy(found);
        }
        return static_cast<bool>(found);
    }

    // The first value of a key stays, and the integer key 0 is never added.
    template <class Map>
    static void AddKeyValue(Map& dict, const typename Map::key_type& key, typename Map::mapped_type value) {
        if constexpr (std::is_same_v<typename Map::key_type, int>) {
            if (key == 0) {
                return;
            }
        }
        dict.TryAdd(key, std::move(value));
    }
    template <class T>
    static std::vector<T> Copy(const std::vector<T>& source) {
        return source;
    }
    // Keys and values may be text, numbers or booleans; values may also be `Json`. Malformed text throws.
    template <class K, class V>
    static OrderedMap<K, V> DeserializeStringToDictionary(const std::string& jsonStr) {
        OrderedMap<K, V> dict;
        if (!jsonStr.empty()) {
            for (const auto& [key, value] : Json::Parse(jsonStr).Members()) {
                dict.Set(Json(key).As<K>(), value.template As<V>());
            }
        }
        return dict;
    }
    template <class K, class V>
    static std::string SerializeDictionaryToJsonString(const OrderedMap<K, V>& dict) {
        Json object;
        for (const auto& [key, value] : dict) {
            object.Set(ToText(key), value);
        }
        return dict.empty() ? std::string() : object.Dump();
    }
};
