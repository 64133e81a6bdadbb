/*
 * Holds the parts of the friends module that need no template: profile conversion, the tag call,
 * tag sharing and the push listeners. RegisterListeners is reached from InitAsync after a good
 * reply and links backend pushes to the events of the singleton.
 */
#include "game/sdk/social/FriendsSystem.h"

#include "game/backend/Snap_Message.h"
#include "game/sdk/bridge/ZentaSdk.h"

namespace Oxa::Friends {

Json FriendsProfile::ToJson() const {
    return Json::Object({{"name", name}, {"avatar", avatar}, {"level", level}});
}

FriendsProfile FriendsProfile::FromJson(const Json& json) {
    if (!json.IsObject())
        throw Error("a profile is an object");
    // The braces fill the fields in declaration order. Swapping name and avatar in the struct
    // would still compile but would exchange their values here.
    return {Social::Fields::Text(json, "name"), Social::Fields::Text(json, "avatar"),
            Social::Fields::Int(json, "level")};
}

void FriendsSystem::GetTagAsync(Action<const std::string&> completedCallBack, FriendsErrorCallback errorCallBack) {
    Social::SendCloudFunction(
        CloudFunctionKey_GetTag, Json::Object(),
        [completedCallBack, errorCallBack](const std::string& json) {
            Json data;
            std::string tag;
            // A failure in either step gives the same kParseError; the backend's message is not
            // looked up.
            if (TryParseResultDataJson(json, data) && TryParseTag(data, tag))
                completedCallBack(tag);
            else
                errorCallBack(kParseError);
        },
        errorCallBack);
}

// Accepts a scalar "tag" and converts it to text. A missing tag, an object or an array gives false
// and leaves tagData alone.
bool FriendsSystem::TryParseTag(const Json& jObj, std::string& tagData) {
    if (!jObj.Has("tag") || jObj["tag"].IsObject() || jObj["tag"].IsArray())
        return false;
    tagData = jObj["tag"].ToString();
    return true;
}

void FriendsSystem::ShareTag(const std::string& tag) {
    if (!tag.empty())
        ZentaSdk::Instance()->InvitePlayers(tag);
}

void FriendsSystem::RegisterListeners() {
    // exchange sets the flag and returns its old value: the first call sees false and registers,
    // later calls see true and leave. Without it, a second initialisation would raise each event
    // twice per push.
    if (std::exchange(AddSnapMessageListener, true))
        return;
    const std::pair<const char*, Event<> FriendsSystem::*> pushes[] = {
        {SnapMessageKey_Add, &FriendsSystem::AddEvent},       {SnapMessageKey_Remove, &FriendsSystem::RemoveEvent},
        {SnapMessageKey_Cancel, &FriendsSystem::CancelEvent}, {SnapMessageKey_Accept, &FriendsSystem::AcceptEvent},
        {SnapMessageKey_Refuse, &FriendsSystem::RefuseEvent}, {SnapMessageKey_Gift, &FriendsSystem::ReceiveGiftEvent},
    };
    // The member pointer is copied into the listener, and the singleton is looked up when the push
    // arrives. The push text is dropped, so a subscriber learns what kind of change happened but
    // not its details.
    for (const auto& [key, event] : pushes)
        Snap_Message::AddListener(key, [event](const std::string&) { ((*Instance()).*event).Raise(); });
}

} // namespace Oxa::Friends
