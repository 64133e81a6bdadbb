#pragma once

#include "game/economy/inappmessage/InAppMessagePackData.h"

namespace Oxa::InAppMessage2 {

// One in-app message as the event dispatcher reads it: the texts, the action's host as its target, its "type" and
// its key/value pairs.
struct InAppMessageData {
    std::string id, catalog, title, body, image, action;
    std::string msgTarget;
    std::string msgType;
    Oxa::InAppMessage::InAppEventMap msgContent;
};

// Routes in-app messages by the "type" of their action to listeners of that type, newest listener first. A message
// of a type that nobody hears yet waits, the newest of its type, until a listener registers. Nothing in the game uses
// it; the queue (`InAppMessageSystem`) handles the game's messages.
class InAppMessageEvent : public Tracked {
public:
    using Callback = Oxa::InAppMessage::InAppEventCallback;

    static Ref<InAppMessageEvent> Instance();

    void Register(const std::string& type, Callback action);
    void UnRegister(const std::string& type, Callback action);
    void RemoveAllRegister(const std::string& type);
    void AddListener();
    // Reads one native message; none without a type.
    static std::optional<InAppMessageData> ReadMessage(const std::string& json);
    void ParsePackData(const std::string& json);
    void CheckCacheMsgDict();
    static void Debug_SendInAppMessage(const std::string& /*message*/) {}

    bool hasAddListener = false;
    OrderedMap<std::string, InAppMessageData> CacheMsgDict;
    Oxa::InAppMessage::InAppEventListeners CacheEventDict;

private:
    void OnMessage(const std::string& json);
    static void Deliver(const std::vector<Callback>& listeners, const InAppMessageData& message);
};

} // namespace Oxa::InAppMessage2
