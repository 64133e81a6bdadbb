/*
 * Runs a new player's sign-in week and the separate two-day energy gift. InitSystem reads the
 * rewards from the remote config and the marks from the camp save, and most entry points call it
 * on first use. Each claim checks its date and count, gives the reward, advances both marks, then
 * stores them and refreshes the HUD's pip. Dates are compared by server UTC day, so the device
 * clock does not decide when the next claim opens.
 */
#include "game/economy/gifts/FreshmanRewardSystem.h"

#include "game/backend/config/RemoteConfig.h"
#include "game/backend/documents/FirestoreKV.h"
#include "game/core/time/TimeStamp.h"
#include "game/core/time/TimeSystem.h"
#include "game/economy/currency/TumlinInfinityEnergy.h"
#include "game/economy/gifts/LoginRewardSystem.h"
#include "game/economy/rewards/DefinitionUtils.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/service/SaveSet.h"
#include "game/presentation/audio/SoundCatalogue.h"
#include "game/services/analytics/InnerMetrics.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/rewards/UIPanelData_RewardsPanel.h"
#include "game/world/definitions/MatchObjectDefinition.h"

namespace {

const DateTime kBeginDateTime(2021, 6, 22, 0, 0, 0, DateTimeKind::Utc);
// Decides only the old player flag; whether the week is offered depends on kBeginDateTime.
const DateTime kOldOrNewPlayerDateTime(2022, 11, 15, 0, 0, 0, DateTimeKind::Utc);

DateTime FreshmanNow() {
    return TimeSystem::ServerUtcNow();
}

bool FreshmanSameDay(DateTime a, DateTime b) {
    return a.Year() == b.Year() && a.Month() == b.Month() && a.Day() == b.Day();
}

// The week's marks are saved with the camp; a save of an older version kept them in the key/value store.
DateTime FreshmanStoredDate(const char* key) {
    // A missing key reads as DateTime::MinValue, which matches no current day, so a player without
    // marks has claimed nothing today.
    return DateTime(CampKeys::GetLong(key, DateTime::MinValue().Ticks(), CampKeys::From::KeyValueStore),
                    DateTimeKind::Utc);
}

class FirestoreKV_Freshman : public FirestoreKV_Base {
public:
    FirestoreKV_Freshman() : FirestoreKV_Base(FreshmanRewardSystem::CloudCollection) {}
};

const FirestoreKV_Freshman& FreshmanCloud() {
    static const FirestoreKV_Freshman cloud;
    return cloud;
}

} // namespace

void FreshmanRewardSystem::InitSystem() {
    isInit = true;
    // Cleared first, so that a config that no longer parses leaves no rewards from an earlier run.
    giftRewardsArray.reset();
    const std::optional<Json> table = Json::TryParse(RemoteConfig::TryGetRemoteConfig("starter_sign_in"));
    if (table && table->IsObject()) {
        // All seven days start empty, and a malformed entry leaves only its own day empty. An
        // entry "item,3" under key "2" fills index 1 with three of that item.
        giftRewardsArray.emplace();
        for (int day = 1; day <= kSignInDays; ++day) {
            const std::string entry = (*table)[ToText(day)].ToString();
            const auto parts = Text::Split(entry, ',');
            if (parts.size() != 2 || !Parse::Int(parts[1]))
                continue;
            (*giftRewardsArray)[day - 1] = {UIGlobal::TryGetSeasonItemNowPrefab(Text::Trim(parts[0])),
                                            *Parse::Int(parts[1])};
        }
    }
    ReadMarks();
    // exchange returns the old flag, so the handler is added once however often InitSystem runs. A
    // reload then refreshes the marks but not the rewards.
    if (!std::exchange(m_followsReload, true))
        CampKeys::OnReload.Add(this, &FreshmanRewardSystem::ReadMarks);
}

void FreshmanRewardSystem::ReadMarks() {
    _signInDays = CampKeys::GetInt(Key_SignInDays, 0, CampKeys::From::KeyValueStore);
    _lastSignInDate = FreshmanStoredDate(Key_SignInDate);
    _collectEnergyDays = CampKeys::GetInt(Key_CollectDays, 0, CampKeys::From::KeyValueStore);
    _lastCollectedInfinityEnergyDate = FreshmanStoredDate(Key_CollectDate);
}

bool FreshmanRewardSystem::IsNewPlayer(DateTime firstSession, DateTime calendarStart, int signInDays,
                                       bool signedInToday) {
    // A calendar start at or before the Unix epoch means that the regular calendar never began. On
    // the day of the seventh sign-in the count is already 7, and signedInToday keeps the player in
    // the week until that day ends.
    return firstSession > kBeginDateTime && calendarStart <= DateTime::UnixEpoch() &&
           (signInDays < kSignInDays || signedInToday);
}

bool FreshmanRewardSystem::IsFreshman() {
    if (!isInit)
        InitSystem();
    const auto login = LoginRewardSystem::Instance();
    login->InitSys();
    const DateTime first = TimeStamp(InnerMetrics::FirstSession()).ConvertUtcTime();
    // Set only here, so isOldPlayer() answers false until IsFreshman has run.
    m_isOldPlayer = first < kOldOrNewPlayerDateTime;
    return IsNewPlayer(first, login->lastResetDateTime, _signInDays, IsSignInToday());
}

bool FreshmanRewardSystem::GetConfigSuccess() {
    if (!isInit)
        InitSystem();
    // True as soon as the config is a JSON object, even if some of its days are empty.
    return giftRewardsArray.has_value();
}

bool FreshmanRewardSystem::IsSignInToday() const {
    return FreshmanSameDay(_lastSignInDate, FreshmanNow());
}

bool FreshmanRewardSystem::IsCollectInfinityEnergyToday() const {
    return FreshmanSameDay(_lastCollectedInfinityEnergyDate, FreshmanNow());
}

void FreshmanRewardSystem::SignInNow() {
    if (!isInit)
        InitSystem();
    // The count test also keeps the index below within 0 to 6.
    if (IsSignInToday() || _signInDays > kSignInDays - 1)
        return;
    // A day whose entry is empty is counted and gives nothing.
    if (giftRewardsArray) {
        // The count before this claim is the index: after two sign-ins the third takes index 2,
        // the entry for day 3. Rewards follow the number of claims, so a skipped calendar day
        // loses none.
        const GiftReward& reward = (*giftRewardsArray)[_signInDays];
        if (!reward.name.empty() && reward.num > 0)
            UIGlobal::GiveReward_WithTip("Script/NoviceSignin_Title", std::vector<GiftReward>{reward},
                                         EnumEconEarnType::FREESHMAN);
    }
    ++_signInDays;
    _lastSignInDate = FreshmanNow();
    Store(Key_SignInDays, _signInDays, Key_SignInDate, _lastSignInDate);
    RefreshHudPip();
}

bool FreshmanRewardSystem::CollectedNow() {
    if (!isInit)
        InitSystem();
    // The gift has its own count and date, so it can be claimed on the same day as a sign-in.
    if (IsCollectInfinityEnergyToday() || _collectEnergyDays > kEnergyDays - 1)
        return false;
    bool given = false;
    if (const auto definition = MatchObjectDefinition::GetDefinition(infinityEnergyRewardPrefabName)) {
        // Rounded up to a whole number, so a Strength of 1.5 adds 2.
        TumlinInfinityEnergy::Instance()->AddInfinityTime(static_cast<int>(std::ceil(definition->Strength)));
        UIManager::Instance()->ShowUI(MakeShared<UIPanelData_RewardsPanel>(
            0, std::vector<GiftReward>{{infinityEnergyRewardPrefabName, 1}}, UIShowLayer::PopupFront));
        AudioManager::Play(AudioManager::SFX_VictoryChest_TapCollect);
        given = true;
    }
    // The day is counted even when no definition was found; the false result tells the caller that
    // nothing was given.
    ++_collectEnergyDays;
    _lastCollectedInfinityEnergyDate = FreshmanNow();
    Store(Key_CollectDays, _collectEnergyDays, Key_CollectDate, _lastCollectedInfinityEnergyDate);
    ZoAnalyticsHelper::SendCustomEvent("ia_starter_freeenergy", {{"day", ToText(_collectEnergyDays)}});
    RefreshHudPip();
    return given;
}

// Shared by both claims, which must advance their fields first, as the values passed in are
// written as they are.
void FreshmanRewardSystem::Store(const char* daysKey, int days, const char* dateKey, DateTime date) const {
    CampKeys::SetInt(daysKey, days);
    CampKeys::SetLong(dateKey, date.Ticks());
    // The day's mark and what it gave are written in one save; the cloud's copy follows once that is on disk.
    SaveSet::Request(0);
    // The cloud holds the date as round-trip text, while the camp save holds ticks, which
    // FreshmanStoredDate reads back.
    FreshmanCloud().SetKeyValue(Json::Object({{daysKey, days}, {dateKey, date.ToString("o")}}));
}

void FreshmanRewardSystem::RefreshHudPip() {
    OnPipChanged.Raise();
}
