/*
 * Gates the balloon ad and keeps each area's watch counts. The refresh methods fetch the remote
 * settings, CanShowFlyADNow applies the checks shared by the areas and then the current area's
 * own, and after a watch the matching callback loads, counts and saves. Garden and event counters
 * are read from storage once and then live in memory, while the level counters hold one level at a
 * time. A date beside the counts tells which day they belong to, so a new day is noticed at the
 * next question or watch.
 */
#include "game/services/ads/FlyADSystem.h"

#include "game/backend/config/RemoteConfig.h"
#include "game/core/play/PlayState.h"
#include "game/core/time/TimeSystem.h"
#include "game/persistence/service/CampKeys.h"
#include "game/services/ads/AdManager.h"
#include "game/services/analytics/InnerMetrics.h"
#include "game/ui/helpers/UIGlobal.h"

namespace {

// Up to three "name,count" members of one offer; a member of another form is left out.
FlyADSystem::FlyADData::Rewards ParseOffer(const Json& offer) {
    FlyADSystem::FlyADData::Rewards rewards;
    for (const char* member : {"item_1", "item_2", "item_3"}) {
        if (!offer.Has(member))
            continue;
        // "Coin,5" gives five of Coin; "Coin" and "Coin,5,x" are dropped for their number of
        // parts, while "Coin,x" stays with a count of 0.
        const std::vector<std::string> parts = Text::Split(offer[member].AsString(), ',');
        if (parts.size() != 2)
            continue;
        rewards.push_back({UIGlobal::TryGetSeasonItemNowPrefab(parts[0]), Parse::Int(parts[1]).value_or(0)});
    }
    return rewards;
}

// An offer whose members were all left out stays in the list as an empty one.
std::vector<FlyADSystem::FlyADData::Rewards> ParseOffers(const Json& list) {
    return Lists::Select(list.Items(), ParseOffer);
}

// The counts are the camp's and live in the save set; a version before kept them in the key/value store, and one
// before that in the preferences, from which they are read once.
CampKeys::From WatchStore(const std::string& key) {
    // A key that neither old store holds ends at the preferences, and the reader's default then
    // applies.
    return CampKeys::HasKey(key, CampKeys::From::KeyValueStore) ? CampKeys::From::KeyValueStore
                                                                : CampKeys::From::Preferences;
}

int ReadWatchCount(const std::string& key) {
    return CampKeys::GetInt(key, 0, WatchStore(key));
}

std::string ReadWatchText(const std::string& key) {
    return CampKeys::GetString(key, "", WatchStore(key));
}

// Empty, unreadable or negative text gives the minimum date. That is never today, so the counts
// beside it are treated as an earlier day's.
DateTime ReadTicks(const std::string& key) {
    const std::optional<int64_t> ticks = Parse::Int64(ReadWatchText(key));
    return ticks && *ticks >= 0 ? DateTime(*ticks, DateTimeKind::Utc) : DateTime::MinValue();
}

// Compares calendar dates, not a span of 24 hours: 23:59 and 00:01 two minutes later are different
// days.
bool IsToday(DateTime date, DateTime now) {
    return date.Date() == now.Date();
}

// A finished watch: on the day of `last` the watched count rises by one; on a new day it starts again at 1 and the
// other count of the area, where one is given, at 0. `last` becomes the current server time.
void CountWatch(DateTime& last, int& watched, int* other = nullptr) {
    // With 3 watched, 2 in the other count and `last` on yesterday, the result is 1 and 0; with
    // `last` on today it is 4 and 2. `last` may be overwritten only after this comparison.
    const DateTime now = TimeSystem::ServerUtcNow();
    if (IsToday(last, now)) {
        ++watched;
    } else {
        watched = 1;
        if (other)
            *other = 0;
    }
    last = now;
}

} // namespace

Shared<FlyADSystem::FlyADData> FlyADSystem::FlyADData::Parse(const std::string& text, bool hasGems) {
    const std::optional<Json> json = Json::TryParse(text);
    // A null result makes HasRewards false, so an area with unreadable settings gets no balloon.
    if (!json || !json->IsObject())
        return nullptr;
    auto data = MakeShared<FlyADData>();
    data->intervalSecond = (*json)["time"].AsInt();
    data->limitCountOneDay = (*json)["limit"].AsInt();
    data->rewardItemsList = ParseOffers((*json)["items"]);
    if (hasGems) {
        data->limitGemCountOneDay = (*json)["gem_limit"].AsInt();
        data->gemProbability = (*json)["gem_probability"].AsInt();
        data->rewardGemList = ParseOffers((*json)["gem_items"]);
    }
    return data;
}

// The refresh methods replace only an area's settings; its counters and their date stay as they
// are.
void FlyADSystem::RefreshGardenData() {
    flyADData_InGarden = RemoteConfig::TryGetFlyADReward_InGarden();
}

void FlyADSystem::RefreshEventData() {
    flyADData_InEvent = RemoteConfig::TryGetFlyADReward_InEvent();
}

void FlyADSystem::RefreshNormalLevelData() {
    flyADData_InNormalLevel = RemoteConfig::TryGetFlyADReward_InNormalLevel();
}

int FlyADSystem::CurrentLevelIndex() {
    return PlayedLevelIndex ? PlayedLevelIndex() : -1;
}

bool FlyADSystem::CanShowFlyADNow(int levelIndex) {
    // Intervals and days are measured in server time, so no balloon is released before that time
    // is known.
    if (!TimeSystem::IsGetServerSuccess())
        return false;
    const DateTime now = TimeSystem::ServerUtcNow();
    // At exactly 80 seconds the answer is still no. The initial minimum date lets the first
    // balloon of a session pass.
    if (now - lastFlyDateTime <= TimeSpan::FromSeconds(kSecondsBetweenReleases))
        return false;
    if (BalloonOnBoard && BalloonOnBoard())
        return false;
    if (!AdManager::CanShowAD_Normal())
        return false;

    if (PlayState::InAHomeArea()) {
        // Converted to UTC because it is compared with the server's UTC time. Only the home area
        // has this wait after the first session.
        const DateTime firstSession = InnerMetrics::FirstSession().ConvertUtcTime();
        if (now - firstSession < TimeSpan(0, kMinutesAfterFirstSession, 0))
            return false;
        if (!HasRewards(flyADData_InGarden))
            return false;
        // The stored date must be in memory before it is compared; the initial minimum date would
        // look like a new day and let a spent limit through.
        LoadFlyADData_Garden();
        // On a new day the stored counts are an earlier day's, so neither they nor the area's
        // interval can refuse: 5 of 5 watched yesterday does not block today. The counts
        // themselves change only when a watch is counted.
        if (!IsToday(LastRefreshDateTimeInGarden, now))
            return true;
        // This comes on top of the shared gap, so an interval of 80 seconds or less changes
        // nothing here.
        if (now - lastFlyDateTime < TimeSpan::FromSeconds(flyADData_InGarden->intervalSecond))
            return false;
        // With a limit of 3, counts 0 to 2 pass and 3 is refused. Gem watches have their own count
        // and do not use up this limit.
        return TodayWatchCountInGarden < flyADData_InGarden->limitCountOneDay;
    }
    if (PlayState::InAnEventArea()) {
        if (!HasRewards(flyADData_InEvent))
            return false;
        LoadFlyADData_Event();
        if (!IsToday(LastRefreshDateTimeInEvent, now))
            return true;
        return TodayWatchCountInEvent < flyADData_InEvent->limitCountOneDay;
    }
    // Away levels also need the remote switch; with it off, control falls through to the final
    // refusal.
    if (PlayState::InAwayLevel() && RemoteConfig::TryGet_DisplayAdFloatLevel()) {
        if (!HasRewards(flyADData_InNormalLevel))
            return false;
        // The wind does not know the level; the counter is the current level's.
        if (levelIndex < 0)
            levelIndex = CurrentLevelIndex();
        // The counters in memory belong to CurrentDataLevelIndex, so another level's must be
        // loaded before they are compared.
        if (levelIndex != CurrentDataLevelIndex)
            LoadFlyADData_NormalLevel(levelIndex);
        if (!IsToday(LastRefreshDateTime_InCurrentNormalLevel, now))
            return true;
        return TodayWatchCount_InCurrentNormalLevel < flyADData_InNormalLevel->limitCountOneDay;
    }
    return false;
}

void FlyADSystem::OnWatchGardenADCB() {
    // Loading has to come before counting. A later first load would overwrite the new count with
    // the stored one, and counting without it would start from 0.
    LoadFlyADData_Garden();
    // A new day keeps the garden's gem count.
    CountWatch(LastRefreshDateTimeInGarden, TodayWatchCountInGarden);
    SaveFlyADData_Garden();
}

// Item and gem watches share one date, so the first gem watch of a day must also clear the item
// count, or yesterday's would pass for today's. From 4 items and 1 gem yesterday, it leaves 0
// items and 1 gem.
void FlyADSystem::OnWatchGardenGemADCB() {
    LoadFlyADData_Garden();
    CountWatch(LastRefreshDateTimeInGarden, TodayWatchGemCountInGarden, &TodayWatchCountInGarden);
    SaveFlyADData_Garden();
}

// In events either kind of watch, when it is the first of the day, clears the other kind's count.
void FlyADSystem::OnWatchEventLevelADCB() {
    LoadFlyADData_Event();
    CountWatch(LastRefreshDateTimeInEvent, TodayWatchCountInEvent, &TodayWatchGemCountInEvent);
    SaveFlyADData_Event();
}

void FlyADSystem::OnWatchEventLevelGemADCB() {
    LoadFlyADData_Event();
    CountWatch(LastRefreshDateTimeInEvent, TodayWatchGemCountInEvent, &TodayWatchCountInEvent);
    SaveFlyADData_Event();
}

void FlyADSystem::OnWatchNormalLevelADCB() {
    const int levelIndex = CurrentLevelIndex();
    // With no level being played there is no key to count under, so the watch is not recorded.
    if (levelIndex < 0)
        return;
    if (levelIndex != CurrentDataLevelIndex)
        LoadFlyADData_NormalLevel(levelIndex);
    CountWatch(LastRefreshDateTime_InCurrentNormalLevel, TodayWatchCount_InCurrentNormalLevel);
    SaveFlyADData_NormalLevel(levelIndex, TodayWatchCount_InCurrentNormalLevel,
                              LastRefreshDateTime_InCurrentNormalLevel);
}

void FlyADSystem::LoadFlyADData_Garden() {
    // The exchange sets the flag and returns its old value, so storage is read on the first call
    // alone and later calls keep the counts in memory.
    if (std::exchange(hasLoadFlyADData_Garden, true))
        return;
    TodayWatchCountInGarden = ReadWatchCount(kTodayWatchCountInGarden);
    TodayWatchGemCountInGarden = ReadWatchCount(kTodayWatchGemCountInGarden);
    LastRefreshDateTimeInGarden = ReadTicks(kLastRefreshDateTimeInGarden);
}

void FlyADSystem::LoadFlyADData_Event() {
    if (std::exchange(hasLoadFlyADData_Event, true))
        return;
    TodayWatchCountInEvent = ReadWatchCount(kTodayWatchCountInEvent);
    TodayWatchGemCountInEvent = ReadWatchCount(kTodayWatchGemCountInEvent);
    LastRefreshDateTimeInEvent = ReadTicks(kLastRefreshDateTimeInEvent);
}

// The stored text is "count|ticks". Count and date are cleared first, so that a level with no
// entry does not inherit those of the level loaded before it.
void FlyADSystem::LoadFlyADData_NormalLevel(int levelIndex) {
    const std::string key = kWatchDataInNormalLevel + ToText(levelIndex);
    TodayWatchCount_InCurrentNormalLevel = 0;
    LastRefreshDateTime_InCurrentNormalLevel = DateTime::MinValue();
    if (CampKeys::HasKey(key, WatchStore(key))) {
        // A value without the separator reads as a count with no date.
        const std::vector<std::string> parts = Text::Split(ReadWatchText(key), '|');
        TodayWatchCount_InCurrentNormalLevel = parts.empty() ? 0 : Parse::Int(parts[0]).value_or(0);
        const int64_t ticks = parts.size() < 2 ? 0 : Parse::Int64(parts[1]).value_or(0);
        // Missing, unreadable or negative ticks become 0, a date that is never today.
        LastRefreshDateTime_InCurrentNormalLevel = DateTime(std::max<int64_t>(ticks, 0), DateTimeKind::Utc);
    }
    CurrentDataLevelIndex = levelIndex;
}

void FlyADSystem::SaveFlyADData_Garden() const {
    CampKeys::SetInt(kTodayWatchCountInGarden, TodayWatchCountInGarden);
    CampKeys::SetInt(kTodayWatchGemCountInGarden, TodayWatchGemCountInGarden);
    // Ticks are a 64-bit number and are kept as text, which ReadTicks parses back.
    CampKeys::SetString(kLastRefreshDateTimeInGarden, ToText(LastRefreshDateTimeInGarden.Ticks()));
}

void FlyADSystem::SaveFlyADData_Event() const {
    CampKeys::SetInt(kTodayWatchCountInEvent, TodayWatchCountInEvent);
    CampKeys::SetInt(kTodayWatchGemCountInEvent, TodayWatchGemCountInEvent);
    CampKeys::SetString(kLastRefreshDateTimeInEvent, ToText(LastRefreshDateTimeInEvent.Ticks()));
}

void FlyADSystem::SaveFlyADData_NormalLevel(int levelIndex, int count, DateTime date) {
    CampKeys::SetString(kWatchDataInNormalLevel + ToText(levelIndex), Format("{0}|{1}", count, date.Ticks()));
}

// Clearing the flags and setting the level index to -1 is what forces the next load. Stored values
// and the two start-up hooks are left alone.
void FlyADSystem::ResetForTests() {
    flyADData_InGarden = flyADData_InEvent = flyADData_InNormalLevel = nullptr;
    lastFlyDateTime = LastRefreshDateTimeInGarden = LastRefreshDateTimeInEvent =
        LastRefreshDateTime_InCurrentNormalLevel = DateTime::MinValue();
    TodayWatchCountInGarden = TodayWatchGemCountInGarden = TodayWatchCountInEvent = TodayWatchGemCountInEvent = 0;
    TodayWatchCount_InCurrentNormalLevel = 0;
    CurrentDataLevelIndex = -1;
    hasLoadFlyADData_Garden = hasLoadFlyADData_Event = false;
}
