/*
 * Reads the jigsaw's remote configuration, keeps the player's pieces, revealed positions and
 * claimed boxes in the camp's keys, and offers the actions that change them. ReadConfig and
 * LoadData must have filled ActivityConfig and ActivityData before the cycle's window is found and
 * the view is built. FindWindow makes a new JigsawInfo holding only dates, and RefreshJigsawInfo
 * copies the rest into it. A successful action changes ActivityData first, then saves it, then
 * refreshes that view.
 */
#include "game/events/passes/Activity_Jigsaw.h"

#include "game/events/activities/ActivityUtils.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/service/SaveSet.h"

namespace {

constexpr auto kJigsawOldStore = CampKeys::From::KeyValueStore;

// Blank parts are skipped and repeats merge, so "3, 5,,3" gives {3, 5}. A part that is no number
// throws, which LoadFromLocal catches.
std::set<int> NumbersOf(const std::string& text) {
    std::set<int> numbers;
    for (const std::string& part : Text::Split(text, ",")) {
        if (Text::Trim(part).empty())
            continue;
        numbers.insert(Parse::IntOrThrow(Text::Trim(part)));
    }
    return numbers;
}

std::string TextOfNumbers(const std::set<int>& numbers) {
    return JoinText(",", std::vector<int>(numbers.begin(), numbers.end()));
}

// Takes a number or its text, so 9 and " 9 " both give 9; everything else is nullopt, and the
// caller picks the default.
std::optional<int> JigsawInt(const Json& value) {
    if (value.IsNumber())
        return value.AsInt();
    return value.IsString() ? Parse::Int(Text::Trim(value.AsString())) : std::nullopt;
}

} // namespace

// --- Configuration ---

ActivityConfig_Jigsaw::ActivityConfig_Jigsaw(const std::string& text) {
    if (text.empty()) {
        // The load states differ: empty text or an unreadable start or end is Closed, text that is
        // no filled JSON object is None, and an exception while reading the fields is Error.
        LoadState = ActivityModuleState::Closed;
        return;
    }
    const std::optional<Json> config = Json::TryParse(text);
    if (!config || !config->IsObject() || config->Size() == 0) {
        LoadState = ActivityModuleState::None;
        return;
    }
    try {
        if (!ActivityUtils::TryParseDateTimeOffset(*config, "start", StartDate) ||
            !ActivityUtils::TryParseDateTimeOffset(*config, "end", EndDate)) {
            LoadState = ActivityModuleState::Closed;
            return;
        }
        if (!ActivityUtils::TryParseDateTimeOffset(*config, "notice", NoticeDate))
            NoticeDate = StartDate;
        Cycle = JigsawInt((*config)["cycle"]).value_or(0);
        TotalJigsaw = JigsawInt((*config)["total_jigsaw"]).value_or(0);
        // Without boxes it is a puzzle without boxes.
        for (const auto& [name, rewards] : (*config)["rewards"].Members()) {
            const RewardPackContainer container =
                RewardPackContainer::JArrayToContainer(rewards, "Jigsaw", "").value_or(RewardPackContainer("Jigsaw"));
            // The member's name is the threshold itself; a name that is no number throws and turns
            // the whole configuration into Error.
            Rewards->Set(Parse::IntOrThrow(name), container);
        }
        LoadState = ActivityModuleState::Success;
    } catch (const std::exception&) {
        LoadState = ActivityModuleState::Error;
    }
}

// --- Stored state ---

void ActivityData_Jigsaw::LoadFromLocal() {
    try {
        if (const std::optional<DateTimeOffset> end =
                DateTimeOffset::TryParse(CampKeys::GetString(Key_EndDate, "", kJigsawOldStore)))
            EndDate = *end;
        // Read before the version check below, which replaces it for version 1: positions "2,5,7"
        // then give a count of 3.
        JigsawCount = CampKeys::GetInt(Key_Count, 0, kJigsawOldStore);
        UnlockPos = NumbersOf(CampKeys::GetString(Key_UnlockPos, "", kJigsawOldStore));
        // The first version had no count of its own: each revealed position was a piece.
        if (CampKeys::GetInt(Key_Version, 0, kJigsawOldStore) == 1)
            JigsawCount = int(UnlockPos.size());
        ClaimedReward = NumbersOf(CampKeys::GetString(Key_Claimed, "", kJigsawOldStore));
    } catch (const std::exception&) {
        // What was read before the unreadable value stays.
    }
    // Set even after an unreadable value, which is why LoadData can return true without looking at
    // the state.
    LoadState = ActivityModuleState::Success;
}

void ActivityData_Jigsaw::SaveToLocal() {
    CampKeys::SetInt(Key_Version, DataVersion());
    CampKeys::SetString(Key_EndDate, EndDate.ToString());
    CampKeys::SetInt(Key_Count, JigsawCount);
    CampKeys::SetString(Key_UnlockPos, TextOfNumbers(UnlockPos));
    CampKeys::SetString(Key_Claimed, TextOfNumbers(ClaimedReward));
    SaveSet::Request(0);
}

// Reads the stored keys, not a loaded ActivityData, so changes that were not yet written do not
// appear. Without a version key the result is an empty object.
Json ActivityData_Jigsaw::GetLocalDataForCloudData() {
    if (!CampKeys::HasKey(Key_Version, kJigsawOldStore))
        return Json::Object();
    return Json::Object({{Key_Version, CampKeys::GetInt(Key_Version, 0, kJigsawOldStore)},
                         {Key_EndDate, CampKeys::GetString(Key_EndDate, "", kJigsawOldStore)},
                         {Key_Count, CampKeys::GetInt(Key_Count, 0, kJigsawOldStore)},
                         {Key_UnlockPos, CampKeys::GetString(Key_UnlockPos, "", kJigsawOldStore)},
                         {Key_Claimed, CampKeys::GetString(Key_Claimed, "", kJigsawOldStore)}});
}

void ActivityData_Jigsaw::SetCloudDataToLocalData(const Json& data) {
    if (!data.IsObject() || data.Size() == 0) {
        // GetLocalDataForCloudData takes the version key as the sign that there is data at all.
        CampKeys::DeleteKey(Key_Version);
        return;
    }
    if (const std::optional<int> version = JigsawInt(data[Key_Version]))
        CampKeys::SetInt(Key_Version, *version);
    else
        CampKeys::DeleteKey(Key_Version);
    for (const char* key : {Key_EndDate, Key_UnlockPos, Key_Claimed}) {
        // An absent key leaves the stored value alone. A value that is not text is stored as its
        // JSON form, so a lone 7 becomes "7", which NumbersOf can read.
        if (data.Has(key))
            CampKeys::SetString(key, data[key].IsString() ? data[key].AsString() : data[key].Dump());
    }
    if (const std::optional<int> count = JigsawInt(data[Key_Count]))
        CampKeys::SetInt(Key_Count, *count);
}

// --- The activity ---

ActivityModuleState Activity_Jigsaw::ReadConfig(const std::string& remoteConfig) {
    ActivityConfig = MakeShared<ActivityConfig_Jigsaw>(remoteConfig);
    return ActivityConfig->LoadState;
}

bool Activity_Jigsaw::LoadData() {
    ActivityData = MakeShared<ActivityData_Jigsaw>();
    ActivityData->LoadFromLocal();
    return true;
}

bool Activity_Jigsaw::FindWindow(DateTimeOffset now) {
    // WindowEnd and RefreshJigsawInfo work on this object, so it has to exist before either is of
    // use.
    _jigsawInfo = MakeShared<JigsawInfo>();
    return ActivityUtils::TryCalculateActivityDate(
        now, ActivityConfig->NoticeDate, ActivityConfig->StartDate, ActivityConfig->EndDate, ActivityConfig->Cycle,
        _jigsawInfo->noticeDate, _jigsawInfo->startDate, _jigsawInfo->endDate);
}

// Empties the puzzle in memory only; the stored keys keep the old cycle until SaveData runs.
void Activity_Jigsaw::ClearCycle() {
    ActivityData->JigsawCount = 0;
    ActivityData->UnlockPos.clear();
    ActivityData->ClaimedReward.clear();
}

void Activity_Jigsaw::RefreshJigsawInfo() {
    if (!_jigsawInfo)
        return;
    _jigsawInfo->picture = ActivityConfig->Picture;
    _jigsawInfo->jigsawCount = ActivityData->JigsawCount;
    _jigsawInfo->totalJigsawCount = ActivityConfig->TotalJigsaw;
    _jigsawInfo->unlockJigsaw = ActivityData->UnlockPos;
    _jigsawInfo->claimedRewards = ActivityData->ClaimedReward;
    // The boxes are shared with the configuration through the pointer, while the two sets above
    // are copies that go stale without a refresh.
    _jigsawInfo->rewards = ActivityConfig->Rewards;
}

bool Activity_Jigsaw::TryAddJigsawCount(int count) {
    if (!Running())
        return false;
    ActivityData->JigsawCount += count;
    ActivityData->SaveToLocal();
    RefreshJigsawInfo();
    return true;
}

bool Activity_Jigsaw::TryUnlockJigsaw(int& position) {
    position = 0;
    // JigsawCount is every piece earned in the cycle and is not lowered by a reveal; the pieces
    // that wait are the difference. With 5 earned and 3 revealed, two more calls can succeed.
    if (!Running() || int(ActivityData->UnlockPos.size()) >= ActivityData->JigsawCount)
        return false;
    std::vector<int> candidates;
    for (int k = 1; k <= ActivityConfig->TotalJigsaw; ++k) {
        if (!ActivityData->UnlockPos.contains(k))
            candidates.push_back(k);
    }
    // Pieces may outnumber the picture: with 12 pieces and 9 positions, the tenth call ends here,
    // before a draw from an empty list.
    if (candidates.empty())
        return false;
    position = candidates[Random::Range(0, int(candidates.size()))];
    ActivityData->UnlockPos.insert(position);
    ActivityData->SaveToLocal();
    RefreshJigsawInfo();
    return true;
}

bool Activity_Jigsaw::TryClaimReward(int threshold) {
    if (!Running() || !ActivityConfig->Rewards->Contains(threshold) || ActivityData->ClaimedReward.contains(threshold))
        return false;
    ActivityData->ClaimedReward.insert(threshold);
    ActivityData->SaveToLocal();
    RefreshJigsawInfo();
    return true;
}
