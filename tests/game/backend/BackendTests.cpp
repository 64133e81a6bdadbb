#include "game/backend/CloudFunctionDispatcher.h"
#include "game/backend/ServerManager.h"
#include "game/backend/ServerUtils.h"
#include "game/backend/account/FirebaseSystem.h"
#include "game/backend/config/RemoteConfigSystem.h"
#include "support/SaveFixture.h"

namespace {

using testing::ElementsAre;

class Backend : public SaveTest {
protected:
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
    account->ReadFirestoreAsync("box", Note("absent "));
    sdk->Steer({"fail", "setFirestore"});
    for (const std::string name : {"first", "second"})
        account->SetFirestoreAsync(
            "box", Json::Object({{name, "a|b"}}).Dump(), [=, this] { Note(name)(" set"); },
            [=, this] { Note(name)(" failed"); });
    account->ReadFirestoreAsync("box", Note("read "));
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
    FirebaseSystem::_forbidUploadCloudData = true;
    EXPECT_FALSE(ServerManager::IsCanSend());
}

TEST_F(Backend, RepliesAreRoutedByNameAndBadOnesDropped) {
    CloudFunctionDispatcher::Route("f", Note(""));
    for (const char* reply : {"f", "f|{}", "g|{\"a\":1}", "f|{\"a\":\"|\"}", "f|{broken"})
        CloudFunctionDispatcher::OnCloudFunctionResult(reply);
    EXPECT_THAT(replies, ElementsAre("{\"a\":\"|\"}"));
    EXPECT_THAT(errors, testing::HasSubstr("[OnCloudFunctionResult] parse error!"));
}

TEST_F(Backend, RemoteValuesFollowANewConfiguration) {
    EXPECT_EQ(RemoteConfigSystem::GetRemoteConfig_Int("fresh", 600), 600);
    for (const int value : {5, 0}) {
        sdk->Steer({"remote", "fresh", ToText(value)});
        Engine::Step();
        EXPECT_EQ(RemoteConfigSystem::GetRemoteConfig_Int("fresh", 600), value);
    }
}

TEST(ServerTimes, AreUtcWhateverTheDevicesZone) {
    WallClock::SetZoneOffset(TimeSpan::FromHours(9));
    EXPECT_EQ(ServerUtils::ToServerUTCTime("2024-03-15 10:00:00"), DateTime(2024, 3, 15, 10));
    EXPECT_EQ(ServerUtils::ToServerUTCTime("2024-03-15T10:00:00+02:00"), DateTime(2024, 3, 15, 8));
    EXPECT_EQ(ServerUtils::ToServerUTCTime(""), DateTime::UnixEpoch());
    EXPECT_EQ(ServerUtils::ToServerUTCTime("soon"), DateTime::MinValue());
}
