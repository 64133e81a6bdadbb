#include "game/backend/account/FirebaseSystem.h"
#include "game/devtools/DeveloperActions.h"
#include "game/hud/settings/UI_Setting_Social.h"
#include "game/sdk/bridge/ZentaSdk.h"
#include "game/services/social/UI_ContactUs.h"
#include "game/ui/text/LanguageManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/text/Toast.h"
#include "platform/DesktopSdk.h"
#include "support/GameFixture.h"

namespace {

// The text of one of the stand-in SDK's own screens ("SdkSheet", "SdkNotice"), empty when none shows.
std::string SdkScreenText(const std::string& screen) {
    const Ref<SceneObject> shown = Scenes::Find(screen);
    if (!shown)
        return "";
    std::string text;
    for (const Ref<Label>& label : shown->GetComponentsInChildren<Label>())
        text += label->GetText() + "|";
    return text;
}

class Social : public GameTest {
protected:
    Social() { Play("skip-tutorial"); }
};

TEST_F(Social, TheSettingsRowOpensOnlyWebPagesEachByItsRoute) {
    UI_Setting_Social::Pages& pages = UI_Setting_Social::Addresses();
    const UI_Setting_Social::Pages built = pages;
    pages = {"https://video.example.invalid/tumlins", "https://book.example.invalid/tumlins", "", "file:///etc/passwd",
             "javascript:alert(1)"};
    const std::string missing = ScriptLocalization::Get("App/LinkUnavailable");
    const struct {
        const char* button;
        bool sdkAsks; // the SDK's page viewer, whose stand-in asks before it opens anything
        bool notice;  // the game's notice of a page it cannot open
    } cases[] = {
        {"YouTube", true, false},   {"Facebook", false, false}, // Facebook goes to the system browser
        {"Instagram", false, true}, {"TikTok", false, true},    {"X", false, true},
    };
    Play("press Settings\n settle\n wheel -10\n wait 1\n press Community\n wait 2");
    for (const auto& [button, sdkAsks, notice] : cases) {
        SCOPED_TRACE(button);
        Toast::Hide();
        Play(Concat("press SocialPopup/", button, "\n wait 0.3"));
        const std::string sheet = SdkScreenText("SdkSheet");
        EXPECT_EQ(!sheet.empty(), sdkAsks) << sheet;
        if (sdkAsks) {
            EXPECT_THAT(sheet, testing::HasSubstr(pages.youtube));
            Play("press SdkCancel\n wait 0.3");
        }
        EXPECT_EQ(Toast::ShownText(), notice ? missing : "");
    }
    pages = built;
}

// The computer's stand-in for a phone's share sheet, and its notice for a share it cannot make, speak the language
// shown, as a phone's own sheets do.
TEST_F(Social, TheShareSheetAndItsNoticeSpeakTheLanguageShown) {
    LanguageManager::SetCurrentLangaugeCode("de");
    ZentaSdk::Instance()->ShareWithURL("friend", "https://share.example.invalid/tumlins", "Komm spielen");
    Play("wait 0.3");
    const std::string sheet = SdkScreenText("SdkSheet");
    EXPECT_THAT(sheet, testing::HasSubstr("Teilen|"));
    EXPECT_THAT(sheet, testing::HasSubstr("Abbrechen|"));
    EXPECT_THAT(sheet, testing::Not(testing::HasSubstr("Share|")));
    Play("press SdkCancel\n wait 0.3");
    ZentaSdk::Instance()->Share();
    Play("wait 0.3");
    EXPECT_EQ(SdkScreenText("SdkNotice"), "In der Desktop-Version nicht verfügbar|");
    LanguageManager::SetCurrentLangaugeCode("en");
}

// A bridge that refuses the SDK's page viewer, as a phone without the support service does, and notes the rest.
class RefusingBridge : public NativeBridge {
public:
    Json Call(const std::string& method, const std::vector<Json>& arguments) override {
        if (method == "displayUrl")
            throw Error("no support service");
        calls.push_back(method + Json(arguments).Dump());
        return {};
    }
    std::vector<std::string> calls;
};

TEST_F(Social, ContactUsOpensTheSupportFormOrFallsBackWhenTheSdkThrows) {
    // The stand-in shows the support form's page as a page of its own.
    DeveloperActions::ContactUs();
    Play("wait 0.3");
    EXPECT_THAT(SdkScreenText("SdkSheet"), testing::HasSubstr("Contact Us"));
    Play("press SdkCancel\n wait 0.3");

    const auto refusing = std::make_shared<RefusingBridge>();
    NativeBridge::Install(refusing);
    Toast::Hide();
    DeveloperActions::ContactUs();
    const std::string uid = FirebaseSystem::Instance()->FirebaseID();
    const auto logged = Lists::Where(refusing->calls, [&uid](const std::string& call) {
        return Text::StartsWith(call, "logError") &&
               Text::Contains(call, "[Event_ContactUsTapped] error,uid:" + uid + ",");
    });
    EXPECT_EQ(logged.size(), 1u) << Text::Join("\n", refusing->calls);
    // Without an address of the game's page, the game says that it cannot open one.
    EXPECT_EQ(Toast::ShownText(), ScriptLocalization::Get("App/LinkUnavailable"));
    NativeBridge::Install(Platform::DesktopSdk::Create(Application::DataFolder()));
}

TEST_F(Social, TheUnreadCountReachesEverySubscriberAsANumber) {
    struct Listener : Tracked {
        void Heard(int count) { counts.push_back(count); }
        std::vector<int> counts;
    } first, second;
    SceneObject::Create("SupportDelegate")->AddComponent<ZoHelpshiftDelegate>();
    const Ref<ZoHelpshiftDelegate> support = ZoHelpshiftDelegate::Instance();
    ASSERT_TRUE(support);
    support->didReceiveUnreadMessagesCount("4"); // nobody listens yet
    support->SubscribeToNotificationCountChange(&first, &Listener::Heard);
    support->SubscribeToNotificationCountChange(&second, &Listener::Heard);
    for (const char* text : {"3", "0", "seven", "", "2147483648"})
        support->didReceiveUnreadMessagesCount(text);
    support->UnsubscribeToNotificationCountChange(&second, &Listener::Heard);
    support->didReceiveUnreadMessagesCount("12");
    support->helpshiftSessionEnded();
    EXPECT_EQ(first.counts, (std::vector<int>{3, 0, -1, -1, -1, 12}));
    EXPECT_EQ(second.counts, (std::vector<int>{3, 0, -1, -1, -1}));
}

TEST_F(Social, TheHudSocialButtonStartsHiddenAndItsConfirmOnlyCloses) {
    Templates::Instantiate("Kivo/Twitter_Button");
    Play("wait 0.5");
    const Ref<Twitter_Button> button = Twitter_Button::Instance();
    ASSERT_TRUE(button);
    EXPECT_FALSE(button->ButtonContainerObj->IsActiveSelf());
    const int panelsBefore = static_cast<int>(DescribeGame(session)["panels"].Size());
    button->Event_Pressed();
    Play("settle");
    EXPECT_EQ(DescribeGame(session)["panels"][0].AsString(), "Kivo/UIPanel_GenericPopup2");
    Play("press Confirm\n settle");
    EXPECT_EQ(static_cast<int>(DescribeGame(session)["panels"].Size()), panelsBefore);
    EXPECT_EQ(SdkScreenText("SdkSheet"), "");
}

} // namespace
