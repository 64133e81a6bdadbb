#include "game/backend/ServerAsks.h"
#include "game/backend/account/OwnPlayerId.h"
#include "game/core/time/TimeSystem.h"
#include "game/economy/currency/Currencies.h"
#include "game/events/versus/MatchedEventSystem.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/service/SaveSet.h"
#include "game/persistence/service/SavedFirst.h"
#include "game/sdk/bridge/ZentaSdk.h"
#include "game/services/analytics/EconomyReasons.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"

namespace {

// A reply's value as the text that the server sent.
std::string ReplyText(const Json& value) {
    return value.IsString() ? value.AsString() : value.Dump();
}

int ReplyInt(const Json& value) {
    return Parse::Int(ReplyText(value)).value_or(0);
}

constexpr const char* kSkipReason = "skip_pk_match";
constexpr const char* kSkipRefundReason = "skip_pk_match_refused";
constexpr const char* kRankRewardReason = "competition_rank";
constexpr const char* kRankRewardRefusedReason = "competition_rank_refused";

bool IsOk(const Json& reply) {
    return reply["result"].ToString() == "ok";
}

void RunIf(const Action<>& callback) {
    if (callback)
        callback();
}

// A member that holds an object, or that object's text.
Json ReplyObject(const Json& value) {
    return value.IsString() ? Json::TryParse(value.AsString()).value_or(Json()) : value;
}

} // namespace

// ---- requests ----

void MatchedEventSystem::CloudFunction_Init(Callback successCB) {
    cloudFunction_Init_successCB = std::move(successCB);
    Family().sendInit();
}

void MatchedEventSystem::CloudFunction_ActiveMatch(bool active, Callback successCB, Callback failCB) {
    Log::Warning(Concat("CloudFunction_ActiveMatch:", active ? "True" : "False"));
    cloudFunction_ActiveMatch_SuccessCB = std::move(successCB);
    cloudFunction_ActiveMatch_FailCB = std::move(failCB);
    Family().sendActiveMatch(active);
}

void MatchedEventSystem::CloudFunction_StartMatch(Callback successCB, Callback failCB) {
    cloudFunction_StartSearch_successCB = std::move(successCB);
    cloudFunction_StartSearch_failCB = std::move(failCB);
    // The server records a search as it is asked (the count of searches and the time of the last in the player's
    // record), and the saves hold nothing of it: it goes out once the set is on disk as it stands, so that a kill
    // after the server's record leaves the saves of that moment and not older ones beside it.
    SaveSet::AfterNextSave([this] { return Action<>([this] { Family().sendStartMatch(); }); });
    SaveSet::Request(0);
}

void MatchedEventSystem::CloudFunction_MatchInfo(Callback successCB, Callback failCB, bool useNetBar) {
    cloudFunction_MatchProgress_successCB = std::move(successCB);
    cloudFunction_MatchProgress_failCB = std::move(failCB);
    Family().sendMatchInfo(useNetBar);
}

void MatchedEventSystem::CloudFunction_UpdateTask(int taskIndex, int add) {
    lastTaskIndex = taskIndex;
    Family().sendUpdate(taskIndex, add);
}

void MatchedEventSystem::UpdateTaskAfterSave(int taskIndex, int count) {
    SaveSet::AfterNextSave([this, taskIndex, count] {
        return Action<>([this, taskIndex, count] { CloudFunction_UpdateTask(taskIndex, count); });
    });
    SaveSet::Request();
}

void MatchedEventSystem::CloudFunction_SkipMatch(int cost, Callback successCB) {
    // The gems go with the ask; they count as spent once the server has made the skip.
    if (!Currencies::AskPrice(CurrencyID::Premium, cost, kSkipReason))
        return;
    // No save can hold the ask, or the disk refused it: the server never hears of the skip, and the gems are the
    // player's.
    const auto giveBack = [this, cost] {
        skipInFlight = false;
        Currencies::ReturnPrice(CurrencyID::Premium, cost, kSkipRefundReason);
    };
    if (!Family().sendSkipMatch(cost, giveBack)) {
        giveBack();
        return;
    }
    skipInFlight = true;
    cloudFunction_SkipMatchCB = std::move(successCB);
}

void MatchedEventSystem::CloudFunction_ClaimMatchRankReward(int rank, int collectPos, const GiftReward& reward,
                                                            int cost, Callback successCB, Callback failCB) {
    if (!KeepTierAsk(rank, collectPos, reward, cost)) {
        if (failCB)
            failCB();
        return;
    }
    // The claim is out from here on, so that the event's record, read while its save is written, leaves the ask alone.
    tierClaimInFlight = true;
    cloudFunction_ClaimMatchRankReward_successCB = std::move(successCB);
    cloudFunction_ClaimMatchRankReward_failCB = std::move(failCB);
    // It goes out once a save that holds the ask, written behind play, is on disk; a save that the disk refused sends
    // nothing and ends the claim as a refused answer does.
    SavedFirst::Then(Bind(&Host(), [this, rank, collectPos] { Family().sendClaimMatchRankReward(rank, collectPos); }),
                     Bind(&Host(), [this] {
                         tierClaimInFlight = false;
                         cloudFunction_ClaimMatchRankReward_successCB = {};
                         RunIf(std::exchange(cloudFunction_ClaimMatchRankReward_failCB, {}));
                     }));
}

bool MatchedEventSystem::KeepTierAsk(int rank, int collectPos, const GiftReward& reward, int cost) {
    // The price goes with the ask, so that the save that holds the ask holds its charge and nothing spent while the
    // claim is out lowers it; it counts as spent once the server settled the claim.
    if (!Currencies::AskPrice(CurrencyID::Premium, cost, kRankRewardReason))
        return false;
    CampKeys::SetString(Key("TierAsked"), Json::Object({{"event", activityDateTime.eventKey},
                                                        {"claim", Format("r{0}_r{1}", rank, collectPos)},
                                                        {"rank", rank},
                                                        {"place", collectPos},
                                                        {"reward", reward.name},
                                                        {"num", reward.num},
                                                        {"cost", cost},
                                                        {"taken", true}})
                                              .Dump());
    return SaveSet::IsLive();
}

Json MatchedEventSystem::TierAsk() const {
    const std::optional<Json> ask = Json::TryParse(CampKeys::GetString(Key("TierAsked")));
    return ask && ask->IsObject() ? *ask : Json();
}

void MatchedEventSystem::SettleTierAsk(const std::string& settledKey) {
    const Json ask = TierAsk();
    if (ask.IsNull())
        return;
    const std::string grant = Key("tier_") + ask["event"].ToString() + "_" + ask["claim"].ToString();
    const int cost = ask["cost"].AsInt(0);
    // An ask kept by an older game took nothing with it, and is charged as it is paid.
    const bool taken = ask["taken"].AsBool(false);
    if (ask["event"].ToString() != activityDateTime.eventKey || ask["claim"].ToString() != settledKey ||
        SaveSet::WasGranted(grant)) {
        if (taken)
            Currencies::ReturnPrice(CurrencyID::Premium, cost, kRankRewardRefusedReason);
        CampKeys::DeleteKey(Key("TierAsked"));
        SaveSet::Request(0);
        return;
    }
    SaveSet::GrantOnce(grant, [&] {
        GiveReward_RankCollected({ask["reward"].ToString(), ask["num"].AsInt(0)});
        // What an older ask did not take is charged now, as far as the balance goes.
        const int charged = taken ? cost : std::min(cost, Currencies::Premium());
        if (taken || Currencies::AskPrice(CurrencyID::Premium, charged, kRankRewardReason))
            Currencies::SettlePrice(CurrencyID::Premium, charged);
        std::vector<int>& claimed = matchRankRewardCollectedDict[ask["rank"].AsInt(0)];
        if (!Lists::Contains(claimed, ask["place"].AsInt(0)))
            claimed.push_back(ask["place"].AsInt(0));
        CampKeys::DeleteKey(Key("TierAsked"));
        return true;
    });
}

void MatchedEventSystem::CloudFunction_RankingList(Callback successCB, Callback failCB) {
    if (leaderBoardID.empty())
        return Log::Warning("leaderBoardID is empty");
    cloudFunction_RankingList_successCB = std::move(successCB);
    cloudFunction_RankingList_failCB = std::move(failCB);
    Family().sendGetRankingList();
}

// The leaderboard's rewards are asked for once the saves hold the ask, and granted once by the event's key: the server
// settles the claim as it answers, and names the place again to an ask whose answer a kill lost.
std::string MatchedEventSystem::BoardAskKey() const {
    return Key("BoardAsked_") + activityDateTime.eventKey;
}

std::string MatchedEventSystem::BoardGrant() const {
    return Key("board_") + activityDateTime.eventKey;
}

bool MatchedEventSystem::IsBoardOwed() const {
    return CampKeys::GetBool(BoardAskKey()) && !SaveSet::WasGranted(BoardGrant());
}

void MatchedEventSystem::CloudFunction_ClaimReward() {
    if (leaderBoardID.empty())
        return;
    // Saved before every send, behind play: the claim goes out once a save that holds the ask is on disk, and never
    // when the disk refused it.
    CampKeys::SetBool(BoardAskKey(), true);
    SavedFirst::Then(Bind(&Host(), [this] { Family().sendClaimedLeaderBoard(); }), {});
}

void MatchedEventSystem::CloudFunction_UpdateProfile() {
    if (OpenActivityNow())
        Family().sendUpdateProfile();
}

// ---- shared parts of the replies ----

Competition_MatchTask MatchedEventSystem::ReadMatch(const Json& json, bool cutToRequired) const {
    Competition_MatchTask match;
    if (json.Has("timestamp")) {
        if (const std::optional<int64_t> ms = Parse::Int64(ReplyText(json["timestamp"]))) {
            match.startTime = DateTime::FromUnixTimeMilliseconds(*ms);
        } else {
            Log::Error("The match's timestamp is no time: " + ReplyText(json["timestamp"]));
            match.startTime = DateTime::UtcNow();
        }
        match.endTime = match.startTime + kMatchLength;
    }
    match.isSkip = ReplyInt(json["is_skip"]) == 1;
    match.taskList.emplace();
    for (const Json& text : ReplyObject(json["tasks"]).Items()) {
        const std::string task = text.ToString();
        if (task.empty())
            continue;
        const std::vector<std::string> parts = Text::Split(task, ',');
        if (parts.size() != 2) {
            Log::Warning("[matchTask.taskList]taskArray length is not 2");
            continue;
        }
        match.taskList->push_back({parts[0], Parse::Int(parts[1]).value_or(0)});
    }
    const auto progressOf = [&](const Json& progress, bool opponent) {
        std::vector<int> counts;
        for (int task = 0; task < match.TaskCount(); ++task) {
            const std::string key = Format("t{0}", task);
            if (!progress.Has(key) && opponent)
                Log::Warning(Format("progressDict: t{0} is not find", task));
            int count = progress.Has(key) ? ReplyInt(progress[key]) : 0;
            if (cutToRequired)
                count = std::min(count, (*match.taskList)[task].second);
            counts.push_back(count);
        }
        return counts;
    };
    const std::string me = OwnPlayerId::Get().value_or(matchPlayer_me.uid);
    for (const auto& [id, value] : ReplyObject(json["users"]).Members()) {
        const Json user = ReplyObject(value);
        if (id == me) {
            match.myselfProgress = progressOf(ReplyObject(user["progress"]), false);
            continue;
        }
        match.matchPlayer_opponent = {"", user["camp_name"].ToString(), user["profile"].ToString(),
                                      ReplyInt(user["power"]), ClampTier(ReplyInt(user["rank"]))};
        match.opponentProgress = progressOf(ReplyObject(user["progress"]), true);
    }
    return match;
}

void MatchedEventSystem::ParseMatch(const Json& json) {
    try {
        const Json match = ReplyObject(json);
        if (!match.IsObject()) {
            cloudMatchTask = {};
            return;
        }
        cloudMatchTask = ReadMatch(match, false);
    } catch (const std::exception& e) {
        LogException("[ParseMatchData] error:", e);
    }
}

void MatchedEventSystem::ParseMyData(const Json& data) {
    try {
        if (data.Has("uid")) {
            matchPlayer_me.uid = data["uid"].ToString();
            OwnPlayerId::Set(matchPlayer_me.uid);
        }
        if (data.Has("rank"))
            CloudMatchRankType = ClampTier(ReplyInt(data["rank"]));
        if (data.Has("win_streak"))
            CloudWinTimes = ReplyInt(data["win_streak"]);
        if (data.Has("match_winstreak"))
            CloudMatchWinTimes = ReplyInt(data["match_winstreak"]);
        if (data.Has("score"))
            CloudScore = ReplyInt(data["score"]);
        if (!data.Has("claimed_rewards")) {
            matchRankRewardCollectedDict.clear();
        } else if (const Json claimed = ReplyObject(data["claimed_rewards"]); claimed.IsObject()) {
            for (const std::string& key : claimed.Keys()) {
                const std::vector<std::string> parts = Text::Split(key, '_');
                if (parts.size() != 2 || parts[0].size() < 2 || parts[1].size() < 2)
                    continue;
                const int tier = Parse::Int(parts[0].substr(1)).value_or(0);
                if (tier < 1 || tier > kHighestTier) {
                    Log::Warning(Concat("collect rank is error:", tier));
                    continue;
                }
                std::vector<int>& positions = matchRankRewardCollectedDict[tier];
                const int position = Parse::Int(parts[1].substr(1)).value_or(0);
                if (!Lists::Contains(positions, position))
                    positions.push_back(position);
            }
        }
        // An ask that these saves hold, with no claim out, was settled by the server if its record names it.
        if (!tierClaimInFlight && !TierAsk().IsNull()) {
            const std::string asked = TierAsk()["claim"].ToString();
            const Json claimed = ReplyObject(data["claimed_rewards"]);
            SettleTierAsk(claimed.IsObject() && claimed.Has(asked) ? asked : "");
        }
        if (data.Has("matchId"))
            currentMatchID = data["matchId"].ToString();
        if (data.Has("leaderboardId"))
            leaderBoardID = data["leaderboardId"].ToString();
        // A claim that these saves asked for and never were paid is asked again, for the server to tell its place.
        if (data.Has("leaderboard_claimed"))
            hasClaimedLeaderBoardRewared = ReplyInt(data["leaderboard_claimed"]) == 1 && !IsBoardOwed();
        if (data.Has("total_match")) {
            totalMatch = ReplyInt(data["total_match"]);
            const std::string key = activityDateTime.eventKey;
            if (ReplyText(data["total_match"]) == "1" && !key.empty() &&
                CampKeys::GetString(Key("CurrentMatchEventKey"), "", CampKeys::From::KeyValueStore) != key) {
                CampKeys::SetString(Key("CurrentMatchEventKey"), key);
                ZoAnalyticsHelper::Competition_Match_firstTask(key);
            }
        }
        if (data.Has("is_match"))
            IsActiveMatch = ReplyText(data["is_match"]) == "1";
        if (data.Has("skip_times"))
            if (const std::optional<int> skips = Parse::Int(ReplyText(data["skip_times"])))
                skipTimesInCurrentRankType = *skips;
    } catch (const std::exception& e) {
        LogException("[ParseMyData] error:", e);
    }
}

// ---- the parsers ----

void MatchedEventSystem::ParseInit(const Json& reply) {
    try {
        const auto refuse = [this](const char* text) {
            InitFirstoreSuccess = false;
            Log::Warning(text);
        };
        if (!reply.IsObject() || reply.Size() == 0)
            return refuse("convert competition json is null");
        if (!reply.Has("result"))
            return refuse("[ParseInit] is not contains result");
        if (!IsOk(reply))
            return refuse("[ParseInit] result is not ok");
        if (!reply.Has("data"))
            return refuse("[ParseInit] fail");
        const Json data = ReplyObject(reply["data"]);
        if (!data.IsObject() || data.Size() == 0)
            return refuse("[ParseInit] dataDict is null");
        if (data.Has("match")) {
            ParseMatch(data["match"]);
        } else {
            cloudMatchTask = {};
            matchState = ActivityMatchState::NoMatch;
        }
        ParseMyData(data);
        RefreshCloudData(false);
        startSearchDateTime = TimeSystem::ServerUtcNow();
        InitFirstoreSuccess = true;
        RunIf(cloudFunction_Init_successCB);
    } catch (const std::exception& e) {
        InitFirstoreSuccess = false;
        LogException("convert competition json error:", e);
    }
}

void MatchedEventSystem::ParseActiveMatch(const Json& reply) {
    try {
        if (reply.Has("result") && !IsOk(reply))
            return;
        const std::optional<int> active =
            reply.Has("is_match") ? Parse::Int(ReplyText(reply["is_match"])) : std::optional<int>();
        if (active == 1) {
            IsActiveMatch = true;
            return RunIf(cloudFunction_ActiveMatch_SuccessCB);
        }
        if (active)
            IsActiveMatch = false;
        RunIf(cloudFunction_ActiveMatch_FailCB);
    } catch (const std::exception& e) {
        RunIf(cloudFunction_ActiveMatch_FailCB);
        LogException("ParseCancelMatch json error:", e);
    }
}

void MatchedEventSystem::ParseStartSearch(const Json& reply) {
    try {
        Log::Warning(Concat(Family().logPrefix, "[ParseMatchSearch] start"));
        if (!reply.IsObject() || reply.Size() == 0)
            return Log::Warning("ParseMatchSearch json is null");
        if (!reply.Has("result"))
            return Log::Warning("[ParseMatchSearch] is not contains result");
        if (reply["result"].ToString() != "fail") {
            if (!reply.Has("data"))
                return;
            const Json data = ReplyObject(reply["data"]);
            if (!data.IsObject() || data.Size() == 0)
                return Log::Warning("[ParseMatchSearch] dataDict is null");
            ParseMyData(data);
            if (data.Has("match")) {
                ParseMatch(data["match"]);
                RefreshCloudData(false);
                return RunIf(cloudFunction_StartSearch_successCB);
            }
            cloudMatchTask = {};
            RefreshCloudData(false);
            return RunIf(cloudFunction_StartSearch_failCB);
        }
        if (!reply.Has("message"))
            return Log::Warning("[ParseMatchSearch] result is not ok");
        if (reply["message"].ToString() == "in match") {
            return CloudFunction_MatchInfo(
                Bind(&Host(), [this] { OpenVersusPanel(-1, false, static_cast<int>(ShowUIType::RefreshSame)); }), {},
                true);
        }
        cloudMatchTask = {};
        matchState = ActivityMatchState::NoMatch;
    } catch (const std::exception& e) {
        RunIf(cloudFunction_StartSearch_failCB);
        LogException("[ParseMatchSearch] error:", e);
    }
}

void MatchedEventSystem::ParseMatchInfo(const Json& reply) {
    try {
        if (!reply.Has("result")) {
            RunIf(cloudFunction_MatchProgress_failCB);
            return Log::Warning("[ParseMatchInfo] is not contains result");
        }
        if (!IsOk(reply))
            Log::Warning("[ParseMatchInfo] result is not ok");
        // A refusal's empty data is no view of the match: it changes nothing.
        const Json data = ReplyObject(reply["data"]);
        if (!reply.Has("data") || (data.IsObject() && data.Size() == 0))
            return;
        if (data.IsObject() && data.Has("match")) {
            ParseMatch(data["match"]);
        } else {
            cloudMatchTask = {};
            matchState = ActivityMatchState::NoMatch;
        }
        if (data.IsObject())
            ParseMyData(data);
        else
            Log::Warning("[ParseMyData] data is null");
        RefreshCloudData(false);
        RunIf(cloudFunction_MatchProgress_successCB);
    } catch (const std::exception& e) {
        RunIf(cloudFunction_MatchProgress_failCB);
        LogException("[ParseMatchInfo] error:", e);
    }
}

void MatchedEventSystem::ParseUpdateTask(const Json& reply) {
    try {
        if (!reply.Has("result"))
            return Log::Warning("[ParseUpdateTask] is not contains result");
        if (!IsOk(reply))
            return Log::Warning("[ParseUpdateTask] result is not ok");
        if (!reply.Has("data"))
            return;
        const Json data = ReplyObject(reply["data"]);
        if (data.IsObject() && data.Has("match"))
            ParseMatch(data["match"]);
        else
            cloudMatchTask = {};
        ParseMyData(data);
        RefreshCloudData(true);
    } catch (const std::exception& e) {
        LogException("[ParseUpdateTask] error:", e);
    }
}

void MatchedEventSystem::ParseSkipMatch(const Json& reply) {
    try {
        if (!reply.IsObject() || reply.Size() == 0)
            return Log::Warning("ParseSkipMatch json is null");
        // The server's answer names the ask that it settles; a call that failed on its way keeps its ask, and its
        // charge, until the server tells whether it heard it.
        const std::optional<ServerAsks::Ask> ask = ServerAsks::Answered(reply);
        if (!ask)
            return Log::Warning("[ParseSkipMatch] no answer came: the skip is settled by its id");
        ServerAsks::Settle(ask->id);
        const bool askedInThisRun = std::exchange(skipInFlight, false);
        const Callback done = std::exchange(cloudFunction_SkipMatchCB, {});
        if (!IsOk(reply)) {
            Currencies::ReturnPrice(CurrencyID::Premium, ask->kept["cost"].AsInt(0), kSkipRefundReason);
            return Log::Warning("[ParseSkipMatch] result is not ok");
        }
        Currencies::SettlePrice(CurrencyID::Premium, ask->kept["cost"].AsInt(0));
        // An ask sent again at a start ends there: the event reads its match from the server as it starts.
        if (!askedInThisRun)
            return;
        const Json data = ReplyObject(reply["data"]);
        if (!data.IsObject() || data.Size() == 0)
            return Log::Warning("[ParseSkipMatch] dataDict is null");
        ParseMyData(data);
        RefreshCloudData(false);
        RunIf(done);
    } catch (const std::exception& e) {
        LogException("ParseSkipMatch json error:", e);
    }
}

void MatchedEventSystem::ParseClaimRewards(const Json& reply) {
    try {
        if (!reply.IsObject() || reply.Size() == 0)
            return Log::Warning("ParseClaimRewards json is null");
        tierClaimInFlight = false;
        const Json ask = TierAsk();
        const std::string asked = ask.IsNull() ? "" : ask["claim"].ToString();
        // A claim that the server settled before, whose answer a kill lost, is paid at the answer that it was claimed.
        const bool settledBefore = reply["message"].ToString() == "already claimed";
        if (reply.Has("result") && (IsOk(reply) || (settledBefore && !asked.empty()))) {
            SettleTierAsk(asked);
            return RunIf(cloudFunction_ClaimMatchRankReward_successCB);
        }
        SettleTierAsk("");
        RunIf(cloudFunction_ClaimMatchRankReward_failCB);
    } catch (const std::exception& e) {
        RunIf(cloudFunction_ClaimMatchRankReward_failCB);
        LogException("[ParseMatchCollected] error!", e);
    }
}

void MatchedEventSystem::ParseRankingList(const Json& reply) {
    try {
        if (!reply.Has("result")) {
            RunIf(cloudFunction_RankingList_failCB);
            return Log::Warning("[ParseRankingList] is not contains result");
        }
        if (!IsOk(reply)) {
            RunIf(cloudFunction_RankingList_failCB);
            return Log::Warning("[ParseRankingList] result is not ok");
        }
        const Json data = ReplyObject(reply["data"]);
        if (data.IsObject() && data.Has("users")) {
            rankingListDataList.clear();
            for (const auto& [key, value] : ReplyObject(data["users"]).Members()) {
                const Json user = ReplyObject(value);
                if (!user.IsObject())
                    continue;
                Activity_Rank_PlayerData row{ReplyInt(user["rank"])};
                for (const auto& [field, text] : {std::pair{"uid", &row.uid},
                                                  {"profile", &row.profile},
                                                  {"name", &row.name},
                                                  {"score", &row.score}})
                    if (user.Has(field))
                        *text = user[field].ToString();
                rankingListDataList.push_back(row);
            }
            SortByRank(rankingListDataList);
        }
        RunIf(cloudFunction_RankingList_successCB);
    } catch (const std::exception& e) {
        rankingListDataList.clear();
        RunIf(cloudFunction_RankingList_failCB);
        LogException("Competition ParseRankingList error", e);
    }
}

void MatchedEventSystem::ParseClaimedLeaderBoardReward(const Json& reply) {
    try {
        if (ServerAsks::AskAgainIfUnheard(BoardAskKey(), reply, Bind(&Host(), [this] { CloudFunction_ClaimReward(); })))
            return;
        if (!reply.Has("result"))
            return Log::Warning("[ParseClaimedLeaderBoardReward] is not contains result");
        if (!IsOk(reply))
            return Log::Warning("[ParseClaimedLeaderBoardReward] result is not ok");
        const bool settled = ReplyInt(reply["claimed"]) > 0;
        const std::optional<int> rank = Parse::Int(ReplyText(reply["rank"]));
        // A settled claim that these saves never asked for was paid to another copy of the game or an older save.
        if (settled && !IsBoardOwed()) {
            hasClaimedLeaderBoardRewared = true;
            CampKeys::DeleteKey(BoardAskKey());
            SaveSet::Request(0);
            return;
        }
        if (!rank || *rank < 0)
            return;
        SaveSet::GrantOnce(BoardGrant(), [&] {
            GiveRankingListReward(*rank);
            CampKeys::DeleteKey(BoardAskKey());
            return true;
        });
        hasClaimedLeaderBoardRewared = true;
    } catch (const std::exception& e) {
        Log::Error(Concat("Competition ParseClaimedLeaderBoardReward error", e.what()));
    }
}
