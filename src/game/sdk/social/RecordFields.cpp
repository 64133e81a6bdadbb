/*
 * Moves single members between a JSON record and typed fields. The readers write through a
 * reference, so a default set by the caller survives an absent member. Both ReadText overloads
 * take their text from OptionalText, and ReadInt narrows what ReadInt64 has read. A member that
 * can't be converted throws an Error naming its key, while fields read before it keep their new
 * values.
 */
#include "game/sdk/social/RecordFields.h"

namespace Oxa::RecordFields {

std::optional<std::string> OptionalText(const Json& record, std::string_view key) {
    const Json& value = record[key];
    if (value.IsNull())
        return std::nullopt;
    if (value.IsObject() || value.IsArray())
        throw Error(Format("\"{0}\" is no text", key));
    return value.ToString();
}

void ReadText(const Json& record, std::string_view key, std::optional<std::string>& field) {
    // Has tells an absent member, which keeps the field, from an explicit null, which sets it to
    // none.
    if (record.Has(key))
        field = OptionalText(record, key);
}

void ReadText(const Json& record, std::string_view key, std::string& field) {
    if (std::optional<std::string> text = OptionalText(record, key))
        field = std::move(*text);
}

void ReadInt64(const Json& record, std::string_view key, int64_t& field) {
    const Json& value = record[key];
    if (value.IsNull())
        return;
    if (value.IsNumber()) {
        field = value.AsInt64();
        return;
    }
    if (value.IsString())
        if (const std::optional<int64_t> parsed = Parse::Int64(value.AsString())) {
            field = *parsed;
            return;
        }
    throw Error(Format("\"{0}\" is no whole number", key));
}

void ReadInt(const Json& record, std::string_view key, int& field) {
    // Starting from the field's own value lets an absent member pass the range check unchanged,
    // while 3000000000 throws before the field is touched.
    int64_t wide = field;
    ReadInt64(record, key, wide);
    if (wide < INT32_MIN || wide > INT32_MAX)
        throw Error(Format("\"{0}\" is out of range", key));
    field = static_cast<int>(wide);
}

void ReadBool(const Json& record, std::string_view key, bool& field) {
    const Json& value = record[key];
    if (value.IsNull())
        return;
    if (value.IsBool() || value.IsNumber()) {
        field = value.AsBool();
        return;
    }
    // "TRUE" reads as true, but the text "1" throws although the number 1 is accepted.
    if (value.IsString() &&
        (Text::EqualsIgnoreCase(value.AsString(), "true") || Text::EqualsIgnoreCase(value.AsString(), "false"))) {
        field = Text::EqualsIgnoreCase(value.AsString(), "true");
        return;
    }
    throw Error(Format("\"{0}\" is no truth value", key));
}

void RequireObject(const Json& record) {
    if (!record.IsObject())
        throw Error("a record must be a JSON object");
}

void WriteIfPresent(Json& record, std::string_view key, const std::optional<std::string>& field) {
    if (field)
        record.Set(key, *field);
}

Json TextOrNull(const std::optional<std::string>& field) {
    return field ? Json(*field) : Json();
}

} // namespace Oxa::RecordFields
