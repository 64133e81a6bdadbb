#include "game/backend/ServerAsks.h"
#include "game/backend/config/RemoteConfig.h"
#include "game/core/debug/DebugSetting.h"
#include "game/core/logging/LogUtils.h"
#include "game/core/play/PlayState.h"
#include "game/core/time/TimeSystem.h"
#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/economy/offers/GeneralPackOffer.h"
#include "game/economy/rewards/RewardPackSystem.h"
#include "game/events/collections/CollectCardSystem_Tumlins.h"
#include "game/events/live/EventPanelData.h"
#include "game/events/versus/ScoreEventBase.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/service/SaveSet.h"
#include "game/persistence/service/SavedFirst.h"
#include "game/sdk/bridge/ZentaSdk.h"
#include "game/services/analytics/EconomyReasons.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/framework/UIPanelDataBase.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/ScriptLocalization.h"

namespace {

constexpr TimeSpan kPointUploadEvery = TimeSpan::FromTicks(60 * TimeSpan::TicksPerSecond);

bool AllClaimed(const std::vector<bool>& claims) {
    return std::all_of(claims.begin(), claims.end(), [](bool claimed) { return claimed; });
}

void OfferFindTreasurePack(const Shared<PremiumCurrencyPackDefinition>& pack) {
    const auto record = MakeShared<UIPanelDataBase>(GeneralPackOffer::kPanelKey, UIShowLayer::Popup);
    record->ShowStartCallBack = [pack](Ref<Oxa::UI::UIBase> shown) {
        GeneralPackOffer::Fill(shown, {.type = GeneralPackPanelType::GeneralPack_findTreasure,
                                       .title = ScriptLocalization::Get("SceneUI/PremiumShop/PackCardTitle"),
                                       .pack = pack});
    };
    UIManager::Instance()->ShowUI(record);
}

} // namespace

// ---- the track

void ScoreEventBase::ShowClaimMarker() const {
    OnClaimableShown.Raise(HasRewardCollected());
}

namespace ScoreTrackClaims {

bool Claim(const ClaimedTrack& track, bool isFree, int index) {
    if (!track.rows || index < 0 || index >= Lists::Count(*track.rows))
        return false;
    const FindTreasureReward& row = (*track.rows)[index];
    std::vector<bool>& claims = isFree ? *track.free : *track.gold;
    if (Lists::Count(claims) != ScoreEventBase::TotalLevel)
        claims.assign(ScoreEventBase::TotalLevel, false);
    if (!FindTreasureProgress::CanClaim(track.rows, claims, index, track.progress) || (!isFree && !track.passBought))
        return false;
    const auto shown = [&](const std::string& name) { return track.shown ? track.shown(name) : name; };
    if (isFree) {
        Shared<PremiumCurrencyPackDefinition> offer;
        if (!track.passBought && (index == 0 || index == ScoreEventBase::TotalLevel - 1))
            offer = PremiumCurrencyPackDefinition::FromRemote(RemoteConfig::TryGetFindTreasurePack());
        if (offer)
            offer->RewardPackList = {
                RewardPackItem(UIGlobal::GetGiftRewardShowPrefabName("gems"), offer->NumberOfGems)};
        const bool firstClaim = std::none_of(claims.begin(), claims.end(), [](bool claimed) { return claimed; });
        Action<> then;
        if (offer)
            then = [offer] { OfferFindTreasurePack(offer); };
        RewardPackSystem::Instance()->GiveReward({RewardPackItem(shown(row.freePrefabName()), row.freeNum)}, true,
                                                 ShowUIType::AddFirst, "", false, then);
        claims[index] = true;
        if (AllClaimed(claims))
            ZoAnalyticsHelper::FindTreasureEvent_CollectedAllFreeReward();
        if (firstClaim)
            ZoAnalyticsHelper::trackActivityStart(track.analytics);
        ZoAnalyticsHelper::trackActivityStep(track.analytics, index + 1);
        if (AllClaimed(claims))
            ZoAnalyticsHelper::trackActivityEnd(track.analytics);
    } else {
        UIGlobal::GiveReward_WithTip("", shown(row.goldPassPrefabName()), row.goldPassNum, EnumEconEarnType::TREASURE2,
                                     false);
        claims[index] = true;
        if (AllClaimed(claims))
            ZoAnalyticsHelper::FindTreasureEvent_CollectedAllGoldPassReward();
    }
    return true;
}

} // namespace ScoreTrackClaims

void ScoreEventBase::GiveReward(bool isFree, int index) {
    const ScoreTrackClaims::ClaimedTrack track{TrackRows(),
                                               &FreeCollectedArray,
                                               &GoldPassCollectedArray,
                                               TrackProgress(),
                                               BuyGoldPass,
                                               m_analytics,
                                               [this](const std::string& name) { return RewardShown(name); }};
    if (ScoreTrackClaims::Claim(track, isFree, index)) {
        if (isFree)
            Save_FreeCollected();
        else
            Save_GoldPassCollected();
        // The claim's mark and what it gave are saved together, before the player can claim again.
        SaveSet::Request(0);
    }
    ShowClaimMarker();
}

void ScoreEventBase::RefreshIcon() {
    OnPointsWon.Raise();
}

void ScoreEventBase::FlyToFindTreasure(Vec3 boardPosition) {
    OnPointFlownFromBoard.Raise(boardPosition);
}

// ---- the leaderboard

Json ScoreEventBase::PointArguments() const {
    return Json::Object({{"event", currentEventNameID}, {"key", eventRankKey()}});
}

void ScoreEventBase::SendPoint(const char* function, Json arguments) const {
    ZentaSdk::Instance()->CloudFunction(function, arguments.Dump());
}

// The board's score follows the saves, never ahead of them: it goes out once a save of the set that holds it is on
// disk, and it is the score that save holds, so that a kill before that save leaves the server no point that the next
// start lacks.
void ScoreEventBase::SendScoreOnceSaved(const char* function, Json arguments) {
    // No save of the set is to come (the saves being read again, or a store without its game): the score is the
    // saves' own.
    if (!SaveSet::IsLive()) {
        arguments.Set("score", CurrentPoints);
        return SendPoint(function, std::move(arguments));
    }
    SaveSet::AfterNextSave([this, function, arguments = std::move(arguments)]() mutable {
        arguments.Set("score", CampKeys::GetInt(Key("Points"), CurrentPoints));
        return Action<>(Bind(&Owner(), [this, function, arguments] { SendPoint(function, arguments); }));
    });
    // A scoring action has asked for it already; a score sent for a claim or a rise that the HUD finds asks here.
    SaveSet::Request();
}

void ScoreEventBase::CloudFunction_Init(Action<> successCB) {
    cloudFunction_init_successCB = std::move(successCB);
    m_sentProgress = TrackProgress();
    SendScoreOnceSaved(PlayState::CLOUDFUNCTION_POINTACTIVITY_INIT, PointArguments());
}

void ScoreEventBase::CloudFunction_Update() {
    m_sentProgress = TrackProgress();
    Json arguments = PointArguments();
    arguments.Set("leaderboard", leaderBoardID);
    SendScoreOnceSaved(PlayState::CLOUDFUNCTION_POINTACTIVITY_UPDATE, std::move(arguments));
}

void ScoreEventBase::CloudFunction_Update_Profile() {
    if (OpenPointsActivity())
        SendPoint(PlayState::CLOUDFUNCTION_POINTACTIVITY_UPDATEPROFILE, PointArguments());
}

void ScoreEventBase::CloudFunction_GetRank(Action<> successCB) {
    if (leaderBoardID.empty()) {
        DebugSetting::LogWarning("leaderBoardID is null");
        return;
    }
    cloudFunction_GetRank_successCB = std::move(successCB);
    Json arguments = PointArguments();
    arguments.Set("leaderboard", leaderBoardID);
    SendPoint(PlayState::CLOUDFUNCTION_POINTACTIVITY_GETRANKS, std::move(arguments));
}

// The leaderboard's rewards of a run are asked for once the saves hold the ask, and granted once by the run: the
// server settles the claim as it answers, and names the place again to an ask whose answer a kill lost.
void ScoreEventBase::CloudFunction_ClaimReward() {
    // Saved before every send, behind play: the claim goes out once a save that holds the ask is on disk, and never
    // when the disk refused it.
    CampKeys::SetString(Key("AskedBoard"), ClaimedRun());
    Json arguments = PointArguments();
    arguments.Set("leaderboard", leaderBoardID);
    SavedFirst::Then(
        Bind(&Owner(),
             [this, arguments] { SendPoint(PlayState::CLOUDFUNCTION_POINTACTIVITY_CLAIMREWARDS, arguments); }),
        {});
}

void ScoreEventBase::ParsePoint_Init(const Json& reply) {
    if (reply.Size() == 0)
        return;
    try {
        if (!ReplyOk(reply)) {
            Log::Warning("[ParsePoint_Init] is not ok!");
            // After the run nobody joins its board: a refusal that names the run, on its result day, says the player
            // has no place there. A call that got no answer names no run and is tried again.
            const bool namesTheRun = reply.Has("key") && reply["key"].ToString() == eventRankKey();
            if (namesTheRun && activityState == ActivityState::ShowResult && !isClaimedLeaderBoard &&
                leaderBoardID.empty())
                SettleWithoutPlace();
            return;
        }
        leaderBoardID = reply.Has("leaderboard") ? reply["leaderboard"].ToString() : "";
        TakeSentScore();
        if (const auto rank = Parse::Int(reply["rank"].ToString()))
            CurrentLeaderBoardRank = *rank;
        if (cloudFunction_init_successCB)
            cloudFunction_init_successCB();
    } catch (const std::exception& e) {
        DebugSetting::LogError(e, "[ParsePoint_Init] error!");
    }
}

void ScoreEventBase::ShowRankChange(int& rank, int newRank) {
    if (rank != -1 && rank != newRank)
        OnRankChanged.Raise(rank, newRank);
    rank = newRank;
}

void ScoreEventBase::ParsePoint_Update(const Json& reply) {
    if (reply.Size() == 0)
        return;
    try {
        const auto rank = Parse::Int(reply["rank"].ToString());
        if (!ReplyOk(reply)) {
            // The board of a run that has ended takes no more scores: a refusal that names the run, on its result
            // day, is not sent again. Any other refusal, or a call that got no answer, is.
            if (reply.Has("key") && reply["key"].ToString() == eventRankKey() &&
                activityState == ActivityState::ShowResult)
                TakeSentScore();
            return;
        }
        TakeSentScore();
        if (!rank)
            return;
        ShowRankChange(CurrentLeaderBoardRank, *rank);
    } catch (const std::exception& e) {
        DebugSetting::LogError(e, "[ParsePoint_Update] error!");
    }
}

void ScoreEventBase::ParsePoint_UpdateProfile(const Json& reply) {
    if (reply.Size() != 0 && !ReplyOk(reply))
        Log::Warning("[ParsePoint_UpdateProfile] is not ok!");
}

void ScoreEventBase::ParsePoint_GetRanks(const Json& reply) {
    if (reply.Size() == 0)
        return;
    try {
        if (!ReplyOk(reply)) {
            Log::Warning("[ParsePoint_GetRanks] is not ok!");
            return;
        }
        const auto unwrap = [](const Json& value) {
            return value.IsString() ? Json::TryParse(value.AsString()).value_or(Json()) : value;
        };
        const Json data = unwrap(reply["data"]);
        if (data.IsObject() && data.Has("users")) {
            rankingListDataList.clear();
            for (const auto& [key, value] : unwrap(data["users"]).Members()) {
                const Json user = unwrap(value);
                if (!user.IsObject())
                    continue;
                rankingListDataList.push_back({Parse::Int(user["rank"].ToString()).value_or(0), user["uid"].ToString(),
                                               user["profile"].ToString(), user["name"].ToString(),
                                               user["score"].ToString(), 0});
            }
            SortByRank(rankingListDataList);
        }
        if (const auto rank = Parse::Int(reply["rank"].ToString()))
            CurrentLeaderBoardRank = *rank;
        if (reply.Has("uid"))
            UID = reply["uid"].ToString();
        if (cloudFunction_GetRank_successCB)
            cloudFunction_GetRank_successCB();
    } catch (const std::exception& e) {
        DebugSetting::LogError(e, "[ParsePoint_GetRanks] error!");
    }
}

void ScoreEventBase::ParsePoint_ClaimRewards(const Json& reply) {
    if (ServerAsks::AskAgainIfUnheard(Key(PlayState::CLOUDFUNCTION_POINTACTIVITY_CLAIMREWARDS), reply,
                                      Bind(&Owner(), [this] { CloudFunction_ClaimReward(); })))
        return;
    if (reply.Size() == 0 || !ReplyOk(reply))
        return;
    try {
        const bool settled = Parse::Int(reply["claimed"].ToString()) == 1;
        const auto rank = Parse::Int(reply["rank"].ToString());
        const std::string grant = Key("board_") + ClaimedRun();
        // A settled claim that these saves never asked for was paid to another copy of the game or an older save.
        const bool owed = CampKeys::GetString(Key("AskedBoard")) == ClaimedRun() && !SaveSet::WasGranted(grant);
        if (settled && !(owed && rank && *rank >= 0)) {
            MarkBoardClaimed();
            CampKeys::DeleteKey(Key("AskedBoard"));
            return;
        }
        if (!rank || *rank < 0)
            return;
        CurrentLeaderBoardRank = *rank;
        SaveSet::GrantOnce(grant, [&] {
            GiveRankingListReward(*rank);
            MarkBoardClaimed();
            CampKeys::DeleteKey(Key("AskedBoard"));
            return true;
        });
    } catch (const std::exception& e) {
        DebugSetting::LogError(e, "[ParsePoint_ClaimRewards] error!");
    }
}

void ScoreEventBase::ParseRemoteConfig_LeaderBoardReward(const std::string& rewardsStr) {
    try {
        ActivityRank::ReadBrackets(rewardsStr, leaderBoardRewardList);
        InitRemoteConfigSuccess = true;
    } catch (const std::exception& e) {
        DebugSetting::LogError(e, "[ParseRemoteConfig_LeaderBoardReward] parse error:");
        LogUtils::LogErrorToSDK("[ParseRemoteConfig_LeaderBoardReward] parse error:", e);
    }
}

void ScoreEventBase::ParsePointSnapMessage_RankUpdate(const std::string& json) {
    try {
        if (const auto rank = Parse::Int(Text::Trim(json)))
            ShowRankChange(CurrentLeaderBoardRank, *rank);
    } catch (const std::exception& e) {
        DebugSetting::LogError(e, "[ParsePointSnapMessage_RankUpdate] error!");
    }
}

void ScoreEventBase::GiveBracket(const std::vector<Activity_Rank_Reward>& brackets, int rank) const {
    UIManager::Instance()->AddToWaitShowList(MakeShared<UIPanelData_FindTreasure>(1), UIShowLayer::Normal);
    const int bracket = ActivityRank::BracketOf(rank);
    if (bracket >= Lists::Count(brackets))
        return;
    ZoAnalyticsHelper::FindTreasureEvent_ClaimLeaderBoard(eventRankKey());
    UIGlobal::GiveReward_WithTip(ScriptLocalization::Get("Script/Event_RankingRewards"),
                                 brackets[bracket].giftRewardList, EnumEconEarnType::POINT_RANK, false, true);
}

// The settled run ends as a start finds it: its result day over, and its record, which a start never reads again for a
// run that is over, forgotten with it, so that no tier of it stays claimable in this run of the game either.
void ScoreEventBase::ResetInitWhenClaimLeaderBoard() {
    if (!isClaimedLeaderBoard)
        return;
    activityShowResultEndDateTime = activityEndDateTime;
    Save_Date();
    RefreshActivity_ByDateTime();
    ResetActivityToInit();
    ForgetRunRecord();
    StartAgain();
}

bool ScoreEventBase::HasPlaceOnBoard() const {
    return CurrentPoints >= Restrict_EnterRankPoints && TrackProgress() >= Restrict_EnterRankPoints;
}

void ScoreEventBase::SettleWithoutPlace() {
    MarkBoardClaimed();
    ResetInitWhenClaimLeaderBoard();
}

void ScoreEventBase::TryClaimLeaderBoard() {
    if (activityState != ActivityState::ShowResult || isClaimedLeaderBoard)
        return;
    if (!HasPlaceOnBoard()) {
        SettleWithoutPlace();
    } else if (!leaderBoardID.empty()) {
        CloudFunction_ClaimReward();
    } else {
        CloudFunction_Init(Bind(&Owner(), [this] {
            if (!leaderBoardID.empty())
                CloudFunction_ClaimReward();
        }));
    }
}

void ScoreEventBase::UploadAfterScoring() {
    if (TrackProgress() <= 9)
        return;
    if (leaderBoardID.empty())
        return CloudFunction_Init({});
    if (DateTime::UtcNow() < lastUpdateTime + kPointUploadEvery)
        return;
    lastUpdateTime = DateTime::UtcNow();
    CloudFunction_Update();
}

void ScoreEventBase::TryUpdateData() {
    try {
        const int progress = TrackProgress();
        const bool phase = activityState == ActivityState::InProgress || activityState == ActivityState::ShowResult;
        if (lastUpdateScore < 1 || progress < 1 || lastUpdateScore >= progress || !OpenPointsActivity() || !phase ||
            !IsActivityStart || !ConfigActive() || DateTime::UtcNow() < lastUpdateTime + kPointUploadEvery)
            return;
        lastUpdateTime = DateTime::UtcNow();
        CloudFunction_Update();
    } catch (const std::exception& e) {
        Log::Warning(Concat("[TryUpdateData] ", e.what()));
    }
}
