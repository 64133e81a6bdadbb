/*
 * Passes ad requests to the native side and decides when coming back from the home screen earns an
 * ad. Methods that open a full screen of the SDK generally note the time first. On a pause that
 * time is compared with the pause, and on return the length of the absence is checked, after which
 * the ad goes through the same ShowAd as other ads. That ad notes its own time in turn, so the
 * pause it causes does not at once earn another.
 */
#include "game/sdk/bridge/ZentaSdk_Android.h"

#include "game/sdk/bridge/ZentaSdk.h"

void ZentaSdk_Android::ShowBanner(const std::string& tag, int pos) {
    Call("showBanner", {tag, pos});
}

void ZentaSdk_Android::ShowBanner(int pos) {
    Call("showBanner", {pos});
}

void ZentaSdk_Android::ShowBanner(const std::string& tag, int pos, int animate) {
    Call("showBanner", {tag, pos, animate});
    Log::Info("showBanner");
}

bool ZentaSdk_Android::HasBanner(const std::string& tag) {
    return Call("hasBanner", {tag}).AsBool();
}

void ZentaSdk_Android::CloseBanner() {
    Call("closeBanner");
}

void ZentaSdk_Android::ShowAd(const std::string& tag) {
    // Noted before the call, so that a pause brought on by the ad already finds the new time.
    NoteSdkScreen();
    Call("showFullAd", {tag});
}

void ZentaSdk_Android::ShowAd(const std::string& tag, FullAdType adType) {
    lastFullAdType = adType;
    // After a `back` ad a pause counts again once more than 2 seconds have passed; after another
    // type it takes more than a minute.
    BackHomeAdTimeDelta(adType == FullAdType::back ? 2000 : 60000);
    ShowAd(tag);
}

bool ZentaSdk_Android::HasInterstitial(const std::string& tag) {
    return Call("hasFull", {tag}).AsBool();
}

void ZentaSdk_Android::ShowMore() {
    NoteSdkScreen();
    Call("moreGame");
}

bool ZentaSdk_Android::HasRewardAd() {
    return Call("hasRewardAd").AsBool();
}

bool ZentaSdk_Android::HasRewardAd(const std::string& tag) {
    // Same native name as the form without a tag; the extra argument alone narrows the question to
    // one placement.
    return Call("hasRewardAd", {tag}).AsBool();
}

bool ZentaSdk_Android::IsAdSystemAvailable() {
    return Call("isAdSystemAvailable").AsBool();
}

void ZentaSdk_Android::ShowRewardAd(int rewardId) {
    NoteSdkScreen();
    Call("showRewardAd", {rewardId});
}

void ZentaSdk_Android::ShowRewardedInterstitial(int rewardId) {
    NoteSdkScreen();
    Call("showRewardedInterstitial", {rewardId});
}

void ZentaSdk_Android::ShowRewardAd(const std::string& tag, int rewardId) {
    NoteSdkScreen();
    Call("showRewardAd", {tag, rewardId});
}

void ZentaSdk_Android::ShowRewardedInterstitial(const std::string& tag, int rewardId) {
    Call("showRewardedInterstitial", {tag, rewardId});
}

void ZentaSdk_Android::InitBackHomeAd(const std::string& adPos, int minPauseMillisecond) {
    BACK_HOME_ADPOS = adPos;
    homeAdMinPauseMillisecond = minPauseMillisecond;
}

void ZentaSdk_Android::enableBackHomeAd(bool enabled) {
    BACK_HOME_AD_ENABLE = enabled;
}

void ZentaSdk_Android::BackHomeAdTimeDelta(int minAdTimeDelta) {
    homeAdMinDeltaMillisecond = minAdTimeDelta;
}

void ZentaSdk_Android::ShowNativeAd(const std::string& tag, int yPercent) {
    Call("showNative", {tag, yPercent});
}

bool ZentaSdk_Android::ShowNativeAd(const std::string& tag, int xPixel, int yPixel, const std::string& configJson) {
    return Call("showNativeBanner", {tag, xPixel, yPixel, configJson}).AsBool();
}

bool ZentaSdk_Android::ShowNativeAdWithFrame(const std::string& tag, float xPixel, float yPixel, float width,
                                             float height, const std::string& configJson) {
    return Call("showNativeBanner", {tag, xPixel, yPixel, width, height, configJson}).AsBool();
}

void ZentaSdk_Android::CloseNativeAd(const std::string& tag) {
    Call("closeNativeBanner", {tag});
}

void ZentaSdk_Android::HideNativeAd(const std::string& tag) {
    Call("hideNative", {tag});
}

bool ZentaSdk_Android::HasNativeAd(const std::string& tag) {
    return Call("hasNative", {tag}).AsBool();
}

void ZentaSdk_Android::ShowDeliciousIconAd(float x, float y, float w, float h, const std::string& configJson) {
    // The native call gets whole numbers here, unlike `showNativeBanner`, which is sent the floats
    // of its frame.
    Call("showDeliciousIconAd", {Math::ToInt(x), Math::ToInt(y), Math::ToInt(w), Math::ToInt(h), configJson});
}

void ZentaSdk_Android::CloseDeliciousIconAd() {
    Call("closeDeliciousIconAd");
}

void ZentaSdk_Android::ShowDeliciousBannerAd(float x, float y, float w, float h, const std::string& configJson) {
    Call("showDeliciousBannerAd", {Math::ToInt(x), Math::ToInt(y), Math::ToInt(w), Math::ToInt(h), configJson});
}

void ZentaSdk_Android::CloseDeliciousBannerAd() {
    Call("closeDeliciousBannerAd");
}

void ZentaSdk_Android::ShowDeliciousVideoAd(const std::string& configJson) {
    Call("showDeliciousVideoAd", {configJson});
}

bool ZentaSdk_Android::HasDeliciousAd() {
    return Call("hasDeliciousAd").AsBool();
}

void ZentaSdk_Android::NoAd() {
    // Through `TryCall`, as are the offerwall requests below, so a native side that fails on them
    // does not interrupt the game.
    TryCall("noAd");
}

void ZentaSdk_Android::DisplayOfferwall() {
    TryCall("displayOfferwall");
}

void ZentaSdk_Android::CheckOfferwallCredits() {
    TryCall("checkOfferwallCredits");
}

void ZentaSdk_Android::NoteSdkScreen() {
    BACK_HOME_AD_TIME = ZentaSdk::GetCurrentTimeInMills();
}

void ZentaSdk_Android::NoteLeavingForHome() {
    pauseTime = ZentaSdk::GetCurrentTimeInMills();
    // With a gap of 60000, a pause 30000 ms after an ad does not count, and one 60001 ms after it
    // does. If no screen was noted, the time is 0 and the whole clock reading is compared.
    canShowBackHomeAd = pauseTime - BACK_HOME_AD_TIME > homeAdMinDeltaMillisecond;
    // Cleared so that a positive time on return can only come from a screen noted after this
    // pause.
    if (canShowBackHomeAd)
        BACK_HOME_AD_TIME = 0;
}

void ZentaSdk_Android::ShowBackHomeAdIfEarned() {
    if (!canShowBackHomeAd || BACK_HOME_AD_TIME > 0)
        return;
    // Used up before the absence is measured, so a second return without a new pause shows
    // nothing.
    canShowBackHomeAd = false;
    // Showing the ad as `back` also shortens the gap for the next one to 2000 ms.
    if (ZentaSdk::GetCurrentTimeInMills() - pauseTime > homeAdMinPauseMillisecond)
        ShowAd(BACK_HOME_ADPOS, FullAdType::back);
}
