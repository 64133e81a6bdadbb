/*
 * Routes chat callbacks from the bridge to the module that listens on their channel, and sends
 * messages the other way. StartListenChat enters a module in a registry shared by the whole
 * program under its channel path and asks the bridge to listen. From then on Deliver takes the
 * bridge's JSON, looks the module up by path, has it parse a typed message and hands that over to
 * be stored or removed. A module raises MessageCallBackEvent only when its store really changed.
 * Sending writes ToJson to the bridge and leaves the stores alone, so a sent message is stored
 * only through a callback.
 */
#include "game/sdk/social/ChatSystem.h"

#include "BuildSettings.h"
#include "game/backend/account/FirebaseSystem.h"
#include "game/core/data/JsonUtil.h"
#include "game/core/patterns/SystemMonoEvent.h"
#include "game/core/time/TimerSystem.h"
#include "game/sdk/bridge/ZentaSdk.h"
#include "game/sdk/listener/ZentaSdkListener.h"
#include "game/sdk/social/RecordFields.h"

namespace Oxa::Chat {
namespace {
namespace ChatParts {

using namespace RecordFields;

// Keeps a player whose profile is null as an entry with a null pointer, so the user id still
// counts as present. A null member gives no map at all, which differs from an empty map.
std::optional<ProfileMap> ReadProfiles(const Json& json, std::string_view key) {
    const Json& value = json[key];
    if (value.IsNull())
        return std::nullopt;
    if (!value.IsObject())
        throw Error(Format("\"{0}\" is no map of players", key));
    ProfileMap profiles;
    for (const auto& [uid, profile] : value.Members()) {
        Shared<ChatMsgProfileCore> read;
        if (!profile.IsNull()) {
            read = MakeShared<ChatMsgProfileCore>();
            read->ReadJson(profile);
        }
        profiles.Set(uid, read);
    }
    return profiles;
}

// Mirrors ReadProfiles: no map writes no member, an empty map writes an empty object, and a null
// profile is written as null.
void WriteProfiles(Json& json, std::string_view key, const std::optional<ProfileMap>& profiles) {
    if (!profiles)
        return;
    Json written = Json::Object();
    for (const auto& [uid, profile] : *profiles)
        written.Set(uid, profile ? profile->ToJson() : Json());
    json.Set(key, written);
}

// Looks only at the key, so a player with a null profile is held too.
bool Holds(const std::optional<ProfileMap>& profiles, const std::string& uid) {
    return profiles && profiles->Find(uid);
}

int CountOf(const std::optional<ProfileMap>& profiles) {
    return profiles ? Lists::Count(*profiles) : 0;
}

const std::string& MyId() {
    return FirebaseSystem::Instance()->FirebaseID();
}

// Whether the player may take one of the `places` that another player's message offers: some are left, and none is
// the player's already.
bool OpenToMe(const ChatMsgProfileCore& message, const std::optional<ProfileMap>& taken, int places) {
    // The player's own message never offers a place, nor does one that asks for fewer than one.
    if (message.IsMyself() || places < 1)
        return false;
    // With 3 places and 2 taken by others the message is open, since 2 < 3; a third taker closes
    // it. No map means that nobody has taken a place yet.
    return !taken || (CountOf(taken) < places && !Holds(taken, MyId()));
}

} // namespace ChatParts
} // namespace

using namespace ChatParts;

// ---- messages ----

void ChatMsgProfileCore::ReadJson(const Json& json) {
    RequireObject(json);
    ReadText(json, "uid", speakerUID);
    ReadText(json, "name", speakerName);
    ReadText(json, "avatar", speakerAvatar);
}

// The user id and name are written even when absent, while a missing avatar leaves no member.
Json ChatMsgProfileCore::ToJson() const {
    Json json = Json::Object({{"uid", TextOrNull(speakerUID)}, {"name", TextOrNull(speakerName)}});
    WriteIfPresent(json, "avatar", speakerAvatar);
    return json;
}

// An empty speaker id is refused before the comparison, so it can't match an empty id of the
// player.
bool ChatMsgProfileCore::IsMyself() const {
    return speakerUID && !speakerUID->empty() && *speakerUID == MyId();
}

void ChatMsgBase::ReadJson(const Json& json) {
    ChatMsgProfileCore::ReadJson(json);
    ReadText(json, "_id", messageID);
    ReadText(json, "listener_id", ListenerUID);
    ReadText(json, "type", msgType);
    if (json.Has("timestamp")) {
        // The stamp goes through text, so the number 1700000000000 and the same digits in a string
        // both read as milliseconds since 1970. A null or unreadable stamp becomes the minimum
        // date, which TryAddChatMessage refuses.
        const Json& stamp = json["timestamp"];
        const std::optional<int64_t> ms = stamp.IsNull() ? std::nullopt : Parse::Int64(stamp.ToString());
        sendDate = ms ? DateTimeOffset::FromUnixTimeMilliseconds(*ms) : DateTimeOffset::MinValue();
    }
}

Json ChatMsgBase::ToJson() const {
    Json json = Json::Object();
    WriteIfPresent(json, "_id", messageID);
    WriteIfPresent(json, "listener_id", ListenerUID);
    json.Set("type", msgType).Set("timestamp", DateTimeOffsetStringJsonConverter::Write(sendDate));
    // The qualified call keeps virtual dispatch out; a plain ToJson() would come back to the
    // derived override and recurse.
    for (const auto& [key, value] : ChatMsgProfileCore::ToJson().Members())
        json.Set(key, value);
    return json;
}

void ChatMsgBase::SetSpeaker(std::optional<std::string> uid, std::optional<std::string> name,
                             std::optional<std::string> avatar) {
    speakerUID = std::move(uid);
    speakerName = std::move(name);
    speakerAvatar = std::move(avatar);
    // Server time, so that the order of messages does not depend on the clocks of the players'
    // devices.
    sendDate = TimerSystem::ServerUtcNow();
}

ChatMsg_Text::ChatMsg_Text() {
    msgType = "text";
}

// Delegates first so that the type is set. The message id stays unset, as in the other full
// constructors, so a message built here can be sent, but a store takes only a copy that carries an
// id.
ChatMsg_Text::ChatMsg_Text(std::optional<std::string> uid, std::optional<std::string> name,
                           std::optional<std::string> avatar, std::optional<std::string> content,
                           std::optional<std::string> listenerUID)
    : ChatMsg_Text() {
    SetSpeaker(std::move(uid), std::move(name), std::move(avatar));
    this->content = std::move(content);
    ListenerUID = std::move(listenerUID);
}

void ChatMsg_Text::ReadJson(const Json& json) {
    ChatMsgBase::ReadJson(json);
    ReadText(json, "content", content);
}

Json ChatMsg_Text::ToJson() const {
    return ChatMsgBase::ToJson().Set("content", TextOrNull(content));
}

ChatMsg_Join::ChatMsg_Join() {
    msgType = "join";
}

ChatMsg_Leave::ChatMsg_Leave() {
    msgType = "leave";
}

ChatMsg_Helps::ChatMsg_Helps() {
    msgType = "helps";
}

ChatMsg_Helps::ChatMsg_Helps(std::optional<std::string> uid, std::optional<std::string> name,
                             std::optional<std::string> avatar, int need_helps, std::optional<std::string> need_item)
    : ChatMsg_Helps() {
    SetSpeaker(std::move(uid), std::move(name), std::move(avatar));
    this->need_helps = need_helps;
    this->need_item = std::move(need_item);
}

void ChatMsg_Helps::ReadJson(const Json& json) {
    ChatMsgBase::ReadJson(json);
    ReadInt(json, "need_helps", need_helps);
    ReadText(json, "need_item", need_item);
    // A missing member leaves the map as it was, whereas a null one empties it to no map.
    if (json.Has("current_helps"))
        current_helps = ReadProfiles(json, "current_helps");
    if (json.Has("claimed_helps"))
        claimed_helps = ReadProfiles(json, "claimed_helps");
}

Json ChatMsg_Helps::ToJson() const {
    Json json = ChatMsgBase::ToJson().Set("need_helps", need_helps);
    WriteIfPresent(json, "need_item", need_item);
    WriteProfiles(json, "current_helps", current_helps);
    WriteProfiles(json, "claimed_helps", claimed_helps);
    return json;
}

bool ChatMsg_Helps::CanClaim() const {
    // The count check also ensures that the map exists before the loop dereferences it.
    if (!IsMyself() || CountOf(current_helps) < 1)
        return false;
    // Compares the user id inside each profile, not the map's key; a null profile or one without
    // an id is passed over. With helpers a and b and only a claimed, b makes this true.
    for (const auto& [uid, helper] : *current_helps)
        if (helper && !Holds(claimed_helps, helper->speakerUID.value_or("")) && helper->speakerUID)
            return true;
    return false;
}

bool ChatMsg_Helps::CanHelp() const {
    return OpenToMe(*this, current_helps, need_helps);
}

bool ChatMsg_Helps::HadHelp() const {
    return CountOf(current_helps) > 0 && Holds(current_helps, MyId());
}

ChatMsg_Share::ChatMsg_Share() {
    msgType = "share";
}

ChatMsg_Share::ChatMsg_Share(std::optional<std::string> uid, std::optional<std::string> name,
                             std::optional<std::string> avatar, int share_count, std::optional<std::string> share_item)
    : ChatMsg_Share() {
    SetSpeaker(std::move(uid), std::move(name), std::move(avatar));
    this->share_count = share_count;
    this->share_item = std::move(share_item);
}

void ChatMsg_Share::ReadJson(const Json& json) {
    ChatMsgBase::ReadJson(json);
    ReadInt(json, "share_count", share_count);
    ReadText(json, "share_item", share_item);
    if (json.Has("claimed"))
        claimed = ReadProfiles(json, "claimed");
}

Json ChatMsg_Share::ToJson() const {
    Json json = ChatMsgBase::ToJson().Set("share_count", share_count);
    WriteIfPresent(json, "share_item", share_item);
    WriteProfiles(json, "claimed", claimed);
    return json;
}

bool ChatMsg_Share::CanClaim() const {
    return OpenToMe(*this, claimed, share_count);
}

// ---- the ordered store ----

ChatMsgData::ChatMsgData() : ChatMessage_InOrder(std::make_shared<MessageList>()) {
    // Both names point to one list, so readers of either see the same messages.
    ChatMessageList = ChatMessage_InOrder;
}

bool ChatMsgData::TryAddChatMessage(const Shared<ChatMsgBase>& message) {
    if (!message || message->sendDate == DateTimeOffset::MinValue() || message->messageID.value_or("").empty())
        return false;
    // Replacing by id lets a changed message, such as a request that gained a helper, take the
    // place of its older copy.
    ChatMessageDict.Set(*message->messageID, message);
    Order();
    return true;
}

bool ChatMsgData::TryRemoveChatMessage(const Shared<ChatMsgBase>& message) {
    // Only the id matters here, so a removal callback without a timestamp still works.
    if (!message || message->messageID.value_or("").empty() || !ChatMessageDict.Remove(*message->messageID))
        return false;
    Order();
    return true;
}

void ChatMsgData::ClearChatMessage() {
    ChatMessageDict.Clear();
    ChatMessage_InOrder->clear();
}

// Rebuilds the whole list from the dictionary after each change. The result is moved into the
// existing vector rather than a new one, so whoever holds the shared pointer sees the update.
void ChatMsgData::Order() {
    MessageList ordered;
    for (const auto& [id, message] : ChatMessageDict)
        ordered.push_back(message);
    std::stable_sort(ordered.begin(), ordered.end(), [](const Shared<ChatMsgBase>& a, const Shared<ChatMsgBase>& b) {
        if (a->sendDate != b->sendDate)
            return a->sendDate < b->sendDate;
        // Messages of the same moment are ordered by id. The dereference relies on
        // TryAddChatMessage, which admits no message without one, so code that writes to
        // ChatMessageDict directly must keep that rule.
        return Text::CompareCulture(*a->messageID, *b->messageID) < 0;
    });
    *ChatMessage_InOrder = std::move(ordered);
    ChatMessageList = ChatMessage_InOrder;
}

// ---- modules ----

ChatModuleBase::~ChatModuleBase() {
    OrderedMap<std::string, Ref<ChatModuleBase>>& registry = TotalChatModules();
    // Another module may have registered the same path since, and its entry must stay, hence the
    // identity check. In a destructor _Path() resolves to this class's own version, whatever a
    // derived class overrides.
    if (const Ref<ChatModuleBase>* listed = registry.Find(_Path()); listed && listed->Get() == this)
        registry.Remove(_Path());
}

OrderedMap<std::string, Ref<ChatModuleBase>>& ChatModuleBase::TotalChatModules() {
    static OrderedMap<std::string, Ref<ChatModuleBase>> modules;
    return modules;
}

// The id and address are stored even when one is empty and nothing starts. Id "abc" registers as
// "chats/abc".
void ChatModuleBase::StartListenChat(const std::string& chatID, const std::string& url) {
    _listen_chat_id = chatID;
    _listen_chat_url = url;
    if (chatID.empty() || url.empty())
        return;
    // Registered before the bridge is asked, so that a callback finds its module from the start.
    TotalChatModules().Set(_Path(), Ref<ChatModuleBase>(this));
    Listen();
    ZentaSdk::Instance()->ClubListenChat(chatID, url);
}

void ChatModuleBase::StopListenChat() {
    if (_listen_chat_id.empty())
        return;
    if (!_listen_chat_url.empty())
        ZentaSdk::Instance()->ClubUnlistenChat(_listen_chat_id, _listen_chat_url);
    // The path is built from the id, so the entry has to go before the id is cleared. The address
    // is kept, which lets ChatSystem start again without a new InitSystem.
    TotalChatModules().Remove(_Path());
    _listen_chat_id.clear();
}

void ChatModuleBase::SendChatMessage(const Shared<ChatMsgBase>& chatMsg) {
    if (!chatMsg || _listen_chat_id.empty() || _listen_chat_url.empty())
        return;
    ZentaSdk::Instance()->ClubSendChat(_listen_chat_id, chatMsg->ToJson().Dump(), _listen_chat_url);
}

bool ChatModuleBase::ParseOneChatMessage(const Json& jsonObject, Shared<ChatMsgBase>& message) {
    message = nullptr;
    if (!jsonObject.IsObject() || !jsonObject["type"].IsString())
        return false;
    const std::string type = jsonObject["type"].AsString();
    Shared<ChatMsgBase> made;
    if (type == "text")
        made = MakeShared<ChatMsg_Text>();
    else if (type == "join")
        made = MakeShared<ChatMsg_Join>();
    else if (type == "leave")
        made = MakeShared<ChatMsg_Leave>();
    else if (type == "helps")
        made = MakeShared<ChatMsg_Helps>();
    else if (type == "share")
        made = MakeShared<ChatMsg_Share>();
    else
        return false;
    // May throw on a member of the wrong shape; `message` is assigned only afterwards and so stays
    // null in that case.
    made->ReadJson(jsonObject);
    message = made;
    return true;
}

void ChatModuleBase::Listen() {
    // The handlers are added once for the whole program and are bound to no module; a second
    // registration would deliver each callback twice.
    if (std::exchange(hasAddListener, true))
        return;
    const auto start = [](Change change) {
        return [change](const std::string& json) { SystemMonoEvent::Instance()->StartRoutine(Deliver(change, json)); };
    };
    ZentaSdkListener::OnChatMessage.Add(start(Change::Added));
    ZentaSdkListener::OnChatMessageChanged.Add(start(Change::Changed));
    ZentaSdkListener::OnChatMessageRemoved.Add(start(Change::Removed));
}

// Takes the text by value because the coroutine outlives the call that started it; a reference
// could dangle after the first wait.
Routine ChatModuleBase::Deliver(Change change, std::string json) {
    if (Text::IsBlank(json))
        co_return;
    co_await NextFrame();
    co_await NextFrame();
    try {
        const Json callback = Json::Parse(json);
        // Looked up only after the wait, so a module that stopped in the meantime is no longer
        // found under its path.
        OrderedMap<std::string, Ref<ChatModuleBase>>& registry = TotalChatModules();
        Ref<ChatModuleBase> module;
        // A path that nobody listens to drops the callback; only a callback without any path falls
        // to the first registered module.
        if (!callback["path"].IsNull()) {
            if (const Ref<ChatModuleBase>* found = registry.Find(callback["path"].ToString()))
                module = *found;
        } else if (!registry.empty()) {
            module = registry.begin()->second;
        }
        Shared<ChatMsgBase> message;
        // The callback object is itself the message: its path member stands beside the message's
        // own fields.
        if (!module || !module->ParseOneChatMessage(callback, message))
            co_return;
        // Added and Changed share one route, since storing a message under a known id replaces it.
        if (change == Change::Removed)
            module->RemoveOneChatMessage(message);
        else
            module->AddOneChatMessage(message);
    } catch (const std::exception&) {
        // A callback that does not read is dropped.
    }
}

void ChatModule_Private::StartListenChat(const std::string& chatID, const std::string& url) {
    // Cleared before listening starts, so nothing from the former channel mixes with the new one's
    // messages.
    ChatMsgDic.Clear();
    ChatModuleBase::StartListenChat(chatID, url);
}

void ChatModule_Private::StopListenChat() {
    ChatModuleBase::StopListenChat();
    ChatMsgDic.Clear();
}

void ChatModule_Private::SendChatMessage(const Shared<ChatMsgBase>& chatMsg) {
    // Everything is checked up front, so that the message goes to both channels or to neither.
    if (!chatMsg || chatMsg->speakerUID.value_or("").empty() || chatMsg->ListenerUID.value_or("").empty() ||
        _listen_chat_id.empty() || _listen_chat_url.empty())
        return;
    const std::string json = chatMsg->ToJson().Dump();
    ZentaSdk::Instance()->ClubSendChat(_listen_chat_id, json, _listen_chat_url);
    // For id "club7/u1", speaker "u1" and listener "u2" the copy goes to "club7/u2". This needs
    // the channel id to contain the speaker's user id.
    const std::string partnerChannel = Text::Replace(_listen_chat_id, *chatMsg->speakerUID, *chatMsg->ListenerUID);
    ZentaSdk::Instance()->ClubSendChat(partnerChannel, json, _listen_chat_url);
}

// If the player is "u1", a message from "u1" to "u2" belongs to "u2", one from "u3" to "u1"
// belongs to "u3", and one between two others to nobody. After StopListenChat the empty id yields
// no partner, so late callbacks store nothing.
std::optional<std::string> ChatModule_Private::PartnerOf(const ChatMsgBase& message) const {
    if (_listen_chat_id.empty() || !FirebaseSystem::Instance()->IsFirebaseLinked())
        return std::nullopt;
    std::optional<std::string> partner;
    if (message.speakerUID == MyId())
        partner = message.ListenerUID;
    else if (message.ListenerUID == MyId())
        partner = message.speakerUID;
    if (!partner || partner->empty())
        return std::nullopt;
    return partner;
}

void ChatModule_Private::AddOneChatMessage(const Shared<ChatMsgBase>& message) {
    if (!message)
        return;
    const std::optional<std::string> partner = PartnerOf(*message);
    if (!partner)
        return;
    if (!ChatMsgDic.Find(*partner))
        ChatMsgDic.Set(*partner, MakeShared<ChatMsgData>());
    if (ChatMsgDic.At(*partner)->TryAddChatMessage(message))
        MessageCallBackEvent.Raise(message);
}

void ChatModule_Private::RemoveOneChatMessage(const Shared<ChatMsgBase>& message) {
    if (!message)
        return;
    const std::optional<std::string> partner = PartnerOf(*message);
    if (!partner)
        return;
    // A conversation that loses its last message stays in the map with an empty list.
    if (const Shared<ChatMsgData>* conversation = ChatMsgDic.Find(*partner);
        conversation && (*conversation)->TryRemoveChatMessage(message))
        MessageCallBackEvent.Raise(message);
}

void ChatModule_Private::DeleteChatMessage(const std::string& uid) {
    if (uid.empty() || !ChatMsgDic.Find(uid))
        return;
    // Copies the list first, because removing the conversation may release it. Forgetting comes
    // before the requests, so the removal callbacks that follow find no conversation and raise no
    // event; this method raises none either.
    const std::vector<Shared<ChatMsgBase>> messages = *ChatMsgDic.At(uid)->ChatMessage_InOrder;
    ChatMsgDic.Remove(uid);
    // Each message is addressed below the channel, as in "club7/u1/m5" for message "m5".
    for (const Shared<ChatMsgBase>& message : messages)
        ZentaSdk::Instance()->ClubDeleteChat(_listen_chat_id + "/" + message->messageID.value_or(""), _listen_chat_url);
}

void ChatModule_Public::StartListenChat(const std::string& chatID, const std::string& url) {
    ChatMsg->ClearChatMessage();
    ChatModuleBase::StartListenChat(chatID, url);
}

void ChatModule_Public::StopListenChat() {
    ChatModuleBase::StopListenChat();
    ChatMsg->ClearChatMessage();
}

void ChatModule_Public::AddOneChatMessage(const Shared<ChatMsgBase>& message) {
    // The id is empty once listening has stopped, which keeps a late callback from refilling the
    // cleared list.
    if (!_listen_chat_id.empty() && ChatMsg->TryAddChatMessage(message))
        MessageCallBackEvent.Raise(message);
}

void ChatModule_Public::RemoveOneChatMessage(const Shared<ChatMsgBase>& message) {
    if (!_listen_chat_id.empty() && ChatMsg->TryRemoveChatMessage(message))
        MessageCallBackEvent.Raise(message);
}

// Returns a reference to one string for the whole program, filled from the build setting at the
// first call; a caller that assigns to it changes the address for later calls.
std::string& ChatSystem::LegacyChatUrl() {
    static std::string address = BuildSettings::kLegacyChatUrl;
    return address;
}

// Needs InitSystem first, since the address comes from there; with an empty one the base stores
// the id and does not listen.
void ChatSystem::StartListenChat(const std::string& chatID) {
    const std::string& legacy = LegacyChatUrl();
    // On the legacy address "42" becomes "league/42", while "club/42" passes unchanged. The check
    // for an empty legacy address keeps an unset setting from matching an unset channel address.
    const bool isLeague = !legacy.empty() && _listen_chat_url == legacy && !Text::Contains(chatID, '/');
    // The address is passed by reference to the very member that the base assigns, so the base
    // must not clear that member before reading the argument.
    ChatModule_Public::StartListenChat(isLeague ? "league/" + chatID : chatID, _listen_chat_url);
}

void Test_ChatSystem::OnStart() {
    m_chat.InitSystem(BuildSettings::kChatSampleUrl);
    // Added before listening starts, so that the first message is not missed.
    m_chat.MessageCallBackEvent.Add(this, &Test_ChatSystem::OnMessage);
    m_chat.StartListenChat("aaaaaa");
}

// Runs for removals as well as additions and replacements, and logs the same fixed text for each.
void Test_ChatSystem::OnMessage(const Shared<ChatMsgBase>&) {
    Log::Info("111111111");
}

} // namespace Oxa::Chat
