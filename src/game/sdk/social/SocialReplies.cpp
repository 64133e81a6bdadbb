/*
 * Unwraps cloud function replies, sends the calls and reads typed values out of reply records. The
 * two TryParse functions report a bad reply through their return value, whereas the readers in
 * Fields throw. Those readers first pass through ScalarOf or Compound, which check the member's
 * shape and let null through, so each reader decides what a missing value means.
 */
#include "game/sdk/social/SocialReplies.h"

#include "game/backend/account/FirebaseSystem.h"
#include "game/core/data/JsonUtil.h"

namespace Oxa::Social {

bool TryParseResultDataJson(const std::string& json, Json& data) {
    const std::optional<Json> reply = Json::TryParse(json);
    // The checks run from the outside in, so a member is looked up only once the reply is known to
    // be an object. On failure `data` keeps what it held.
    if (!reply || !reply->IsObject() || !reply->Has("result") || (*reply)["result"].ToString() != "ok" ||
        !(*reply)["data"].IsObject())
        return false;
    data = (*reply)["data"];
    return true;
}

bool TryParseMessageJson(const std::string& json, std::string& message) {
    message.clear();
    const std::optional<Json> reply = Json::TryParse(json);
    if (!reply || !reply->IsObject() || !reply->Has("message"))
        return false;
    message = (*reply)["message"].ToString();
    return true;
}

void SendCloudFunction(const std::string& function, const Json& parameters, ReplyCallback completed,
                       ReplyCallback error) {
    // An exception thrown while sending ends here in the log, and this handler calls neither
    // callback, so a caller can't count on `error` to end a wait.
    try {
        const std::string requestId = std::to_string(DateTime::UtcNow().ToUnixTimeMilliseconds());
        FirebaseSystem::Instance()->ExecuteCloudFunctionAsync(function, parameters, completed, error, requestId);
    } catch (const std::exception& exception) {
        Log::Exception(exception, function);
    }
}

namespace Fields {

namespace {

// The result refers into `object`, which must outlive it. Null passes, for the caller to turn into
// its own default.
const Json& ScalarOf(const Json& object, std::string_view key) {
    const Json& value = object[key];
    if (value.IsObject() || value.IsArray())
        throw Error(Concat("\"", key, "\" is no single value"));
    return value;
}

// The member when it is of the kind that `isKind` tells, `empty` when it is missing or null.
const Json& Compound(const Json& object, std::string_view key, const Json& empty, bool (Json::*isKind)() const,
                     std::string_view kind) {
    const Json& value = object[key];
    if (value.IsNull())
        return empty;
    if (!(value.*isKind)())
        throw Error(Concat("\"", key, "\" is no ", kind));
    return value;
}

} // namespace

std::string Text(const Json& object, std::string_view key) {
    return ScalarOf(object, key).ToString();
}

int Int(const Json& object, std::string_view key) {
    const Json& value = ScalarOf(object, key);
    if (value.IsNull())
        return 0;
    // A fractional number is cut towards zero, so 2.9 gives 2; a text goes through the throwing
    // parser instead.
    if (value.IsNumber())
        return static_cast<int>(value.AsDouble());
    return Parse::IntOrThrow(value.ToString());
}

float Float(const Json& object, std::string_view key) {
    const Json& value = ScalarOf(object, key);
    if (value.IsNull())
        return 0;
    if (value.IsNumber())
        return value.AsFloat();
    return Parse::FloatOrThrow(value.ToString());
}

bool Bool(const Json& object, std::string_view key) {
    const Json& value = ScalarOf(object, key);
    if (value.IsNull())
        return false;
    // Only a real boolean is taken directly; a number is judged by its text, like a string.
    if (value.IsBool())
        return value.AsBool();
    return Parse::BoolOrThrow(value.ToString());
}

DateTimeOffset Date(const Json& object, std::string_view key) {
    return DateTimeOffsetStringJsonConverter::Read(ScalarOf(object, key));
}

Json DateText(DateTimeOffset date) {
    return DateTimeOffsetStringJsonConverter::Write(date);
}

const Json& ObjectOf(const Json& object, std::string_view key) {
    // Static because the function returns a reference: a local empty object would be gone by the
    // time the caller reads it.
    static const Json empty = Json::Object();
    return Compound(object, key, empty, &Json::IsObject, "object");
}

const Json& ArrayOf(const Json& object, std::string_view key) {
    static const Json empty = Json::Array();
    return Compound(object, key, empty, &Json::IsArray, "list");
}

} // namespace Fields

} // namespace Oxa::Social
