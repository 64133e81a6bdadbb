/*
 * Stands in for an ad service: it answers whether an ad is ready and plays the events of a showing
 * back to the game. The outcome set beforehand decides whether a showing finishes, closes early or
 * asks the player on a sheet.
 */
#include "platform/device/PlaceholderAds.h"

#include "base/Format.h"

namespace Platform {
namespace {

constexpr int kFullScreenAd = 1;
constexpr int kRewardedAd = 2;

} // namespace

PlaceholderAds::PlaceholderAds(Network& network, Screens& screens, NativeMethods& methods)
    : m_network(network), m_screens(screens) {
    for (const char* name : {"hasRewardAd", "hasFull", "isAdSystemAvailable"})
        methods.Add(name, [this](const Arguments&) { return IsLoaded(); });
    for (const char* name : {"showRewardAd", "showRewardedInterstitial"})
        methods.Add(name, [this](const Arguments& args) {
            // A lone argument is the reward id, and the placement becomes "Default". Otherwise the
            // placement comes first and the id last.
            Show(args.Count() > 1 ? args.String(0) : "Default", args.Int(args.Count() - 1));
        });
    methods.Add("showFullAd", [this](const Arguments& args) { Show(args.String(0), std::nullopt); });

    // The desktop has no banners, native ads, house ads or offer wall.
    for (const char* name :
         {"hasBanner", "showBanner", "closeBanner", "hasNative", "showNative", "hideNative", "showNativeBanner",
          "closeNativeBanner", "hasDeliciousAd", "showDeliciousIconAd", "closeDeliciousIconAd", "showDeliciousBannerAd",
          "closeDeliciousBannerAd", "showDeliciousVideoAd", "noAd", "displayOfferwall", "checkOfferwallCredits"})
        methods.AddConstant(name, false);
}

void PlaceholderAds::SetOutcome(AdOutcome outcome) {
    // Taken before the outcome changes, so "onAdLoaded" is posted only on the step from not loaded
    // to loaded.
    const bool wasLoaded = IsLoaded();
    m_outcome = outcome;
    if (IsLoaded() && !wasLoaded)
        NativeBridge::Post("onAdLoaded", ToText(kRewardedAd));
}

// No reward id means a full-screen ad. For "shop" with reward 7 the report is "shop|2" and the
// reward event "shop|7"; without a reward the report is "shop|1".
void PlaceholderAds::Show(const std::string& placement, std::optional<int> rewardId) {
    const std::string report = Concat(placement, '|', rewardId ? kRewardedAd : kFullScreenAd);
    // A failed showing posts this one event, with neither a shown nor a closed event.
    if (!IsLoaded())
        return NativeBridge::Post("adShowFailed", report);
    NativeBridge::Post("adDidShown", report);

    const auto close = [=] { NativeBridge::Post("adDidClose", report); };
    // The reward goes out before the close, so the game already has it when it handles
    // "adDidClose".
    const auto finish = [=] {
        if (rewardId)
            NativeBridge::Post("adReward", Concat(placement, '|', *rewardId));
        close();
    };
    if (m_outcome == AdOutcome::Finish)
        finish();
    else if (m_outcome == AdOutcome::Close)
        close();
    else
        m_screens.ShowSheet(
            Said("Sdk/AdBreak_Title", "Ad break"),
            Said("Sdk/AdBreak_Body", "On a phone, a short video would play here. Finish it, or close it early."),
            {{"SdkFinishAd", Said("Sdk/Finish", "Finish"), finish}, {"SdkCloseAd", Said("Sdk/Close", "Close"), close}});
}

} // namespace Platform
