/*
 * Reports the player's progress as percentages to the platform's achievements and sends one number
 * to its leaderboard. Info restores the saved counters and reads the table of achievements; until
 * that table has been read whole, isInfoSuccess stays false and nothing is reported. After that,
 * level events, game actions and direct calls bring in values, which are compared with the
 * thresholds of the items and go out through Report. Repeats are held back by saved gate values,
 * by a minimum time between passes and by a list of wonders already reported.
 */
#include "game/goals/achievements/GoogleAchievementManager.h"

#include "game/core/data/UGameFileNames.h"
#include "game/core/debug/DebugSetting.h"
#include "game/core/play/PlayState.h"
#include "game/core/wiring/NeededAnswers.h"
#include "game/goals/actions/GameActionHandler.h"
#include "game/level/Level.h"
#include "game/level/LevelDataManager.h"
#include "game/level/LevelManager.h"
#include "game/level/PlayLevel.h"
#include "game/persistence/stores/MMUtils.h"
#include "game/sdk/bridge/ZentaSdk.h"
#include "game/world/objects/DrawnObject.h"

namespace {

using Achievement = GoogleAchievementManager::GoogleAchievementItem;

// Offset of the wonders' entries in completedList: a wonder with sort 3 is stored as 20003. Saved
// lists hold these sums, so another offset would make reported wonders look new.
constexpr int kWonderBase = 20000;
constexpr double kMinutesBetweenPasses = 30;
constexpr double kMinutesBetweenStarPasses = 60;

// The achievements and the leaderboard hear the levels' points and stars as the levels tell of them.
void CountHomePoints(int points) {
    GoogleAchievementManager::Instance()->UpdateGoogleAchievement_Point(points);
}
void RankLoadedPoints(int points) {
    GoogleAchievementManager::Instance()->UpdateGoogleRank(points);
}
void CountStars(int stars) {
    GoogleAchievementManager::Instance()->UpdateGoogleAchievement_Star(stars);
}
// The constant exists for its initializer: the comma expression subscribes the three listeners
// during static initialization and then yields true.
[[maybe_unused]] const bool kHearsTheLevels =
    (Level::OnHomePointsGained.Add(&CountHomePoints), Level::OnPointsLoaded.Add(&RankLoadedPoints),
     LevelDataManager::OnStarsEarned.Add(&CountStars), true);

// A reached threshold gives 100 without dividing, so 0 against a threshold of 0 works too. Below
// it the share is cut to a whole percent: 45 of 60 gives 75, and 1 of 3 gives 33.
void Report(const Achievement& item, int value, int threshold) {
    const float percent = value >= threshold ? 100 : static_cast<float>(value) / threshold * 100;
    ZentaSdk::Instance()->UpdateArchievement(item.achievementID, static_cast<int>(Math::Clamp(percent, 0, 100)));
}

// Starts a new pass when the last one is long enough ago.
bool TryStartPass(DateTimeOffset& lastPass, double minutes = kMinutesBetweenPasses) {
    const DateTimeOffset now = DateTimeOffset::UtcNow();
    if ((now - lastPass).TotalMinutes() <= minutes)
        return false;
    // A granted pass is stamped at once, so a caller that asks before its other tests can use it
    // up for nothing. Exactly the given number of minutes is still too early.
    lastPass = now;
    return true;
}

// An empty section leaves the earlier items in place, while one with entries replaces them, even
// if all of those are then refused. An entry needs a whole number as Sort, an id and a keyword,
// which must be a number too when numeric is set.
void ReadSection(const Json& section, std::vector<Achievement>& items, bool numeric = false) {
    if (section.Size() > 0)
        items.clear();
    for (const Json& entry : section.Items()) {
        const auto sort = Parse::Int(entry["Sort"].ToString());
        const Achievement item{sort.value_or(0), entry["AchievementID"].ToString(), entry["Keyword"].ToString()};
        if (sort && !item.achievementID.empty() && !item.keyword.empty() && (!numeric || Parse::Int(item.keyword)))
            items.push_back(item);
    }
}

} // namespace

void GoogleAchievementManager::Info() {
    Load();
    ReadRemoteconfig();
    // Removing first keeps a single subscription when Info runs again; with two, each Match5Plus
    // would count double.
    GameActionHandler::OnAction.Remove(this, &GoogleAchievementManager::OnGameAction);
    GameActionHandler::OnAction.Add(this, &GoogleAchievementManager::OnGameAction);
}

void GoogleAchievementManager::OnGameAction(GameActionTypeID action, Ref<DrawnObject>) {
    if (action == GameActionTypeID::Match5Plus)
        UpdateGoogleAchievement_Voriv();
}

void GoogleAchievementManager::Load() {
    const std::string text = MMUtils::GetString(SaveID);
    if (text.empty())
        return;
    try {
        const Json saved = Json::Parse(text);
        GoogleAchievementData& data = googleAchievementData;
        data.completedList = Lists::Select(saved["completedList"].Items(), [](const Json& id) { return id.AsInt(); });
        data.vorivCount = saved["vorivCount"].AsInt(data.vorivCount);
        data.visitFriendCount = saved["visitFriendCount"].AsInt(data.visitFriendCount);
        data.eventIslandCompleteCount = saved["eventIslandCompleteCount"].AsInt(data.eventIslandCompleteCount);
    } catch (const Error& failure) {
        DebugSetting::LogError(std::string("Parse error in GoogleAchievementManager Load_") + failure.what());
    }
}

void GoogleAchievementManager::Save() {
    const GoogleAchievementData& data = googleAchievementData;
    MMUtils::SetString(SaveID, Json::Object({{"completedList", data.completedList},
                                             {"vorivCount", data.vorivCount},
                                             {"visitFriendCount", data.visitFriendCount},
                                             {"eventIslandCompleteCount", data.eventIslandCompleteCount}})
                                   .Dump());
}

void GoogleAchievementManager::ReadRemoteconfig() {
    // Cleared first and set again only after the last section, so a missing or broken table stops
    // the reports even when an earlier read had succeeded.
    isInfoSuccess = false;
    const std::string text = Assets::TryRead("data/TableAchievement.json").value_or("");
    if (text.empty())
        return;
    try {
        const Json table = Json::Parse(text);
        ReadSection(table["Score"], GoogleAchievePoints, true);
        ReadSection(table["GoalStars"], GoogleAchieveStars, true);
        ReadSection(table["MagicTumlins"], GoogleAchieveMonsters, true);
        ReadSection(table["Wonder"], googleAchievementItemsWonderList);
        ReadSection(table["Tumlinpowerl"], googleAchievementItemsPowerList);
        ReadSection(table["Level"], googleAchievementItemsLevelList);
        ReadSection(table["Voriv"], googleAchievementItemsVorivList);
        ReadSection(table["VisitFriends"], googleAchievementItemsVisitList);
        ReadSection(table["CompleteAllTasks"], googleAchievementItemsEventIslandList);
        isInfoSuccess = true;
    } catch (const Error& failure) {
        DebugSetting::LogError(std::string("Parse Error in class GoogleAchievementManager Info_") + failure.what());
    }
}

bool GoogleAchievementManager::CanReportAtHome(const Items& items) const {
    return isInfoSuccess && !items.empty() && PlayState::InAHomeArea();
}

// The gate holds the last value that reached a threshold, and only a higher value gets through.
// With a gate of 40 and thresholds of 50 and 80, a full pass with 60 reports 100 and 75 and moves
// the gate to 60. A value below every threshold leaves the gate alone and can be sent again.
void GoogleAchievementManager::ReportThresholds(const Items& items, const std::string& gateKey, int value,
                                                bool fullPass) {
    if (MMUtils::GetInt(gateKey) >= value)
        return;
    for (const Achievement& item : items) {
        const auto threshold = Parse::Int(item.keyword);
        if (!threshold || (!fullPass && value != *threshold))
            continue;
        // The gate was read before the loop, so moving it here does not cut off the items that
        // follow.
        if (value >= *threshold)
            MMUtils::SetInt(gateKey, value);
        Report(item, value, *threshold);
    }
}

// Each event is counted and saved, whether or not a full pass is due. The counter refers into
// googleAchievementData, which is how Save picks up the increase. Going from 4 to 5 soon after a
// pass reports a threshold of 5 as 100 and leaves one of 10 for a later call.
void GoogleAchievementManager::ReportCounted(const Items& items, int& counter, DateTimeOffset& lastPass) {
    if (!isInfoSuccess)
        return;
    ++counter;
    Save();
    const bool fullPass = TryStartPass(lastPass);
    for (const Achievement& item : items)
        if (const int threshold = Parse::Int(item.keyword).value_or(0);
            threshold != 0 && (fullPass || threshold == counter))
            Report(item, counter, threshold);
}

void GoogleAchievementManager::UpdateGoogleAchievement_Monster(int current) {
    if (CanReportAtHome(GoogleAchieveMonsters))
        ReportThresholds(GoogleAchieveMonsters, SaveID_TumlinNum, current);
}

void GoogleAchievementManager::UpdateGoogleAchievement_Point(int newPoint) {
    // The home test comes first so that a call from elsewhere does not use up the pass. Between
    // passes nothing is sent, not even for a threshold that is met exactly.
    if (CanReportAtHome(GoogleAchievePoints) && TryStartPass(lastUpload_Point))
        ReportThresholds(GoogleAchievePoints, SaveID_Point, newPoint);
}

void GoogleAchievementManager::UpdateGoogleAchievement_Power(int now) {
    if (CanReportAtHome(googleAchievementItemsPowerList) && TryStartPass(lastUpload_Power))
        ReportThresholds(googleAchievementItemsPowerList, SaveID_TumlinPower, now);
}

void GoogleAchievementManager::UpdateGoogleAchievement_Star(int newStar) {
    // The gate is tested before TryStartPass as well, so that a star count it already covers does
    // not use up the hourly pass. Between passes an exact match is still reported.
    if (CanReportAtHome(GoogleAchieveStars) && MMUtils::GetInt(SaveID_Star) < newStar)
        ReportThresholds(GoogleAchieveStars, SaveID_Star, newStar,
                         TryStartPass(lastUpload_Star, kMinutesBetweenStarPasses));
}

void GoogleAchievementManager::UpdateGoogleAchievement_Level(int index) {
    if (!CanReportAtHome(googleAchievementItemsLevelList))
        return;
    // No gate or time limit applies here. An index above 0 reports on each item with a numeric
    // keyword, such as 75 for index 3 against 4; index 0 reports only on thresholds of 0 or less.
    for (const Achievement& item : googleAchievementItemsLevelList)
        if (const auto threshold = Parse::Int(item.keyword); threshold && (index > 0 || index >= *threshold))
            Report(item, index, *threshold);
}

void GoogleAchievementManager::UpdateGoogleAchievement_Wonder(const std::string& prefabName) {
    if (!isInfoSuccess)
        return;
    const std::string newName = UGameFileNames::Instance()->GetNewName(prefabName);
    for (const Achievement& item : googleAchievementItemsWonderList) {
        // The name is tested first because AddUnique records the item as done. After that the
        // wonder is not reported again, so its single report is 1 of 1, which is 100 percent.
        if ((item.keyword == prefabName || item.keyword == newName) &&
            Lists::AddUnique(googleAchievementData.completedList, item.sort + kWonderBase)) {
            Save();
            return Report(item, 1, 1);
        }
    }
}

void GoogleAchievementManager::UpdateGoogleAchievement_Voriv() {
    ReportCounted(googleAchievementItemsVorivList, googleAchievementData.vorivCount, lastUpload_Voriv);
}

void GoogleAchievementManager::UpdateGoogleAchievement_VisitFriend() {
    ReportCounted(googleAchievementItemsVisitList, googleAchievementData.visitFriendCount, lastUpload_VisitFriend);
}

void GoogleAchievementManager::UpdateGoogleAchievement_EventIslandComplete() {
    ReportCounted(googleAchievementItemsEventIslandList, googleAchievementData.eventIslandCompleteCount,
                  lastUpload_EventIslandComplete);
}

void GoogleAchievementManager::UpdateGoogleRank(int num) {
    if (isInfoSuccess && PlayState::InAHomeArea())
        ZentaSdk::Instance()->UpdateLeaderboard("world_tumlin_rank", num);
}

// Gates and passes still apply, so a call soon after another may send little. Wonders and counted
// events are left out, as they are reported when they happen.
void GoogleAchievementManager::ForceUpdateAchievement() {
    if (!isInfoSuccess || !PlayState::InAHomeArea())
        return;
    UpdateGoogleAchievement_Monster(OwnedTumlins ? OwnedTumlins() : 0);
    UpdateGoogleAchievement_Point(PlayLevel::ActiveLevel()->Points);
    UpdateGoogleAchievement_Star(LevelDataManager::TotalStarsEarned());
    UpdateGoogleAchievement_Power(DrawnObject::TotalDragonPower);
    UpdateGoogleAchievement_Level(LevelManager::Instance()->maxUnlockLevelIndex);
}

AT_START_UP(NeededAnswers::Need("owned Tumlins of achievements",
                                [] { return GoogleAchievementManager::OwnedTumlins != nullptr; }));
