/*
 * Checks the desktop SDK from the game's side: a test makes a call, lets the engine run some
 * frames and compares the callbacks that arrive, each flattened to one line of text. Device does
 * this round trip, with a folder for each device name and one shared.db between them. Steer plays
 * the world outside the game, such as the store, an ad or the server. Tests about kills and
 * sharing run a Device in a forked process and judge from the parent what it left behind. The
 * clock and the term resolver belong to the whole process, so the tests that set them clear them
 * again.
 */
#include "engine/assets/Terms.h"
#include "platform/DesktopSdk.h"
#include "platform/device/Reports.h"

#include <csignal>
#include <gmock/gmock.h>
#include <sys/wait.h>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// One game's view of the stand-in SDK. All devices of a test share a backend.
class Device : public Tracked {
public:
    // The name picks the folder, so a second Device of the same name opens what the first one
    // stored. That is how a test looks at the state after a kill or a restart.
    explicit Device(const std::string& name)
        : sdk(Platform::DesktopSdk::Create(Application::DataFolder() / name, Application::DataFolder() / "shared.db")) {
        // Every Device of the process listens to the same bridge, so one also collects the replies
        // meant for another; Ask drops those before its own call. The listener holds this, which
        // ties it to the object's address.
        NativeBridge::Received().Add(this, [this](const std::string& callback, const std::string& text) {
            m_replies.push_back(callback + ' ' + text);
        });
        // The replies to the sign-in are dropped here, so that a test's first Ask returns nothing
        // but its own callbacks.
        Ask("signIn");
    }

    // Gives the callbacks that follow, each as "name text".
    std::vector<std::string> Ask(const std::string& method, const std::vector<Json>& arguments = {}) {
        m_replies.clear();
        sdk->Call(method, arguments);
        // A callback must not arrive from inside the call: the game may expect it only once frames
        // run. Anything collected at this point fails the test.
        EXPECT_THAT(m_replies, IsEmpty());
        return Wait();
    }
    std::vector<std::string> Wait() {
        // With two devices in a test the other one may have been installed last, so each wait puts
        // its own SDK back before the frames run.
        NativeBridge::Install(sdk);
        // The frames are a fixed allowance, not a wait for a certain reply: what comes later is
        // left for the next Wait, or cleared by the next Ask.
        Engine::StepFrames(20);
        return std::exchange(m_replies, {});
    }
    std::string Id() { return sdk->Call("getFirebaseUserId", {}).AsString(); }

    std::shared_ptr<Platform::DesktopSdk> sdk;

private:
    std::vector<std::string> m_replies;
};

// Runs the work in another process, which is then killed without a chance to tidy up.
pid_t StartAndKill(const std::string& deviceName, const std::function<void(Device&)>& work) {
    // Called before the fork, with its result unused, so that parent and child go on from the same
    // data folder.
    Application::DataFolder();
    const pid_t child = fork();
    if (child == 0) {
        Device device(deviceName);
        work(device);
        // SIGKILL cannot be caught, so no destructor or exit handler runs and the child does not
        // go on into the test runner. What the parent finds was written by the calls themselves.
        raise(SIGKILL);
    }
    // The parent returns at once, while the child may still be working. The caller has to wait for
    // this process before it relies on the work being complete.
    return child;
}

} // namespace

TEST(DesktopSdk, ValuesDocumentsAndOrdersSurviveAKill) {
    // The wait comes before the second Device opens the same folder, so the two do not overlap and
    // the values read below come from storage.
    waitpid(StartAndKill("a",
                         [](Device& device) {
                             // 1 << 40 is 1099511627776, too large for 32 bits, so a value cut
                             // short on its way would show.
                             device.Ask("mmSetLongValue2", {"c", "k", int64_t{1} << 40});
                             device.Ask("mmSetBoolValue", {"k", true});
                             device.Ask("setFirestore", {"otherdata", R"({"stars":3})"});
                             device.sdk->Steer({"payment", "buy"});
                             device.Ask("pay", {7, "gems", "{}"});
                         }),
            nullptr, 0);

    Device device("a");
    EXPECT_EQ(device.sdk->Call("mmGetLongValue2", {"c", "k", 0}).AsInt64(), int64_t{1} << 40);
    EXPECT_TRUE(device.sdk->Call("mmGetBoolValue", {"k", false}).AsBool());
    // Nothing was stored under "other", so the default of 5 comes back although "k" exists both
    // under "c" and by itself.
    EXPECT_EQ(device.sdk->Call("mmGetIntValue2", {"other", "k", 5}).AsInt(), 5);
    EXPECT_THAT(device.Ask("readFirestore", {"otherdata"}),
                ElementsAre(R"(onFirestoreReadData otherdata|{"stars":3})"));

    const std::vector<std::string> orders = device.Ask("query", {-1});
    ASSERT_THAT(orders, ElementsAre(StartsWith("onPaymentSuccessWithPurchase 7|")));
    // The reply reads "onPaymentSuccessWithPurchase 7|second|token", so splitting at the bars
    // leaves the callback name with the 7 at index 0 and the token at index 2. Consuming that
    // token is what takes the order out of later queries.
    const std::string token = Text::Split(orders[0], '|').at(2);
    EXPECT_THAT(device.Ask("consumePurchase", {token}), ElementsAre("onConsumeSuccess " + token));
    EXPECT_THAT(device.Ask("query", {-1}), IsEmpty());
}

// A payment whose answer is lost is told as failed, and its order waits in the store for the game's next query.
TEST(DesktopSdk, AnUnheardPaymentIsReportedAtTheNextQuery) {
    Device device("a");
    device.sdk->Steer({"payment", "unheard"});
    EXPECT_THAT(device.Ask("pay", {7, "gems", "{}"}), ElementsAre(StartsWith("onPaymentFail 7")));
    EXPECT_THAT(device.Ask("query", {-1}), ElementsAre(StartsWith("onPaymentSuccessWithPurchase 7|TEST.")));
}

TEST(DesktopSdk, TwoProcessesShareDocumentsAndChat) {
    const pid_t other = StartAndKill("b", [](Device& device) {
        device.Ask("setFirestore", {"otherdata", R"({"name":"Bo"})"});
        device.Ask("sendChat", {"", "chats/1", Json::Object({{"from", device.Id()}, {"uid", device.Id()}}).Dump()});
    });
    Device device("a");
    // The other process may send before or after this listen starts. The message is therefore
    // gathered from both sides of the waitpid, and exactly one is expected, so a message told
    // twice fails as well as one lost.
    std::vector<std::string> heard = device.Ask("listen", {"", "chats/1"});
    waitpid(other, nullptr, 0);
    Lists::AddRange(heard, device.Wait());

    ASSERT_THAT(heard, ElementsAre(StartsWith("onChatMessage {")));
    // The id of the other player is known only to the killed process, so it is taken from the
    // message it sent.
    const Json sender = Json::Parse(heard[0].substr(heard[0].find('{')))["from"];
    // The other player's documents are their own; the server hands out what others may see of them.
    EXPECT_THAT(device.Ask("readFirestore", {"otherdata", sender}),
                ElementsAre(StartsWith("onFirestoreReadFail otherdata|" + sender.AsString() + "|")));
    // This player has written no such document and gets an empty one, not the "Bo" that the other
    // stored under the same name.
    EXPECT_THAT(device.Ask("readFirestore", {"otherdata"}), ElementsAre("onFirestoreReadData otherdata|{}"));
    // The channel holds neither player's id, so neither may delete it; a channel named after its owner they may.
    EXPECT_THAT(device.Ask("deleteFirebaseDatabasePath", {"", "chats/1"}), IsEmpty());
    const std::string own = "chats/private_" + device.Id();
    device.Ask("listen", {"", own});
    ASSERT_THAT(device.Ask("sendChat", {"", own, Json::Object({{"uid", device.Id()}}).Dump()}),
                ElementsAre(StartsWith("onChatMessage {")));
    EXPECT_THAT(device.Ask("deleteFirebaseDatabasePath", {"", own}), ElementsAre(StartsWith("onChatMessageRemoved")));
}

TEST(DesktopSdk, MergesUpdatesAndReportsChanges) {
    Device device("a");
    device.Ask("setFirestore", {"messages", R"({"a":{"x":1},"b":2})"});
    device.Ask("vorivFirestore", {"messages", R"({"a":{"y":2}})"});
    // The keys are paths into the document: "b.c":3 puts an object where the number 2 was, and
    // "a.x":null leaves "a" without an "x" rather than with a null one.
    EXPECT_THAT(device.Ask("updateFirestore", {"messages", "7", R"({"a.x":null,"b.c":3})"}),
                ElementsAre("onFirestoreUpdateSuccess messages|7"));
    // A document has to be an object. The snapshot that follows shows that the refused array
    // changed nothing.
    EXPECT_THAT(device.Ask("setFirestore", {"messages", "[]"}), ElementsAre("onFirestoreSetFail messages"));
    EXPECT_THAT(device.Ask("snapshotFirestore", {"messages"}),
                ElementsAre(R"(onFirestoreSnapshot messages|{"a":{"y":2},"b":{"c":3}})"));
    device.sdk->Steer({"message", "gift", "5"});
    // Wait and not Ask, since the game makes no call here: the change comes from outside and is
    // reported unasked.
    EXPECT_THAT(device.Wait(), ElementsAre(HasSubstr(R"("gift":5)")));
}

TEST(DesktopSdk, AnEmailLeadsToItsAccountOnlyWithThePassword) {
    Device first("a");
    Device second("b");
    ASSERT_NE(first.Id(), second.Id());
    first.Ask("signInWithEmailAndPassword", {"me@example.org", "opensesame"});
    EXPECT_FALSE(first.sdk->Call("isAnonymous", {}).AsBool());

    EXPECT_THAT(second.Ask("signInWithEmailAndPassword", {"me@example.org", "guess1"}),
                ElementsAre("onFirestoreConnectError wrong password"));
    // The address matches whatever its case, and the password is right, yet signing in this way
    // does not move the second device to the first one's account. That takes the sign-out and the
    // sign-in with a provider below.
    EXPECT_THAT(second.Ask("signInWithEmailAndPassword", {"ME@example.org", "opensesame"}),
                ElementsAre("onFirestoreLinkError password"));
    second.Ask("signOutFirestore");
    EXPECT_THAT(second.Ask("readFirestore", {"otherdata", first.Id()}), ElementsAre(StartsWith("onFirestoreReadFail")));
    second.Ask("setSignInProvider", {"password", "me@example.org", "opensesame"});
    EXPECT_THAT(second.Ask("signIn"), ElementsAre("onFirestoreConnected " + first.Id()));

    // Looks through the folders of both devices and the shared backend, so the password may not
    // stand in plain text in any file there.
    for (const Files::Path& file : Files::ListRecursive(Application::DataFolder()))
        EXPECT_FALSE(Text::Contains(*Files::Read(file), "opensesame")) << file;
}

TEST(DesktopSdk, FunctionsAnswerOrFail) {
    Device device("a");
    const auto claim = [&](const char* code) {
        return device.Ask("cloudfunction", {"admin-claim_cdk", Json::Object({{"cdk", code}}).Dump()}).at(0);
    };
    EXPECT_THAT(claim("welcome"), HasSubstr(R"("result":"ok")"));
    // The same code in other letters counts as the one already claimed.
    EXPECT_THAT(claim("WELCOME"), HasSubstr("claimed"));
    EXPECT_THAT(claim("LAUNCHDAY"), HasSubstr("expired"));
    EXPECT_THAT(device.Ask("cloudfunction", {"nobody-answers"}),
                ElementsAre(StartsWith("onCloudFunctionFailed nobody-answers|")));
    device.sdk->Steer({"fail", "date"});
    // The steered failure is used up by one call: the same function answers the next time.
    EXPECT_THAT(device.Ask("cloudfunction", {"date"}), ElementsAre(StartsWith("onCloudFunctionFailed")));
    EXPECT_THAT(device.Ask("cloudfunction", {"date"}),
                ElementsAre(StartsWith(R"(onCloudFunctionResult date|{"result":"ok","value":1)")));
    EXPECT_THROW(device.sdk->Steer({"payment", "maybe"}), Error);
}

TEST(DesktopSdk, AnAdRewardsOnceAndOnlyWhenFinished) {
    Device device("a");
    device.sdk->Steer({"ad", "finish"});
    // The order is part of the check: the reward comes after the ad is shown and before it closes,
    // and carries the 4 that was passed in.
    EXPECT_THAT(device.Ask("showRewardAd", {"shop", 4}),
                ElementsAre("adDidShown shop|2", "adReward shop|4", "adDidClose shop|2"));
    device.sdk->Steer({"ad", "close"});
    EXPECT_THAT(device.Ask("showRewardAd", {"shop", 4}), ElementsAre("adDidShown shop|2", "adDidClose shop|2"));
}

TEST(DesktopSdk, LogsStayCappedAcrossStarts) {
    const auto log = Application::DataFolder() / "a/analytics.log";
    {
        Device device("a");
        // Calls the SDK directly, as Ask would step 20 frames for each of the 3000 events.
        for (int i = 0; i < 3000; ++i)
            device.sdk->Call("trackEvent", {"event", std::string(1000, 'x')});
        EXPECT_LE(Files::Read(log)->size(), Platform::CappedLog::kMaxBytes);
    }
    // Each start goes on from the size the last one left, so a log most of the way to its cap is not let past it.
    constexpr int kLines = Platform::CappedLog::kMaxBytes / 1000 * 3 / 4;
    // Each start sends about three quarters of the cap: a cap of 1,000,000 would give 1000 * 3 / 4
    // = 750 events of 1000 characters. Two starts together exceed it, so a log that counted from
    // zero at each start would fail here.
    for (int start = 0; start < 2; ++start) {
        Device device("a");
        for (int i = 0; i < kLines; ++i)
            device.sdk->Call("trackEvent", {"event", std::string(1000, 'x')});
        EXPECT_LE(Files::Read(log)->size(), Platform::CappedLog::kMaxBytes) << "start " << start;
    }
}

// A report log's lines go to its own file only: a second name of a file elsewhere laid at its name, or a link put
// there while it is written, leave what is elsewhere as it was.
TEST(DesktopSdk, ReportLogsWriteNothingElsewhere) {
    const Files::Path file = Application::DataFolder() / "capped.log";
    const Files::Path elsewhere = Application::DataFolder().parent_path() / "elsewhere.log";
    for (const bool whileWritten : {false, true}) {
        SCOPED_TRACE(whileWritten ? "a link put at its name while it is written" : "a second name laid at its name");
        // Clears the name left by the round before. Removing a link takes away the link and not
        // the file it points to.
        std::filesystem::remove(file);
        ASSERT_TRUE(Files::WriteAtomic(elsewhere, "elsewhere"));
        if (!whileWritten)
            std::filesystem::create_hard_link(elsewhere, file);
        Platform::CappedLog log(file);
        log.Write("a first line");
        if (whileWritten) {
            std::filesystem::remove(file);
            // The swap falls between two writes of one open log, so the next line meets a link
            // where its own file was.
            std::filesystem::create_symlink(elsewhere, file);
        }
        log.Write("a line");
        EXPECT_EQ(Files::Read(elsewhere), "elsewhere");
    }
    std::filesystem::remove(file);
    std::filesystem::remove(elsewhere);
}

TEST(DesktopSdk, SharedDocumentsComeFromWhatWasWrittenThenTheCalendarThenTheContent) {
    // Set before the Device is made, so that its start already sees this date. The schedule
    // expected below begins on the day before it.
    WallClock::SetSource([] { return DateTime(2026, 12, 29, 12, 0, 0, DateTimeKind::Utc); });
    Device device("a");
    const auto read = [&](const std::string& id) {
        const std::vector<std::string> replies = device.Ask("readFirestore", {"configs", id});
        EXPECT_THAT(replies, ElementsAre(StartsWith("onFirestoreReadData configs|" + id + "|{")));
        // The JSON starts at the first brace, as neither the callback's name nor the ids used here
        // hold one. With no reply at all, at(0) throws and ends the test.
        return Json::Parse(replies.at(0).substr(replies.at(0).find('{')));
    };
    const Json schedule = read("event_config");
    ASSERT_GE(schedule["events"].Size(), 1);
    EXPECT_EQ(schedule["events"][0]["event_id"].AsString(), "event_harvest");
    EXPECT_EQ(schedule["events"][0]["dates"][0]["start"].AsString(), "2026-12-28 00:00:00Z");
    EXPECT_EQ(read("event_harvest")["id"].AsString(), "event_harvest");

    // A script puts another schedule on top, as the server would write it; a game cannot.
    device.sdk->Steer({"document", "configs", "event_config", R"({"events":[]})"});
    EXPECT_EQ(read("event_config"), Json::Parse(R"({"events":[]})"));
    EXPECT_THAT(device.Ask("setFirestore", {"configs", R"({"events":[1]})"}),
                ElementsAre("onFirestoreSetFail configs"));
    EXPECT_EQ(read("event_config"), Json::Parse(R"({"events":[]})"));
    EXPECT_THROW(device.sdk->Steer({"document", "configs", "x", "[]"}), Error);

    EXPECT_THAT(device.sdk->Call("getRemoteConfigString", {"holidayparty_config"}).AsString(),
                HasSubstr(R"("startDate":"2026-12-15 00:00:00Z")"));
    device.sdk->Steer({"remote", "holidayparty_config", "{}"});
    EXPECT_EQ(device.sdk->Call("getRemoteConfigString", {"holidayparty_config"}).AsString(), "{}");
    // The clock is shared by the process; an empty source takes the fixed date away again.
    WallClock::SetSource({});
}

TEST(DesktopSdk, TheStoreAndTheInAppMessagesSpeakTheLanguageOfTheDevice) {
    std::string language = "de";
    const std::map<std::pair<std::string, std::string>, std::string> terms = {
        {{"de", "Sdk/Store/11"}, "Prise Edelsteine"},
        {{"ru", "Sdk/Store/11"}, "Щепотка самоцветов"},
        {{"de", "Sdk/InAppMessage/iam_starter_2026/Title"}, "Starterpakete"},
        {{"de", "Sdk/InAppMessage/iam_starter_2026/Body"}, "Drei Pakete"}};
    // The resolver refers to the local language and terms, so assigning to language changes later
    // lookups. A term that is not found resolves to its own key.
    Terms::SetResolver([&](const std::string& key) {
        const auto found = terms.find({language, key});
        return found == terms.end() ? key : found->second;
    });
    Device device("a");
    const std::vector<std::string> started = device.Ask("onCreate");
    // The start brings other callbacks too, so the message is searched for by name and not
    // expected at a fixed place.
    const auto message = std::ranges::find_if(
        started, [](const std::string& reply) { return reply.starts_with("onInAppMessageDisplayed "); });
    ASSERT_NE(message, started.end());
    const Json delivered = Json::Parse(message->substr(message->find(' ') + 1));
    EXPECT_EQ(delivered["title"], Json("Starterpakete"));
    EXPECT_EQ(delivered["body"], Json("Drei Pakete"));

    const auto title = [&](const std::string& payId) {
        return Json::Parse(device.sdk->Call("getPaymentData", {payId}).AsString())["title"].AsString();
    };
    EXPECT_EQ(title("11"), "Prise Edelsteine");
    EXPECT_EQ(Json::Parse(device.sdk->Call("getPaymentDatas", {}).AsString())["11"]["title"], Json("Prise Edelsteine"));
    // A language chosen later is the one the store lists in at its next answer; a title it lacks stays empty.
    language = "ru";
    EXPECT_EQ(title("11"), "Щепотка самоцветов");
    // No term is given for this product, so the resolver hands back the key; the store must list
    // an empty title and not show that key.
    EXPECT_EQ(title("12"), "");
    // Must come before the locals that the resolver refers to go out of scope.
    Terms::SetResolver({});
}
