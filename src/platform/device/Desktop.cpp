/*
 * Registers a desktop answer for each platform method named here, so that the game can call a
 * phone's features without a phone. AddDesktopMethods fills the method table; later calls by name
 * land on a constant or on a handler that reads its arguments and shows a notice or a sheet. The
 * handlers share one Screens object by reference, so it has to outlive their use, while the device
 * id is copied into the handler that needs it. Links are opened from a sheet's button and not by
 * the call itself.
 */
#include "platform/device/Desktop.h"

#include "base/Format.h"

#include "BuildSettings.h"

namespace Platform {
namespace {

constexpr const char* kPackageName = BuildSettings::kStoreId;
// Given to the notice when it is shown, so that its end does not depend on "hideProgressBar"
// alone.
constexpr float kLongestWaitNoticeSeconds = 15;

// What the player may ask for, and must be told is missing.
constexpr const char* kPhoneOnlyMethods[] = {"moreGame",
                                             "showGoogleLeaderBoards",
                                             "showGoogleLeaderBoard",
                                             "showGoogleAchievements",
                                             "playerFinder",
                                             "invite",
                                             "invitePlayers",
                                             "challenge",
                                             "like",
                                             "login",
                                             "loginGoogle",
                                             "openAlbum",
                                             "openCamera",
                                             "shareOnFacebook",
                                             "sharePhotos",
                                             "rate",
                                             "launchApp",
                                             "openFacebook",
                                             "support",
                                             "joinQQGroup",
                                             "showUserAgreementDialog",
                                             "showPrivacyDialog",
                                             "realNameVerify",
                                             "verifyIdCard"};
// These are still registered, with an empty constant, so a call by name finds a method and has no
// effect.
constexpr const char* kIgnoredMethods[] = {"onStart",
                                           "onResume",
                                           "onDestroy",
                                           "silentLoginGoogle",
                                           "logoutGoogle",
                                           "logoutFacebook",
                                           "logout",
                                           "resetGDPR",
                                           "checkSegmentStatus",
                                           "requestPostNotificationPermission",
                                           "checkUpdate",
                                           "inAppReview",
                                           "getMoreGames",
                                           "crossPromotionResPrepared",
                                           "crossPromotionFinished",
                                           "showInAppMessage",
                                           "checkHelpEngagement"};
// The answer is the boolean false here and an empty string for the next list, so a name's list
// also decides the type that its caller gets.
constexpr const char* kMethodsAnsweringNo[] = {
    "isGoogleLogin", "isLogin", "isDebugMode", "hasNotch", "hasGDPR", "hasApp", "isPostNotificationPermissionGranted"};
constexpr const char* kMethodsAnsweringNothing[] = {"me",
                                                    "friends",
                                                    "getFacebookUserInfo",
                                                    "getPushToken",
                                                    "getLocation",
                                                    "isCNProviderPlatform",
                                                    "getExtraData",
                                                    "getAppstore",
                                                    "cacheUrl",
                                                    "getLoadingPromotion"};

// The ids count from 1 and the order of the list is the contract: an entry inserted in the middle
// would shift every later id. With the locale "en_US" and version "1.2.3", id 6 gives "en", id 7
// "US", id 8 "123" and id 9 "1.2.3".
std::string ConfigValue(int configId, const std::string& deviceId) {
    // A locale without an underscore, such as "en", has one part, and the country is then empty.
    const std::vector<std::string> locale = Text::Split(Application::SystemLocale(), '_');
    // Built anew on each call, so the screen size and the locale are those of the moment of
    // asking.
    const std::vector<std::string> valuesFromOne = {
        kPackageName,                                   // app id
        "",                                             // leaderboard address
        "1",                                            // API version
        ToText(Screen::Width()),                        // screen width
        ToText(Screen::Height()),                       // screen height
        locale.front(),                                 // language
        locale.size() > 1 ? locale[1] : "",             // country
        Text::Replace(Application::Version(), ".", ""), // version code
        Application::Version(),                         // version name
        kPackageName,                                   // package name
        deviceId,                                       // UUID
    };
    // Id 0 becomes index -1 and id 12 index 11; both lie outside the eleven entries and answer an
    // empty string.
    return Lists::HasIndex(valuesFromOne, configId - 1) ? valuesFromOne[configId - 1] : "";
}

// Nothing leaves the machine unless the player says so.
void OfferLink(Screens& screens, const std::string& title, const std::string& url) {
    // Without an address the Open button would have nothing to open, so a notice takes the place
    // of the sheet.
    if (url.empty())
        return screens.ShowNotice(Said("Sdk/PageUnavailable", "This page is not available in the desktop version"));
    // The button's action runs after this function has returned, so it holds its own copy of the
    // address. Cancel carries no action.
    screens.ShowSheet(title, url,
                      {{"SdkOpenLink", Said("Sdk/Open", "Open"), [url] { Application::OpenUrl(url); }},
                       {"SdkCancel", Said("Sdk/Cancel", "Cancel"), {}}});
}

} // namespace

// The references to methods and screens are used differently: the first only during this call, the
// second by handlers long after it.
void AddDesktopMethods(NativeMethods& methods, Screens& screens, const std::string& deviceId) {
    for (const char* name : kPhoneOnlyMethods)
        methods.Add(name, [&screens](const Arguments&) {
            // The text is looked up when the method is called, not when it is registered.
            screens.ShowNotice(Said("Sdk/NotOnDesktop", "Not available in the desktop version"));
        });
    // The constant is an empty value, neither false nor an empty string as in the two loops below.
    for (const char* name : kIgnoredMethods)
        methods.AddConstant(name, {});
    for (const char* name : kMethodsAnsweringNo)
        methods.AddConstant(name, false);
    for (const char* name : kMethodsAnsweringNothing)
        methods.AddConstant(name, "");
    // All three names end the application at once, without asking the player.
    for (const char* name : {"forceQuit", "onQuit", "onKill"})
        methods.Add(name, [](const Arguments&) { Application::Quit(); });
    // Agrees with "hasNotch", which answers false: a layout that subtracts this height loses
    // nothing.
    methods.AddConstant("getNotchHeight", 0);
    methods.AddConstant("getProductSegment", "default");

    // With two arguments, it asks about another application.
    methods.Add("getConfig", [deviceId](const Arguments& args) {
        // The count of arguments picks the case, so a second argument turns the answer into an
        // empty string whatever it holds.
        return args.Count() == 1 ? ConfigValue(args.Int(0), deviceId) : "";
    });
    // This is an encoding that anyone can reverse, not encryption: "abc" becomes "YWJj".
    methods.Add("encodeParams", [](const Arguments& args) { return Base64::Encode(args.String(0)); });
    methods.Add("copyText", [](const Arguments& args) { Application::SetClipboard(args.String(0)); });
    methods.Add("toast", [&screens](const Arguments& args) { screens.ShowNotice(args.String(0)); });
    methods.Add("alert", [&screens](const Arguments& args) {
        // The first argument is the title and the second the body; the single button carries no
        // action, so the game is not told when it is pressed.
        screens.ShowSheet(args.String(0), args.String(1), {{"SdkOk", Said("Sdk/OK", "OK"), {}}});
    });
    methods.Add("showProgressBar", [&screens](const Arguments&) {
        // The call returns at once and the game goes on running behind the notice.
        screens.ShowNotice(Said("Sdk/PleaseWait", "Please wait..."), kLongestWaitNoticeSeconds);
    });
    methods.Add("hideProgressBar", [&screens](const Arguments&) { screens.HideNotice(); });
    // Takes the title first and the address second; an empty address ends in the notice that the
    // page is unavailable.
    methods.Add("displayUrl",
                [&screens](const Arguments& args) { OfferLink(screens, args.String(0), args.String(1)); });
    // A share with its id and link offers the sheet that a phone would; sharing answers with "<id>|<link>".
    methods.Add("share", [&screens](const Arguments& args) {
        // The answer is made of an id and a link, so with fewer than two arguments there is
        // nothing to answer with.
        if (args.Count() < 2)
            return screens.ShowNotice(Said("Sdk/NotOnDesktop", "Not available in the desktop version"));
        // Copied out of the arguments, because the Share button's action runs after this handler
        // has returned.
        const std::string shareId = args.String(0);
        const std::string url = args.String(1);
        // The quote is optional, and a missing one is treated like an empty one.
        const std::string quote = args.Count() > 2 ? args.String(2) : "";
        // The quote, if any, stands on its own line above the link: "Hi" and "x.y" show as two
        // lines, while an empty quote leaves the link alone, with no blank line. "onShareSuccess"
        // is posted from the Share button only, so after Cancel the game hears nothing.
        screens.ShowSheet(Said("Sdk/Share", "Share"), quote.empty() ? url : quote + "\n" + url,
                          {{"SdkShare", Said("Sdk/Share", "Share"),
                            [shareId, url] { NativeBridge::Post("onShareSuccess", shareId + '|' + url); }},
                           {"SdkCancel", Said("Sdk/Cancel", "Cancel"), {}}});
    });
    // The link is the last argument, whatever comes before it, so a call with one argument and a
    // call with several both work.
    methods.Add("openUrl", [&screens](const Arguments& args) {
        OfferLink(screens, "Open this link?", args.String(args.Count() - 1));
    });
}

} // namespace Platform
