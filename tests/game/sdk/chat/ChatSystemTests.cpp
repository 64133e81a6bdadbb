/*
 * Follows chat messages from the native callback to the stores that show them, and from a send or
 * delete back to the native calls. Most tests use a recording bridge and post callbacks by hand;
 * those that need a player's identity sign in through the desktop SDK first. Callbacks are queued
 * and reach a module only after some frames, so each post is followed by engine steps. The last
 * test replaces the recording with two desktop SDKs sharing one backend file, to check what each
 * player's channel really holds.
 */
#include "game/backend/account/FirebaseSystem.h"
#include "game/sdk/bridge/ZentaSdk.h"
#include "game/sdk/social/ChatSystem.h"
#include "platform/DesktopSdk.h"
#include "support/SdkFixture.h"

#include <gmock/gmock.h>

namespace {

using namespace Oxa::Chat;
using testing::ElementsAre;
using testing::IsEmpty;

// The bridge without a chat database: what the modules ask for is recorded, and a test sends the callbacks.
class ChatRoad : public NativeBridge {
public:
    // Whatever Init asks for is cleared, so expectations start from an empty list.
    static std::shared_ptr<ChatRoad> Start() {
        const auto road = std::make_shared<ChatRoad>();
        Install(road);
        ZentaSdk::Instance()->Init();
        road->asked.clear();
        return road;
    }
    Json Call(const std::string& method, const std::vector<Json>& arguments) override {
        // The fragments leave out the first letter, so "hat" finds both "Chat" and "chat", and
        // "isten" finds "listen", "Listen" and "unlisten". Other native calls are answered with an
        // empty Json but not recorded.
        if (Text::Contains(method, "hat") || Text::Contains(method, "isten") || method == "deleteFirebaseDatabasePath")
            asked.push_back(method + ' ' + Text::Join(" ", Lists::Select(arguments, [](const Json& argument) {
                                                          return argument.ToString();
                                                      })));
        return {};
    }
    // Four frames are enough for delivery; two are not, as the routing test below shows.
    static void Callback(const std::string& name, const Json& message) {
        Post(name, message.Dump());
        Engine::StepFrames(4);
    }

    std::vector<std::string> asked;
};

// The timestamp is written as text holding milliseconds. An empty listener or path leaves its key
// out altogether, which is how a message without a partner or without a route is made.
Json TextJson(const std::string& id, int64_t ms, const std::string& speaker, const std::string& listener = "",
              const std::string& path = "") {
    Json json = Json::Object({{"_id", id}, {"type", "text"}, {"timestamp", std::to_string(ms)}, {"uid", speaker}});
    if (!listener.empty())
        json.Set("listener_id", listener);
    if (!path.empty())
        json.Set("path", path);
    return json;
}

// Lists the ids in the store's display order, with "-" for a message that has none.
std::vector<std::string> Ids(const ChatMsgData& data) {
    return Lists::Select(*data.ChatMessage_InOrder,
                         [](const Shared<ChatMsgBase>& message) { return message->messageID.value_or("-"); });
}

// Profiles keyed by the given ids.
std::optional<ProfileMap> Players(const std::vector<std::string>& ids) {
    ProfileMap map;
    for (const std::string& id : ids) {
        const auto profile = MakeShared<ChatMsgProfileCore>();
        profile->speakerUID = id;
        map.Set(id, profile);
    }
    return map;
}

} // namespace

TEST(ChatStore, KeepsMessagesInTimeOrderThenByIdAndRefusesThoseWithoutEither) {
    ChatModule_Public module;
    const auto road = ChatRoad::Start();
    module.StartListenChat("club_1", "db");
    std::vector<std::string> raised;
    module.MessageCallBackEvent.Add(
        [&](const Shared<ChatMsgBase>& message) { raised.push_back(message->messageID.value_or("-")); });
    // Each step is one callback. A change with an unknown id adds the message, as "new" does.
    // Refused are a timestamp that is no number, a missing id and the type "Text", since types are
    // matched by exact case.
    const struct {
        const char* callback;
        Json message;
    } steps[] = {
        {"onChatMessage", TextJson("m3", 300, "u")},
        {"onChatMessage", TextJson("b", 100, "u")},
        // Same instant as "b": ids in English order put "a2" first, and "B0" after "a2" though its byte is smaller.
        {"onChatMessage", TextJson("a2", 100, "u")},
        {"onChatMessage", TextJson("B0", 100, "u")},
        {"onChatMessageChanged", TextJson("m3", 50, "u")},
        {"onChatMessageChanged", TextJson("new", 400, "u")},
        {"onChatMessage", Json::Object({{"_id", "late"}, {"type", "text"}, {"timestamp", "soon"}})},
        {"onChatMessage", Json::Object({{"type", "text"}, {"timestamp", "500"}})},
        {"onChatMessage", TextJson("x", 500, "u").Set("type", "Text")},
        {"onChatMessageRemoved", TextJson("b", 100, "u")},
        {"onChatMessageRemoved", TextJson("never", 100, "u")},
    };
    for (const auto& step : steps)
        ChatRoad::Callback(step.callback, step.message);
    // By time: m3 at 50 after its change, a2 and B0 at 100, new at 400. The change moved m3 from
    // behind the others to the front.
    EXPECT_THAT(Ids(*module.ChatMsg), ElementsAre("m3", "a2", "B0", "new"));
    // Seven of the eleven steps raise the event: four additions, the change of m3, the addition by
    // change, and the removal of "b". The three refused messages and the removal of an unknown id
    // stay silent.
    EXPECT_THAT(raised, ElementsAre("m3", "b", "a2", "B0", "m3", "new", "b"));
    // The dictionary must hold the changed message as well, not only the ordered list.
    EXPECT_EQ(module.ChatMsg->ChatMessageDict.At("m3")->sendDate.ToUnixTimeMilliseconds(), 50);

    module.StopListenChat();
    // Stopping empties the store, so messages of one channel do not stay on show for the next.
    EXPECT_THAT(Ids(*module.ChatMsg), IsEmpty());
    EXPECT_THAT(road->asked, ElementsAre("listen db chats/club_1", "unlistenFirebaseDatabase db chats/club_1"));
}

TEST(ChatModules, ACallbackGoesToTheModuleOfItsPathAfterTwoFramesAndWithoutOneOnlyToTheFirst) {
    const auto road = ChatRoad::Start();
    ChatModule_Public first;
    ChatModule_Public second;
    first.StartListenChat("one", "db");
    second.StartListenChat("two", "db");

    // Posted directly, since the helper would run all four frames at once and hide the delay.
    NativeBridge::Post("onChatMessage", TextJson("a", 1, "u", "", "chats/two").Dump());
    Engine::StepFrames(2);
    EXPECT_THAT(Ids(*second.ChatMsg), IsEmpty());
    Engine::StepFrames(2);
    EXPECT_THAT(Ids(*second.ChatMsg), ElementsAre("a"));

    // Without a path the message goes to the first module alone. With a path that no module
    // listens to it goes nowhere, so "c" must not fall back to the first. The "leave" message
    // reaches the second module's path but adds nothing to its store.
    ChatRoad::Callback("onChatMessage", TextJson("b", 2, "u"));
    ChatRoad::Callback("onChatMessage", TextJson("c", 3, "u", "", "chats/elsewhere"));
    ChatRoad::Callback("onChatMessage", Json::Object({{"path", "chats/two"}, {"type", "leave"}}));
    EXPECT_THAT(Ids(*first.ChatMsg), ElementsAre("b"));
    EXPECT_THAT(Ids(*second.ChatMsg), ElementsAre("a"));

    // Nothing is listened to, sent or deleted without a channel and an address.
    ChatModule_Public idle;
    road->asked.clear();
    idle.StartListenChat("", "db");
    idle.SendChatMessage(MakeShared<ChatMsg_Text>("u", "U", std::nullopt, "hi", std::nullopt));
    idle.StopListenChat();
    EXPECT_THAT(road->asked, IsEmpty());
}

TEST(ChatModules, APrivateModuleFilesMessagesByPartnerAndSendsAndDeletesOnlyWhereItMay) {
    // Signing in needs an SDK that answers, so the id is fetched before the recording bridge takes
    // its place.
    const auto sdk = StartSdk();
    FirebaseSystem::Instance()->InitSystem();
    FirebaseSystem::Instance()->SignInAuto({});
    Engine::Run(1);
    const std::string me = FirebaseSystem::Instance()->FirebaseID();
    ASSERT_FALSE(me.empty());
    const auto road = ChatRoad::Start();

    ChatModule_Private module;
    module.StartListenChat("private/" + me, "db");
    const std::string path = "chats/private/" + me;
    // The partner is whichever side is not this player: message 1 is filed by its listener and 2
    // by its speaker, both under "bo". Message 3 is between two others and 4 names no listener, so
    // neither is filed; 5 opens "cy".
    ChatRoad::Callback("onChatMessage", TextJson("1", 10, me, "bo", path));
    ChatRoad::Callback("onChatMessage", TextJson("2", 20, "bo", me, path));
    ChatRoad::Callback("onChatMessage", TextJson("3", 30, "cy", "di", path));
    ChatRoad::Callback("onChatMessage", TextJson("4", 40, me, "", path));
    ChatRoad::Callback("onChatMessage", TextJson("5", 50, "cy", me, path));
    EXPECT_EQ(module.ChatMsgDic.Keys(), (std::vector<std::string>{"bo", "cy"}));
    EXPECT_THAT(Ids(*module.ChatMsgDic.At("bo")), ElementsAre("1", "2"));

    road->asked.clear();
    // One send makes two calls with the same text: one into the player's own channel and one into
    // the partner's, whose path is the own path with the last part exchanged for "bo". The next
    // send names no partner and is dropped.
    module.SendChatMessage(MakeShared<ChatMsg_Text>(me, "Ann", std::nullopt, "hi", "bo"));
    module.SendChatMessage(MakeShared<ChatMsg_Text>(me, "Ann", std::nullopt, "hi", std::nullopt));
    // Deletes message by message, by id, and only beneath the player's own channel; bo's copy is
    // left alone. An unknown partner causes no call.
    module.DeleteChatMessage("bo");
    module.DeleteChatMessage("nobody");
    // An assertion that stops the test, because the lines below index into the list.
    ASSERT_EQ(road->asked.size(), 4u);
    EXPECT_THAT(road->asked[0], testing::StartsWith("sendChat db chats/private/" + me + " {"));
    EXPECT_THAT(road->asked[1], testing::StartsWith("sendChat db chats/private/bo {"));
    EXPECT_THAT(road->asked[1], testing::HasSubstr(R"("listener_id":"bo","type":"text")"));
    EXPECT_EQ(road->asked[2], "deleteFirebaseDatabasePath db chats/private/" + me + "/1");
    EXPECT_EQ(road->asked[3], "deleteFirebaseDatabasePath db chats/private/" + me + "/2");
    // The conversation is gone locally at once; no frame has run and no callback has confirmed it.
    EXPECT_EQ(module.ChatMsgDic.Keys(), std::vector<std::string>{"cy"});
}

TEST(ChatMessages, ClaimsAndHelpsFollowWhoseMessageItIsAndWhoIsInItsMaps) {
    const auto sdk = StartSdk();
    FirebaseSystem::Instance()->InitSystem();
    FirebaseSystem::Instance()->SignInAuto({});
    Engine::Run(1);
    const std::string me = FirebaseSystem::Instance()->FirebaseID();
    // A share can be claimed by someone other than its speaker, while fewer players have claimed
    // than its count and this player is not among them. With count 2, one claim leaves room and
    // two do not; a missing map counts as no claims, and count 0 never has room.
    const struct {
        std::string speaker;
        int count;
        std::optional<ProfileMap> claimed;
        bool canClaim;
    } shares[] = {
        {"bo", 2, Players({"cy", "di"}), false}, {"bo", 2, Players({"cy"}), true}, {"bo", 2, std::nullopt, true},
        {"bo", 2, Players({me}), false},         {me, 2, std::nullopt, false},     {"bo", 0, std::nullopt, false},
    };
    for (const auto& c : shares) {
        ChatMsg_Share share(c.speaker, "S", std::nullopt, c.count, "gems");
        share.claimed = c.claimed;
        EXPECT_EQ(share.CanClaim(), c.canClaim) << c.speaker << ' ' << c.count;
    }

    // For the player's own request, claiming needs a helper who is not yet in the claimed map, so
    // "bo" in both maps leaves nothing. For another's request, helping needs room and no earlier
    // help: with need 3 and helpers cy and me a place is free, yet CanHelp is false and HadHelp is
    // true.
    const struct {
        std::string speaker;
        int need;
        std::optional<ProfileMap> current;
        std::optional<ProfileMap> claimed;
        bool canClaim;
        bool canHelp;
        bool hadHelp;
    } helps[] = {
        {me, 3, Players({"bo"}), std::nullopt, true, false, false},
        {me, 3, Players({"bo"}), Players({"bo"}), false, false, false},
        {me, 3, std::nullopt, std::nullopt, false, false, false},
        {"bo", 3, std::nullopt, std::nullopt, false, true, false},
        {"bo", 2, Players({"cy", "di"}), std::nullopt, false, false, false},
        {"bo", 3, Players({"cy", me}), std::nullopt, false, false, true},
        {"bo", 3, Players({"cy"}), std::nullopt, false, true, false},
    };
    for (const auto& c : helps) {
        ChatMsg_Helps ask(c.speaker, "S", std::nullopt, c.need, "log");
        ask.current_helps = c.current;
        ask.claimed_helps = c.claimed;
        SCOPED_TRACE(Format("{0} needs {1}", c.speaker, c.need));
        EXPECT_EQ(ask.CanClaim(), c.canClaim);
        EXPECT_EQ(ask.CanHelp(), c.canHelp);
        EXPECT_EQ(ask.HadHelp(), c.hadHelp);
    }

    // What is written: no derived flags, a null text as null, a missing avatar left out.
    const ChatMsg_Helps written("bo", std::nullopt, std::nullopt, 2, std::nullopt);
    const Json json = written.ToJson();
    EXPECT_TRUE(json.Has("name") && json["name"].IsNull());
    EXPECT_FALSE(json.Has("avatar") || json.Has("_id") || json.Has("need_item") || json.Has("current_helps"));
    // No argument gives the type; the message class supplies it.
    EXPECT_EQ(json["type"].AsString(), "helps");
}

TEST(ChatModules, TheClubChatPutsLeagueBeforeABareIdOnlyOnTheLegacyAddress) {
    const auto road = ChatRoad::Start();
    ChatSystem::LegacyChatUrl() = "https://old.example.invalid/";
    // A bare id is one without a slash. On the legacy address "club9" becomes "league/club9",
    // while "club/9" already has its own prefix and stays, as does any id on the other address.
    const struct {
        std::string url;
        std::string id;
        std::string listened;
    } cases[] = {
        {"https://old.example.invalid/", "club9", "league/club9"},
        {"https://old.example.invalid/", "club/9", "club/9"},
        {"https://new.example.invalid/", "club9", "club9"},
    };
    for (const auto& c : cases) {
        ChatSystem chat;
        chat.InitSystem(c.url);
        chat.StartListenChat(c.id);
        EXPECT_EQ(chat._listen_chat_id, c.listened);
        // The path is built from the adjusted id, so the prefix shows up in it as well.
        EXPECT_EQ(chat._Path(), "chats/" + c.listened);
        chat.StopListenChat();
    }
}

// Two players on one backend file: A is this game, B a second stand-in driven by its native calls.
TEST(ChatServer, APrivateTextReachesBothPartnersAndDeletingAConversationClearsOnlyTheOwnChannel) {
    const Files::Path backend = Application::DataFolder() / "chat_shared.db";
    // Separate folders give the two players separate identities; the shared backend file is what
    // connects them.
    const auto bo = Platform::DesktopSdk::Create(Application::DataFolder() / "bo", backend);
    bo->Call("signIn", {});
    Engine::StepFrames(5);
    const std::string boId = bo->Call("getFirebaseUserId", {}).AsString();

    const auto ann = Platform::DesktopSdk::Create(Application::DataFolder() / "ann", backend);
    NativeBridge::Install(ann);
    ZentaSdk::Instance()->Init();
    FirebaseSystem::Instance()->InitSystem();
    FirebaseSystem::Instance()->SignInAuto({});
    Engine::Run(1);
    const std::string annId = FirebaseSystem::Instance()->FirebaseID();
    ASSERT_FALSE(annId.empty());
    ASSERT_NE(annId, boId);

    std::vector<std::string> heardByBo;
    // Gives Bo one turn. Received callbacks pass through one shared event, so the listener exists
    // only during this call, and his bridge is installed while the frames run so that his side is
    // served. Ann's bridge must be put back afterwards, or her later steps would run against his.
    const auto asBo = [&](const std::string& method, const std::vector<Json>& arguments) {
        Tracked listener;
        NativeBridge::Received().Add(&listener, [&](const std::string& callback, const std::string& text) {
            heardByBo.push_back(callback + ' ' + text);
        });
        bo->Call(method, arguments);
        NativeBridge::Install(bo);
        Engine::StepFrames(130);
        NativeBridge::Install(ann);
    };

    ChatModule_Private module;
    module.StartListenChat("dm_" + annId, "db");
    module.SendChatMessage(MakeShared<ChatMsg_Text>(annId, "Ann", std::nullopt, "hello Bo", boId));
    Engine::StepFrames(130);
    ASSERT_TRUE(module.ChatMsgDic.Find(boId));
    // The text went into two channels, but Ann listens only to her own and so files it once.
    EXPECT_THAT(Ids(*module.ChatMsgDic.At(boId)), testing::SizeIs(1));

    // Bo hears Ann's copy on his own channel, answers into both, once, and may not write as Ann or delete her channel.
    asBo("listen", {"", "chats/dm_" + boId});
    ASSERT_THAT(heardByBo, ElementsAre(testing::HasSubstr("hello Bo")));
    // The speaker is a parameter so that a text can also claim to come from Ann. The time is 5 ms
    // ahead, which keeps the reply later than Ann's text even if the clock has not moved.
    const auto reply = [&](const std::string& speaker) {
        return Json::Object({{"type", "text"},
                             {"uid", speaker},
                             {"listener_id", annId},
                             {"timestamp", std::to_string(DateTime::UtcNow().ToUnixTimeMilliseconds() + 5)},
                             {"content", "hi Ann"}})
            .Dump();
    };
    // The same text into both, as the private module sends it; Ann's channel takes it as the copy of Bo's own.
    const std::string answer = reply(boId);
    asBo("sendChat", {"", "chats/dm_" + boId, answer});
    asBo("sendChat", {"", "chats/dm_" + annId, answer});
    asBo("sendChat", {"", "chats/dm_" + annId, answer});
    asBo("sendChat", {"", "chats/dm_" + annId, reply(annId)});
    asBo("deleteFirebaseDatabasePath", {"", "chats/dm_" + annId});
    Engine::StepFrames(130);
    // Ann holds two texts, her own and one answer. The repeated copy, the text in her name and the
    // attempt to delete her channel have all left no trace.
    ASSERT_THAT(Ids(*module.ChatMsgDic.At(boId)), testing::SizeIs(2));

    module.DeleteChatMessage(boId);
    Engine::StepFrames(130);
    EXPECT_FALSE(module.ChatMsgDic.Find(boId));
    // Bo was listening while he sent, so callbacks from those turns are cleared before the last
    // checks.
    heardByBo.clear();
    // Ending the old listening lets the later listen start afresh and deliver everything stored in
    // the channel.
    asBo("unlistenFirebaseDatabase", {"", "chats/dm_" + boId});
    asBo("listen", {"", "chats/dm_" + annId});
    EXPECT_THAT(heardByBo, IsEmpty());
    asBo("listen", {"", "chats/dm_" + boId});
    // Ann's deletion emptied only her channel; both texts are still in Bo's, in time order.
    EXPECT_THAT(heardByBo, ElementsAre(testing::HasSubstr("hello Bo"), testing::HasSubstr("hi Ann")));
}
