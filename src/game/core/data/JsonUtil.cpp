/*
 * Writes values as JSON text and converts single fields to and from JSON strings. Each converter
 * pairs a `Write` with a `Read`; where `Write` stores the empty value as "", `Read` turns "" back
 * into that value. Unreadable text takes the same path, so it cannot be told from a stored empty
 * value.
 */
#include "game/core/data/JsonUtil.h"

#include "game/core/data/ConvertExtensions.h"
#include "game/core/data/DataExtensions.h"

bool JsonUtil::TrySerialize(const Json& value, std::string& output) {
    output = Serialize(value);
    return !output.empty();
}

std::string JsonUtil::Serialize(const Json& value, const std::string& defaultValue) {
    // A null value gives the default and not the text "null". Since `TrySerialize` passes no
    // default, null makes it return false.
    return value.IsNull() ? defaultValue : value.Dump();
}

// The result refers into `object`, or to a shared null that lives as long as the program, so it
// must not outlive `object`. With both "Id" and "ID" present, the first in member order wins.
const Json& JsonMemberIgnoringCase(const Json& object, std::string_view name) {
    static const Json none;
    const std::string folded = Text::ToLower(name);
    for (const auto& [key, value] : object.Members())
        if (Text::ToLower(key) == folded)
            return value;
    return none;
}

Json DateTimeOffsetStringJsonConverter::Write(DateTimeOffset value) {
    return value == DateTimeOffset::MinValue() ? "" : ToText(value.ToUnixTimeMilliseconds());
}

DateTimeOffset DateTimeOffsetStringJsonConverter::Read(const Json& token) {
    try {
        // The throwing parse sends "" and other text that is no number to the handler, which gives
        // the smallest instant.
        return DateTimeOffset::FromUnixTimeMilliseconds(Parse::Int64OrThrow(token.ToString()));
    } catch (const Error&) {
        return DateTimeOffset::MinValue();
    }
}

Json DateTimeOffsetString2JsonConverter::Write(DateTimeOffset value) {
    return value == DateTimeOffset::MinValue() ? "" : value.ToString();
}

DateTimeOffset DateTimeOffsetString2JsonConverter::Read(const Json& token) {
    return DateTimeOffset::TryParse(token.ToString()).value_or(DateTimeOffset::MinValue());
}

Json FloatStringJsonConverter::Write(float value) {
    return ToText(value);
}

float FloatStringJsonConverter::Read(const Json& token) {
    return ConvertExtensions::Float(token);
}

Json LongStringJsonConverter::Write(int64_t value) {
    return ToText(value);
}

int64_t LongStringJsonConverter::Read(const Json& token) {
    return ConvertExtensions::Long(token);
}

Json Vector2IntStringJsonConverter::Write(IntVector2 value) {
    return value == IntVector2::zero() ? "" : Format("({0},{1})", value.x, value.y);
}

IntVector2 Vector2IntStringJsonConverter::Read(const Json& token) {
    const std::string text = token.ToString();
    if (text.starts_with('(') && text.ends_with(')')) {
        // Cuts off the brackets: "(3,-4)" becomes "3,-4", then the parts "3" and "-4". Another
        // number of parts, or a part that is no integer, falls through to the object form.
        const std::vector<std::string> parts = Text::Split(text.substr(1, text.size() - 2), ',');
        if (parts.size() == 2 && Parse::Int(parts[0]) && Parse::Int(parts[1]))
            return {Parse::IntOrThrow(parts[0]), Parse::IntOrThrow(parts[1])};
    }
    const Json object = DataExtensions::ToSafeDeserializeJson(text);
    // One missing coordinate discards the other: an object with only "x" of 3 gives the origin,
    // not (3,0).
    if (object["x"].IsNull() || object["y"].IsNull())
        return IntVector2::zero();
    return {object["x"].AsInt(), object["y"].AsInt()};
}
