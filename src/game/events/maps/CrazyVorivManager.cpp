/*
 * Runs the timed merge event: reads its configuration, opens and closes its time window, keeps the
 * player's record and tracks milestones and the gold pass. Info loads the record and then asks for
 * the event document; ParseEventConfig_ScoreEvent picks the current window, and OpenWindow starts
 * a fresh record when the window's start differs from the saved one. At the end a timer shuts the
 * event and either claims the leaderboard reward or resets the record. isError and isAllowOpen are
 * shared by these steps: a record that cannot be read stops Info before the document is requested.
 */
#include "game/events/maps/CrazyVorivManager.h"

#include "game/backend/CloudFunctionDispatcher.h"
#include "game/backend/Snap_Message.h"
#include "game/backend/config/RemoteConfig.h"
#include "game/core/assets/AssetLoaderService.h"
#include "game/core/data/LoadedXmlData.h"
#include "game/core/debug/DebugSetting.h"
#include "game/core/play/PlayState.h"
#include "game/core/time/TimeSystem.h"
#include "game/economy/rewards/RewardPackSystem.h"
#include "game/economy/spend/Spend.h"
#include "game/events/live/Event_Active.h"
#include "game/goals/actions/GameActionHandler.h"
#include "game/level/challenge/ChallengeLevelController.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/service/SaveSet.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/ui/framework/UIManager.h"
#include "game/world/globals/Globals.h"

// Swaps the map data of one fixed level name for that of the event's current level, but only when
// that asset is defined; otherwise the level keeps its own map.
AT_START_UP((
    LoadedXmlData::StandInMapFor = [](const std::string& levelName) -> std::optional<std::string> {
        const std::string& eventLevel = CrazyVorivManager::Instance()->LevelID;
        if (levelName == "Level_Event_VorivStone" && AssetLoaderService::IsDefined(eventLevel))
            return eventLevel;
        return std::nullopt;
    },
    true));

namespace {

// ---- the saved record's text

std::string CrazyTimeText(const DateTimeOffset& time) {
    // The round-trip format keeps the fractions of a second and the offset. OpenWindow compares
    // the saved start with the configured one, so a format that lost part of the time could make a
    // running window look new and wipe its progress.
    return time.ToString("o");
}

DateTimeOffset CrazyReadTime(const Json& value) {
    return DateTimeOffset::Parse(value.ToString()).ToUniversalTime();
}

// Takes a list or text that holds one. A shorter list leaves the remaining flags false and extra
// entries are ignored, so the number of milestones may change between saves. Anything but booleans
// throws, which LoadData turns into the error state.
template <size_t N>
void CrazyReadFlags(const Json& value, std::array<bool, N>& flags) {
    const Json list = value.IsString() ? Json::Parse(value.AsString()) : value;
    if (!list.IsArray())
        throw std::runtime_error("not a list of flags");
    flags = {};
    for (int i = 0; i < std::min<int>(list.Size(), N); ++i) {
        if (!list[i].IsBool())
            throw std::runtime_error("not a flag");
        flags[i] = list[i].AsBool();
    }
}

template <size_t N>
Json CrazyFlagList(const std::array<bool, N>& flags) {
    Json list = Json::Array();
    for (bool flag : flags)
        list.Push(flag);
    return list;
}

// A configuration value counts when it is neither null nor empty text.
bool CrazyPresent(const Json& value) {
    return !value.IsNull() && !(value.IsString() && value.AsString().empty());
}

// Numbers are accepted as such or as text with spaces around them, so " 12 " gives 12. Other types
// give no value, and each caller picks its own fallback.
std::optional<int> CrazyIntOf(const Json& value) {
    if (value.IsNumber())
        return value.AsInt();
    return value.IsString() ? Parse::Int(Text::Trim(value.AsString())) : std::nullopt;
}

// A crazy run makes its objects while the challenge's clock runs, and stops as it runs out.
void MakeWhileTheClockRuns() {
    CrazyVorivManager::Instance()->StartCreate();
}
void StopAsTheClockRunsOut() {
    CrazyVorivManager::Instance()->OverCreate();
}
// The constant exists for its initialiser, which adds both listeners during static initialisation;
// its value is not used.
[[maybe_unused]] const bool kHearsTheChallengeClock =
    (ChallengeLevelController::OnCrazyClockResumed.Add(&MakeWhileTheClockRuns),
     ChallengeLevelController::OnCrazyClockOut.Add(&StopAsTheClockRunsOut), true);

} // namespace

// The keys must stay in step with ReadJson, which quietly keeps the current value for a key that
// it does not find.
std::string CrazyEventData::ToJson() const {
    return Json::Object({{"startTime", CrazyTimeText(startTime)},
                         {"endTime", CrazyTimeText(endTime)},
                         {"lastEnterTime", CrazyTimeText(lastEnterTime)},
                         {"totalEventPoint", totalEventPoint},
                         {"isPay", isPay},
                         {"chanceCount", chanceCount},
                         {"historyMaxPoint", historyMaxPoint},
                         {"isGetNormal", CrazyFlagList(isGetNormal)},
                         {"isGetGold", CrazyFlagList(isGetGold)},
                         {"isGetRank", isGetRank}})
        .Dump();
}

// Absent or null members leave their fields as they are, so a save from before a field existed
// still loads. Numbers that cannot be read also keep the old value, whereas a bad time or flag
// list throws after earlier fields may already have changed.
void CrazyEventData::ReadJson(const Json& json) {
    const auto has = [&](const char* key) { return json.Has(key) && !json[key].IsNull(); };
    if (has("startTime"))
        startTime = CrazyReadTime(json["startTime"]);
    if (has("endTime"))
        endTime = CrazyReadTime(json["endTime"]);
    if (has("lastEnterTime"))
        lastEnterTime = CrazyReadTime(json["lastEnterTime"]);
    for (const auto& [key, field] :
         {std::pair{"totalEventPoint", &totalEventPoint}, std::pair{"chanceCount", &chanceCount},
          std::pair{"historyMaxPoint", &historyMaxPoint}}) {
        if (has(key))
            *field = CrazyIntOf(json[key]).value_or(*field);
    }
    if (has("isPay"))
        isPay = json["isPay"].IsBool() ? json["isPay"].AsBool() : Parse::Bool(json["isPay"].ToString()).value_or(isPay);
    if (has("isGetNormal"))
        CrazyReadFlags(json["isGetNormal"], isGetNormal);
    if (has("isGetGold"))
        CrazyReadFlags(json["isGetGold"], isGetGold);
    if (has("isGetRank") && json["isGetRank"].IsBool())
        isGetRank = json["isGetRank"].AsBool();
}

CrazyVorivManager::CrazyVorivManager() {
    // The points grow threefold per tier, less one: 2 * 3^0 - 1 = 1 for tier 1, then 5, 17, 53 and
    // so on up to 13121 for tier 9.
    for (int tier = 1; tier <= 9; ++tier)
        pointInfoDic.Set(tier, 2 * static_cast<int>(std::pow(3, tier - 1)) - 1);
    using Reader = void (CrazyVorivManager::*)(const Json&);
    static const std::pair<const char*, Reader> kReaders[] = {
        {CLOUDFUNCTION_CRAZYMERGE_INIT, &CrazyVorivManager::ParseCrazyVoriv_Init},
        {CLOUDFUNCTION_CRAZYMERGE_UPDATE, &CrazyVorivManager::ParseCrazyVoriv_Update},
        {CLOUDFUNCTION_CRAZYMERGE_GETRANKS, &CrazyVorivManager::ParseCrazyVoriv_GetRanks},
        {CLOUDFUNCTION_CRAZYMERGE_CLAIMREWARDS, &CrazyVorivManager::ParseCrazyVoriv_ClaimRewards},
    };
    for (const auto& [function, reader] : kReaders) {
        // The instance is looked up when a reply arrives, not captured here in its own
        // constructor. A reply that is not JSON reaches the reader as an empty object, so readers
        // must cope with absent members.
        CloudFunctionDispatcher::Route(function, [reader = reader](const std::string& json) {
            const Json reply = Json::TryParse(json).value_or(Json::Object());
            (*CrazyVorivManager::Instance().operator->().*reader)(reply);
        });
    }
    Snap_Message::RouteWhen("crazymerge_rank", [](const std::string& text) {
        return CrazyVorivManager::Instance()->ParseCrazyVorivSnapMessage_RankUpdate(text);
    });
}

// ---- start-up

void CrazyVorivManager::Info() {
    // Runs only on a call after the first, since isInfoed is still false on the first one. By then
    // the configuration must have opened the event, and the player must be on the event's level,
    // for its map piece to be placed.
    if (!isError && isAllowOpen && isInfoed && PlayState::CurrentLevelID() == assetID) {
        if (LevelID == Level_flower)
            Globals::CreateFromPrefabAt("map_flower", 4.66f, -1.01f, 0);
        else
            Globals::CreateFromPrefabAt("map_stone", -8.25f, 9.63f, 0);
    }
    if (isInfoed)
        return;
    // Set before loading, so a failed load is not tried again by the next call; only ReInfo clears
    // it.
    isInfoed = true;
    LoadData();
    if (isError)
        return;
    DrawMap();
    Event_Active::Instance()->ReadDocument("event_crazymerge");
}

// Clears the three state flags and starts over. The record in memory is not cleared, so with no
// saved text its present values stay.
void CrazyVorivManager::ReInfo() {
    isError = false;
    isInfoed = false;
    isAllowOpen = false;
    Info();
}

// ---- the saved record

void CrazyVorivManager::LoadData() {
    const std::string text = CampKeys::GetString(SaveDataID, "", CampKeys::From::KeyValueStore);
    // No saved text is a normal first start and no error: the record keeps its defaults until
    // OpenWindow resets and saves it.
    if (text.empty())
        return;
    try {
        crazyVorivEventData.ReadJson(Json::Parse(text));
    } catch (const std::exception& e) {
        isAllowOpen = false;
        isError = true;
        DebugSetting::LogError(Concat("Parse error in CrazyVorivManager LoadData__", e.what()));
    }
}

void CrazyVorivManager::SaveData() {
    // The event's runs, milestones and claims are saved with what they gave; a save of an older version kept them in
    // the key/value store.
    CampKeys::SetString(SaveDataID, crazyVorivEventData.ToJson());
    SaveSet::Request(0);
}

// Puts the record back to an unpaid one with the default number of free chances and saves it at
// once. The dates become MinValue, so a caller that opens a window must write them afterwards.
void CrazyVorivManager::RetData() {
    CrazyEventData& record = crazyVorivEventData;
    record.isPay = false;
    record.chanceCount = defaultFreeChance;
    record.startTime = record.endTime = record.lastEnterTime = DateTimeOffset::MinValue();
    record.totalEventPoint = 0;
    record.historyMaxPoint = 0;
    record.isGetNormal = {};
    record.isGetGold = {};
    record.isGetRank = false;
    SaveData();
}

// ---- the configuration and the window

void CrazyVorivManager::ParseEventConfig_ScoreEvent(const std::string& json) {
    if (Text::Trim(json).empty()) {
        isAllowOpen = false;
        isError = true;
        return;
    }
    try {
        const DateTimeOffset now = TimeSystem::ServerDateTimeOffsetNow();
        const Json config = Json::Parse(json);
        for (const auto& [key, field] :
             {std::pair{"name", &name}, std::pair{"icon_name", &icon_name}, std::pair{"tip", &tip}}) {
            if (CrazyPresent(config[key]))
                *field = config[key].ToString();
        }
        if (config["active"].IsBool())
            active = config["active"].AsBool();
        else if (const auto flag = Parse::Bool(config["active"].ToString()))
            active = *flag;
        const int cycle = CrazyIntOf(config["cycle"]).value_or(0);
        // A second reading replaces the rows: the document is the whole list.
        pointList.clear();
        normalItemArray.clear();
        goldItemArray.clear();
        const Json rewards =
            config["rewards"].IsString() ? Json::Parse(config["rewards"].AsString()) : config["rewards"];
        // The three lists are filled independently, so index i means the same row in all of them
        // only when each row carries its points, free item and gold item. The points are steps
        // from one milestone to the next, not running totals.
        for (const Json& row : rewards.Items()) {
            if (const auto point = CrazyIntOf(row["point"]); CrazyPresent(row["point"]) && point)
                pointList.push_back(*point);
            if (const auto count = CrazyIntOf(row["free_num"]);
                CrazyPresent(row["free_item"]) && CrazyPresent(row["free_num"]) && count)
                normalItemArray.push_back({row["free_item"].ToString(), *count});
            if (const auto count = CrazyIntOf(row["num"]);
                CrazyPresent(row["item"]) && CrazyPresent(row["num"]) && count)
                goldItemArray.push_back({row["item"].ToString(), *count});
        }
        DateTimeOffset start = DateTimeOffset::Parse(config["start"].ToString());
        DateTimeOffset end = DateTimeOffset::Parse(config["end"].ToString());
        // The loop below moves the window on by `cycle` days; a cycle of 0 would never get it past
        // the present, so such a document ends the reading here.
        if (cycle < 1 || start > end)
            return;
        // Steps from window to window until one holds the present or lies ahead. With days 1 to 3
        // and a cycle of 7, day 9 moves on to 8 to 10 and opens it; day 5 falls in the gap, so a
        // timer is set for day 8.
        while (start < now) {
            if (now < end) {
                OpenWindow(start, end);
                break;
            }
            start = start.AddDays(cycle);
            end = end.AddDays(cycle);
            if (start > now) {
                const DateTimeOffset windowStart = start, windowEnd = end;
                // The document can be read more than once, so the earlier timer goes first;
                // otherwise two timers could open windows.
                if (startEventTimer)
                    TimeSystem::Instance()->RemoveTimer(startEventTimer);
                startEventTimer = TimeSystem::Instance()->AddTimer(
                    start, {}, Bind(this, [this, windowStart, windowEnd] { OpenWindow(windowStart, windowEnd); }));
                break;
            }
        }
    } catch (const std::exception& e) {
        isAllowOpen = false;
        isError = true;
        DebugSetting::LogError(Concat("Parse error in CrazyVorivManager ReadJson__", e.what()));
    }
    RemoteConfig::TryGet_Point_Rank_Reward(
        Bind(this, [this](const std::string& text) { ParseRemoteConfig_LeaderBoardReward(text); }));
    if (isAllowOpen)
        RefreshTime();
    // A run whose end has passed while its points are still on record is claimed now, for instance
    // when the game was closed at the end. If a new window has just opened, the reset total keeps
    // this from firing. Without a board id the board is asked for first and the claim follows in
    // the callback.
    if (crazyVorivEventData.TotalPoints() >= firstPoint &&
        TimeSystem::ServerUtcNow() > crazyVorivEventData.endTime.UtcDateTime()) {
        if (leaderBoardID.empty())
            CloudFunction_Init(Bind(this, &CrazyVorivManager::ClaimWhenBoardKnown));
        else
            CloudFunction_ClaimReward();
    }
    // The exchange lets only the first reading add the listener, so later readings do not make
    // each board action count twice.
    if (!std::exchange(m_hookRegistered, true))
        GameActionHandler::OnEveryAction.Add(this, &CrazyVorivManager::OnBoardAction);
}

// The same start means the same run, so its progress is kept; another start, or no save at all,
// begins a fresh record. Moving the start of a running event in the configuration therefore resets
// the player. The dates are written after RetData because it clears them.
void CrazyVorivManager::OpenWindow(const DateTimeOffset& start, const DateTimeOffset& end) {
    isAllowOpen = true;
    if (!CampKeys::HasKey(SaveDataID, CampKeys::From::KeyValueStore) || crazyVorivEventData.startTime != start)
        RetData();
    crazyVorivEventData.startTime = start.ToUniversalTime();
    crazyVorivEventData.endTime = end.ToUniversalTime();
    SaveData();
}

// An inactive event is shut here even if its window is open, and no timers are set for it. The
// server is contacted only from firstPoint points upwards.
void CrazyVorivManager::RefreshTime() {
    if (!active) {
        isAllowOpen = false;
        return;
    }
    SetTimer();
    SaveData();
    if (crazyVorivEventData.TotalPoints() >= firstPoint)
        CloudFunction_Init({});
    isAllowOpen = true;
}

void CrazyVorivManager::SetTimer() {
    ReplaceTimer(endEventTimer, crazyVorivEventData.endTime, &CrazyVorivManager::OnWindowEnd);
    CheckAndSetTimerForFreeChange();
}

// `timer` is captured by reference and read when the timer fires, so it must be a field of the
// manager and never a local variable.
void CrazyVorivManager::ReplaceTimer(Shared<TumlinsTimer::Timer_DeadTime>& timer, DateTimeOffset at,
                                     void (CrazyVorivManager::*fire)()) {
    if (timer)
        TimeSystem::Instance()->RemoveTimer(timer);
    // A timer added in this step can no longer be removed, so each fires only while it is still the armed one.
    const auto armed = std::make_shared<std::string>();
    // The id is known only once AddTimer has returned, so the callback shares a string that is
    // filled in afterwards. If the field has been given another timer by then, the ids differ and
    // the old one does nothing.
    timer = TimeSystem::Instance()->AddTimer(at, {}, Bind(this, [this, &timer, armed, fire] {
                                                 if (timer && timer->TimerID == *armed)
                                                     (this->*fire)();
                                             }));
    *armed = timer->TimerID;
}

// The panel and the entry are closed in each case. What follows depends on the points: too few for
// the board settles the run by resetting it, enough leads to a claim, and a run already claimed is
// left alone.
void CrazyVorivManager::OnWindowEnd() {
    UIManager::Instance()->CloseUIPanel(kPassPanel);
    isAllowOpen = false;
    OnEntryShown.Raise(false);
    if (isClaimedLeaderBoard)
        return;
    if (crazyVorivEventData.TotalPoints() < firstPoint) {
        isClaimedLeaderBoard = true;
        RetData();
        return;
    }
    if (!leaderBoardID.empty())
        CloudFunction_ClaimReward();
    else
        CloudFunction_Init(Bind(this, &CrazyVorivManager::ClaimWhenBoardKnown));
}

// ---- milestones and the gold pass

int CrazyVorivManager::MilestoneTotal(int index) const {
    int total = 0;
    for (int i = 0; i <= index && i < Lists::Count(pointList); ++i)
        total += pointList[i];
    return total;
}

// Counts the milestones whose running total is met, equality included: with steps of 10, 20 and
// 30, 35 points reach two, and exactly 60 reach all three.
int CrazyVorivManager::ReachedMilestones() const {
    int reached = 0, total = 0;
    for (int step : pointList) {
        total += step;
        if (crazyVorivEventData.TotalPoints() < total)
            break;
        ++reached;
    }
    return reached;
}

void CrazyVorivManager::CheckPip() {
    // The configuration may list more milestones than the record has flags, so the count is capped
    // to keep the index inside the array.
    const int reached = std::min(ReachedMilestones(), CrazyEventData::kMilestones);
    bool waiting = false;
    for (int i = 0; i < reached; ++i)
        waiting |= !crazyVorivEventData.isGetNormal[i];
    OnPipShown.Raise(waiting);
}

// Only records the claim and updates the pip; handing over the item is not done here. An index
// outside the flags is ignored.
void CrazyVorivManager::GetNormalReward(int index) {
    if (index < 0 || index >= CrazyEventData::kMilestones)
        return;
    crazyVorivEventData.isGetNormal[index] = true;
    SaveData();
    CheckPip();
}

// The pip looks at the free rewards alone, so it needs no update here.
void CrazyVorivManager::GetGoldReward(int index) {
    if (index < 0 || index >= CrazyEventData::kMilestones)
        return;
    crazyVorivEventData.isGetGold[index] = true;
    SaveData();
}

// Catches up on the gold side: each milestone whose free reward was already taken gives its gold
// item now, in one batch. With milestones 0 and 1 taken, gold items 0 and 1 are given and the
// others stay unclaimed.
void CrazyVorivManager::PaySucessAction() {
    crazyVorivEventData.isPay = true;
    std::vector<RewardPackItem> rewards;
    for (int i = 0; i < CrazyEventData::kMilestones; ++i) {
        if (!crazyVorivEventData.isGetNormal[i])
            continue;
        crazyVorivEventData.isGetGold[i] = true;
        if (i < Lists::Count(goldItemArray))
            rewards.emplace_back(goldItemArray[i].name, goldItemArray[i].num);
    }
    if (!rewards.empty())
        RewardPackSystem::Instance()->GiveReward(rewards, true, ShowUIType::AddFirst);
    ZoAnalyticsHelper::CrazyVoriv_BuyGoldPass(goldPassPrice);
    SaveData();
}

// The whole minutes left until the refresh, rounded up, so 12.2 minutes give 13. Once the time has
// passed the result is 0 or negative, which callers must allow for.
int CrazyVorivManager::gemsValue() const {
    const DateTimeOffset due = crazyVorivEventData.lastEnterTime.AddMinutes(refreshMin);
    return static_cast<int>(std::ceil((due - TimeSystem::ClientDateTimeOffsetUtcNow()).TotalMinutes()));
}

// The grant is PaySucessAction, so the gold items caught up on and the save come with the
// purchase; the result is the one that Make reports.
bool CrazyVorivManager::BuyGoldPassForGems() {
    return Spend{.cost = goldPassPrice,
                 .spendType = EnumEconSpendType::BUY_ITEM,
                 .grant =
                     [this] {
                         PaySucessAction();
                         return true;
                     }}
        .Make();
}
