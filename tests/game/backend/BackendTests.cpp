#include "game/backend/CloudFunctionDispatcher.h"
#include "game/backend/ServerManager.h"
#include "game/backend/ServerUtils.h"
#include "game/backend/Snap_Message.h"
#include "game/backend/account/FirebaseSystem.h"
#include "game/backend/config/RemoteConfig.h"
#include "game/backend/config/RemoteConfigSystem.h"
#include "game/backend/documents/FirestoreKV.h"
#include "game/backend/documents/Player_BaseInfo.h"
#include "game/persistence/service/SaveSet.h"
#include "game/persistence/stores/StoreGate.h"
#include "game/sdk/listener/ZentaSdkListener.h"
#include "game/social/mail/MailDocuments.h"
#include "game/world/objects/DrawnObject.h"
#include "support/FakeSdkRoad.h"
#include "support/GameFixture.h"
#include "support/SaveFixture.h"

namespace {

using testing::ElementsAre;

class Backend : public SaveTest {
protected:
    const StoreGate::Unwatched m_unwatched{"the backend's own tests, with documents of no feature"};
    Backend() {
        account->InitSystem();
        account->SignInAuto({});
        Engine::Run(1);
    }

    Action<const std::string&> Note(const std::string& label) {
        return [this, label](const std::string& text) { replies.push_back(label + text); };
    }

    Ref<FirebaseSystem> account = FirebaseSystem::Instance();
    std::vector<std::string> replies;
};

} // namespace

TEST_F(Backend, EachReplyAnswersOnlyTheOldestRequest) {
    account->ReadFirestoreAsync("otherdata", Note("absent "));
    sdk->Steer({"fail", "setFirestore"});
    for (const std::string name : {"first", "second"})
        account->SetFirestoreAsync(
            "otherdata", Json::Object({{name, "a|b"}}).Dump(), [=, this] { Note(name)(" set"); },
            [=, this] { Note(name)(" failed"); });
    account->ReadFirestoreAsync("otherdata", Note("read "));
    Engine::Run(1);
    EXPECT_THAT(replies, ElementsAre("absent {}", "first failed", "second set", R"(read {"second":"a|b"})"));
}

TEST_F(Backend, UploadsWaitForTheCheckAndStopWhenForbidden) {
    EXPECT_TRUE(account->IsFirebaseLinked());
    EXPECT_FALSE(ServerManager::IsCanSend());
    sdk->Steer({"fail", "play_baseinfo"});
    ServerManager::OnSignedIn("Normal");
    Engine::Run(1);
    EXPECT_FALSE(ServerManager::IsCanSend());

    ServerManager::SendAutoSaveInfo();
    Engine::Run(1);
    EXPECT_TRUE(ServerManager::IsCanSend());
    FirebaseSystem::Instance()->_forbidUploadCloudData = true;
    EXPECT_FALSE(ServerManager::IsCanSend());
}

// A feature that writes its values as the camp loads, before the run's cloud check has ended, loses nothing: they go up
// once the check lets the local game stay, the later value of a key over the earlier one. A restore forgets what was
// written before it, as the cloud's documents are the ones to keep then.
TEST_F(Backend, KeyValuesWrittenBeforeTheCheckGoUpWhenItEnds) {
    const auto returned = FirestoreKV_Returned::Instance();
    returned->SetKeyValue(Json::Object({{"RT_GiftPackBuyNum", "[1,0,0,0,0]"}}));
    EXPECT_FALSE(ServerManager::RestoreFrom(Json::Object()));
    returned->SetKeyValue(Json::Object({{"RT_StartTime", "20270201"}, {"RT_TumlinPower", 40}}));
    returned->SetKeyValue(Json::Object({{"RT_TumlinPower", 79}}));
    EXPECT_FALSE(ServerManager::IsCanSend());
    const auto read = [&] {
        replies.clear();
        account->ReadFirestoreAsync("returned_event", Note(""));
        Engine::Run(1);
        return replies;
    };
    // The document copies values of the save set: they go once the save that holds them is on disk.
    const auto saved = [] {
        for (const SaveSet::SaveBegun& begun : SaveSet::TakeAfterNextSave())
            begun()();
    };
    saved();
    EXPECT_THAT(read(), ElementsAre("{}"));

    ServerManager::OnSignedIn("Normal");
    Engine::Run(1);
    ASSERT_TRUE(ServerManager::IsCanSend());
    EXPECT_THAT(read(), ElementsAre(R"({"RT_StartTime":"20270201","RT_TumlinPower":79})"));
    // From then on a write goes with the next save.
    returned->SetKeyValue(Json::Object({{"RT_TumlinPower", 80}}));
    EXPECT_THAT(read(), ElementsAre(R"({"RT_StartTime":"20270201","RT_TumlinPower":79})"));
    saved();
    EXPECT_THAT(read(), ElementsAre(R"({"RT_StartTime":"20270201","RT_TumlinPower":80})"));
}

TEST_F(Backend, RepliesAreRoutedByNameAndBadOnesDropped) {
    CloudFunctionDispatcher::Route("f", Note(""));
    for (const char* reply : {"f", "f|{}", "g|{\"a\":1}", "f|{\"a\":\"|\"}", "f|{broken"})
        CloudFunctionDispatcher::OnCloudFunctionResult(reply);
    EXPECT_THAT(replies, ElementsAre("{\"a\":\"|\"}"));
    EXPECT_THAT(errors, testing::HasSubstr("[OnCloudFunctionResult] parse error!"));
}

// Each start of a game in the process registers the routes again, and a reply or a failure still reaches its handler
// once.
TEST_F(Backend, ARouteHearsEachReplyOnceHoweverOftenTheRoutesAreRegistered) {
    CloudFunctionDispatcher::OnRegistCloudFunction();
    CloudFunctionDispatcher::OnRegistCloudFunction();
    CloudFunctionDispatcher::Route("f", Note(""), true);
    ZentaSdkListener::Instance()->onCloudFunctionResult(R"(f|{"a":1})");
    ZentaSdkListener::Instance()->onCloudFunctionFailed(R"(f|{"error":"offline"})");
    EXPECT_THAT(replies, ElementsAre(R"({"a":1})", R"({"error":"offline"})"));
}

TEST_F(Backend, RemoteValuesFollowANewConfiguration) {
    EXPECT_EQ(RemoteConfigSystem::GetRemoteConfig_Int("fresh", 600), 600);
    for (const int value : {5, 0}) {
        sdk->Steer({"remote", "fresh", ToText(value)});
        Engine::Step();
        EXPECT_EQ(RemoteConfigSystem::GetRemoteConfig_Int("fresh", 600), value);
    }
}

TEST_F(Backend, TheUserLayerSwitchFollowsEachNewConfiguration) {
    for (const char* value : {"1", "0", "1", "2"}) {
        sdk->Steer({"remote", "display_userlayer_pack", value});
        Engine::Step();
        EXPECT_EQ(RemoteConfig::IsDisplayUserLayerPack(), std::string(value) == "1") << value;
    }
}

TEST_F(Backend, EachNewRemoteValueIsHandedOnceToEveryParserOfItsKey) {
    RemoteConfig::AddParser("prices", Note("first "));
    RemoteConfig::AddParser("prices", Note("second "));
    EXPECT_EQ(RemoteConfig::TryGetRemoteConfig("prices"), "");
    for (const char* value : {"a", "a", "", "b"}) {
        sdk->Steer({"remote", "prices", value});
        Engine::Step();
        RemoteConfig::TryGetRemoteConfig("prices");
    }
    // An empty value keeps the one stored; the new configuration alone hands a value on, asked or not.
    EXPECT_EQ(RemoteConfig::TryGetRemoteConfig("prices"), "b");
    EXPECT_THAT(replies, ElementsAre("first a", "second a", "first b", "second b"));
}

TEST_F(Backend, NamedDocumentsAnswerTheirOwnRequests) {
    account->ReadFirestoreAsync("configs", "event_newbie2", Note("2 "), Note("failed "));
    account->ReadFirestoreAsync("configs", "event_newbie", Note("1 "), Note("failed "));
    Engine::Run(1);
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_TRUE(replies[0].starts_with(R"(2 {"id":"event_newbie2")")) << replies[0];
    EXPECT_TRUE(replies[1].starts_with(R"(1 {"id":"event_newbie")")) << replies[1];
}

// Every sign-in and every read asks for the subscription to pushed messages; the SDK starts one snapshot in a run, and
// each pushed entry is heard once.
TEST(CloudDocuments, SubscribeOnceToPushedMessagesHoweverOftenTheyAreReadOrSignedIn) {
    const std::shared_ptr<FakeSdkRoad> road = FakeSdkRoad::Start();
    int heard = 0;
    // The routes outlive the test: what this one counts goes with it.
    Tracked listening;
    Snap_Message::Route("probe_message", Bind(&listening, [&](const std::string&) { ++heard; }));
    ServerManager::OnSignedIn("Normal");
    Player_BaseInfo::Instance()->Request();
    Mail_User::Instance()->Request();
    ServerManager::OnSignedIn("NeedCheckCloudData");
    Engine::Run(1);
    const auto snapshots = road->CallsOf("snapshotFirestore");
    ASSERT_EQ(snapshots.size(), 1u);
    EXPECT_EQ(snapshots[0].arguments.at(0).AsString(), "messages");

    NativeBridge::Post("onFirestoreSnapshot", R"(messages|{"probe_message":"1"})");
    Engine::Run(1);
    EXPECT_EQ(heard, 1);
}

TEST(AppVersions, CompareNumberByNumber) {
    struct Case {
        const char* installed;
        const char* required;
        bool passes;
    };
    const Case cases[] = {{"2.0.0", "1.0.0", true}, {"1.10", "1.9", true},    {"1.2", "1.2.0", false},
                          {"1.2.0", "1.2", true},   {"1.2.0", "1.2.0", true}, {"1.2.0", "1.3", false},
                          {"1.x", "1.0", true},     {"", "1.0", false},       {"1.0", "", false}};
    for (const Case& c : cases)
        EXPECT_EQ(Player_BaseInfo::CompareVersions(c.installed, c.required), c.passes)
            << c.installed << " against " << c.required;
}

TEST(ServerTimes, AreUtcWhateverTheDevicesZone) {
    WallClock::SetZoneOffset(TimeSpan::FromHours(9));
    EXPECT_EQ(ServerUtils::ToServerUTCTime("2024-03-15 10:00:00"), DateTime(2024, 3, 15, 10));
    EXPECT_EQ(ServerUtils::ToServerUTCTime("2024-03-15T10:00:00+02:00"), DateTime(2024, 3, 15, 8));
    EXPECT_EQ(ServerUtils::ToServerUTCTime(""), DateTime::UnixEpoch());
    EXPECT_EQ(ServerUtils::ToServerUTCTime("soon"), DateTime::MinValue());
}

// Dates are read every second from the same texts: each text keeps its own date however many others are read between
// two reads of it, whatever the device's zone, and a text that does not read is reported at every read.
TEST(ServerTimes, KeepTheirDateAcrossReadsAndReportEachBadRead) {
    int errors = 0;
    const auto sink = Log::AddSink(
        [&errors](Log::Severity severity, const std::string&) { errors += severity == Log::Severity::Error; });
    for (int round = 0; round < 3; ++round) {
        WallClock::SetZoneOffset(TimeSpan::FromHours(round == 1 ? -5 : 9));
        for (int day = 1; day <= 28; ++day) {
            const std::string text = "2024-02-" + std::string(day < 10 ? "0" : "") + std::to_string(day) + " 10:00:00";
            EXPECT_EQ(ServerUtils::ToServerUTCTime(text), DateTime(2024, 2, day, 10)) << text;
            EXPECT_EQ(ServerUtils::ToServerUTCTime("2024-03-15T10:00:00+02:00"), DateTime(2024, 3, 15, 8));
        }
        for (int read = 0; read < 2; ++read)
            EXPECT_EQ(ServerUtils::ToServerUTCTime("soon"), DateTime::MinValue());
    }
    Log::RemoveSink(sink);
    WallClock::SetZoneOffset(TimeSpan::Zero());
    EXPECT_EQ(errors, 6);
}

// A game whose power falls after it has sent its summary to the cloud takes that summary for its own also once it has
// started again, where it offered its own upload as another device's save at every start and sent nothing more; a
// summary that it did not send, of the same stars and power, is still another's.
TEST_F(GameTest, TheGamesOwnSummaryIsNoRivalSaveOnceItStartsAgainWithLessPower) {
    Play("skip-tutorial\n settle");
    DrawnObject::CheatDragonPowerTo(60);
    Player_BaseInfo::Instance()->SendData(false);
    Play("wait 1");
    DrawnObject::CheatDragonPowerTo(50);
    // The summary as the next run holds it, which has sent nothing yet.
    struct Summary : Player_BaseInfo {
        using Player_BaseInfo::m_cloudData;
    } restarted;
    bool received = false;
    restarted.Request([&](bool read) { received = read; });
    Play("wait 1");
    ASSERT_TRUE(received);
    ASSERT_EQ(restarted.camp_power, 60);
    EXPECT_FALSE(restarted.IsAheadOfLocalSave());

    Json other = restarted.m_cloudData;
    other.Set("last_time", "2027-01-01T00:00:00Z");
    restarted.ParseCloudData(other.Dump());
    EXPECT_TRUE(restarted.IsAheadOfLocalSave());
}
