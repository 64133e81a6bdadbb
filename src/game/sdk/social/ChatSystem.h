#pragma once

// The SDK's chat: modules listen to channels of the chat database through the bridge, turn its callbacks into typed
// messages kept in time order (one list for a public channel, one per partner for a private one), and send and delete
// messages. Every channel's path is "chats/" and its id; a private channel's id holds its owner's user id.
namespace Oxa::Chat {

class ChatMsgProfileCore {
public:
    virtual ~ChatMsgProfileCore() = default;

    // Throws for a value that is no object or a member of the wrong shape.
    virtual void ReadJson(const Json& json);
    virtual Json ToJson() const;
    // The signed-in player's own.
    bool IsMyself() const;

    std::optional<std::string> speakerUID;
    std::optional<std::string> speakerName;
    std::optional<std::string> speakerAvatar;
};

// Who helped or claimed, by user id; a profile may be null.
using ProfileMap = OrderedMap<std::string, Shared<ChatMsgProfileCore>>;

class ChatMsgBase : public ChatMsgProfileCore {
public:
    void ReadJson(const Json& json) override;
    Json ToJson() const override;

    std::optional<std::string> messageID;
    std::optional<std::string> ListenerUID;
    std::string msgType;
    // The minimum for a message whose "timestamp" is missing or unreadable.
    DateTimeOffset sendDate;

protected:
    // The full constructors' part: the speaker, and the server's time now.
    void SetSpeaker(std::optional<std::string> uid, std::optional<std::string> name, std::optional<std::string> avatar);
};

class ChatMsg_Text : public ChatMsgBase {
public:
    ChatMsg_Text();
    ChatMsg_Text(std::optional<std::string> uid, std::optional<std::string> name, std::optional<std::string> avatar,
                 std::optional<std::string> content, std::optional<std::string> listenerUID);

    void ReadJson(const Json& json) override;
    Json ToJson() const override;

    std::optional<std::string> content;
};

class ChatMsg_Join : public ChatMsgBase {
public:
    ChatMsg_Join();
};

class ChatMsg_Leave : public ChatMsgBase {
public:
    ChatMsg_Leave();
};

class ChatMsg_Helps : public ChatMsgBase {
public:
    ChatMsg_Helps();
    ChatMsg_Helps(std::optional<std::string> uid, std::optional<std::string> name, std::optional<std::string> avatar,
                  int need_helps, std::optional<std::string> need_item);

    void ReadJson(const Json& json) override;
    Json ToJson() const override;

    // Mine, and someone helped whose help I have not claimed.
    virtual bool CanClaim() const;
    // Not mine, help still wanted, and I have not helped.
    virtual bool CanHelp() const;
    virtual bool HadHelp() const;

    int need_helps = 0;
    std::optional<std::string> need_item;
    std::optional<ProfileMap> current_helps;
    std::optional<ProfileMap> claimed_helps;
};

class ChatMsg_Share : public ChatMsgBase {
public:
    ChatMsg_Share();
    ChatMsg_Share(std::optional<std::string> uid, std::optional<std::string> name, std::optional<std::string> avatar,
                  int share_count, std::optional<std::string> share_item);

    void ReadJson(const Json& json) override;
    Json ToJson() const override;

    // Not mine, a place left, and I have not claimed.
    virtual bool CanClaim() const;

    int share_count = 0;
    std::optional<std::string> share_item;
    std::optional<ProfileMap> claimed;
};

// The messages of one channel or one conversation, by id and in time order.
class ChatMsgData {
public:
    using MessageList = std::vector<Shared<ChatMsgBase>>;

    ChatMsgData();

    // Refuses a message without an id or a time; one with a stored id replaces it.
    bool TryAddChatMessage(const Shared<ChatMsgBase>& message);
    bool TryRemoveChatMessage(const Shared<ChatMsgBase>& message);
    void ClearChatMessage();

    OrderedMap<std::string, Shared<ChatMsgBase>> ChatMessageDict;
    std::shared_ptr<MessageList> ChatMessage_InOrder;
    [[deprecated("use ChatMessage_InOrder")]] std::shared_ptr<MessageList> ChatMessageList;

private:
    void Order();
};

class ChatModuleBase : public Tracked {
public:
    ~ChatModuleBase() override;

    // The listening modules by channel path.
    static inline bool hasAddListener = false;
    static OrderedMap<std::string, Ref<ChatModuleBase>>& TotalChatModules();

    virtual std::string _Path() const { return "chats/" + _listen_chat_id; }
    virtual void StartListenChat(const std::string& chatID, const std::string& url);
    virtual void StopListenChat();
    virtual void SendChatMessage(const Shared<ChatMsgBase>& chatMsg);
    // By "type": "text", "join", "leave", "helps" or "share".
    virtual bool ParseOneChatMessage(const Json& jsonObject, Shared<ChatMsgBase>& message);
    virtual void AddOneChatMessage(const Shared<ChatMsgBase>& message) = 0;
    virtual void RemoveOneChatMessage(const Shared<ChatMsgBase>& message) = 0;

    std::string _listen_chat_url;
    std::string _listen_chat_id;

private:
    enum class Change { Added, Changed, Removed };
    static void Listen();
    // Hands a callback to the module of its path two frames after it came.
    static Routine Deliver(Change change, std::string json);
};

// One conversation per partner on the player's own channel.
class ChatModule_Private : public ChatModuleBase {
public:
    void StartListenChat(const std::string& chatID, const std::string& url) override;
    void StopListenChat() override;
    // To the own channel, and to the same id with the speaker's user id replaced by the listener's.
    void SendChatMessage(const Shared<ChatMsgBase>& chatMsg) override;
    void AddOneChatMessage(const Shared<ChatMsgBase>& message) override;
    void RemoveOneChatMessage(const Shared<ChatMsgBase>& message) override;
    // Forgets the conversation and deletes its messages from the own channel.
    virtual void DeleteChatMessage(const std::string& uid);

    OrderedMap<std::string, Shared<ChatMsgData>> ChatMsgDic;
    // Raised after each add, replacement or removal.
    Event<const Shared<ChatMsgBase>&> MessageCallBackEvent;

private:
    // The partner: the listener of my message, the speaker of one to me; none otherwise.
    std::optional<std::string> PartnerOf(const ChatMsgBase& message) const;
};

class ChatModule_Public : public ChatModuleBase {
public:
    void StartListenChat(const std::string& chatID, const std::string& url) override;
    void StopListenChat() override;
    void AddOneChatMessage(const Shared<ChatMsgBase>& message) override;
    void RemoveOneChatMessage(const Shared<ChatMsgBase>& message) override;

    Shared<ChatMsgData> ChatMsg = MakeShared<ChatMsgData>();
    Event<const Shared<ChatMsgBase>&> MessageCallBackEvent;
};

// A club's public chat on the database address that it was given.
class ChatSystem : public ChatModule_Public {
public:
    using ChatModule_Public::StartListenChat;

    // The older chat database's address, a build setting; empty when there is none.
    static std::string& LegacyChatUrl();

    void InitSystem(const std::string& url) { _listen_chat_url = url; }
    // On the legacy address an id without "/" is a league's: "league/" + id.
    void StartListenChat(const std::string& chatID);
};

// A sample that listens to the test channel "aaaaaa" on the test address and logs every message.
class Test_ChatSystem : public Component {
public:
    void OnStart() override;

private:
    void OnMessage(const Shared<ChatMsgBase>& message);

    ChatSystem m_chat;
};

} // namespace Oxa::Chat
