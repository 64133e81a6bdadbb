#pragma once

// How the SDK's social modules read the members of their JSON records: as the publisher's JSON reader does, a number
// read from a digit text and a text from a number, while a member of the wrong shape (an object for a number) throws.
// An absent or null member keeps the field's value.
namespace Oxa::RecordFields {

// None for an absent or null member.
std::optional<std::string> OptionalText(const Json& record, std::string_view key);
void ReadText(const Json& record, std::string_view key, std::optional<std::string>& field);
void ReadText(const Json& record, std::string_view key, std::string& field);
void ReadInt(const Json& record, std::string_view key, int& field);
void ReadInt64(const Json& record, std::string_view key, int64_t& field);
void ReadBool(const Json& record, std::string_view key, bool& field);
// Throws unless the record is a JSON object.
void RequireObject(const Json& record);

// Sets the member, or leaves it out when the field is none.
void WriteIfPresent(Json& record, std::string_view key, const std::optional<std::string>& field);
// The text, or JSON null for none.
Json TextOrNull(const std::optional<std::string>& field);

} // namespace Oxa::RecordFields
