/*
 * Brings a versus event from its remote configuration to a usable state and answers questions
 * about its tiers and rewards. Start-up is one routine: it reads the event's window, derives the
 * phase from the server's clock, loads the tables that this phase needs and then asks the server
 * for the player's record. If the tables do not load, the event is reset and tried once more after
 * a delay. The table parsers empty their table first, so a text that is no list shows up as an
 * empty table. The reward methods look things up in those tables, and the panel methods show the
 * results.
 */
#include "game/events/versus/MatchedEventSystem.h"

#include "game/backend/ServerUtils.h"
#include "game/backend/account/OwnPlayerId.h"
#include "game/backend/config/RemoteConfig.h"
#include "game/core/config/Consts.h"
#include "game/core/data/ZoUserModel.h"
#include "game/core/play/PlayState.h"
#include "game/core/services/ISocialModuleFriendService.h"
#include "game/core/services/ZoServices.h"
#include "game/core/time/TimeSystem.h"
#include "game/economy/spend/Spend.h"
#include "game/events/live/EventPanelData.h"
#include "game/persistence/service/CampKeys.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/ScriptLocalization.h"

namespace {

// Bounds the search for the current window. With a cycle of 7 days the last window tried starts
// 693 days after the configured one; beyond that the event counts as closed.
constexpr int kMostWindowCycles = 100;
constexpr float kRetryAfterSeconds = 10;

// A versus table's "name,count" text; none unless it splits into exactly two parts.
std::optional<GiftReward> VersusReward(const Json& text) {
    // The count is trimmed but the name is not. "seed, 5" gives seed and 5, while "seed,x" still
    // gives a reward, with a count of 0.
    const std::vector<std::string> parts = Text::Split(text.ToString(), ',');
    if (parts.size() != 2)
        return std::nullopt;
    return GiftReward{parts[0], Parse::Int(Text::Trim(parts[1])).value_or(0)};
}

// Hands a table's text to `read` when it is a JSON list; what `read` throws is logged under the parser's name.
template <class Read>
void ReadList(const std::string& logPrefix, const char* parser, const std::string& text, Read read) {
    // Text that is not a list is dropped without a log. After an exception, whatever `read` had
    // already stored stays in the table.
    try {
        const std::optional<Json> list = Json::TryParse(text);
        if (list && list->IsArray())
            read(*list);
    } catch (const std::exception& e) {
        Log::Error(Concat(logPrefix, "[", parser, "] parse error:", e.what()));
    }
}

// Hands `read` each tier of a round table that has rewards of its own (1-based) and its row; a null row is no tier.
template <class Read>
void ReadOwnTiers(const Json& tiers, Read read) {
    for (int tier = 1; tier <= MatchedEventSystem::kTiersWithOwnRewards && tier <= tiers.Size(); ++tier)
        if (const Json& element = tiers[tier - 1]; !element.IsNull())
            read(tier, element);
}

} // namespace

bool Competition_MatchTask::HasEqualLists() const {
    return taskList && myselfProgress && opponentProgress && !taskList->empty() &&
           taskList->size() == myselfProgress->size() && taskList->size() == opponentProgress->size();
}

// ---- start-up and state ----

void MatchedEventSystem::InitSystem() {
    isInitSystem = true;
    RefreshMyselfProfile();
    TryGetActivityConfig();
}

void MatchedEventSystem::TryGetActivityConfig() {
    Routines::Start(&Host(), ActivityConfigSteps(), "TryGetActivityConfig");
}

// InitRemoteConfigSuccess is left alone, so a later start does not load tables that are already
// in.
void MatchedEventSystem::ResetSystem() {
    isInitSystem = false;
    InitFirstoreSuccess = false;
}

// A closed window counts as success, because start-up then has nothing more to load.
// OpenActivityNow is the stricter test for an event that can be used.
bool MatchedEventSystem::InitSuccess() const {
    return isInitSystem && InitOpenDateSuccess && (!InOpenDate || (InitRemoteConfigSuccess && InitFirstoreSuccess));
}

bool MatchedEventSystem::OpenActivityNow() const {
    return isInitSystem && InitOpenDateSuccess && InOpenDate && InitRemoteConfigSuccess && InitFirstoreSuccess &&
           activityState != ActivityState::NoOpen;
}

void MatchedEventSystem::RefreshActivity_ByDateTime() {
    currentDate = TimeSystem::ServerUtcNow();
    const Competition_ActivityDate& window = activityDateTime;
    // Each phase includes its first moment and excludes its last, so at exactly endDateTime the
    // state is ShowResult, not InProgress. A player who may not see results gets NoOpen for that
    // last day.
    if (window.warmUpDateTime <= currentDate && currentDate < window.startDateTime)
        activityState = ActivityState::WarmUp;
    else if (window.startDateTime <= currentDate && currentDate < window.endDateTime)
        activityState = ActivityState::InProgress;
    else if (window.endDateTime <= currentDate && currentDate < window.showRewardEndDateTime && MaySeeResults())
        activityState = ActivityState::ShowResult;
    else
        activityState = ActivityState::NoOpen;
}

void MatchedEventSystem::RefreshMyselfProfile() {
    std::string name = ScriptLocalization::Get("UI/Main/GardenName");
    std::string profile = Consts::playerDefaultAvator();
    if (const auto friends = ZoServices::GetFriendService())
        if (const auto me = friends->GetMyUserModel()) {
            name = me->CampName();
            profile = me->ProfilePicUrl;
        }
    // The uid known so far is kept when no own id is available.
    matchPlayer_me = {OwnPlayerId::Get().value_or(matchPlayer_me.uid), name, profile, UIGlobal::GetHomeTumlinsPower(),
                      CurrentMatchRankType};
}

void MatchedEventSystem::ParseRemoteConfig_OpenDate(const std::string& json) {
    // Stays false unless the text yields a usable window description; ActivityConfigSteps then
    // resets the event instead of treating it as merely closed.
    InitOpenDateSuccess = false;
    try {
        const std::optional<Json> window = Json::TryParse(json);
        if (!window || !window->IsObject())
            return;
        for (const char* key : {"cycle", "notice", "start", "end"})
            if ((*window)[key].ToString().empty() || (*window)[key].IsNull()) {
                InOpenDate = false;
                return;
            }
        // A cycle that is not a number becomes 0, which means one window without repeats; a
        // negative one is refused.
        const int cycle = Parse::Int((*window)["cycle"].ToString()).value_or(0);
        if (cycle < 0)
            return;
        // Set before the dates are read; if reading them throws, the handler below takes it back.
        InitOpenDateSuccess = true;
        const DateTime now = TimeSystem::ServerUtcNow();
        DateTime notice = ServerUtils::ToServerUTCTime((*window)["notice"].ToString());
        DateTime start = ServerUtils::ToServerUTCTime((*window)["start"].ToString());
        DateTime end = ServerUtils::ToServerUTCTime((*window)["end"].ToString());
        // Moves the window forward by whole cycles until it holds the present. With notice January
        // 1, start 2, end 5 and a cycle of 7, January 10 is past the results day of the first
        // turn, so the second turn's window of 8, 9 and 12 is taken.
        for (int turn = 0; turn < kMostWindowCycles; ++turn) {
            // The present lies before this turn's notice, and later turns lie further ahead, so no
            // window is open.
            if (now < notice)
                break;
            // The extra day is the results phase, during which the event still counts as open.
            if (now < end.AddDays(1)) {
                InOpenDate = true;
                // The key uses the shifted start, so each repeat of the event has a key of its
                // own.
                activityDateTime = {Family().eventKeyPrefix + start.ToString("yyyyMMdd"), notice, start, end,
                                    end.AddDays(1)};
                return;
            }
            if (cycle < 1)
                break;
            notice = notice.AddDays(cycle);
            start = start.AddDays(cycle);
            end = end.AddDays(cycle);
        }
        InOpenDate = false;
    } catch (const std::exception& e) {
        InitOpenDateSuccess = false;
        Log::Error(Concat(Family().logPrefix, "[ParseRemoteConfig_OpenDate] parse error:", e.what()));
    }
}

// Asking also marks the key as seen, so of two calls in a row only the first can return true. Call
// it when the tip is really about to be shown.
bool MatchedEventSystem::FirstTime(const std::string& key) {
    if (CampKeys::GetBool(key, false, CampKeys::From::KeyValueStore))
        return false;
    CampKeys::SetBool(key, true);
    return true;
}

Routine MatchedEventSystem::ActivityConfigSteps() {
    for (;;) {
        FetchOpenDate();
        // The flag is read as soon as the fetch returns, so a reply that comes later does not help
        // this run.
        if (!InitOpenDateSuccess) {
            ResetSystem();
            co_return;
        }
        // Must come before LoadTables, which picks its tables by the state set here.
        RefreshActivity_ByDateTime();
        if (!InOpenDate)
            co_return;
        if (InitRemoteConfigSuccess || LoadTables())
            break;
        Log::Warning("[Competition] GetRemoteConfig fail--------------");
        ResetSystem();
        // The flag is set at the first failure and stays set here, so a second failure ends
        // start-up for good instead of looping.
        if (std::exchange(hasTryInitSystemSecondTime, true))
            co_return;
        co_await Seconds(kRetryAfterSeconds);
        // ResetSystem cleared this flag, and OpenActivityNow would stay false without it. The next
        // turn also fetches the window again, since it may have changed during the wait.
        isInitSystem = true;
        RefreshMyselfProfile();
    }
    InitRemoteConfigSuccess = true;
    CloudFunction_Init([] {
        if (PlayState::InAHomeArea())
            OnCompetitionEntryDue.Raise();
    });
}

// ---- tables ----

bool MatchedEventSystem::LoadTables() {
    using Parser = void (MatchedEventSystem::*)(const std::string&);
    using Accessor = std::string (*)(RemoteConfig::TableParser);
    // Ties a table's accessor to its parser. Binding to Host() hangs the callback on the tracked
    // object that owns this event's callbacks.
    const auto load = [this](Accessor accessor, Parser parser) {
        accessor(Bind(&Host(), [this, parser](const std::string& text) { (this->*parser)(text); }));
    };
    // In the result phase no match is played, so the match rewards, skip prices and shop are not
    // requested, and TablesLoaded does not ask for them either.
    const bool running = activityState != ActivityState::ShowResult;
    if (running) {
        load(&RemoteConfig::TryGet_PK_match_rewards, &MatchedEventSystem::ParseRemoteConfig_MatchReward);
        load(&RemoteConfig::TryGet_PK_skip_match, &MatchedEventSystem::ParseRemoteConfig_SkipMatch);
    }
    load(&RemoteConfig::TryGet_PK_ranking_rewards, &MatchedEventSystem::ParseRemoteConfig_MatchRankReward);
    if (running && Family().hasShop)
        load(&RemoteConfig::TryGet_PK_shop, &MatchedEventSystem::ParseRemoteConfig_Shop);
    load(&RemoteConfig::TryGet_PK_leaderboard_rewards, &MatchedEventSystem::ParseRemoteConfig_LeaderBoardReward);
    // Tested right after the requests, so a table that has not been parsed by now counts as
    // missing.
    return TablesLoaded();
}

bool MatchedEventSystem::TablesLoaded() const {
    const bool results = !matchRankRewardDict.empty() && !leaderBoardRewardList.empty();
    if (activityState == ActivityState::ShowResult)
        return results;
    return results && !SkipTaskCostList.empty() && (!Family().hasShop || !shopList.empty()) && !matchRewardDict.empty();
}

void MatchedEventSystem::ParseRemoteConfig_MatchReward(const std::string& jsonStr) {
    matchRewardDict.clear();
    ReadList(Family().logPrefix, "ParseRemoteConfig_MatchReward", jsonStr, [&](const Json& tiers) {
        ReadOwnTiers(tiers, [&](int tier, const Json& element) {
            std::vector<GiftReward> rewards;
            for (const auto& [key, value] : element["rewards"].Members())
                if (const std::optional<GiftReward> reward = VersusReward(value))
                    rewards.push_back(*reward);
            matchRewardDict[tier] = rewards;
        });
        // Tiers 6 to 14 get copies of tier 5's rewards. Adding entries to a std::map leaves the
        // iterator to tier 5 valid. Without a row for tier 5 the higher tiers stay absent.
        if (const auto king = matchRewardDict.find(kTiersWithOwnRewards); king != matchRewardDict.end())
            for (int tier = kTiersWithOwnRewards + 1; tier <= kHighestTier; ++tier)
                matchRewardDict[tier] = king->second;
    });
}

void MatchedEventSystem::ParseRemoteConfig_MatchRankReward(const std::string& rankRewards) {
    matchRankRewardDict.clear();
    ReadList(Family().logPrefix, "ParseRemoteConfig_MatchRankReward", rankRewards, [&](const Json& tiers) {
        ReadOwnTiers(tiers, [&](int tier, const Json& element) {
            Competition_MatchRankReward row{ClampTier(tier), Parse::Int(element["win_streak"].ToString()).value_or(0)};
            if (element.Has("rewards")) {
                row.giftRewards.emplace();
                for (const auto& [key, value] : element["rewards"].Members())
                    if (const std::optional<GiftReward> reward = VersusReward(value))
                        row.giftRewards->push_back(
                            {Parse::Int(key.substr(std::min<size_t>(1, key.size()))).value_or(0), *reward});
            }
            matchRankRewardDict[tier] = row;
        });
        const auto king = matchRankRewardDict.find(kTiersWithOwnRewards);
        if (king == matchRankRewardDict.end())
            return;
        // ReadList catches this and logs it. The rows already read stay, but tiers 6 to 14 get
        // none.
        if (!king->second.giftRewards)
            throw Error("the highest tier has no rewards");
        for (int tier = kTiersWithOwnRewards + 1; tier <= kHighestTier; ++tier)
            matchRankRewardDict[tier] = {ClampTier(tier), king->second.totalWinTimes, king->second.giftRewards};
    });
}

void MatchedEventSystem::ParseRemoteConfig_SkipMatch(const std::string& costJson) {
    SkipTaskCostList.clear();
    ReadList(Family().logPrefix, "ParseRemoteConfig_SkipMatch", costJson, [&](const Json& costs) {
        // Prices gather in a local list, so one bad entry leaves the member empty and not half
        // filled. TablesLoaded then reports the tables as missing while matches run.
        std::vector<int> list;
        for (const Json& cost : costs.Items()) {
            if (!cost.IsInteger())
                throw Error("a skip price is not a whole number");
            list.push_back(cost.AsInt());
        }
        SkipTaskCostList = list;
    });
}

void MatchedEventSystem::ParseRemoteConfig_Shop(const std::string& json) {
    shopList.clear();
    ReadList(Family().logPrefix, "ParseRemoteConfig_Shop", json, [&](const Json& items) {
        for (const Json& item : items.Items()) {
            const std::vector<std::string> parts = Text::Split(item.ToString(), ',');
            // An entry has its number first, then the object's name and count: "100,seed,2"
            // becomes two of seed with 100 beside them. Entries of another shape are skipped.
            if (parts.size() != 3 || parts[1].empty())
                continue;
            shopList.push_back({{parts[1], Parse::Int(parts[2]).value_or(0)}, Parse::Int(parts[0]).value_or(0)});
        }
    });
}

void MatchedEventSystem::ParseRemoteConfig_LeaderBoardReward(const std::string& rewardsStr) {
    leaderBoardRewardList.clear();
    ReadList(Family().logPrefix, "ParseRemoteConfig_LeaderBoardReward", rewardsStr, [&](const Json& brackets) {
        for (const Json& bracket : brackets.Items()) {
            Activity_Rank_Reward row{Lists::Count(leaderBoardRewardList) + 1};
            // Unreadable text becomes a reward without a name, which keeps the other rewards in
            // their places; GiveRankingListReward leaves such entries out.
            for (const Json& text : bracket.Items())
                row.giftRewardList.push_back(VersusReward(text).value_or(GiftReward{}));
            leaderBoardRewardList.push_back(row);
        }
    });
}

// ---- tiers and rewards ----

Competition_MatchRankType MatchedEventSystem::ClampTier(int tier) {
    // Out-of-range numbers are pulled to the nearest tier, so 0 gives 1 and 20 gives 14; the
    // result is not None.
    return static_cast<Competition_MatchRankType>(std::clamp(tier, 1, kHighestTier));
}

std::string MatchedEventSystem::GetMatchRankTipname(Competition_MatchRankType matchRank) {
    static const char* const kTerms[] = {"Script/Event_Scavenge_Silver", "Script/Event_Scavenge_Gold",
                                         "Script/Event_Scavenge_Platinum", "Script/Event_Scavenge_Diamond",
                                         "Script/Event_Scavenge_Rule"};
    const int tier = static_cast<int>(matchRank);
    if (tier < 1 || tier > kHighestTier)
        return "";
    if (tier <= kTiersWithOwnRewards)
        return ScriptLocalization::Get(kTerms[tier - 1]);
    // Numbering starts again after tier 5: tier 6 reads Rule1 and tier 14 reads Rule9.
    return ScriptLocalization::Get(Format("Script/Event_Scavenge_Rule{0}", tier - kTiersWithOwnRewards));
}

std::string MatchedEventSystem::GetMatchRankSpriteName(Competition_MatchRankType matchRank) {
    const int tier = static_cast<int>(matchRank);
    if (tier < 1 || tier > kHighestTier)
        return "HuntMedal1";
    // Tiers above 5 share the fifth medal.
    return Format("HuntMedal{0}", std::min(tier, kTiersWithOwnRewards));
}

std::pair<int, int> MatchedEventSystem::GetSpriteWidth_BaseOnPixelRatio(Vec2 spriteSize, Competition_MatchRankType rank,
                                                                        float maxHeight) {
    // Lower tiers are drawn a little smaller; from tier 5 on the full height is used. The width
    // follows from the rounded height to keep the picture's shape: tier 3 with a limit of 50 gives
    // 47 high, and a picture twice as wide as high gives 94. A picture without height is drawn
    // square.
    static constexpr float kFactors[] = {0.87f, 0.90f, 0.93f, 0.96f};
    const int tier = static_cast<int>(rank);
    const float factor = tier >= 1 && tier <= 4 ? kFactors[tier - 1] : 1.f;
    const int height = static_cast<int>(std::ceil(factor * maxHeight));
    const int width = spriteSize.y > 0 ? static_cast<int>(std::ceil(spriteSize.x / spriteSize.y * height)) : height;
    return {width, height};
}

// Finds the lowest tier below the player's own that still has an unclaimed reward, and falls back
// on the player's tier when there is none. At tier 4, with tier 1 fully claimed and one position
// of tier 2 open, the answer is the rows of tiers 2 and 3. Both results stay empty when the
// fallback tier has no row.
void MatchedEventSystem::GetCurrentMatchRankReward(Competition_MatchRankReward& currentRankReward,
                                                   Competition_MatchRankReward& nextRankReward) const {
    currentRankReward = {};
    nextRankReward = {};
    if (matchRankRewardDict.empty()) {
        Log::Warning("matchRankRewardDict is null");
        return;
    }
    const auto rowOf = [this](int tier) {
        const auto row = matchRankRewardDict.find(tier);
        return row != matchRankRewardDict.end() ? row->second : Competition_MatchRankReward{};
    };
    const auto answer = [&](int tier) {
        currentRankReward = rowOf(tier);
        // The highest tier has no successor, so its next row stays empty.
        if (tier + 1 <= kHighestTier)
            nextRankReward = rowOf(tier + 1);
    };
    const int current = static_cast<int>(CurrentMatchRankType);
    for (int tier = 1; current >= 2 && tier < current; ++tier) {
        const auto row = matchRankRewardDict.find(tier);
        const auto claimed = matchRankRewardCollectedDict.find(tier);
        // No entry means that nothing of this tier has been claimed, so it is the answer without a
        // look at its positions.
        if (claimed == matchRankRewardCollectedDict.end()) {
            if (row != matchRankRewardDict.end())
                return answer(tier);
            continue;
        }
        if (row == matchRankRewardDict.end()) {
            Log::Warning(Concat("matchRankRewardDict cannot find rankType:", EnumName(ClampTier(tier))));
            continue;
        }
        for (const auto& [position, reward] :
             row->second.giftRewards.value_or(std::vector<std::pair<int, GiftReward>>{}))
            if (!Lists::Contains(claimed->second, position))
                return answer(tier);
    }
    if (matchRankRewardDict.contains(current))
        answer(current);
}

void MatchedEventSystem::GiveReward_RankCollected(const GiftReward& giftReward) {
    UIGlobal::GiveReward_WithTip(ScriptLocalization::Get("Script/Event_Scavenge_Body2"), {giftReward},
                                 EnumEconEarnType::MATCH_RANK, false, true);
}

void MatchedEventSystem::GiveRankingListReward(int rank) {
    if (rank < 0)
        return;
    // The panel opens before the bracket is checked, so a rank outside the reward table still sees
    // the ranking, just without a reward.
    OpenVersusPanel(2, false, static_cast<int>(ShowUIType::RefreshSame));
    const int bracket = ActivityRank::BracketOf(rank);
    if (bracket >= Lists::Count(leaderBoardRewardList))
        return;
    std::vector<GiftReward> rewards;
    for (const GiftReward& reward : leaderBoardRewardList[bracket].giftRewardList)
        if (!reward.name.empty())
            rewards.push_back(reward);
    UIGlobal::GiveReward_WithTip(ScriptLocalization::Get("Script/Event_RankingRewards"), rewards,
                                 EnumEconEarnType::MATCH_LEADERBOARD, false, true);
}

int MatchedEventSystem::SkipCost() const {
    if (SkipTaskCostList.empty())
        return kDefaultSkipCost;
    // Skips beyond the list cost its last price. With prices 10, 20 and 30, the first skip costs
    // 10 and the sixth costs 30.
    return SkipTaskCostList[std::clamp(skipTimesInCurrentRankType, 0, Lists::Count(SkipTaskCostList) - 1)];
}

// ---- panels ----

void MatchedEventSystem::OpenVersusPanel(int tabIndex, bool searchSuccess, int showType) const {
    const auto record = MakeShared<UIPanelData_CompetitionPanel>(Family().isActivityCompetition, UIShowLayer::Popup,
                                                                 tabIndex, searchSuccess);
    UIManager::Instance()->OpenUIPanel(record, UIShowLayer::Popup, static_cast<ShowUIType>(showType));
}

void MatchedEventSystem::OpenResult(bool isVictory, const Competition_MatchTask& match,
                                    const std::vector<GiftReward>* rewards, int showType) const {
    // A null `rewards` becomes an absent list, which the panel's record can tell from an empty
    // one. The rewards are copied, so the caller's list need not outlive the panel.
    const auto record = MakeShared<UIPanelData_CompetitionVictory>(
        isVictory, matchPlayer_me, match, rewards ? std::optional(*rewards) : std::optional<std::vector<GiftReward>>());
    UIManager::Instance()->OpenUIPanel(record, UIShowLayer::PopupNear, static_cast<ShowUIType>(showType));
}

void MatchedEventSystem::LogException(const char* text, const std::exception& e) const {
    Log::Error(Concat(Family().logPrefix, text, e.what()));
}

bool MatchedEventSystem::BuyShopItem(const Shared<MatchObjectDefinition>& definition, const std::string& name, int num,
                                     int price) {
    // The grant holds `name` by reference, so it has to run before this call returns; running it
    // later would need a copy in the capture.
    return Spend{.cost = price,
                 .spendType = EnumEconSpendType::COMPETITION_SHOP,
                 .object = definition,
                 .grant =
                     [&name, num] {
                         UIGlobal::GiveReward_WithTip("", name, num, EnumEconEarnType::COMPETITION_SHOP, true);
                         return true;
                     }}
        .Make();
}
