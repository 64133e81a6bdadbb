#include "game/backend/ServerAsks.h"
#include "game/core/time/TimeSystem.h"
#include "game/economy/currency/Currencies.h"
#include "game/events/maps/CrazyVorivCheats.h"
#include "game/events/maps/CrazyVorivManager.h"
#include "game/events/versus/ActivitySystem_FindTreasure.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/stores/MMUtils.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "support/ClockFixture.h"
#include "support/GameFixture.h"
#include "support/SaveFixture.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

class TimedMerge : public OnTheClock<SaveTest> {
protected:
    TimedMerge() : OnTheClock(DateTime(2026, 12, 29, 10, 0, 0, DateTimeKind::Utc)) {
        OpenStore();
        CampKeys::DeleteKey("crazymerge_data");
    }

    // A configuration whose first window starts and ends that many days from now.
    std::string Config(double startDays, double endDays, int cycle = 7, const std::string& active = "true") const {
        const auto at = [&](double days) { return DateTimeOffset(now).AddDays(days).ToString("o"); };
        return Concat(R"({"active": ")", active, R"(", "cycle": ")", cycle, R"(", "start": ")", at(startDays),
                      R"(", "end": ")", at(endDays), R"(", "rewards": [
            {"point": "100", "free_item": "Coins", "free_num": "10", "item": "gems", "num": "5"},
            {"point": "200", "free_item": "energy", "free_num": "x", "item": "gems", "num": "6"},
            {"point": "", "free_item": "Coins", "free_num": "30", "item": "gems", "num": "7"},
            {"point": "300", "free_item": "Coins", "free_num": "40", "item": "", "num": "8"}]})");
    }

    DateTimeOffset Now(double days = 0) const { return DateTimeOffset(now).AddDays(days); }

    CrazyVorivManager event;
};

TEST_F(TimedMerge, TheWindowRepeatsEveryCycleAndOpensOnlyOncePassedItsStart) {
    struct Case {
        double start, end;
        int cycle;
        const char* active;
        bool open;
        std::optional<double> windowStart; // days from now, when a window is recorded
        std::optional<double> startTimer;
    };
    const Case kCases[] = {
        {-10, -5, 7, "true", true, -3, std::nullopt},         // the window from 3 days ago to 2 days ahead
        {-10, -9, 7, "true", false, std::nullopt, 4},         // between windows: the next start is armed
        {1, 3, 7, "true", false, std::nullopt, std::nullopt}, // not yet begun: nothing is armed
        {-1, 1, 7, "false", false, -1, std::nullopt},         // opened, then closed by "active"
        {-1, 1, 0, "true", false, std::nullopt, std::nullopt}, {-1, -2, 7, "true", false, std::nullopt, std::nullopt},
    };
    for (const Case& c : kCases) {
        CrazyVorivManager fresh;
        CampKeys::DeleteKey("crazymerge_data");
        fresh.ParseEventConfig_ScoreEvent(Config(c.start, c.end, c.cycle, c.active));
        SCOPED_TRACE(Concat(c.start, " ", c.end, " ", c.cycle, " ", c.active));
        EXPECT_EQ(fresh.isAllowOpen, c.open);
        EXPECT_FALSE(fresh.isError);
        if (c.windowStart) {
            EXPECT_EQ(fresh.crazyVorivEventData.startTime, Now(*c.windowStart));
            EXPECT_EQ(fresh.crazyVorivEventData.chanceCount, 3);
        } else {
            EXPECT_EQ(fresh.crazyVorivEventData.startTime, DateTimeOffset::MinValue());
        }
        EXPECT_EQ(bool(fresh.startEventTimer), c.startTimer.has_value());
        if (c.startTimer && fresh.startEventTimer)
            EXPECT_EQ(fresh.startEventTimer->DeadTime, Now(*c.startTimer));
        EXPECT_EQ(bool(fresh.endEventTimer), c.open);
    }
}

TEST_F(TimedMerge, RowsAreReadFieldByFieldAndASecondReadingReplacesThem) {
    for (int reading = 0; reading < 2; ++reading)
        event.ParseEventConfig_ScoreEvent(Config(-1, 1));
    EXPECT_THAT(event.pointList, ElementsAre(100, 200, 300));
    EXPECT_THAT(event.normalItemArray,
                ElementsAre(GiftReward{"Coins", 10}, GiftReward{"Coins", 30}, GiftReward{"Coins", 40}));
    EXPECT_THAT(event.goldItemArray, ElementsAre(GiftReward{"gems", 5}, GiftReward{"gems", 6}, GiftReward{"gems", 7}));

    event.ParseEventConfig_ScoreEvent("");
    EXPECT_TRUE(event.isError);
    EXPECT_FALSE(event.isAllowOpen);
}

TEST_F(TimedMerge, ARecordOfTheSameWindowKeepsItsPointsAndAnotherIsReset) {
    event.ParseEventConfig_ScoreEvent(Config(-1, 1));
    CrazyVorivCheats::SetTotalPoints(event.crazyVorivEventData, 450);
    event.crazyVorivEventData.chanceCount = 1;
    event.SaveData();

    CrazyVorivManager again;
    again.LoadData();
    again.ParseEventConfig_ScoreEvent(Config(-1, 1));
    EXPECT_EQ(again.crazyVorivEventData.TotalPoints(), 450);
    EXPECT_EQ(again.crazyVorivEventData.chanceCount, 1);

    CrazyVorivManager next;
    next.LoadData();
    next.ParseEventConfig_ScoreEvent(Config(-2, 1));
    EXPECT_EQ(next.crazyVorivEventData.TotalPoints(), 0);
    EXPECT_EQ(next.crazyVorivEventData.chanceCount, 3);
}

TEST_F(TimedMerge, TheRecordKeepsItsFieldsAndABrokenOneClosesTheEvent) {
    CrazyEventData& record = event.crazyVorivEventData;
    record.startTime = Now(-1);
    record.endTime = Now(2);
    record.lastEnterTime = Now(-0.1);
    CrazyVorivCheats::SetTotalPoints(record, 2345);
    record.isPay = true;
    record.chanceCount = 2;
    record.historyMaxPoint = 900;
    record.isGetNormal[3] = true;
    record.isGetGold[9] = true;
    record.isGetRank = true;
    event.SaveData();
    const Json saved = Json::Parse(CampKeys::GetString("crazymerge_data"));
    std::vector<std::string> keys;
    for (const auto& [key, value] : saved.Members())
        keys.push_back(key);
    EXPECT_THAT(keys, ElementsAre("startTime", "endTime", "lastEnterTime", "totalEventPoint", "isPay", "chanceCount",
                                  "historyMaxPoint", "isGetNormal", "isGetGold", "isGetRank"));

    CrazyVorivManager loaded;
    loaded.LoadData();
    EXPECT_FALSE(loaded.isError);
    EXPECT_EQ(loaded.crazyVorivEventData.ToJson(), record.ToJson());

    CampKeys::SetString("crazymerge_data", R"({"startTime": "soon", "totalEventPoint": 5})");
    CrazyVorivManager broken;
    broken.LoadData();
    EXPECT_TRUE(broken.isError);
    EXPECT_THAT(errors, testing::HasSubstr("Parse error in CrazyVorivManager LoadData__"));
    errors.clear();
}

TEST_F(TimedMerge, MilestonesAddUpTheirStepsAndTheGoldPassPaysTheTakenOnes) {
    event.pointList = {100, 200, 300};
    const std::pair<int, int> kTotals[] = {{99, 0}, {100, 1}, {299, 1}, {300, 2}, {600, 3}, {5000, 3}};
    for (const auto& [total, reached] : kTotals) {
        CrazyVorivCheats::SetTotalPoints(event.crazyVorivEventData, total);
        EXPECT_EQ(event.ReachedMilestones(), reached) << total;
    }
    EXPECT_EQ(event.MilestoneTotal(2), 600);

    event.goldItemArray = {{"gems", 5}, {"gems", 6}, {"gems", 7}};
    event.GetNormalReward(0);
    event.GetNormalReward(2);
    event.PaySucessAction();
    const CrazyEventData& record = event.crazyVorivEventData;
    EXPECT_TRUE(record.isPay);
    EXPECT_TRUE(record.isGetGold[0]);
    EXPECT_FALSE(record.isGetGold[1]);
    EXPECT_TRUE(record.isGetGold[2]);
}

TEST_F(TimedMerge, SpentChancesComeBackByWholePeriods) {
    struct Case {
        double minutesAgo;
        int chances;
        int after;
        std::optional<double> periodStartMinutesAgo; // none: the refill period is over
        std::optional<double> timerInMinutes;
    };
    const Case kCases[] = {
        {10, 2, 2, 10, 170},                     // still running
        {400, 1, 3, std::nullopt, std::nullopt}, // two periods add two chances and fill up
        {400, 0, 2, 40, 140},                    // two periods, the third is under way
        {180.5, 2, 3, std::nullopt, std::nullopt},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.minutesAgo);
        CrazyVorivManager fresh;
        CrazyEventData& record = fresh.crazyVorivEventData;
        record.chanceCount = c.chances;
        record.lastEnterTime = DateTimeOffset(now).AddMinutes(-c.minutesAgo);
        fresh.CheckAndSetTimerForFreeChange();
        EXPECT_EQ(record.chanceCount, c.after);
        if (c.periodStartMinutesAgo)
            EXPECT_EQ(record.lastEnterTime, DateTimeOffset(now).AddMinutes(-*c.periodStartMinutesAgo));
        else
            EXPECT_EQ(record.lastEnterTime, DateTimeOffset::MinValue());
        ASSERT_EQ(bool(fresh.nextRefreshTimer), c.timerInMinutes.has_value());
        if (c.timerInMinutes)
            EXPECT_EQ(fresh.nextRefreshTimer->DeadTime, DateTimeOffset(now).AddMinutes(*c.timerInMinutes));
    }

    // Spending from a full set starts a period; a second spend leaves it where it began.
    event.crazyVorivEventData.chanceCount = 3;
    event.ReduceChance();
    EXPECT_EQ(event.crazyVorivEventData.chanceCount, 2);
    EXPECT_EQ(event.crazyVorivEventData.lastEnterTime, Now());
    now = now + TimeSpan::FromMinutes(10);
    event.ReduceChance();
    EXPECT_EQ(event.crazyVorivEventData.lastEnterTime, Now(-10.0 / 1440));
    EXPECT_EQ(event.nextRefreshTimer->DeadTime, Now(170.0 / 1440));
    EXPECT_EQ(event.gemsValue(), 170);
}

TEST_F(TimedMerge, EachTierIsWorthThreeOfTheOneBelowPlusTwo) {
    const std::pair<int, int> kTiers[] = {{0, 1}, {1, 1}, {2, 5}, {3, 17}, {4, 53}, {8, 4373}, {9, 13121}, {12, 13121}};
    for (const auto& [tier, value] : kTiers)
        EXPECT_EQ(event.BoardValueOfTier(tier), value) << tier;
    // Ten objects of tier 1 and one of tier 3.
    EXPECT_EQ(10 * event.BoardValueOfTier(1) + event.BoardValueOfTier(3), 27);
}

TEST_F(TimedMerge, RepliesSetTheBoardAndTheRank) {
    int followUps = 0;
    event.CloudFunction_Init([&] { ++followUps; });
    event.ParseCrazyVoriv_Init(Json::Parse(R"({"result": "fail", "leaderboard": "x", "rank": 1})"));
    EXPECT_EQ(event.leaderBoardID, "");
    EXPECT_EQ(followUps, 0);
    event.ParseCrazyVoriv_Init(Json::Parse(R"({"result": "ok", "leaderboard": "crazymerge_a_0", "rank": 4})"));
    EXPECT_EQ(event.leaderBoardID, "crazymerge_a_0");
    EXPECT_EQ(event.CurrentLeaderBoardRank, 4);
    EXPECT_EQ(followUps, 1);

    event.CurrentLeaderBoardRank = -1;
    event.ParseCrazyVoriv_Update(Json::Parse(R"({"result": "ok", "rank": 12})"));
    EXPECT_EQ(event.CurrentLeaderBoardRank, 12);
    event.ParseCrazyVoriv_Update(Json::Parse(R"({"result": "ok", "rank": "bad"})"));
    EXPECT_EQ(event.CurrentLeaderBoardRank, 12);

    event.ParseCrazyVoriv_GetRanks(Json::Parse(R"({"result": "ok", "rank": 1, "uid": "me", "data": {"users": {
        "b": {"rank": 1, "uid": "me", "name": "Me", "score": 40}, "a": {"rank": 0, "uid": "a", "name": "Ann", "score": 90}}}})"));
    ASSERT_EQ(event.rankingListDataList.size(), 2u);
    EXPECT_EQ(event.rankingListDataList[0].name, "Ann");
    EXPECT_EQ(event.rankingListDataList[1].score, "40");
    EXPECT_EQ(event.UID, "me");
}

// The claims, whose asks the save set keeps: with the whole game, whose saves they wait for. Each answer is given by
// the test before the stand-in server's own answer comes, which then finds its ask settled.
class TimedMergeClaim : public GameTest {
protected:
    // The claim asked, then the server's answer to that ask.
    static void Answer(CrazyVorivManager& event, const std::string& reply) {
        event.CloudFunction_ClaimReward();
        const auto open = ServerAsks::Open(CrazyVorivManager::CLOUDFUNCTION_CRAZYMERGE_CLAIMREWARDS);
        ASSERT_EQ(open.size(), 1u) << reply;
        Json answer = Json::Parse(reply);
        answer.Set(ServerAsks::kIdMember, open.front().id);
        event.ParseCrazyVoriv_ClaimRewards(answer);
    }

    CrazyVorivManager event;
};

// The claim's answer marks it settled, or pays and marks it, by the place that it names; no place leaves it to be
// asked again.
TEST_F(TimedMergeClaim, AnAnswerMarksTheClaimByThePlaceItNames) {
    event.ParseRemoteConfig_LeaderBoardReward(R"([["gems,5"], ["gems,4"], ["gems,3"], ["gems,2"], ["gems,1"]])");
    Answer(event, R"({"result": "ok", "rank": -1})");
    EXPECT_FALSE(event.isClaimedLeaderBoard);
    Answer(event, R"({"result": "ok", "claimed": 1})");
    EXPECT_TRUE(event.isClaimedLeaderBoard);

    // A place beyond the brackets grants nothing and still settles the claim, so that it is not asked for forever.
    for (const char* reply : {R"({"result": "ok", "rank": 25})", R"({"result": "ok", "rank": "15"})"}) {
        event.isClaimedLeaderBoard = false;
        event.crazyVorivEventData.isGetRank = false;
        const int gems = Currencies::Premium();
        Answer(event, reply);
        EXPECT_TRUE(event.isClaimedLeaderBoard) << reply;
        EXPECT_EQ(event.CurrentLeaderBoardRank, Parse::Int(Json::Parse(reply)["rank"].ToString()).value_or(-2));
        if (std::string_view(reply).find("25") != std::string_view::npos)
            EXPECT_EQ(Currencies::Premium(), gems);
    }
}

// The claim is settled by its ask's id: only the answer of an ask that the saves hold open pays, once, from the
// brackets that the ask was made with, and a claim that the server settled for another ask pays nothing. Paying is
// seen by the rank panel that it asks for.
TEST_F(TimedMergeClaim, OnlyTheAnswerOfAnOpenAskPaysItsPlaceAndOnce) {
    const DateTimeOffset start = DateTimeOffset::Parse("2026-12-21T10:00:00Z");
    event.crazyVorivEventData.startTime = start;
    event.ParseRemoteConfig_LeaderBoardReward(R"([["gems,50"], ["gems,40"], ["gems,30"], ["gems,20"], ["gems,10"]])");
    const int gems = Currencies::Premium();
    event.CloudFunction_ClaimReward();
    const auto asked = ServerAsks::Open(CrazyVorivManager::CLOUDFUNCTION_CRAZYMERGE_CLAIMREWARDS);
    ASSERT_EQ(asked.size(), 1u);
    // While the ask is open no other is made, and an answer that brings no id pays nothing.
    event.CloudFunction_ClaimReward();
    EXPECT_EQ(ServerAsks::Open(CrazyVorivManager::CLOUDFUNCTION_CRAZYMERGE_CLAIMREWARDS).size(), 1u);
    event.ParseCrazyVoriv_ClaimRewards(Json::Parse(R"({"result": "ok", "rank": 15})"));
    EXPECT_FALSE(event.isNeedRankPanel);
    // As at a start that has not read the event's configuration yet.
    event.leaderBoardRewardList.clear();
    Json answer = Json::Parse(R"({"result": "ok", "rank": 15})");
    answer.Set(ServerAsks::kIdMember, asked.front().id);
    event.ParseCrazyVoriv_ClaimRewards(answer);
    EXPECT_TRUE(event.isNeedRankPanel);
    EXPECT_EQ(Currencies::Premium(), gems + 10);
    EXPECT_EQ(event.CurrentLeaderBoardRank, 15);
    EXPECT_TRUE(event.isClaimedLeaderBoard);
    EXPECT_TRUE(event.crazyVorivEventData.isGetRank);
    EXPECT_THAT(ServerAsks::Open(CrazyVorivManager::CLOUDFUNCTION_CRAZYMERGE_CLAIMREWARDS), testing::IsEmpty());
    // Heard again, the answer pays nothing more.
    event.isNeedRankPanel = false;
    event.ParseCrazyVoriv_ClaimRewards(answer);
    EXPECT_FALSE(event.isNeedRankPanel);

    // After a restart neither a settled claim nor a fresh answer pays again.
    for (const char* reply : {R"({"result": "ok", "claimed": 1, "rank": 15})", R"({"result": "ok", "rank": 15})"}) {
        CrazyVorivManager again;
        again.LoadData();
        again.ParseRemoteConfig_LeaderBoardReward(R"([["gems,50"]])");
        Answer(again, reply);
        EXPECT_FALSE(again.isNeedRankPanel) << reply;
        EXPECT_TRUE(again.isClaimedLeaderBoard) << reply;
    }
    // A claim that the server settled for another ask, of another copy of the game or an older save, only marks it.
    event.RetData();
    event.crazyVorivEventData.startTime = start;
    event.ParseRemoteConfig_LeaderBoardReward(R"([["gems,50"], ["gems,40"], ["gems,30"], ["gems,20"], ["gems,10"]])");
    Answer(event, R"({"result": "ok", "claimed": 1, "rank": 0})");
    EXPECT_FALSE(event.isNeedRankPanel);
    EXPECT_FALSE(event.crazyVorivEventData.isGetRank);
    EXPECT_EQ(Currencies::Premium(), gems + 10);

    // The answer of an ask made in a window that a later one replaced pays its place, and marks nothing of the later.
    event.CloudFunction_ClaimReward();
    answer.Set(ServerAsks::kIdMember,
               ServerAsks::Open(CrazyVorivManager::CLOUDFUNCTION_CRAZYMERGE_CLAIMREWARDS).front().id);
    event.RetData();
    event.crazyVorivEventData.startTime = start.AddDays(7);
    event.isClaimedLeaderBoard = false;
    event.ParseCrazyVoriv_ClaimRewards(answer);
    EXPECT_EQ(Currencies::Premium(), gems + 20);
    EXPECT_FALSE(event.isClaimedLeaderBoard);
    EXPECT_FALSE(event.crazyVorivEventData.isGetRank);
}

// A claim asked before the places' rewards are read would keep no brackets, and its answer would mark the place paid
// with nothing: it is not asked until they are read. The ask of an older save that kept none is paid from the list read
// since, and stays asked while there is none.
TEST_F(TimedMergeClaim, APlaceIsNeverMarkedPaidWithoutItsRewards) {
    const auto open = [] { return ServerAsks::Open(CrazyVorivManager::CLOUDFUNCTION_CRAZYMERGE_CLAIMREWARDS); };
    event.crazyVorivEventData.startTime = DateTimeOffset::Parse("2026-12-21T10:00:00Z");
    event.CloudFunction_ClaimReward();
    EXPECT_THAT(open(), testing::IsEmpty());

    ASSERT_TRUE(ServerAsks::Send(CrazyVorivManager::CLOUDFUNCTION_CRAZYMERGE_CLAIMREWARDS,
                                 Json::Object({{"event_id", event.eventRankKey()}}),
                                 Json::Object({{"event", event.eventRankKey()}, {"brackets", Json::Array()}})));
    ASSERT_EQ(open().size(), 1u);
    Json answer = Json::Parse(R"({"result": "ok", "rank": 0})");
    answer.Set(ServerAsks::kIdMember, open().front().id);
    const int gems = Currencies::Premium();
    event.ParseCrazyVoriv_ClaimRewards(answer);
    EXPECT_FALSE(event.crazyVorivEventData.isGetRank);
    EXPECT_FALSE(event.isClaimedLeaderBoard);
    EXPECT_EQ(open().size(), 1u);
    // As at the start that settles it once the list is read.
    event.ParseRemoteConfig_LeaderBoardReward(R"([["gems,50"], ["gems,40"]])");
    event.ParseCrazyVoriv_ClaimRewards(answer);
    EXPECT_EQ(Currencies::Premium(), gems + 50);
    EXPECT_TRUE(event.crazyVorivEventData.isGetRank);
    EXPECT_THAT(open(), testing::IsEmpty());
}

TEST_F(TimedMerge, RankBracketsAreReadInOrderWithEmptyRewardsInPlace) {
    event.ParseRemoteConfig_LeaderBoardReward(R"([["gems,100", "energy,20"], ["gems", "Coins,x"]])");
    ASSERT_EQ(event.leaderBoardRewardList.size(), 2u);
    EXPECT_EQ(event.leaderBoardRewardList[1].rewardLevel, 2);
    EXPECT_THAT(event.leaderBoardRewardList[0].giftRewardList,
                ElementsAre(GiftReward{"gems", 100}, GiftReward{"energy", 20}));
    EXPECT_THAT(event.leaderBoardRewardList[1].giftRewardList, ElementsAre(GiftReward{}, GiftReward{"Coins", 0}));
    event.ParseRemoteConfig_LeaderBoardReward("");
    EXPECT_TRUE(event.leaderBoardRewardList.empty());

    // The score event reads the same table the same way, and both keep the brackets read before a broken one.
    const auto score = ActivitySystem_FindTreasure::Instance();
    const std::string broken = R"([["gems,100"], null, ["gems,50", "Coins,3"], {"gems": 1}, ["gems,1"]])";
    event.ParseRemoteConfig_LeaderBoardReward(broken);
    score->ParseRemoteConfig_LeaderBoardReward(broken);
    for (const auto* brackets : {&event.leaderBoardRewardList, &score->leaderBoardRewardList}) {
        ASSERT_EQ(brackets->size(), 3u);
        EXPECT_THAT((*brackets)[0].giftRewardList, ElementsAre(GiftReward{"gems", 100}));
        EXPECT_TRUE((*brackets)[1].giftRewardList.empty());
        EXPECT_THAT((*brackets)[2].giftRewardList, ElementsAre(GiftReward{"gems", 50}, GiftReward{"Coins", 3}));
        EXPECT_EQ((*brackets)[2].rewardLevel, 3);
    }
}

TEST_F(TimedMerge, ARunIsScoredOnceAndTheNextStartsFromNothing) {
    const CrazyEventData& record = event.crazyVorivEventData;
    event.isStart = true;
    event.nowEventpoint = 120;
    event.OverCreate();
    EXPECT_EQ(record.TotalPoints(), 120);
    EXPECT_EQ(event.lastRunPoint, 120);
    EXPECT_FALSE(event.isStart);

    // A run without a creation scores the board's ground, none here, and not the run before it again.
    event.isStart = true;
    event.OverCreate();
    EXPECT_EQ(record.TotalPoints(), 120);
    EXPECT_EQ(event.lastRunPoint, 0);
    EXPECT_EQ(record.historyMaxPoint, 120);

    // Leaving once the run is over adds nothing.
    event.nowEventpoint = 50;
    event.OverCreate();
    EXPECT_EQ(record.TotalPoints(), 120);
}

// Each map rains the first tier of a chain whose merges climb one tier at a time through all nine tiers that the board
// counts, up to an object that the level keeps from merging.
class TimedMergeContent : public GameTest {};

TEST_F(TimedMergeContent, BothRainChainsClimbThroughNineTiers) {
    const CrazyVorivManager& event = *CrazyVorivManager::Instance();
    for (const std::string& rain : {event.flowerPrefabName, event.stonePrefabName}) {
        Shared<MatchObjectDefinition> definition = MatchObjectDefinition::GetDefinition(rain);
        ASSERT_TRUE(definition) << rain;
        int tier = 1;
        for (; definition->MatchRecipe; ++tier) {
            EXPECT_EQ(definition->ItemLevel, tier) << definition->PrefabName;
            const std::string next = definition->MatchRecipe->m_defaultOutput->GetOutputName();
            definition = MatchObjectDefinition::GetDefinition(next);
            ASSERT_TRUE(definition) << next;
        }
        EXPECT_GE(definition->ItemLevel, 9) << definition->PrefabName;
        EXPECT_TRUE(Lists::Any(event.blockWonderList, [&](const std::string& top) {
            return MatchObjectDefinition::GetDefinition(top) == definition;
        })) << definition->PrefabName;
    }
    // The three tiers that the run's intro shows are the first three of the chain.
    for (const auto* shown : {&event.flowerPrefabNameArray, &event.stonePrefabNameArray}) {
        for (int tier = 1; tier <= 3; ++tier)
            EXPECT_EQ(MatchObjectDefinition::GetDefinition((*shown)[tier - 1])->ItemLevel, tier) << (*shown)[0];
    }
}

TEST_F(TimedMerge, TheEventKeyIsTheWindowStartsDate) {
    event.crazyVorivEventData.startTime = DateTimeOffset::Parse("2026-12-28T00:00:00+00:00");
    EXPECT_EQ(event.eventRankKey(), "crazy_voriv_20261228");
}

} // namespace
