#pragma once

#include "game/core/data/IntVector2.h"

// JSON text to values and back without ever throwing. A record type takes part through
// `static T FromJson(const Json&)` and `Json ToJson() const`.
class JsonUtil {
public:
    template <class T>
    static bool TryDeserialize(const std::string& value, T& output) {
        output = T();
        try {
            Json json = Json::Parse(value);
            if (json.IsNull()) {
                return false;
            }
            if constexpr (std::is_same_v<T, Json>) {
                output = std::move(json);
            } else {
                output = T::FromJson(json);
            }
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }

    template <class T = Json>
    static T Deserialize(const std::string& value, T defaultValue = T()) {
        T output;
        return TryDeserialize(value, output) ? output : defaultValue;
    }

    static bool TrySerialize(const Json& value, std::string& output);
    static std::string Serialize(const Json& value, const std::string& defaultValue = "");
};

// The first member whose name equals `name` when case is ignored, for records whose writers do not agree on the case
// of their names; null when there is none, or the value is no object.
const Json& JsonMemberIgnoringCase(const Json& object, std::string_view name);

// The converters below fix how a field is stored as a JSON string. What cannot be read gives the empty value.

// Unix milliseconds; the smallest instant is "".
struct DateTimeOffsetStringJsonConverter {
    static Json Write(DateTimeOffset value);
    static DateTimeOffset Read(const Json& token);
};

// "3/15/2024 2:05:09 PM +00:00"; the smallest instant is "".
struct DateTimeOffsetString2JsonConverter {
    static Json Write(DateTimeOffset value);
    static DateTimeOffset Read(const Json& token);
};

struct FloatStringJsonConverter {
    static Json Write(float value);
    static float Read(const Json& token);
};

struct LongStringJsonConverter {
    static Json Write(int64_t value);
    static int64_t Read(const Json& token);
};

// "(3,-4)"; the origin is "". The text of an object with "x" and "y" is read as well.
struct Vector2IntStringJsonConverter {
    static Json Write(IntVector2 value);
    static IntVector2 Read(const Json& token);
};
