#pragma once

// Conversions between the game's values and those of cloud documents.
class ServerUtils {
public:
    // These leave out, or remove, a value that is 0, false or empty.
    static void SendInt(Json& message, const std::string& key, int value);
    static void SendBool(Json& message, const std::string& key, bool value);
    static void SendString(Json& message, const std::string& key, const std::string& value);

    // None for a member that is absent or null.
    static std::optional<std::string> TryGetString(const Json& message, const std::string& key);

    // Coordinates are texts with two decimals.
    static Json ToDict(Vec2 position) { return ToDict(position.x, position.y); }
    static Json ToDict(float x, float y);
    static Json ToDict(float x, float y, float z);
    static Vec2 ToVector2(const std::string& json);
    static Vec3 ToVector3(const std::string& json);
    static std::vector<std::string> ToStringList(const std::vector<uint64_t>& numbers);

    static int64_t ToLong(const std::string& text);
    // Throws for text that is neither empty nor a number.
    static float ToFloat(const std::string& text);
    // 1970 for empty text, the minimum date for unreadable text. Text without a zone is UTC.
    static DateTime ToServerUTCTime(const std::string& text);

    // A member that holds a JSON value, or that value's text.
    static Json Nested(const Json& member);
    // Throws unless that value is a list.
    static std::vector<Json> NestedList(const Json& member);
    // Splits "name|rest" at the first bar.
    static std::pair<std::string, std::string> SplitReport(const std::string& report);
};
