#include "game/sdk/bridge/ZentaSdk_Android.h"

#include "BuildSettings.h"

namespace {

constexpr const char* kContactTitle = "Contact Us";

} // namespace

void ZentaSdk_Android::OpenAlbum() {
    Call("openAlbum");
}

void ZentaSdk_Android::OpenPhoto() {
    Call("openCamera");
}

void ZentaSdk_Android::Share() {
    NoteSdkScreen();
    Call("share");
}

void ZentaSdk_Android::ShareOnFacebook(const std::string& tag) {
    Call("shareOnFacebook", {tag});
}

void ZentaSdk_Android::ShareWithURL(const std::string& shareID, const std::string& url, const std::string& quote,
                                    const std::string& hashTag) {
    Call("share", {shareID, url, quote, hashTag});
}

void ZentaSdk_Android::SharePhotos(const std::string& path) {
    TryCall("sharePhotos", {path});
}

void ZentaSdk_Android::Rate() {
    NoteSdkScreen();
    Call("rate");
}

void ZentaSdk_Android::CheckUpdate() {
    Call("checkUpdate");
}

void ZentaSdk_Android::InAppReview() {
    Call("inAppReview");
}

std::string ZentaSdk_Android::GetAppstore() {
    return TryCall("getAppstore").AsString();
}

std::string ZentaSdk_Android::CacheUrl(const std::string& url) {
    return Call("cacheUrl", {url}).AsString();
}

void ZentaSdk_Android::CacheUrl(int tag, const std::string& url) {
    Call("cacheUrl", {tag, url});
}

bool ZentaSdk_Android::HasApp(const std::string& packageName) {
    return Call("hasApp", {packageName}).AsBool();
}

void ZentaSdk_Android::LaunchApp(const std::string& packageName) {
    Call("launchApp", {packageName});
}

void ZentaSdk_Android::GetApp(const std::string& packageName) {
    Call("getApp", {packageName});
}

bool ZentaSdk_Android::CheckAppInstalled(const std::string& packageName) {
    return TryCall("checkAppInstalled", {packageName}).AsBool();
}

void ZentaSdk_Android::DisplayUrl(const std::string& title, const std::string& url) {
    Call("displayUrl", {title, url});
}

void ZentaSdk_Android::OpenUrl(const std::string& Url) {
    TryCall("openUrl", {Url});
}

void ZentaSdk_Android::OpenFacebookPage(const std::string& pageId) {
    TryCall("openFacebook", {pageId, ""});
}

void ZentaSdk_Android::OpenPromoteUrl(const std::string& pkgNameOrAppstoreId, const std::string& Url) {
    TryCall("openPromoteUrl", {pkgNameOrAppstoreId, Url});
}

void ZentaSdk_Android::GetMoreGames() {
    TryCall("getMoreGames");
}

void ZentaSdk_Android::ClickMoreGame(const std::string& package, const std::string& promotion) {
    TryCall("clickMoreGame", {package, promotion});
}

std::string ZentaSdk_Android::GetLoadingPromotion() {
    return TryCall("getLoadingPromotion").AsString();
}

void ZentaSdk_Android::CrossPromotionResPrepared() {
    TryCall("crossPromotionResPrepared");
}

void ZentaSdk_Android::CrossPromotionFinished() {
    TryCall("crossPromotionFinished");
}

void ZentaSdk_Android::InAppMessageClicked(const std::string& id) {
    TryCall("inAppMessageClicked", {id});
}

void ZentaSdk_Android::ShowInAppMessage(const std::string& message) {
    TryCall("showInAppMessage", {message});
}

void ZentaSdk_Android::AppFeedback(const std::string& sectionUrl, const std::string& systemInfo) {
    Call("displayUrl", {kContactTitle, BuildSettings::kContactFormUrl});
}

void ZentaSdk_Android::AppFeedback(const std::string& sectionUrl, const std::string& ticketUrl,
                                   const std::string& userSurveyUrl, const std::string& systemInfo) {
    Call("displayUrl", {kContactTitle, BuildSettings::kContactFormUrl});
}

void ZentaSdk_Android::HelpEngagement(const std::string& uid, const std::string& userInfoJson) {
    TryCall("displayUrl", {kContactTitle, BuildSettings::kContactFormUrl});
}

void ZentaSdk_Android::CheckHelpEngagement() {
    TryCall("checkHelpEngagement");
}

void ZentaSdk_Android::Suport(const std::string& email, const std::string& data) {
    Call("support", {email, data});
}

void ZentaSdk_Android::JoinQQGroup(const std::string& id, const std::string& token) {
    Call("joinQQGroup", {id, token});
}
