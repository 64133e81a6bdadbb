/*
 * Sends the league's requests as cloud function calls and turns the reply texts into success or
 * failure callbacks. A public method checks its arguments, builds the parameters and goes through
 * `Send`, directly or by way of `SendRecord` or `SendText`. Help and share replies are parsed by
 * `LeagueReply::Read` before a callback is chosen, while warehouse and race replies reach the
 * caller as raw text. A request turned down for missing arguments returns quietly, with neither
 * callback called. Starting and stopping the league chat and checking league names and texts stand
 * apart from this path.
 */
#include "game/social/league/sdk/LeagueSystem.h"

#include "game/sdk/social/SocialReplies.h"

namespace Oxa::League {

namespace {

// A value as text: a string's content, a number's digits, null as empty.
std::string TextOfValue(const Json& value) {
    if (value.IsNull())
        return "";
    // A list or an object is given as its JSON text, so a message of an unexpected shape is still
    // passed on as something readable.
    return value.IsString() ? value.AsString() : value.Dump();
}

bool IsBlank(const std::optional<std::string>& text) {
    return !text || Text::IsBlank(*text);
}

} // namespace

// Does not report bad input as an error: text that is no JSON object returns the reply just as it
// was constructed.
LeagueReply LeagueReply::Read(const std::string& text) {
    LeagueReply reply;
    const std::optional<Json> json = Json::TryParse(text);
    if (!json || !json->IsObject())
        return reply;
    // Read before the result is looked at, so a refused request keeps its message for the failure
    // callback.
    if (json->Has("message"))
        reply.message = TextOfValue((*json)["message"]);
    // The match is exact, so "OK" does not count as success.
    reply.ok = json->Has("result") && TextOfValue((*json)["result"]) == "ok";
    if (reply.ok && json->Has("data")) {
        const Json& data = (*json)["data"];
        // A null counts as data: a reply of "ok" with data null sets `hasData`, while a list, a
        // string or a missing key does not.
        reply.hasData = data.IsObject() || data.IsNull();
        if (reply.hasData)
            reply.data = data;
    }
    return reply;
}

// False means that the data could not be read; true with no profiles means that there was nothing
// claimed. It looks at `data` alone, so the caller checks `ok` itself.
bool LeagueReply::ReadClaim(ChatProfiles& profiles) const {
    profiles.clear();
    if (!data.IsObject())
        return false;
    if (!data.Has("claim") || data["claim"].IsNull())
        return true;
    try {
        const Json& claim = data["claim"];
        if (!claim.IsArray())
            return false;
        for (const Json& item : claim.Items()) {
            if (item.IsNull()) {
                // A null entry keeps its place as an empty profile, so positions still match the
                // list in the reply. Whoever receives the profiles must expect empty entries.
                profiles.emplace_back();
                continue;
            }
            const auto profile = MakeShared<Chat::ChatMsgProfileCore>();
            profile->ReadJson(item);
            profiles.push_back(profile);
        }
        return true;
    } catch (const std::exception&) {
        // Drops the profiles read before the bad one, so a failed read hands over no partial list.
        profiles.clear();
        return false;
    }
}

// --- Sending ---

void LeagueSystem::Send(const char* function, const Json& parameters, ReplyHandler reply, ErrorCallback failure) {
    // The other senders in this file end up here, which makes it the one place where they meet the
    // social layer.
    Social::SendCloudFunction(function, parameters, reply, failure);
}

void LeagueSystem::SendRecord(const char* function, const Shared<CloudFuncParams>& record, ReplyHandler reply,
                              ErrorCallback failure) {
    // When the record yields no parameters, nothing is sent and neither callback is called from
    // here.
    if (const std::optional<Json> parameters = Social::RecordParameters(function, record))
        Send(function, *parameters, reply, failure);
}

// The success callback itself serves as the reply handler, so it receives the reply text unparsed,
// even when the result in it is not "ok". Empty text sends nothing.
void LeagueSystem::SendText(const char* function, const std::string& json, ErrorCallback success,
                            ErrorCallback failure) {
    if (json.empty())
        return;
    // Text goes over the road as text; the service reads it, and sends only the request id when it is no JSON.
    Send(function, Json(json), success, failure);
}

// An exception from the chat is logged and goes no further, so the caller carries on without chat.
// An unset league id is passed as an empty string.
void LeagueSystem::StartChat(const std::optional<std::string>& leagueId) {
    try {
        _ChatSystem->StartListenChat(leagueId.value_or(""));
    } catch (const std::exception& exception) {
        Log::Exception(exception, "league chat");
    }
}

void LeagueSystem::StopChat() {
    try {
        _ChatSystem->StopListenChat();
    } catch (const std::exception& exception) {
        Log::Exception(exception, "league chat");
    }
}

// --- Helps and shares ---

void LeagueSystem::RequestHelpAsync(const Shared<Chat::ChatMsg_Helps>& helpMessage, const std::string& leagueId,
                                    ErrorCallback success, ErrorCallback failure) {
    if (!helpMessage || leagueId.empty())
        return;
    // Declared outside the try because only the building of the parameters is guarded. If the
    // message cannot be written as JSON, the error is logged and nothing is sent; the failure
    // callback is not called.
    Json parameters;
    try {
        parameters = Json::Object({{"chat_msg", helpMessage->ToJson()}, {"league_id", leagueId}});
    } catch (const std::exception& exception) {
        return Log::Exception(exception, CloudFuncKey_Helps_Request);
    }
    // The failure callback is handed over twice: the reply handler uses it for a reply it cannot
    // accept, and `Send` takes it for a request that fails.
    Send(CloudFuncKey_Helps_Request, parameters, MessageReply(success, failure), failure);
}

void LeagueSystem::CancelHelpAsync(const std::string& chatMessageId, const std::string& leagueId, ErrorCallback success,
                                   ErrorCallback failure) {
    if (chatMessageId.empty() || leagueId.empty())
        return;
    Send(CloudFuncKey_Helps_Cancel, Json::Object({{"msg_id", chatMessageId}, {"league_id", leagueId}}),
         MessageReply(success, failure), failure);
}

// Builds the reply handler shared by requesting and cancelling help. The callbacks are copied into
// it, so it can run after the method that made it has returned. Success needs both an "ok" result
// and a message; anything else gives `kParseError`, even if a refusal came with its own message.
LeagueSystem::ReplyHandler LeagueSystem::MessageReply(ErrorCallback success, ErrorCallback failure) {
    return [success, failure](const std::string& text) {
        const LeagueReply reply = LeagueReply::Read(text);
        if (reply.ok && reply.message)
            return success(*reply.message);
        failure(kParseError);
    };
}

void LeagueSystem::ClaimHelpsAsync(const Shared<ClaimHelpsParams>& params, Callback<const ChatProfiles&> success,
                                   ErrorCallback failure) {
    if (!params || params->message_id.empty())
        return;
    SendRecord(
        CloudFuncKey_Helps_Claim, params,
        [success, failure](const std::string& text) {
            const LeagueReply reply = LeagueReply::Read(text);
            ChatProfiles profiles;
            // Stricter than `hasData`: null data fails here. A data object without a "claim"
            // succeeds with an empty list.
            if (!reply.ok || !reply.data.IsObject() || !reply.ReadClaim(profiles))
                return failure(kParseError);
            success(profiles);
        },
        failure);
}

void LeagueSystem::ClaimShareAsync(Json jsonObject, Callback<> success, ErrorCallback failure) {
    if (jsonObject.IsNull())
        return;
    Send(
        CloudFuncKey_Share_Claim, jsonObject,
        [success, failure](const std::string& text) {
            const LeagueReply reply = LeagueReply::Read(text);
            // The data only has to be present as an object or null; its content is not passed on.
            if (reply.ok && reply.hasData)
                return success();
            // Unlike the help calls, this one passes on the reply's own message, with
            // `kParseError` as the fallback.
            failure(reply.MessageOr(kParseError));
        },
        failure);
}

// The warehouse and race calls take JSON text prepared by the caller and differ only in the
// function they name. The caller also has to parse the reply, since `SendText` does not look into
// it.
void LeagueSystem::WarehouseGetAsync(const std::string& json, ErrorCallback success, ErrorCallback failure) {
    SendText(CloudFuncKey_Warehouse_Get, json, success, failure);
}

void LeagueSystem::WarehouseDonateAsync(const std::string& json, ErrorCallback success, ErrorCallback failure) {
    SendText(CloudFuncKey_Warehouse_Donate, json, success, failure);
}

void LeagueSystem::WarehouseBuyAsync(const std::string& json, ErrorCallback success, ErrorCallback failure) {
    SendText(CloudFuncKey_Warehouse_Buy, json, success, failure);
}

void LeagueSystem::RaceGetAsync(const std::string& json, ErrorCallback success, ErrorCallback failure) {
    SendText(CloudFuncKey_Race_Get, json, success, failure);
}

void LeagueSystem::RaceBookAsync(const std::string& json, ErrorCallback success, ErrorCallback failure) {
    SendText(CloudFuncKey_Race_Book, json, success, failure);
}

void LeagueSystem::RaceCancelBookAsync(const std::string& json, ErrorCallback success, ErrorCallback failure) {
    SendText(CloudFuncKey_Race_CancelBook, json, success, failure);
}

void LeagueSystem::RaceDonateAsync(const std::string& json, ErrorCallback success, ErrorCallback failure) {
    SendText(CloudFuncKey_Race_Donate, json, success, failure);
}

void LeagueSystem::RaceAddMsgAsync(const std::string& json, ErrorCallback success, ErrorCallback failure) {
    SendText(CloudFuncKey_Race_AddMsg, json, success, failure);
}

// --- Checks ---

bool LeagueSystem::IsValidLeagueName(const std::optional<std::string>& name) {
    if (IsBlank(name))
        return false;
    // Goes by code points, not bytes, so a letter such as "é", two bytes in UTF-8, is judged as
    // one character. The first character outside the three classes rejects the name.
    for (const char32_t character : Text::ToCodePoints(*name))
        if (!Text::IsLetterOrDigit(character) && !Text::IsPunctuation(character) && !Text::IsWhiteSpace(character))
            return false;
    return !name->starts_with("www.") && !Text::Contains(*name, "://") && !name->ends_with(".com");
}

bool LeagueSystem::IsValidLeagueText(const std::optional<std::string>& text, bool canBeEmpty) {
    // With `canBeEmpty` every text is accepted, an unset one included; without it the text needs
    // something other than blanks.
    return !IsBlank(text) || canBeEmpty;
}

} // namespace Oxa::League
