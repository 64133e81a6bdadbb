/*
 * Runs a sign-in calendar with daily slots and a running total of days that unlocks further
 * rewards. InitActivity parses the remote configuration, loads the stored progress and lets
 * ProgressData restart a calendar that is over; the sign-in and collect methods answer false until
 * that has succeeded. `signInDates` holds one slot a day, with the minimum date for an unsigned
 * one. The day counters are derived from it by RefreshDatesData, which must run again after each
 * change to the slots or the reset date.
 */
#include "game/events/activities/Activity_SignIn.h"

#include "game/core/time/TimerSystem.h"
#include "game/events/live/ActivitySystem.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/service/SaveSet.h"
#include "game/persistence/stores/MMUtils.h"

namespace {

// Where these values lived before they moved into the save set; each is read from there once.
constexpr auto kSignInOldStore = CampKeys::From::KeyValueStore;

constexpr const char* kRewardSource = "SignIn";

// Drops the time of day, so that days compare as UTC calendar days whatever the offset: 23:30 at
// -02:00 already belongs to the next day.
DateTime UtcDate(DateTimeOffset date) {
    return date.UtcDateTime().Date();
}

RewardPackItem ReadReward(const Json& json) {
    return RewardPackItem(json["name"].AsString(), json["num"].AsInt(), "", kRewardSource);
}

std::vector<RewardPackItem> ReadRewards(const Json& json) {
    std::vector<RewardPackItem> rewards;
    for (const Json& item : json.Items())
        rewards.push_back(ReadReward(item));
    return rewards;
}

// Reads `many` (an array a day) or, without it, `one` (one reward a day) into both maps.
void ReadDays(const Json& config, const char* many, const char* one, const std::vector<int>& days,
              OrderedMap<int, RewardPackItem>& single, OrderedMap<int, std::vector<RewardPackItem>>& lists) {
    const bool hasMany = config.Has(many);
    const Json& source = hasMany ? config[many] : config[one];
    for (const int day : days) {
        const std::string member = ToText(day);
        // A day without a member gets no entry in either map, so a gap in the configuration means
        // no reward for that day.
        if (!source.Has(member))
            continue;
        // The array form fills only `lists`. The single form also wraps its reward in a list of
        // one, so code that reads the lists works with both forms.
        if (hasMany) {
            lists.Set(day, ReadRewards(source[member]));
        } else {
            const RewardPackItem reward = ReadReward(source[member]);
            single.Set(day, reward);
            lists.Set(day, {reward});
        }
    }
}

std::vector<int> DayNumbers(const Json& members) {
    std::vector<int> days;
    for (const std::string& key : members.Keys()) {
        // Keys that are not whole numbers are passed over, so other members beside the days do no
        // harm.
        if (const std::optional<int> day = Parse::Int(key))
            days.push_back(*day);
    }
    return days;
}

int NonNegative(int value) {
    return std::max(value, 0);
}

} // namespace

// Leaves its answer in `LoadState`: Closed for empty text or a sign-in type of None, Error for
// text that is no JSON object, lacks the type or throws while being read, and Success only once
// all has been read. After an Error the fields may be partly filled.
void ActivityConfig_SignIn::Parse(const std::string& text) {
    LoadState = ActivityModuleState::None;
    if (text.empty()) {
        LoadState = ActivityModuleState::Closed;
        return;
    }
    const std::optional<Json> config = Json::TryParse(text);
    if (!config || !config->IsObject()) {
        LoadState = ActivityModuleState::Error;
        return;
    }
    // An object without members keeps the state None, which InitActivity reports as an error.
    if (config->Size() == 0)
        return;
    try {
        const Json& type = (*config)["sign_in_type"];
        if (type.IsNull()) {
            LoadState = ActivityModuleState::Error;
            return;
        }
        SignInType = static_cast<DailySignInType>(type.AsInt());
        if (SignInType == DailySignInType::None) {
            LoadState = ActivityModuleState::Closed;
            return;
        }
        MaxMissDay = NonNegative((*config)["max_miss"].AsInt());
        DailyRewardDic.Clear();
        DailyRewardsDic.Clear();
        if (config->Has("daily_cycle")) {
            // A negative cycle would make no calendar at all.
            DailyCycle = NonNegative((*config)["daily_cycle"].AsInt());
            // Only days 1 to `DailyCycle` are looked up, so with a cycle of 7 a reward configured
            // for day 8 is ignored.
            std::vector<int> days;
            for (int day = 1; day <= DailyCycle; ++day)
                days.push_back(day);
            ReadDays(*config, "daily_rewards", "daily_reward", days, DailyRewardDic, DailyRewardsDic);
        } else {
            DailyCycle = 0;
        }
        CumulativeCycle = NonNegative((*config)["cumulative_cycle"].AsInt());
        CumulativeRewardDic.Clear();
        CumulativeRewardsDic.Clear();
        // Cumulative rewards are sparse, so their days come from the member names and not from a
        // count. The choice of member must match the one ReadDays makes, or the days would be
        // taken from the wrong list.
        const Json& cumulative =
            config->Has("cumulative_rewards") ? (*config)["cumulative_rewards"] : (*config)["cumulative_reward"];
        ReadDays(*config, "cumulative_rewards", "cumulative_reward", DayNumbers(cumulative), CumulativeRewardDic,
                 CumulativeRewardsDic);
        LoadState = ActivityModuleState::Success;
    } catch (const std::exception&) {
        LoadState = ActivityModuleState::Error;
    }
}

// The minimum date means that there is no date, so it is not formatted as one. The "o" format
// keeps fractions of a second and the offset, so ParseDate gets the same instant back.
std::string ActivityData_SignIn::DateText(DateTimeOffset date) {
    return date == DateTimeOffset::MinValue() ? "" : date.ToString("o");
}

DateTimeOffset ActivityData_SignIn::ParseDate(const std::string& text) {
    if (text.empty())
        return DateTimeOffset::MinValue();
    // Unreadable text becomes the minimum date, so a damaged slot counts as not signed.
    return DateTimeOffset::TryParse(text).value_or(DateTimeOffset::MinValue());
}

void ActivityData_SignIn::Clear() {
    dailyCycle = 0;
    resetDate = DateTimeOffset::MinValue();
    lastSignInDate = DateTimeOffset::MinValue();
    signInDates.clear();
    cumulativeDays = 0;
    collectCumulativeReward.clear();
}

// Ends in Success even when the stored version differs or the reading throws; the progress is then
// empty and the calendar starts anew.
void ActivityData_SignIn::LoadFromLocal() {
    Clear();
    try {
        if (CampKeys::GetInt(Key_DataVersion, 0, kSignInOldStore) == kDataVersion) {
            dailyCycle = NonNegative(CampKeys::GetInt(Key_DailyCycle, 0, kSignInOldStore));
            resetDate = ParseDate(CampKeys::GetString(Key_ResetDate, "", kSignInOldStore));
            lastSignInDate = ParseDate(CampKeys::GetString(Key_LastSignIn, "", kSignInOldStore));
            const std::vector<std::string> stored =
                Text::Split(CampKeys::GetString(Key_SignInDates, "", kSignInOldStore), ",");
            // Builds exactly one slot for each day of the stored cycle. With a cycle of 7 and 5
            // stored texts the last two slots are unsigned; texts beyond the cycle are dropped.
            for (int day = 0; day < dailyCycle; ++day)
                signInDates.push_back(day < static_cast<int>(stored.size()) ? ParseDate(stored[day])
                                                                            : DateTimeOffset::MinValue());
            cumulativeDays = NonNegative(CampKeys::GetInt(Key_CumulativeDays, 0, kSignInOldStore));
            for (const std::string& day : Text::Split(CampKeys::GetString(Key_Collected, "", kSignInOldStore), ",")) {
                if (const std::optional<int> parsed = Parse::Int(day))
                    collectCumulativeReward.insert(*parsed);
            }
        }
    } catch (const std::exception& error) {
        Log::Warning(std::string("[ActivityData_SignIn][LoadData] ") + error.what());
        Clear();
    }
    LoadState = ActivityModuleState::Success;
}

void ActivityData_SignIn::SaveToLocal() {
    // Progress that has not been loaded is not written, since its empty fields would replace what
    // is stored.
    if (LoadState != ActivityModuleState::Success)
        return;
    try {
        CampKeys::SetInt(Key_DataVersion, kDataVersion);
        CampKeys::SetInt(Key_DailyCycle, dailyCycle);
        CampKeys::SetString(Key_ResetDate, DateText(resetDate));
        CampKeys::SetString(Key_LastSignIn, DateText(lastSignInDate));
        std::vector<std::string> dates;
        for (const DateTimeOffset date : signInDates)
            dates.push_back(DateText(date));
        // The comma can separate the dates because the "o" format contains none; LoadFromLocal
        // splits at the same sign.
        CampKeys::SetString(Key_SignInDates, Text::Join(",", dates));
        CampKeys::SetInt(Key_CumulativeDays, cumulativeDays);
        std::vector<std::string> days;
        for (const int day : collectCumulativeReward)
            days.push_back(ToText(day));
        CampKeys::SetString(Key_Collected, Text::Join(",", days));
        // A sign-in or a claim is saved with what it gave, before the player can act again.
        SaveSet::Request(0);
    } catch (const std::exception& error) {
        Log::Warning(std::string("[ActivityData_SignIn][SaveData] ") + error.what());
    }
}

Json ActivityData_SignIn::GetLocalDataForCloudData() {
    Json data = Json::Object();
    // Without a stored version there is no progress to send. The empty object says so, and
    // SetCloudDataToLocalData reads it the same way.
    if (!CampKeys::HasKey(Key_DataVersion, kSignInOldStore))
        return data;
    data.Set(Key_DataVersion, CampKeys::GetInt(Key_DataVersion, 0, kSignInOldStore));
    data.Set(Key_DailyCycle, CampKeys::GetInt(Key_DailyCycle, 0, kSignInOldStore));
    data.Set(Key_ResetDate, CampKeys::GetString(Key_ResetDate, "", kSignInOldStore));
    data.Set(Key_LastSignIn, CampKeys::GetString(Key_LastSignIn, "", kSignInOldStore));
    data.Set(Key_SignInDates, CampKeys::GetString(Key_SignInDates, "", kSignInOldStore));
    data.Set(Key_CumulativeDays, CampKeys::GetInt(Key_CumulativeDays, 0, kSignInOldStore));
    data.Set(Key_Collected, CampKeys::GetString(Key_Collected, "", kSignInOldStore));
    return data;
}

// Writes only the stored keys. The fields in memory keep their values until LoadFromLocal runs
// again.
void ActivityData_SignIn::SetCloudDataToLocalData(const Json& data) {
    if (!data.IsObject() || data.Size() == 0) {
        // The other keys stay as they are; the version is the one that LoadFromLocal checks before
        // it reads them.
        CampKeys::DeleteKey(Key_DataVersion);
        return;
    }
    // Takes a number or a text that holds one. For anything else the stored value stays as it was
    // and the answer is false.
    const auto storeInt = [&data](const char* key) {
        const std::optional<int> value =
            data[key].IsNumber() ? std::optional(data[key].AsInt()) : Parse::Int(data[key].AsString());
        if (value)
            CampKeys::SetInt(key, *value);
        return value.has_value();
    };
    // Values without a readable version must not be taken for the current layout, so an older
    // version key is removed as well.
    if (!storeInt(Key_DataVersion))
        CampKeys::DeleteKey(Key_DataVersion);
    storeInt(Key_DailyCycle);
    storeInt(Key_CumulativeDays);
    for (const char* key : {Key_ResetDate, Key_LastSignIn, Key_SignInDates, Key_Collected}) {
        // A member that the cloud data lacks leaves the local value in place.
        if (data.Has(key))
            CampKeys::SetString(key, data[key].AsString());
    }
}

// May run again for a new day or a new configuration, so the old configuration is cleared before
// parsing. The progress is touched only when the configuration is valid, and one reading of the
// server's clock serves the whole call.
void Activity_SignIn::InitActivity(const std::string& remoteConfig) {
    const DateTimeOffset now = Oxa::TimerSystem::ServerUtcNow();
    ActivityConfig = {};
    ActivityConfig.Parse(remoteConfig);
    if (ActivityConfig.LoadState == ActivityModuleState::Closed)
        return SetInitState(ActivityModuleState::Closed);
    if (ActivityConfig.LoadState != ActivityModuleState::Success)
        return SetInitState(ActivityModuleState::Error);
    ActivityData.LoadFromLocal();
    if (ActivityData.LoadState != ActivityModuleState::Success)
        return SetInitState(ActivityModuleState::Error);
    ProgressData(now);
    SetInitState(ActivityModuleState::Success);
    // `exchange` returns the old flag, so the first successful start adds the listener and later
    // ones do not; a second listener would refresh twice a day.
    if (!std::exchange(addRefresh, true))
        Oxa::TimerSystem::Instance()->RefreshOnNextDay.Add([] { Activity_SignIn::Instance()->OnNextDay(); });
}

void Activity_SignIn::OnNextDay() {
    // Leaves the Success state first, so that sign-ins and claims are refused until InitActivity
    // has brought the calendar to the new day.
    SetInitState(ActivityModuleState::NeedRefresh);
    ActivitySystem::Instance()->RefreshActivity(false);
}

void Activity_SignIn::RefreshDatesData(DateTimeOffset now) {
    ActivityData_SignIn& data = ActivityData;
    // The day of the reset is day 1, so two days later it is day 3.
    currentDay = (UtcDate(now) - UtcDate(data.resetDate)).Days() + 1;
    signedInDaysInCurrentCycle = 0;
    missDaysInCurrentCycle = 0;
    for (int index = 0; index < static_cast<int>(data.signInDates.size()); ++index) {
        const bool signed_ = data.signInDates[index] != DateTimeOffset::MinValue();
        if (signed_)
            ++signedInDaysInCurrentCycle;
        else if (index < currentDay - 1)
            ++missDaysInCurrentCycle;
    }
}

// Today becomes day 1 of an empty calendar of the configured length. `lastSignInDate` and the
// cumulative days are kept, so a restart does not allow a second sign-in on the same day.
void Activity_SignIn::ResetData_Daily(DateTimeOffset now) {
    ActivityData.resetDate = now;
    ActivityData.dailyCycle = ActivityConfig.DailyCycle;
    ActivityData.signInDates.assign(ActivityConfig.DailyCycle, DateTimeOffset::MinValue());
    ActivityData.SaveToLocal();
    // The counters still describe the old slots, so they are worked out again.
    RefreshDatesData(now);
}

void Activity_SignIn::ResetData_Cumulative() {
    // Days beyond the cycle carry over: 9 days with a cycle of 7 leave 2. Clearing the collected
    // days below makes the rewards collectable again in the next round.
    ActivityData.cumulativeDays = std::max(0, ActivityData.cumulativeDays - ActivityConfig.CumulativeCycle);
    ActivityData.collectCumulativeReward.clear();
    ActivityData.SaveToLocal();
}

// Decides whether the daily calendar and the cumulative round start again. The counters must be
// refreshed first, because the tests below read them.
void Activity_SignIn::ProgressData(DateTimeOffset now) {
    RefreshDatesData(now);
    const ActivityData_SignIn& data = ActivityData;
    // True when the last sign-in was on an earlier UTC day or there was none. It holds back the
    // restart of a full calendar, which thus stays full for the rest of the day that completed it.
    const bool signedEarlier = UtcDate(data.lastSignInDate) < UtcDate(now);
    const bool cycleChanged =
        data.dailyCycle != ActivityConfig.DailyCycle || data.dailyCycle < signedInDaysInCurrentCycle;
    const bool cycleFull = signedInDaysInCurrentCycle >= data.dailyCycle && signedEarlier;
    // Only the consecutive type restarts for missed days or when its days have run out. With
    // `MaxMissDay` 2 the third miss restarts it, and with a cycle of 7 so does day 8.
    const bool consecutiveBroken = ActivityConfig.SignInType == DailySignInType::Consecutive &&
                                   (missDaysInCurrentCycle > ActivityConfig.MaxMissDay || currentDay > data.dailyCycle);
    if (cycleChanged || cycleFull || consecutiveBroken)
        ResetData_Daily(now);
    // Waiting for a later day leaves the total at its height on the day that completes the round,
    // so its last reward can still be collected.
    if (ActivityData.cumulativeDays >= ActivityConfig.CumulativeCycle && signedEarlier)
        ResetData_Cumulative();
}

bool Activity_SignIn::HasSignedInToday() const {
    // The comparison is "at or after", so a stored sign-in that lies ahead of the server's clock
    // also counts as today's.
    return InitState() == ActivityModuleState::Success &&
           UtcDate(ActivityData.lastSignInDate) >= UtcDate(Oxa::TimerSystem::ServerUtcNow());
}

bool Activity_SignIn::TrySignInNow() {
    if (InitState() != ActivityModuleState::Success || HasSignedInToday())
        return false;
    const DateTimeOffset now = Oxa::TimerSystem::ServerUtcNow();
    ActivityData.lastSignInDate = now;
    ++ActivityData.cumulativeDays;
    // The cumulative type fills the next free slot, other types the slot of the calendar day.
    // Signed on day 1, absent on day 2 and back on day 3, the player gets index 1 in the first
    // case and index 2 in the second.
    const int position =
        ActivityConfig.SignInType == DailySignInType::Cumulative ? signedInDaysInCurrentCycle : currentDay - 1;
    // A day outside the calendar, as with a cycle of 0, has no slot to sign but still adds to the
    // cumulative days.
    if (position >= 0 && position < static_cast<int>(ActivityData.signInDates.size()))
        ActivityData.signInDates[position] = now;
    ActivityData.SaveToLocal();
    // Needed before the next sign-in, which takes its slot from these counters.
    RefreshDatesData(now);
    return true;
}

// Days count from 1 and slots from 0, so day 1 is slot 0; a day outside the calendar answers
// false.
bool Activity_SignIn::HasSignedInAtDay(int day) const {
    return InitState() == ActivityModuleState::Success && day >= 1 &&
           day <= static_cast<int>(ActivityData.signInDates.size()) &&
           ActivityData.signInDates[day - 1] != DateTimeOffset::MinValue();
}

// Makes up for a missed day. `lastSignInDate` is left alone, so today's own sign-in remains
// possible, and the made-up day adds to the cumulative total like any other.
bool Activity_SignIn::TrySignInAtMissDay(int day) {
    if (InitState() != ActivityModuleState::Success || ActivityConfig.SignInType != DailySignInType::Consecutive)
        return false;
    // Only an unsigned day before today qualifies: on day 4 that is day 1, 2 or 3.
    if (day < 1 || day >= currentDay || day > static_cast<int>(ActivityData.signInDates.size()) ||
        HasSignedInAtDay(day))
        return false;
    const DateTimeOffset now = Oxa::TimerSystem::ServerUtcNow();
    ++ActivityData.cumulativeDays;
    // The slot gets the instant of making up, not the missed date. That is enough, since the slots
    // are only compared with the minimum date.
    ActivityData.signInDates[day - 1] = now;
    ActivityData.SaveToLocal();
    RefreshDatesData(now);
    return true;
}

bool Activity_SignIn::HasCollcetedCumulativeRewardAtDay(int day) const {
    return InitState() == ActivityModuleState::Success && ActivityData.collectCumulativeReward.contains(day);
}

bool Activity_SignIn::CanCollcetCumulativeRewardAtDay(int day) const {
    // The day is a threshold on the total: with 4 days signed, the reward of day 5 is not yet open
    // but that of day 3 is. The list map is asked because both forms of configuration fill it.
    return InitState() == ActivityModuleState::Success && ActivityData.cumulativeDays >= day &&
           ActivityConfig.CumulativeRewardsDic.Contains(day) && !ActivityData.collectCumulativeReward.contains(day);
}

// Records the claim and asks for the save but hands out no reward itself, so the caller gives it
// when the answer is true. A repeated call finds the day collected and answers false.
bool Activity_SignIn::TryCollectCumulativeReward(int day) {
    if (!CanCollcetCumulativeRewardAtDay(day))
        return false;
    ActivityData.collectCumulativeReward.insert(day);
    ActivityData.SaveToLocal();
    return true;
}
