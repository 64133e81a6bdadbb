#include "game/services/ads/AdManager.h"

#include "game/core/patterns/Singleton.h"
#include "game/core/play/PlayState.h"
#include "game/core/time/ZoDate.h"
#include "game/core/wiring/NeededAnswers.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/service/SaveSet.h"
#include "game/persistence/stores/MMUtils.h"
#include "game/presentation/audio/MusicManager.h"
#include "game/presentation/effects/FloatingText.h"
#include "game/sdk/bridge/ZentaSdk.h"
#include "game/sdk/listener/ZentaSdkListener.h"
#include "game/services/analytics/InnerMetrics.h"
#include "game/services/analytics/UserDayAction.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/text/Toast.h"

namespace {

constexpr int kWatchedRewardId = 1;
constexpr int kNoAdsRewardId = 0;
constexpr const char* kRewardedAdLoaded = "2";
constexpr const char* kBoatProgressKey = "AD_BoatADProgressCount";
constexpr const char* kGiftPackDateKey = "AD_lastDateTimeEnterHomeShowGiftPack";
constexpr const char* kPaidPlayerAdsKey = "EnableWatchRewardedADForPaidPlayer";

std::string DayCountKey(const std::string& adKey) {
    return adKey + "_WatchTimes";
}

std::string TotalCountKey(const std::string& adKey) {
    return DayCountKey(adKey) + "_Total";
}

// An ad's last watch and its counts are saved with the reward that it gave, and a watch asks for a save at the end of
// its frame; a save of an older version kept them in the key/value store (or the preferences before it).
int ReadCount(const std::string& key) {
    return CampKeys::GetInt(key, MMUtils::GetInt(key, 0, true), CampKeys::From::KeyValueStore);
}

std::optional<DateTime> ReadUtcTicks(const std::string& key) {
    const std::optional<int64_t> ticks =
        Parse::Int64(CampKeys::GetString(key, MMUtils::GetString(key, "", true), CampKeys::From::KeyValueStore));
    return ticks ? std::optional(DateTime(*ticks, DateTimeKind::Utc)) : std::nullopt;
}

// Records and pays the ad that is being watched; empty once it has. One left unwatched goes with the world that asked
// for it.
struct AdPayOut {
    Action<> pay;
};

Action<>& PayOut() {
    return WorldInstance<AdPayOut>().pay;
}

} // namespace

std::optional<AdManager::ADFailLoadEvent> AdManager::adFailEvent;

void AdManager::PlayAd(ADTag adTag, Action<> completedCB, bool useInterval, Key adKey, bool recordWatchTimes) {
    if (!CanShowAD_Normal())
        return Toast::ShowTip("Script/RV_NoAd", InfoTextColorID::Red, TextTypeID::LocKey);
    if (!std::exchange(s_listening, true))
        ZentaSdkListener::OnAdEvent.Add(
            [](AdEventType type, int rewardId, const std::string&, int) { OnAdEvent(type, rewardId); });

    PayOut() = [=] {
        if (recordWatchTimes)
            SaveAD_DateTimeAndWatchTimes(adKey);
        else if (useInterval)
            SaveAD_DateTime(adKey);
        completedCB();
    };
    if (AdManager::OwnsNoAdsProduct && AdManager::OwnsNoAdsProduct())
        OnAdEvent(AdEventType::RewardAdShowFinished, kNoAdsRewardId);
    else
        ZentaSdk::Instance()->ShowRewardAd(EnumName(adTag), kWatchedRewardId);
}

void AdManager::PlayAd(ADTag adTag, const std::string& reward, const std::string& para, Action<> completedCB,
                       bool useInterval, Key adKey, bool recordWatchTimes, Action<> /*endCB*/) {
    if (!HasRewardAd())
        AddFailEvent({reward, para, adTag});
    PlayAd(adTag, completedCB, useInterval, adKey, recordWatchTimes);
}

void AdManager::PlayFullAd(ADTag adTag) {
    ZentaSdk::Instance()->ShowAd(EnumName(adTag));
}

std::string AdManager::AdRewardTip() {
    return ScriptLocalization::Get(kAdRewardTipTerm);
}

bool AdManager::HasRewardAd() {
    return ZentaSdk::Instance()->HasRewardAd();
}

void AdManager::OnAdEvent(AdEventType type, int rewardId) {
    if (type == AdEventType::RewardAdShowFinished) {
        if (const Action<> payOut = std::exchange(PayOut(), {})) {
            // The reward and the ad's count (the watched ads of the metrics, the day's history, a file beside the
            // set) are one save, within the frame, so that no kill finds the ad counted on disk without its reward.
            SaveSet::Together([&] {
                payOut();
                OnPlayAdRewardEvent(rewardId);
            });
        }
    }
    const Ref<MusicManager> music = MusicManager::Instance();
    if (music && (type == AdEventType::RewardAdShown || type == AdEventType::AdShown))
        music->Pause();
    else if (music && (type == AdEventType::AdClosed || type == AdEventType::RewardAdClosed))
        music->UnPause();
}

void AdManager::OnPlayAdRewardEvent(int rewardId) {
    AddNumADWatch(rewardId);
    UserDayAction::OnPlayAd(rewardId);
    OnRewardedAdWatched.Raise();
}

void AdManager::AddNumADWatch(int rewardId) {
    if (rewardId != kNoAdsRewardId)
        InnerMetrics::SetNumAdsWatched(InnerMetrics::NumAdsWatched() + 1);
    else
        InnerMetrics::SetNumInterstitialWatched(InnerMetrics::NumInterstitialWatched() + 1);
}

bool AdManager::TryGetLastWatchDateTime(Key adKey, DateTime& lastTime) {
    const std::optional<DateTime> watched = ReadUtcTicks(adKey);
    lastTime = watched.value_or(DateTime(1971, 1, 1));
    return watched.has_value();
}

int AdManager::TryGetDayWatchTimes(Key adKey) {
    const std::optional<DateTime> watched = ReadUtcTicks(adKey);
    return !watched || watched->Date() == ZoDate::UtcNow().Date() ? ReadCount(DayCountKey(adKey)) : 0;
}

int AdManager::TryGetTotalWatchTimes(Key adKey) {
    return ReadCount(TotalCountKey(adKey));
}

bool AdManager::JustifyCanWatchADNow(Key adKey, TimeSpan interval) {
    const std::optional<DateTime> watched = ReadUtcTicks(adKey);
    return !watched || ZoDate::UtcNow() - *watched >= interval;
}

bool AdManager::JustifyCanWatchADNow(Key adKey, TimeSpan interval, int dayMaxTimes) {
    return !ReadUtcTicks(adKey) || (JustifyCanWatchADNow(adKey, interval) && TryGetDayWatchTimes(adKey) < dayMaxTimes);
}

bool AdManager::JustifyCanWatchADNow_ByServerTime(Key adKey, TimeSpan interval, DateTime serverUtc) {
    const std::optional<DateTime> watched = ReadUtcTicks(adKey);
    if (interval <= TimeSpan::Zero() || !watched)
        return true;
    if (serverUtc < *watched)
        Log::Error("adKey:" + adKey + ",lastWatchDateTime is bigger than serverTime");
    return serverUtc - *watched >= interval;
}

void AdManager::SaveAD_DateTime(Key adKey) {
    SaveAD_DateTime_ByServerTime(adKey, ZoDate::UtcNow());
}

void AdManager::SaveAD_DateTime_ByServerTime(Key adKey, DateTime serverTime) {
    if (adKey.empty())
        return;
    CampKeys::SetString(adKey, ToText(serverTime.Ticks()));
    SaveSet::Request(0);
}

void AdManager::SaveAD_DateTimeAndWatchTimes(Key adKey) {
    if (adKey.empty())
        return;
    // The day's count is judged by the previous watch's date, so it comes before the new time.
    CampKeys::SetInt(DayCountKey(adKey), TryGetDayWatchTimes(adKey) + 1);
    CampKeys::SetInt(TotalCountKey(adKey), TryGetTotalWatchTimes(adKey) + 1);
    SaveAD_DateTime(adKey);
}

void AdManager::AddFailEvent(const ADFailLoadEvent& offer) {
    if (!std::exchange(adFailEvent, offer))
        ZentaSdkListener::OnAdLoaded.Add(&OnHandleAdLoad);
}

void AdManager::ClearFailEvent() {
    if (std::exchange(adFailEvent, std::nullopt))
        ZentaSdkListener::OnAdLoaded.Remove(&OnHandleAdLoad);
}

void AdManager::OnHandleAdLoad(const std::string& result) {
    if (result != kRewardedAdLoaded || !adFailEvent || !CanShowAD_Normal())
        return;
    const ADFailLoadEvent offer = *adFailEvent;
    if (IsAvailable(offer) && OpenNoticeBar)
        OpenNoticeBar(offer);
    else
        ClearFailEvent();
}

bool AdManager::IsAvailable(const ADFailLoadEvent& offer) {
    if ((offer.tag == ADTag::ADShop || offer.tag == ADTag::FlyAD_Garden) && !PlayState::InHomeCampArea())
        return false;
    if (offer.tag == ADTag::FlyAD_Event && PlayState::InAnEventArea())
        return false;
    return !GetPlayAdReward(offer).empty();
}

std::vector<RewardLine> AdManager::GetPlayAdReward(const ADFailLoadEvent& offer) {
    // Each "name,count"; further parts are ignored, and a text without a count is left out.
    std::vector<RewardLine> rewards;
    for (const std::string& text : Text::Split(offer.reward, ';', Text::RemoveEmpty)) {
        const std::vector<std::string> parts = Text::Split(text, ',');
        if (parts.size() >= 2)
            rewards.push_back({parts[0], Parse::Int(parts[1]).value_or(0)});
    }
    return rewards;
}

int AdManager::BoatADProgressCount() {
    return CampKeys::GetInt(kBoatProgressKey, MMUtils::GetInt(kBoatProgressKey, 0, true),
                            CampKeys::From::KeyValueStore);
}

void AdManager::SetBoatADProgressCount(int count) {
    // The progress pays out, and is saved with what it paid.
    CampKeys::SetInt(kBoatProgressKey, std::clamp(count, 0, BoatRewardTimes));
    SaveSet::Request(0);
}

DateTime AdManager::LastDateTimeEnterHomeShowGiftPack() {
    return ReadUtcTicks(kGiftPackDateKey).value_or(DateTime::MinValue());
}

void AdManager::SetLastDateTimeEnterHomeShowGiftPack(DateTime time) {
    MMUtils::SetString(kGiftPackDateKey, ToText(time.Ticks()));
}

namespace {
// The paying player's choice of ads, made and not yet stored: it is stored once the next save of the set is on disk,
// as the settings panel's other options are saved with the set, so that a start after a kill finds the options as
// they stood together at one moment.
std::optional<bool> g_paidPlayerAdsWaiting;
} // namespace

bool AdManager::EnableWatchRewardedAD_ForPaidPlayer() {
    if (!(IsPayingUser && IsPayingUser()))
        return true;
    if (g_paidPlayerAdsWaiting)
        return *g_paidPlayerAdsWaiting;
    return MMUtils::GetInt(kPaidPlayerAdsKey, 1, true) == 1;
}

void AdManager::SetEnableWatchRewardedAD_ForPaidPlayer(bool enabled) {
    g_paidPlayerAdsWaiting = enabled;
    SaveSet::AfterNextSave([] {
        // The choice as it stands when the save is built; one made after it waits for the save after.
        const std::optional<bool> chosen = g_paidPlayerAdsWaiting;
        return Action<>([chosen] {
            if (!chosen)
                return;
            MMUtils::SetInt(kPaidPlayerAdsKey, *chosen ? 1 : 0);
            if (g_paidPlayerAdsWaiting == chosen)
                g_paidPlayerAdsWaiting.reset();
        });
    });
    SaveSet::Request();
}

AT_START_UP(Engine::OnWorldEnd([] { g_paidPlayerAdsWaiting.reset(); }));

AT_START_UP(NeededAnswers::Need("no-ads purchase", [] { return AdManager::OwnsNoAdsProduct != nullptr; }));
AT_START_UP(NeededAnswers::Need("paying player's ads", [] { return AdManager::IsPayingUser != nullptr; }));
AT_START_UP(NeededAnswers::Need("notice bar of refused offers", [] { return AdManager::OpenNoticeBar != nullptr; }));
