#include "game/sdk/bridge/ZentaSdk_Android.h"

void ZentaSdk_Android::ShowProgressBar() {
    if (!m_hasNativeSide)
        return;
    showBarDisplay = true;
    Call("showProgressBar");
}

void ZentaSdk_Android::HideProgressBar() {
    if (m_hasNativeSide && std::exchange(showBarDisplay, false))
        Call("hideProgressBar");
}

void ZentaSdk_Android::CopyText(const std::string& str) {
    Call("copyText", {str});
}

std::string ZentaSdk_Android::GetPushToken() {
    return Call("getPushToken").AsString();
}

std::string ZentaSdk_Android::GetLocation() {
    return TryCall("getLocation").AsString();
}

std::string ZentaSdk_Android::IsCNProviderPlatform() {
    return Call("isCNProviderPlatform").AsString();
}

void ZentaSdk_Android::ForceQuit() {
    Call("forceQuit");
}

std::string ZentaSdk_Android::GetExtraData() {
    return Call("getExtraData").AsString();
}

std::string ZentaSdk_Android::GetConfig(int configId) {
    return Call("getConfig", {configId}).AsString("_");
}

std::string ZentaSdk_Android::GetConfig(const std::string& packageName, int configId) {
    return Call("getConfig", {packageName, configId}).AsString();
}

void ZentaSdk_Android::Alert(const std::string& title, const std::string& message) {
    NoteSdkScreen();
    Call("alert", {title, message});
}

void ZentaSdk_Android::Toast(const std::string& message) {
    Call("toast", {message});
}

bool ZentaSdk_Android::IsNetworkConnected() {
    return Call("isNetworkConnected").AsBool(true);
}

bool ZentaSdk_Android::HasNotch() {
    return Call("hasNotch").AsBool(true);
}

int ZentaSdk_Android::GetNotchHeight() {
    return Call("getNotchHeight").AsInt();
}

bool ZentaSdk_Android::HasGDPR() {
    return Call("hasGDPR").AsBool(true);
}

void ZentaSdk_Android::ResetGDPR() {
    Call("resetGDPR");
}

void ZentaSdk_Android::ShowUserAgreementDialog() {
    Call("showUserAgreementDialog");
}

void ZentaSdk_Android::ShowPrivacyDialog() {
    Call("showPrivacyDialog");
}

void ZentaSdk_Android::OnStart() {
    Call("onStart");
}

void ZentaSdk_Android::OnPause() {
    Call("onPause");
    if (BACK_HOME_AD_ENABLE)
        NoteLeavingForHome();
}

void ZentaSdk_Android::OnResume() {
    Call("onResume");
    if (BACK_HOME_AD_ENABLE)
        ShowBackHomeAdIfEarned();
}

void ZentaSdk_Android::OnStop() {
    Call("onStop");
}

void ZentaSdk_Android::OnDestroy() {
    Call("onDestroy");
}

void ZentaSdk_Android::OnExit() {
    NoteSdkScreen();
    Call("onQuit");
}

void ZentaSdk_Android::OnKill() {
    NoteSdkScreen();
    Call("onKill");
}

void ZentaSdk_Android::PushNotification(const std::string& key, const std::string& title, const std::string& content,
                                        int pushTime, bool localTimeZone, const std::string& fbIds,
                                        const std::string& uuids, const std::string& topics, int iosBadge,
                                        bool useSound, const std::string& soundName, const std::string& userInfo) {
    Call("pushMessage",
         {key, title, content, pushTime, localTimeZone, fbIds, uuids, topics, iosBadge, useSound, soundName, userInfo});
}

void ZentaSdk_Android::PushLocalNotification(const std::string& key, const std::string& title,
                                             const std::string& content, int pushTime, int interval, bool useSound,
                                             const std::string& soundName, const std::string& userInfo) {
    Call("pushLocalMessage", {key, title, content, pushTime, interval, useSound, soundName, userInfo});
}

void ZentaSdk_Android::CancelLocalNotification(const std::string& key) {
    Call("cancelLocalMessage", {key});
}

void ZentaSdk_Android::RequestPostNotificationPermission() {
    TryCall("requestPostNotificationPermission");
}

bool ZentaSdk_Android::IsPostNotificationPermissionGranted() {
    return TryCall("isPostNotificationPermissionGranted").AsBool();
}
