/*
 * Turns the JSON of an in-app message into a target, a type and key/value pairs, and hands the
 * pairs to the listeners of that type. Registering is what starts it: the first call hooks the
 * SDK's event and drains the messages that waited there. Both sources end in `ParsePackData`,
 * which either delivers a message or keeps it in `CacheMsgDict` until `CheckCacheMsgDict` finds a
 * listener for its type.
 */
#include "game/economy/inappmessage/InAppMessageEvent.h"

#include "game/core/patterns/Singleton.h"
#include "game/core/time/TimerSystem.h"
#include "game/sdk/listener/ZentaSdkListener.h"

namespace Oxa::InAppMessage2 {

namespace {

constexpr float kEventDelaySeconds = 0.01f;

} // namespace

Ref<InAppMessageEvent> InAppMessageEvent::Instance() {
    return &WorldInstance<InAppMessageEvent>();
}

void InAppMessageEvent::Register(const std::string& type, Callback action) {
    // The callback goes in before the SDK queue is read, because waiting messages are parsed
    // within `AddListener` and can then reach it directly.
    Oxa::InAppMessage::AddEventListener(CacheEventDict, type, action);
    AddListener();
    CheckCacheMsgDict();
}

void InAppMessageEvent::UnRegister(const std::string& type, Callback action) {
    Oxa::InAppMessage::RemoveEventListener(CacheEventDict, type, action);
}

void InAppMessageEvent::RemoveAllRegister(const std::string& type) {
    CacheEventDict.Remove(type);
}

void InAppMessageEvent::AddListener() {
    // The flag is set before the work, so a further call neither subscribes twice nor drains the
    // queue again.
    if (std::exchange(hasAddListener, true))
        return;
    ZentaSdkListener::OnInAppMessageDisplayed.Add(this, &InAppMessageEvent::OnMessage);
    Oxa::InAppMessage::ReadWaitingMessages([this](const std::string& json) { ParsePackData(json); });
}

void InAppMessageEvent::OnMessage(const std::string& json) {
    // The text is captured by copy, since the timer runs after the SDK's reference may be gone.
    Oxa::TimerSystem::Instance()->AddTimer(kEventDelaySeconds, Bind(this, [this, json] { ParsePackData(json); }));
}

std::optional<InAppMessageData> InAppMessageEvent::ReadMessage(const std::string& json) {
    const std::optional<Json> message = Json::TryParse(json);
    if (!message || !message->IsObject())
        return std::nullopt;
    InAppMessageData data;
    data.id = (*message)["id"].ToString();
    data.catalog = (*message)["catalog"].ToString();
    data.title = (*message)["title"].ToString();
    data.body = (*message)["body"].ToString();
    if (const std::string image = (*message)["image"].ToString(); Oxa::InAppMessage::IsSecureImageAddress(image))
        data.image = image;
    data.action = (*message)["action"].ToString();
    const size_t scheme = data.action.find("://");
    if (scheme == std::string::npos)
        return std::nullopt;
    const size_t question = data.action.find('?', scheme + 3);
    data.msgTarget = data.action.substr(scheme + 3, question - scheme - 3);
    if (question == std::string::npos)
        return std::nullopt;
    for (const std::string& piece : Text::Split(data.action.substr(question + 1), '&')) {
        const size_t equals = piece.find('=');
        // A pair needs both a key and a value. Only the first equals sign divides, so "a=b=c"
        // gives "a" the value "b=c".
        if (equals == std::string::npos || equals == 0 || equals + 1 == piece.size())
            continue;
        const std::string key = piece.substr(0, equals);
        // A repeated key ends the reading; the pairs before it stand.
        if (data.msgContent.ContainsKey(key))
            break;
        data.msgContent.Add(key, piece.substr(equals + 1));
        if (key == "type")
            data.msgType = piece.substr(equals + 1);
    }
    if (data.msgType.empty())
        return std::nullopt;
    return data;
}

void InAppMessageEvent::ParsePackData(const std::string& json) {
    const std::optional<InAppMessageData> message = ReadMessage(json);
    if (!message)
        return;
    // `UnRegister` can leave an empty list behind, which counts as no listener.
    if (const auto* listeners = CacheEventDict.Find(message->msgType); listeners && !listeners->empty())
        Deliver(*listeners, *message);
    else
        CacheMsgDict.Set(message->msgType, *message);
}

void InAppMessageEvent::CheckCacheMsgDict() {
    for (const std::string& type : CacheMsgDict.Keys()) {
        const auto* listeners = CacheEventDict.Find(type);
        if (!listeners || listeners->empty())
            continue;
        // The message is copied before its entry goes, and the entry goes before delivery, so a
        // callback that registers again does not receive it twice.
        const InAppMessageData message = *CacheMsgDict.Find(type);
        CacheMsgDict.Remove(type);
        Deliver(*listeners, message);
    }
}

void InAppMessageEvent::Deliver(const std::vector<Callback>& listeners, const InAppMessageData& message) {
    // Works on a copy, because a callback may register or unregister and so change the list being
    // walked.
    const std::vector<Callback> calls = listeners;
    for (auto call = calls.rbegin(); call != calls.rend(); ++call) {
        try {
            (*call)(message.msgContent);
        } catch (const std::exception&) {
            // One listener's failure leaves the others their message.
        }
    }
}

} // namespace Oxa::InAppMessage2
