#pragma once

// What the SDK's social modules share: the reply envelope of the cloud functions, the request id, and readers of
// record fields that throw for a value of the wrong shape, so that one bad field fails the whole record.
namespace Oxa::Social {

using ReplyCallback = Action<const std::string&>;

// {"result": "ok", "data": {...}}: true and the data object; false for anything else, unparsable text included.
bool TryParseResultDataJson(const std::string& json, Json& data);
// The reply's "message" as text; empty and false when it is missing or the text does not parse.
bool TryParseMessageJson(const std::string& json, std::string& message);
// Sends a call over the cloud-function road with the device's UTC time in milliseconds as its request id.
// Failures while sending are swallowed; the call then answers nothing.
void SendCloudFunction(const std::string& function, const Json& parameters, ReplyCallback completed,
                       ReplyCallback error);
// A record's parameters for a call: none for a missing record, and none, with the failure logged under the call's
// name, for one that does not write.
template <class Record>
std::optional<Json> RecordParameters(const char* function, const Shared<Record>& record) {
    if (!record)
        return std::nullopt;
    try {
        return record->ToJson();
    } catch (const std::exception& exception) {
        Log::Exception(exception, function);
        return std::nullopt;
    }
}

namespace Fields {
// Missing or null gives the empty text; a number or boolean gives its text; an object or array throws.
std::string Text(const Json& object, std::string_view key);
// Missing or null gives 0; a number or a text of one reads; anything else throws.
int Int(const Json& object, std::string_view key);
float Float(const Json& object, std::string_view key);
bool Bool(const Json& object, std::string_view key);
// Decimal Unix milliseconds as text; empty or unreadable text is the smallest date.
DateTimeOffset Date(const Json& object, std::string_view key);
Json DateText(DateTimeOffset date);
// The member as an object or array, or an empty one when missing or null; any other value throws.
const Json& ObjectOf(const Json& object, std::string_view key);
const Json& ArrayOf(const Json& object, std::string_view key);
} // namespace Fields

} // namespace Oxa::Social
