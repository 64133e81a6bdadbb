/*
 * Feeds small JSON messages to the in-app message queues and checks what is parsed, stored,
 * brought forward, shown and paid. ParsePackData puts a message in the waiting list or hands an
 * event to its listeners; TryRefreshCurrentPackData then moves the front of the list into
 * CurrentPackData, and showing, collecting or buying lets that pack leave. Most queue tests use
 * IamTestQueue, whose two store keys keep it apart from the game's own queue, though a message
 * sent by the device reaches both. The last test covers a separate dispatcher that holds an event
 * until a listener for its type registers.
 */
#include "game/core/time/TimerSystem.h"
#include "game/economy/currency/Currencies.h"
#include "game/economy/gifts/CycleGiftActivity.h"
#include "game/economy/inappmessage/InAppMessageEvent.h"
#include "game/economy/inappmessage/InAppMessageSystem.h"
#include "game/persistence/stores/SaveUtils.h"
#include "support/GameFixture.h"

using namespace Oxa::InAppMessage;
using Type = InAppMessagePackType;

namespace {

// A queue of its own keys, whose automatic showing answers as told and counts its calls.
class IamTestQueue : public InAppMessageSystemBase<IamTestQueue> {
public:
    // Both key names are repeated in InAppQueue::Clear. A key renamed here alone would leave packs
    // in the store, and the next test's queue would start with them.
    std::string SaveKey_CurrentPack() const override { return "Test_InAppMessage_CurrentPack"; }
    std::string SaveKey_PackWaitList() const override { return "Test_InAppMessage_WaitList"; }
    bool TryShowPackUIAuto() override {
        ++showCalls;
        return shows;
    }

    // False stands for a showing that did not start, so the queue goes on asking; a test sets it
    // to true to see the asking stop.
    bool shows = false;
    int showCalls = 0;
};

// The id is passed as text. The action is the part that decides the pack's kind and fields, so the
// tests vary it and leave the title alone.
std::string IamMessage(const std::string& id, const std::string& action) {
    return Json::Object({{"id", id}, {"title", "T"}, {"action", action}}).Dump();
}

// Lists the ids from the front, which is the next to become current. A list that was never created
// reads the same as an empty one here, so a test that cares about the difference looks at
// PackDataWaitList itself.
std::vector<std::string> WaitingIds(const InAppMessageQueue& queue) {
    std::vector<std::string> ids;
    if (queue.PackDataWaitList)
        for (const auto& pack : *queue.PackDataWaitList)
            ids.push_back(pack->id);
    return ids;
}

// Listeners are registered as plain function pointers and can capture nothing, so they report
// through this shared list. It outlives a test, which is why its user clears it first.
std::vector<std::string> heardEvents;
// Dereferences the found value without a check, so a message that reaches this listener must carry
// a level.
void HeardFirst(const InAppEventMap& map) {
    heardEvents.push_back("first:" + *map.Find("level"));
}
// Records itself before it throws: the entry proves it was called, and any entry after it proves
// that the failure did not stop the other listeners.
void HeardSecond(const InAppEventMap&) {
    heardEvents.push_back("second");
    throw Error("a listener that fails");
}

class InAppQueue : public GameTest {
protected:
    // The keys go before InitSystem, because that call restores whatever packs the store still
    // holds.
    InAppQueue() {
        Play("skip-tutorial");
        Clear();
        queue->InitSystem();
    }
    ~InAppQueue() override { Clear(); }

    void Clear() const {
        for (const std::string key : {"Test_InAppMessage_CurrentPack", "Test_InAppMessage_WaitList"})
            SaveUtils::DeleteKey(key);
    }
    // A new queue on the same store, as after a restart.
    std::unique_ptr<IamTestQueue> Restart() const {
        // The first queue stays alive and shares the store with this one. The new queue sees what
        // was saved up to this call; a later change made through the first needs another Restart
        // to be seen.
        auto next = std::make_unique<IamTestQueue>();
        next->InitSystem();
        return next;
    }

    // Declared before the plain pointer, which is initialised from it; members are set in order of
    // declaration.
    std::unique_ptr<IamTestQueue> owned = std::make_unique<IamTestQueue>();
    IamTestQueue* queue = owned.get();
};

} // namespace

TEST(InAppActions, EachKeyAndHostSetsItsFieldsAndAFaultLeavesNoKind) {
    struct Case {
        std::string action;
        Type type;
        std::function<bool(const InAppMessagePackData&)> check;
    };
    // For the rows where the kind alone matters.
    const auto any = [](const InAppMessagePackData&) { return true; };
    // Repeated keys differ by host: under inappmessage the last one counts, so payid=7 followed by
    // an empty payid leaves payID empty, while a second type under event gives None. An event's
    // dictionary counts its type too, hence 2 for type and level. A discount of 0.5 ends as 2, the
    // value a fresh pack also stores, while 3 is kept.
    const std::vector<Case> cases{
        {"x://inappmessage?type=gems&num=300&lt=0", Type::Gems,
         [](const auto& p) { return p.costNum == 300 && p.lifeTime == 0; }},
        {"x://inappmessage?lt=60", Type::None, any},
        {"x://event?type=sale&type=again", Type::None, any},
        {"x://event?type=sale&level=5", Type::Event,
         [](const auto& p) { return p.eventTypeStr == "sale" && p.eventKeyValueDict->Count() == 2; }},
        {"x://crosspromotion?type=free&pkg=", Type::CrossPromotion,
         [](const auto& p) { return p.crossPromotion_packageID.empty(); }},
        {"x://cross_promotion?package=org.example.other", Type::CrossPromotion,
         [](const auto& p) { return p.crossPromotion_packageID == "org.example.other"; }},
        {"x://cyclegift", Type::CycleGift, [](const auto& p) { return p.cycleGift_RemoteConfig.empty(); }},
        {"x://inappmessage?type=free&discount=0.5", Type::Free, [](const auto& p) { return p.discount == 2.0f; }},
        {"x://inappmessage?type=free&discount=3", Type::Free, [](const auto& p) { return p.discount == 3.0f; }},
        {"x://inappmessage?type=free&rewards=gems:450,coins,x:0,Dreamflower_1:1", Type::Free,
         [](const auto& p) {
             // Of four rewards two survive: coins has no amount and x has zero. Each survivor is
             // written as name, amount and source, with a semicolon between them.
             return p.RewardsContainer->ToString() ==
                    "inappmessage,:gems,450,inappmessage;Dreamflower_1,1,inappmessage";
         }},
        {"x://inappmessage?type=iap&payid=7&payid=&itemid=a&itemid=", Type::Pay,
         [](const auto& p) { return p.payID.empty() && p.itemid == "a"; }},
        {"x://inappmessage?type=gems&type=free", Type::Free, any},
        {"x://inappmessage?type=gems&type=diamonds", Type::None, any},
        {"x://inappmessage?type=ui&uiname=starterpack&area=event&sort=x&lt=", Type::UI,
         [](const auto& p) { return p.uiType == "starterpack" && p.packArea == "event" && p.lifeTime == 0; }},
        {"no scheme at all", Type::None, any},
    };
    // Parsing needs no InitSystem. One queue serves all rows because the results go into the pack
    // passed in, and that is new for each row.
    IamTestQueue queue;
    for (const Case& entry : cases) {
        InAppMessagePackData pack;
        queue.ParseActionStr(pack, entry.action);
        EXPECT_EQ(pack.packType, entry.type) << entry.action;
        EXPECT_TRUE(entry.check(pack)) << entry.action;
    }

    // Only the kind and the action are reset by a second parse; an empty action keeps the old one.
    InAppMessagePackData pack;
    queue.ParseActionStr(pack, "x://inappmessage?type=free&num=5");
    queue.ParseActionStr(pack, "x://inappmessage?type=ad");
    EXPECT_EQ(pack.costNum, 5);
    queue.ParseActionStr(pack, "");
    EXPECT_EQ(pack.packType, Type::None);
    EXPECT_EQ(pack.actionStr, "x://inappmessage?type=ad");

    // A picture is kept only from a secure address, and a message that is no object gives no pack.
    EXPECT_EQ(
        queue.ParseJsonToPackData(R"({"id":1,"image":"http://a/b.png","action":"x://inappmessage?type=ad"})")->imageStr,
        "");
    EXPECT_EQ(queue.ParseJsonToPackData(R"({"id":"a","image":"https://a/b.png"})")->imageStr, "https://a/b.png");
    // A numeric id becomes text, so 12 and "12" name the same message when ids are compared.
    EXPECT_EQ(queue.ParseJsonToPackData(R"({"id":12})")->id, "12");
    EXPECT_FALSE(queue.ParseJsonToPackData("[1]"));
    EXPECT_FALSE(queue.ParseJsonToPackData("not json"));
}

TEST(InAppStoredForm, WritesOnlyWhatIsSetAndReadsItBack) {
    InAppMessagePackData pack;
    pack.id = "m1";
    pack.titleStr = "Hello";
    // The whole text is compared, so the order of the keys counts as well. Version, kind, discount
    // and life time are written even though this pack set just its id and title.
    EXPECT_EQ(pack.ToJson().Dump(),
              R"({"version":2,"id":"m1","packType":0,"discount":"2","titleStr":"Hello","lifeTime":-1})");

    pack.packType = Type::Free;
    pack.RewardsContainer = RewardPackContainer("inappmessage", "");
    pack.RewardsContainer->AddReward(RewardPack("gems", 450));
    pack._hasShow = true;
    pack.ShowEndDate = DateTimeOffset(DateTime(2027, 1, 2, 3, 4, 5, DateTimeKind::Utc));
    pack.crossPromotion_packageID = "org.example";
    pack._hasAutoShowExecute = true;
    const Json stored = pack.ToJson();
    EXPECT_EQ(stored["rewards"].AsString(), "inappmessage,:gems,450,inappmessage");
    const auto back = InAppMessagePackData::FromJson(stored);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->ToJson(), stored);
    // Comparing the stored forms cannot reveal a field that neither of them writes, so this flag
    // is checked by itself: it was true before saving and is false after reading.
    EXPECT_FALSE(back->_hasAutoShowExecute);

    // Without an id there is nothing to store, and the result is a null value rather than an
    // object.
    InAppMessagePackData nameless;
    EXPECT_TRUE(nameless.ToJson().IsNull());
    EXPECT_FALSE(InAppMessagePackData::FromJson(Json::Object({{"id", "a"}})));
    // The version must be a number: the text "2" is refused just as a missing version is.
    EXPECT_FALSE(InAppMessagePackData::FromJson(Json::Object({{"version", "2"}, {"id", "a"}})));
}

TEST_F(InAppQueue, KeepsFiveWaitingDropsTheOldestAndNeverTakesAnIdTwice) {
    for (int i = 1; i <= 6; ++i)
        queue->ParsePackData(IamMessage(ToText(i), "x://inappmessage?type=free"));
    // Six messages for five places: adding 6 pushes out 1, the oldest.
    EXPECT_EQ(WaitingIds(*queue), (std::vector<std::string>{"2", "3", "4", "5", "6"}));

    queue->TryRefreshCurrentPackData();
    ASSERT_TRUE(queue->CurrentPackData);
    EXPECT_EQ(queue->CurrentPackData->id, "2");
    // Id 2 is now the current pack and 3 is waiting; both are refused. The pack under 3 stays
    // Free, so the newcomer does not replace its content either.
    queue->ParsePackData(IamMessage("2", "x://inappmessage?type=ad"));
    queue->ParsePackData(IamMessage("3", "x://inappmessage?type=ad"));
    EXPECT_EQ(WaitingIds(*queue), (std::vector<std::string>{"3", "4", "5", "6"}));
    EXPECT_EQ(queue->PackDataWaitList->front()->packType, Type::Free);

    // Once the current pack is gone, its id is taken again; a shown pack without a life time leaves at once.
    queue->SetPackShow("3");
    // Pack 3 is still waiting, and marking a pack that is not current as shown changes nothing.
    EXPECT_EQ(queue->CurrentPackData->id, "2");
    queue->SetPackShow("2");
    EXPECT_EQ(queue->CurrentPackData->id, "3");
    queue->ParsePackData(IamMessage("2", "x://inappmessage?type=ad"));
    EXPECT_EQ(WaitingIds(*queue).back(), "2");

    // Kinds that may not wait: an unresolved placeholder, a cross-promotion without a package, an event.
    for (const std::string action : {"x://inappmessage?type=remote_config",
                                     "x://crosspromotion?pkg=", "x://event?type=sale", "x://inappmessage?lt=5"})
        EXPECT_FALSE(queue->TryAddToPackDataList(queue->ParseJsonToPackData(IamMessage("k", action)))) << action;
}

TEST_F(InAppQueue, ACycleGiftPackWaitsUnshownWhileItsRowIsRegisteredByNoList) {
    // A remote value whose configuration reads: the content's lucky row, which has no "duration".
    queue->ParsePackData(IamMessage("c", "x://cyclegift?config_key=activity_cyclegift3"));
    // No configuration can be read under this key, so the message is dropped instead of waiting
    // for one.
    queue->ParsePackData(IamMessage("none", "x://cyclegift?config_key=iam_absent_row"));
    ASSERT_EQ(WaitingIds(*queue), std::vector<std::string>{"c"});
    for (int second = 0; second < 3; ++second)
        queue->TryRefreshCurrentPackData();
    ASSERT_TRUE(queue->CurrentPackData);
    EXPECT_EQ(queue->CurrentPackData->id, "c");
    EXPECT_EQ(Activity_CycleGift::Instance()->InitState(), ActivityModuleState::None);
    // A free pack is asked for at its first refresh. This one becomes current too, but three
    // refreshes pass without a request while the activity's state is None.
    EXPECT_EQ(queue->showCalls, 0);
    EXPECT_FALSE(queue->CurrentPackData->HasShow());
}

TEST_F(InAppQueue, APlaceholderTakesTheActionOfItsRemoteValue) {
    // The wait lets the remote value arrive before the message that names it is parsed.
    Play("sdk remote iam_test_action x://inappmessage?type=gems&num=9\n wait 1");
    queue->ParsePackData(IamMessage("r", "x://inappmessage?type=remote_config&config_key=iam_test_action"));
    ASSERT_EQ(WaitingIds(*queue), std::vector<std::string>{"r"});
    // The placeholder is resolved while the message is parsed, so the waiting pack already has the
    // kind and the number of the remote action.
    EXPECT_EQ(queue->PackDataWaitList->front()->packType, Type::Gems);
    EXPECT_EQ(queue->PackDataWaitList->front()->costNum, 9);
    queue->ParsePackData(IamMessage("e", "x://inappmessage?type=remote_config&config_key=iam_absent_action"));
    EXPECT_EQ(WaitingIds(*queue), std::vector<std::string>{"r"});
}

TEST_F(InAppQueue, AShownPackLastsItsLifeTimeAcrossARestartAndAnUnshownOneDoesNot) {
    queue->ParsePackData(IamMessage("a", "x://inappmessage?type=free&lt=3600"));
    queue->ParsePackData(IamMessage("b", "x://inappmessage?type=free"));
    queue->TryRefreshCurrentPackData();
    // One refresh both makes the pack current and asks for its showing. The answer is false, so
    // the pack still counts as unshown at the restart below.
    EXPECT_EQ(queue->showCalls, 1);

    // Unshown at the restart: gone, while the waiting pack is restored.
    auto restarted = Restart();
    EXPECT_FALSE(restarted->CurrentPackData);
    EXPECT_EQ(WaitingIds(*restarted), std::vector<std::string>{"b"});

    queue->SetPackShow("a");
    const DateTimeOffset end = queue->CurrentPackData->ShowEndDate;
    // The life time runs from the moment of showing, on the server's clock: 3600 seconds from now,
    // with two allowed for the time the test itself takes.
    EXPECT_NEAR((end - Oxa::TimerSystem::ServerUtcNow()).TotalSeconds(), 3600, 2);
    restarted = Restart();
    ASSERT_TRUE(restarted->CurrentPackData);
    EXPECT_EQ(restarted->CurrentPackData->id, "a");
    restarted->TryRefreshCurrentPackData();
    EXPECT_EQ(restarted->CurrentPackData->id, "a");

    // At the first second after the window the next waiting pack comes forward.
    restarted->CurrentPackData->ShowEndDate = Oxa::TimerSystem::ServerUtcNow().AddSeconds(-1);
    restarted->TryRefreshCurrentPackData();
    EXPECT_EQ(restarted->CurrentPackData->id, "b");

    // A collection that does not clean leaves the pack; one that does moves the queue on.
    restarted->SetPackCollect("b", 1, false);
    EXPECT_EQ(restarted->CurrentPackData->id, "b");
    restarted->SetPackCollect("b", 1, true);
    // Pack b was the last one, so moving on leaves no current pack.
    EXPECT_FALSE(restarted->CurrentPackData);
}

TEST_F(InAppQueue, EventMessagesGoToTheirListenersNewestFirstAndAreNeverStored) {
    heardEvents.clear();
    queue->Register("sale", &HeardFirst);
    queue->Register("sale", &HeardSecond);
    queue->ParsePackData(IamMessage("e1", "x://event?type=sale&level=5"));
    // The second listener registered later, so it hears first; it throws, and the first still gets
    // level 5.
    EXPECT_EQ(heardEvents, (std::vector<std::string>{"second", "first:5"}));
    queue->UnRegister("sale", &HeardSecond);
    queue->ParsePackData(IamMessage("e2", "x://event?type=other&level=6"));
    queue->ParsePackData(IamMessage("e3", "x://event?type=sale&level=7"));
    EXPECT_EQ(heardEvents.back(), "first:7");
    // Two entries from e1 and one from e3. The event of type other has no listener here and leaves
    // no trace.
    EXPECT_EQ(heardEvents.size(), 3u);
    // Null rather than empty: events do not even create the waiting list.
    EXPECT_FALSE(queue->PackDataWaitList);
    EXPECT_FALSE(SaveUtils::HasKey("Test_InAppMessage_WaitList"));
}

TEST_F(InAppQueue, MessagesOfTheDeviceArriveThroughTheListenerAndWaitForTheStart) {
    // The stand-in's own message of content/remote/inapp_messages.json came before the game's queue started.
    const auto game = InAppMessageSystem::Instance();
    ASSERT_TRUE(game->CurrentPackData);
    EXPECT_EQ(game->CurrentPackData->id, "iam_starter_2026");

    InAppMessageQueue::Debug_SendInAppMessage(IamMessage("cb", "x://inappmessage?type=free"));
    Play("wait 2");
    // The game's queue holds it behind its current pack; this one, empty, has made it current within the second.
    EXPECT_EQ(WaitingIds(*game), std::vector<std::string>{"cb"});
    ASSERT_TRUE(queue->CurrentPackData);
    EXPECT_EQ(queue->CurrentPackData->id, "cb");
    // A showing that does not start is asked for again each second; one that starts is not.
    const int asked = queue->showCalls;
    // How many ticks fell into the wait is not fixed, so the count is kept and the next check is
    // made relative to it.
    EXPECT_GE(asked, 1);
    queue->shows = true;
    Play("wait 3");
    EXPECT_EQ(queue->showCalls, asked + 1);
}

TEST_F(InAppQueue, PurchasesOfMessagesPayOutAndMoveTheQueueOn) {
    const auto game = InAppMessageSystem::Instance();
    // Removes the device's own message, which would otherwise stay current and keep free1 waiting.
    game->CleanCurrentPack();
    game->ParsePackData(IamMessage("free1", "x://inappmessage?type=free"));
    game->TryRefreshCurrentPackData();
    ASSERT_EQ(game->CurrentPackData->id, "free1");
    const int gems = Currencies::Premium();
    EXPECT_TRUE(game->GiveInAppMessageReward({{"gems", 40}}, 1.99f));
    EXPECT_EQ(Currencies::Premium(), gems + 40);
    EXPECT_FALSE(game->CurrentPackData);
    // With no current pack this way of paying refuses, unlike the push pack's below.
    EXPECT_FALSE(game->GiveInAppMessageReward({}, 1));

    // Without a current pack a push pack still pays, and keeps no record.
    EXPECT_TRUE(game->PushPack_PaySuccessCB({{"gems", 5}}, "IAM_PushUIPack_1", 261, 0.99f));
    EXPECT_EQ(Currencies::Premium(), gems + 45);
    EXPECT_TRUE(game->buySaveIDList.empty());

    // The same product twice and another: three purchases, two products, so the pack stays.
    game->ParsePackData(IamMessage("push", "x://inappmessage?type=ui&uiname=starterpack&lt=600"));
    game->TryRefreshCurrentPackData();
    // The record is read for the current pack, so this has to follow the refresh that brings push
    // forward.
    game->LoadPushPack_BuyData();
    for (const std::string id : {"IAM_PushUIPack_1", "IAM_PushUIPack_1", "IAM_PushUIPack_2"})
        game->PushPack_PaySuccessCB({{"gems", 1}}, id, 0, 1);
    EXPECT_EQ(game->buySaveIDList.size(), 3u);
    ASSERT_TRUE(game->CurrentPackData);
    game->buySaveIDList.clear();
    game->LoadPushPack_BuyData();
    // The list was emptied in memory and comes back whole, duplicates included, so the purchases
    // had reached the store.
    EXPECT_EQ(game->buySaveIDList.size(), 3u);
    // The third different product completes the set and the pack leaves, although its 600 seconds
    // are not over.
    game->PushPack_PaySuccessCB({{"gems", 1}}, "IAM_PushUIPack_3", 0, 1);
    EXPECT_FALSE(game->CurrentPackData);

    // The record belongs to its pack: another pack starts with nothing bought.
    game->ParsePackData(IamMessage("push2", "x://inappmessage?type=ui&uiname=starterpack"));
    game->TryRefreshCurrentPackData();
    game->LoadPushPack_BuyData();
    EXPECT_TRUE(game->buySaveIDList.empty());
    Play("wait 3\n settle");
}

namespace {

std::vector<std::string> dispatched;
void DispatchedFirst(const InAppEventMap& map) {
    dispatched.push_back("first:" + *map.Find("level"));
}
void DispatchedSecond(const InAppEventMap&) {
    dispatched.push_back("second");
    throw Error("a listener that fails");
}

} // namespace

TEST(InAppEvents, AMessageWaitsForItsTypesFirstListenerAndListenersHearItNewestFirst) {
    using Oxa::InAppMessage2::InAppMessageEvent;
    InAppMessageEvent events;
    dispatched.clear();
    events.hasAddListener = true; // Kept off the device's callback in this test.
    events.ParsePackData(IamMessage("a", "x://event?type=sale&level=1"));
    events.ParsePackData(IamMessage("b", "x://event?type=sale&level=2"));
    events.ParsePackData(IamMessage("c", "x://event?level=3"));
    ASSERT_TRUE(events.CacheMsgDict.ContainsKey("sale"));
    // A type holds one waiting message, and the newer replaces the older: level 1 is never
    // delivered.
    EXPECT_EQ(*events.CacheMsgDict.Find("sale")->msgContent.Find("level"), "2");

    events.Register("sale", &DispatchedFirst);
    EXPECT_EQ(dispatched, std::vector<std::string>{"first:2"});
    // Registering hands over the held message and removes it. The dictionary being empty also
    // shows that message c, which has no type, was not held.
    EXPECT_TRUE(events.CacheMsgDict.IsEmpty());
    events.Register("sale", &DispatchedSecond);
    events.ParsePackData(IamMessage("d", "x://event?type=sale&level=4&level=5"));
    // Of a repeated key the first value is kept here, 4 and not 5, the reverse of what the queue's
    // parser does with an inappmessage action. The listener that throws again does not stop the
    // older one.
    EXPECT_EQ(dispatched, (std::vector<std::string>{"first:2", "second", "first:4"}));

    const auto read = InAppMessageEvent::ReadMessage(IamMessage("e", "x://promo?type=news&x="));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->msgTarget, "promo");
    // The host may be any word, here promo, but just one of the two pairs is kept.
    EXPECT_EQ(read->msgContent.Count(), 1);
}
