/*
 * Turns the differently shaped ad callbacks into the one event OnAdEvent, made up of type, reward
 * id, placement and kind of ad. Some callbacks fix the kind by their name, others carry it before
 * or after the placement, and a helper exists for each layout. Missing fields are replaced by
 * defaults rather than refused; only onReceiveReward insists on numbers. A real reward id comes
 * from onReceiveReward and adReward alone, the rest pass -1.
 */
#include "game/sdk/listener/ZentaSdkListener.h"

#include "game/sdk/bridge/SdkEnums.h"
#include "game/sdk/bridge/ZentaSdk.h"
#include "game/sdk/listener/CallbackFields.h"

namespace {

constexpr int kNoRewardId = -1;
constexpr const char* kDefaultPlacement = "Default";

// The range test relies on the numeric order of the ADTYPE constants: each kind from banner to
// native counts as a plain AdShown. Keep that in mind when adding or renumbering a kind.
AdEventType ShowEventOf(int adKind) {
    if (adKind >= ZentaSdk::ADTYPE_BANNER && adKind <= ZentaSdk::ADTYPE_NATIVE)
        return AdEventType::AdShown;
    return adKind == ZentaSdk::ADTYPE_VIDEO ? AdEventType::RewardAdShown : AdEventType::FullAdShown;
}

// Unlike showing, clicking tells banner, icon and native ads apart. A kind not listed, including
// interstitial, becomes FullAdClicked.
AdEventType ClickEventOf(int adKind) {
    switch (adKind) {
    case ZentaSdk::ADTYPE_VIDEO: return AdEventType::RewardAdClicked;
    case ZentaSdk::ADTYPE_BANNER: return AdEventType::BannerAdClicked;
    case ZentaSdk::ADTYPE_ICON: return AdEventType::IconAdClicked;
    case ZentaSdk::ADTYPE_NATIVE: return AdEventType::NativeAdClicked;
    default: return AdEventType::FullAdClicked;
    }
}

// For a text that begins with the placement.
void RaiseForPlacement(AdEventType type, const std::string& text, int adKind) {
    ZentaSdkListener::OnAdEvent.Raise(type, kNoRewardId, CallbackFields(text).Or(0, kDefaultPlacement), adKind);
}

// For "placement|kind".
void RaiseForPlacementAndKind(AdEventType type, const std::string& text) {
    // "Main|x" gives kind 0, because a field that is present but no number reads as 0; only a
    // missing field gives ADTYPE_OTHER.
    RaiseForPlacement(type, text, CallbackFields(text).LenientInt(1, ZentaSdk::ADTYPE_OTHER));
}

// For "kind|placement".
void RaiseForKindAndPlacement(AdEventType (*eventOf)(int), const std::string& text) {
    const CallbackFields fields(text);
    // With a single field the text is not read at all: "4" is raised as an interstitial at
    // "Default", not as kind 4.
    const int adKind = fields.Count() < 2 ? ZentaSdk::ADTYPE_INTERTITIAL : fields.LenientInt(0);
    ZentaSdkListener::OnAdEvent.Raise(eventOf(adKind), kNoRewardId, fields.Or(1, kDefaultPlacement), adKind);
}

} // namespace

void ZentaSdkListener::onReceiveReward(const std::string& text) {
    if (OnAdEvent.IsEmpty())
        return;
    const CallbackFields fields(text);
    // Without a reward id nothing can be granted, so this counts as a failed reward ad. The empty
    // text makes the helper fall back to the default placement.
    if (fields.Count() < 2)
        return RaiseForPlacement(AdEventType::RewardAdShowFailed, "", ZentaSdk::ADTYPE_VIDEO);
    // A fourth field has no use, but must be a number.
    if (fields.Count() > 3)
        fields.StrictInt(3);
    // "0|15|Shop" raises RewardAdShowFinished with reward 15 at "Shop"; "1|15" raises
    // RewardAdShowFailed with 15 at "Default".
    OnAdEvent.Raise(fields.StrictInt(0) == 0 ? AdEventType::RewardAdShowFinished : AdEventType::RewardAdShowFailed,
                    fields.StrictInt(1), fields.Or(2, kDefaultPlacement), ZentaSdk::ADTYPE_VIDEO);
}

void ZentaSdkListener::onFullAdClosed(const std::string& text) {
    RaiseForPlacement(AdEventType::FullAdClosed, text, ZentaSdk::ADTYPE_INTERTITIAL);
}

void ZentaSdkListener::onFullAdClicked(const std::string& text) {
    RaiseForPlacement(AdEventType::FullAdClicked, text, ZentaSdk::ADTYPE_INTERTITIAL);
}

void ZentaSdkListener::onVideoAdClosed(const std::string& text) {
    RaiseForPlacement(AdEventType::RewardAdClosed, text, ZentaSdk::ADTYPE_VIDEO);
}

void ZentaSdkListener::onBannerAdClicked(const std::string& text) {
    RaiseForPlacement(AdEventType::BannerAdClicked, text, ZentaSdk::ADTYPE_BANNER);
}

void ZentaSdkListener::onCrossAdClicked(const std::string& text) {
    RaiseForPlacement(AdEventType::CrossAdClicked, text, ZentaSdk::ADTYPE_OTHER);
}

void ZentaSdkListener::onAdShow(const std::string& text) {
    RaiseForKindAndPlacement(ShowEventOf, text);
}

void ZentaSdkListener::onAdClicked(const std::string& text) {
    RaiseForKindAndPlacement(ClickEventOf, text);
}

void ZentaSdkListener::adLoaded(const std::string& text) {
    RaiseForPlacementAndKind(AdEventType::AdLoadCompleted, text);
}

void ZentaSdkListener::adShowFailed(const std::string& text) {
    RaiseForPlacementAndKind(AdEventType::AdLoadFailed, text);
}

void ZentaSdkListener::adDidShown(const std::string& text) {
    RaiseForPlacementAndKind(AdEventType::AdShown, text);
}

void ZentaSdkListener::adDidClose(const std::string& text) {
    RaiseForPlacementAndKind(AdEventType::AdClosed, text);
}

void ZentaSdkListener::adReward(const std::string& text) {
    if (OnAdEvent.IsEmpty())
        return;
    const CallbackFields fields(text);
    // The placement leads here, the reverse of onReceiveReward: "Shop|15" grants reward 15 at
    // "Shop". Without a second field the id is -1, and a second field that is no number gives 0.
    OnAdEvent.Raise(AdEventType::RewardAdShowFinished, fields.LenientInt(1, kNoRewardId),
                    fields.Or(0, kDefaultPlacement), ZentaSdk::ADTYPE_VIDEO);
    Log::Info("adReward : " + text);
}

void ZentaSdkListener::adDidClick(const std::string& text) {
    // The kind is worked out first since it also selects the event type. "Main" alone counts as an
    // interstitial and raises FullAdClicked, where the other callbacks of this layout would assume
    // ADTYPE_OTHER.
    const int adKind = CallbackFields(text).LenientInt(1, ZentaSdk::ADTYPE_INTERTITIAL);
    RaiseForPlacement(ClickEventOf(adKind), text, adKind);
}
