#include "game/backend/CloudFunctionDispatcher.h"
#include "game/core/play/PlayState.h"
#include "game/core/time/TimerSystem.h"
#include "game/events/versus/ActivitySystem_Competition.h"
#include "game/events/versus/ActivitySystem_PKLevel.h"
#include "game/level/VersusLevels.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/service/SaveSet.h"
#include "support/ClockFixture.h"
#include "support/SaveFixture.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::Pair;

// The second day of the window that starts on Monday 28 December 2026 and ends on 3 January 2027,
// so a window served for that week counts as open. Match times in the tests below are offsets from
// it.
const DateTime kTuesday{2026, 12, 29, 10, 0, 0, DateTimeKind::Utc};

// The clock is fixed by the base class, which is constructed before the body opens the store, so
// the store opens at the test's time and not at the machine's.
class VersusEvent : public OnTheClock<SaveTest> {
protected:
    VersusEvent() : OnTheClock(kTuesday) { OpenStore(); }

    // Hands out a reference to the one instance, not a copy: what one pass of a loop leaves in its
    // fields is still there for the next pass.
    static MatchedEventSystem& Versus() { return *ActivitySystem_Competition::Instance(); }
};

// A window whose dates have passed is moved on by whole cycles, and the key is built from the
// moved start. From 30 November, two cycles of 14 days lead to 28 December, hence the same key as
// the window served with that date directly.
TEST_F(VersusEvent, FollowsTheServedWindowThroughItsCycles) {
    struct Case {
        const char* window;
        bool parsed;
        bool open;
        const char* key;
    };
    // Parsed and open are separate answers. A cycle of 0 parses but never repeats, so the November
    // window stays closed, while a cycle of -1, an empty notice date or text that is not JSON
    // fails the parse. The 2022 window parses too, and 260 cycles of 7 days would put a start on
    // the clock's own day, yet it is expected closed and without a key.
    const Case cases[] = {
        {R"({"notice":"2026-12-27 00:00:00Z","start":"2026-12-28 00:00:00Z","end":"2027-01-03 00:00:00Z","cycle":"14"})",
         true, true, "pk_20261228"},
        {R"({"notice":"2026-11-29","start":"2026-11-30","end":"2026-12-06","cycle":"14"})", true, true, "pk_20261228"},
        {R"({"notice":"2026-11-29","start":"2026-11-30","end":"2026-12-06","cycle":"0"})", true, false, ""},
        {R"({"notice":"2026-11-29","start":"2026-11-30","end":"2026-12-06","cycle":"-1"})", false, false, ""},
        {R"({"notice":"2022-01-03","start":"2022-01-04","end":"2022-01-10","cycle":"7"})", true, false, ""},
        {R"({"notice":"","start":"2026-11-30","end":"2026-12-06","cycle":"14"})", false, false, ""},
        {"not json", false, false, ""},
    };
    for (const Case& test : cases) {
        MatchedEventSystem& event = Versus();
        // The instance still holds the case before. Without this reset, a window that fails to
        // parse could show the key and the open flag of the last good one.
        event.InOpenDate = false;
        event.activityDateTime = {};
        event.ParseRemoteConfig_OpenDate(test.window);
        EXPECT_EQ(event.InitOpenDateSuccess, test.parsed) << test.window;
        EXPECT_EQ(event.InOpenDate, test.open) << test.window;
        EXPECT_EQ(event.activityDateTime.eventKey, test.key) << test.window;
    }
    EXPECT_EQ(Versus().activityDateTime.eventKey, "");

    MatchedEventSystem& event = *ActivitySystem_PKLevel::Instance();
    // The same served text gives the level event a key with its own prefix. Its rewards stay on
    // show until 4 January, one day after the served end.
    event.ParseRemoteConfig_OpenDate(cases[0].window);
    EXPECT_EQ(event.activityDateTime.eventKey, "level_20261228");
    EXPECT_EQ(event.activityDateTime.showRewardEndDateTime, (DateTime{2027, 1, 4, 0, 0, 0, DateTimeKind::Utc}));
}

TEST_F(VersusEvent, ReadsItsRewardTablesAndCopiesTheHighestTier) {
    MatchedEventSystem& event = Versus();
    // A table's position gives the tier, counted from one, and the last entry fills the tiers
    // above it up to 14. Here the fifth entry reaches tiers 5 to 14, the null leaves tier 2 out,
    // and 14 less 1 makes 13. The reward "bad" has no amount and is dropped, without losing the
    // one beside it.
    event.ParseRemoteConfig_MatchReward(
        R"([{"rewards":{"a":"Coins,20","b":"bad"}},null,{"rewards":{}},{"rewards":{}},{"rewards":{"a":"gems,9"}}])");
    EXPECT_EQ(event.matchRewardDict.size(), 13u); // tier 2 is null
    EXPECT_THAT(event.matchRewardDict[1], ElementsAre(GiftReward{"Coins", 20}));
    EXPECT_THAT(event.matchRewardDict[14], ElementsAre(GiftReward{"gems", 9}));

    // The keys r1 and r3 become positions 1 and 3, so gaps between them are kept. An entry without
    // rewards keeps its number of wins but has no gift list at all, which is why the tier 2 check
    // asks for an empty optional. The fifth entry also serves tier 9, and that copy carries its
    // own rank, King4, not the rank of the entry it came from.
    event.ParseRemoteConfig_MatchRankReward(R"([{"win_streak":3,"rewards":{"r1":"Coins,30","r3":"gems,10"}},
        {"win_streak":4},{"win_streak":4,"rewards":{}},{"win_streak":5,"rewards":{}},
        {"win_streak":6,"rewards":{"r2":"energy,5"}}])");
    EXPECT_THAT(*event.matchRankRewardDict[1].giftRewards,
                ElementsAre(Pair(1, GiftReward{"Coins", 30}), Pair(3, GiftReward{"gems", 10})));
    EXPECT_EQ(event.matchRankRewardDict[2].totalWinTimes, 4);
    EXPECT_FALSE(event.matchRankRewardDict[2].giftRewards);
    EXPECT_EQ(event.matchRankRewardDict[9].totalWinTimes, 6);
    EXPECT_EQ(event.matchRankRewardDict[9].matchRank, Competition_MatchRankType::King4);

    // An item reads as price, reward, amount. One with too few parts or an empty reward name is
    // dropped, but a price that is no number is read as 0 and the item stays, so four items leave
    // two.
    event.ParseRemoteConfig_Shop(R"(["30,energy,20","60,Dreamflower_2","90,,1","x,Wood_2,2"])");
    EXPECT_THAT(event.shopList, ElementsAre(Pair(GiftReward{"energy", 20}, 30), Pair(GiftReward{"Wood_2", 2}, 0)));

    // A broken reward here keeps its place as an empty GiftReward, unlike in the match rewards
    // above, where it is dropped. The level is the row's position counted from one, so the empty
    // second row still has level 2.
    event.ParseRemoteConfig_LeaderBoardReward(R"([["gems,100","broken"],[]])");
    ASSERT_EQ(event.leaderBoardRewardList.size(), 2u);
    EXPECT_THAT(event.leaderBoardRewardList[0].giftRewardList, ElementsAre(GiftReward{"gems", 100}, GiftReward{}));
    EXPECT_EQ(event.leaderBoardRewardList[1].rewardLevel, 2);

    struct SkipCase {
        const char* costs;
        int skips;
        int price;
    };
    // The number of skips already made picks the price, and past the end the last price holds:
    // after 2 skips and after 7 the price is 40. An empty list costs 50, and so does one with a
    // value that is no number, even though its first entry, 1, could be read.
    for (const SkipCase& test : {SkipCase{"[10,20,40]", 0, 10}, SkipCase{"[10,20,40]", 2, 40},
                                 SkipCase{"[10,20,40]", 7, 40}, SkipCase{"[]", 0, 50}, SkipCase{"[1,\"x\"]", 0, 50}}) {
        event.ParseRemoteConfig_SkipMatch(test.costs);
        event.skipTimesInCurrentRankType = test.skips;
        EXPECT_EQ(event.SkipCost(), test.price) << test.costs << " " << test.skips;
    }
}

// The tier shown is not simply the player's own: a lower tier with a reward still unclaimed comes
// first. The next tier is the one after the tier shown.
TEST_F(VersusEvent, ShowsTheLowestTierWithRewardsLeft) {
    MatchedEventSystem& event = Versus();
    event.ParseRemoteConfig_MatchRankReward(R"([{"win_streak":3,"rewards":{"r1":"Coins,30","r3":"gems,10"}},
        {"win_streak":4,"rewards":{"r2":"Coins,40"}},{"win_streak":4,"rewards":{"r4":"Coins,60"}},
        {"win_streak":5,"rewards":{"r1":"Coins,80"}},{"win_streak":5,"rewards":{"r5":"gems,40"}}])");
    struct Case {
        Competition_MatchRankType tier;
        std::map<int, std::vector<int>> claimed;
        int shown;
        int next;
    };
    using Tier = Competition_MatchRankType;
    // Tier 1 has rewards at positions 1 and 3, so a Gold player who claimed only position 1 is
    // still shown tier 1, and moves to tier 2 once 3 is claimed as well. The fifth entry fills
    // tiers 5 to 14, so the King9 case must claim position 5 in each of tiers 5 to 13 before tier
    // 14 is shown. Nothing follows tier 14, and next then has rank 0.
    const Case cases[] = {
        {Tier::Silver, {}, 1, 2},
        {Tier::Gold, {}, 1, 2},
        {Tier::Gold, {{1, {1}}}, 1, 2},
        {Tier::Gold, {{1, {1, 3}}}, 2, 3},
        {Tier::Diamond, {{1, {1, 3}}, {2, {2}}}, 3, 4},
        {Tier::King9,
         {{1, {1, 3}},
          {2, {2}},
          {3, {4}},
          {4, {1}},
          {5, {5}},
          {6, {5}},
          {7, {5}},
          {8, {5}},
          {9, {5}},
          {10, {5}},
          {11, {5}},
          {12, {5}},
          {13, {5}}},
         14,
         0},
    };
    for (const Case& test : cases) {
        event.CurrentMatchRankType = test.tier;
        event.matchRankRewardCollectedDict = test.claimed;
        // Both are made anew for each case, so a rank of 0 in next cannot be hidden by a value
        // from the case before.
        Competition_MatchRankReward shown, next;
        event.GetCurrentMatchRankReward(shown, next);
        EXPECT_EQ(static_cast<int>(shown.matchRank), test.shown) << EnumName(test.tier);
        EXPECT_EQ(static_cast<int>(next.matchRank), test.next) << EnumName(test.tier);
    }
}

// Each guard both answers and records: a call that returns true uses up the notice, so the order
// of the calls below is part of the test.
TEST_F(VersusEvent, NoticesShowOncePerMatchAcrossRestarts) {
    MatchedEventSystem& event = Versus();
    event.activityDateTime.startDateTime = DateTime{2026, 12, 28, 0, 0, 0, DateTimeKind::Utc};
    const DateTime start = kTuesday;
    // A match that starts exactly at the event's start gets no notice. After that, only a start
    // later than the last one shown passes: 10:00 shows once, 09:00 is then refused, and 11:00
    // shows and becomes the kept value.
    EXPECT_FALSE(event.TryShowMatchResult(event.activityDateTime.startDateTime));
    EXPECT_TRUE(event.TryShowMatchResult(start));
    EXPECT_FALSE(event.TryShowMatchResult(start));
    EXPECT_FALSE(event.TryShowMatchResult(start.AddHours(-1)));
    EXPECT_TRUE(event.TryShowMatchResult(start.AddHours(1)));
    EXPECT_EQ(CampKeys::GetLong("MM_LastMatchTaskDate"), start.AddHours(1).Ticks());

    // A first time of MinValue, or one an hour after the second, shows nothing and uses nothing
    // up, so the matching pair that follows still gets its one notice.
    EXPECT_FALSE(event.TryShowSkipMatch(DateTime::MinValue(), start));
    EXPECT_FALSE(event.TryShowSkipMatch(start.AddHours(1), start));
    EXPECT_TRUE(event.TryShowSkipMatch(start, start));
    EXPECT_FALSE(event.TryShowSkipMatch(start, start));

    // A rank of -1 is never new, while 4 is new on the first question only.
    EXPECT_FALSE(event.IsSnapRankMessageNew(-1));
    EXPECT_TRUE(event.IsSnapRankMessageNew(4));
    EXPECT_FALSE(event.IsSnapRankMessageNew(4));
    // The level event keeps guards of its own.
    EXPECT_TRUE(ActivitySystem_PKLevel::Instance()->IsSnapRankMessageNew(4));
    EXPECT_TRUE(ActivitySystem_PKLevel::Instance()->CanShowQuestion_TabTip1());
    EXPECT_FALSE(ActivitySystem_PKLevel::Instance()->CanShowQuestion_TabTip1());
    EXPECT_TRUE(event.CanShowQuestion_TabTip1());
}

// Covers what a reply may leave out, send as text or send out of range, since the record is read
// field by field and not refused as a whole.
TEST_F(VersusEvent, RepliesUpdateThePlayersRecord) {
    MatchedEventSystem& event = Versus();
    // Claimed positions add to those held, so start from none, as a new run of the game does.
    event.matchRankRewardCollectedDict.clear();
    // Rank 0 is the first tier, Silver, and the streak "2" is read from its text. The claim r15_r1
    // is dropped because tiers end at 14, and a skip count that is no number becomes 0.
    event.ParseMyData(Json::Parse(R"({"rank":0,"win_streak":"2","claimed_rewards":{"r1_r1":1,"r2_r3":1,"r15_r1":1},
        "matchId":"m1","leaderboardId":"b","leaderboard_claimed":1,"total_match":"1","is_match":"1","skip_times":"x"})"));
    EXPECT_EQ(event.CloudMatchRankType, Competition_MatchRankType::Silver);
    EXPECT_EQ(event.CloudWinTimes, 2);
    EXPECT_THAT(event.matchRankRewardCollectedDict, ElementsAre(Pair(1, ElementsAre(1)), Pair(2, ElementsAre(3))));
    EXPECT_EQ(event.currentMatchID, "m1");
    EXPECT_TRUE(event.hasClaimedLeaderBoardRewared);
    EXPECT_TRUE(event.IsActiveMatch);
    EXPECT_EQ(event.skipTimesInCurrentRankType, 0);

    // An empty list of claims and a missing one differ: the first leaves the two held tiers alone,
    // the second clears them. The rank of 20 lies beyond the last tier and is held at King9.
    event.ParseMyData(Json::Parse(R"({"claimed_rewards":{}})"));
    EXPECT_EQ(event.matchRankRewardCollectedDict.size(), 2u); // an empty object keeps them
    event.ParseMyData(Json::Parse(R"({"rank":20})"));
    EXPECT_TRUE(event.matchRankRewardCollectedDict.empty()); // a reply without them empties them
    EXPECT_EQ(event.CloudMatchRankType, Competition_MatchRankType::King9);

    int successes = 0;
    int failures = 0;
    event.cloudFunction_ActiveMatch_SuccessCB = [&] { ++successes; };
    event.cloudFunction_ActiveMatch_FailCB = [&] { ++failures; };
    // A refused reply calls neither callback, even with is_match set. Once the result is ok,
    // is_match alone decides: 0 calls the failure callback and lowers the flag, 1 calls the
    // success callback.
    event.ParseActiveMatch(Json::Parse(R"({"result":"fail","is_match":1})"));
    EXPECT_EQ(successes + failures, 0);
    event.ParseActiveMatch(Json::Parse(R"({"result":"ok","is_match":0})"));
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(event.IsActiveMatch);
    event.ParseActiveMatch(Json::Parse(R"({"result":"ok","is_match":1})"));
    EXPECT_EQ(successes, 1);

    event.ParseClaimedLeaderBoardReward(Json::Parse(R"({"result":"ok","claimed":0,"rank":-1})"));
    // Lowered by hand so that the flag checked below can come only from the second reply, which
    // carries no rank.
    event.hasClaimedLeaderBoardRewared = false;
    event.ParseClaimedLeaderBoardReward(Json::Parse(R"({"result":"ok","claimed":1})"));
    EXPECT_TRUE(event.hasClaimedLeaderBoardRewared);
}

// The server records a search as it is asked, and the saves hold nothing of it: the search waits for a save of the
// set, asked at once, and goes out once that save is on disk, so that a kill after the server's record finds on disk
// what the player held as the search went.
TEST_F(VersusEvent, ASearchForAnOpponentGoesOutOnlyOnceTheSetIsOnDisk) {
    const struct {
        MatchedEventSystem* event;
        const char* function;
    } cases[] = {{&Versus(), PlayState::CLOUDFUNCTION_PK_STARTMATCH},
                 {&*ActivitySystem_PKLevel::Instance(), PlayState::CLOUDFUNCTION_PKLevel_STARTMATCH}};
    std::vector<std::string> heard;
    Tracked listener;
    NativeBridge::Received().Add(&listener, [&](const std::string& callback, const std::string& text) {
        heard.push_back(callback + ' ' + text);
    });
    // Steps 20 frames before looking, so that a request already sent has time to be heard. A false
    // answer therefore means that nothing went out, not that it was still on its way.
    const auto asked = [&](const char* function) {
        Engine::StepFrames(20);
        return std::ranges::any_of(heard, [&](const std::string& line) { return Text::Contains(line, function); });
    };
    for (const auto& [event, function] : cases) {
        SCOPED_TRACE(function);
        // Empties the queue of work left for the next save, so that what is taken later in this
        // pass was put there by this event's search.
        SaveSet::TakeAfterNextSave();
        heard.clear();
        event->CloudFunction_StartMatch({}, {});
        EXPECT_FALSE(asked(function));
        EXPECT_TRUE(SaveSet::IsRequested());
        // The save of the set begins, and reaches the disk.
        for (const SaveSet::SaveBegun& begun : SaveSet::TakeAfterNextSave())
            begun()();
        EXPECT_TRUE(asked(function));
    }
}

TEST_F(VersusEvent, AWonLevelCountsOnceUpToItsRequiredWins) {
    ActivitySystem_PKLevel& event = *ActivitySystem_PKLevel::Instance();
    event.activityState = ActivityState::InProgress;
    event.matchState = ActivityMatchState::InProgress;
    event.currentMatchID = "m";
    event.currentMatchTask.taskList = {{{"23", 2}, {"40", 1}}};
    event.currentMatchTask.myselfProgress = {{1, 0}};
    event.currentMatchTask.opponentProgress = {{0, 0}};
    // The kept count for level 23 already stands at the 2 wins it requires, ahead of the 1 in the
    // match's own progress. One more win added without a limit would make it 3.
    event.SetCurrentTaskMyProgress("m", 2, 0, 0);

    const auto counts = [&] {
        std::array<int, 3> stored{};
        EXPECT_TRUE(event.IsHasCurrentTaskMyProgress("m", stored[0], stored[1], stored[2]));
        return stored;
    };
    // Each counted win waits to be told to the server with the next save.
    const auto toldAfterSave = [] { return SaveSet::TakeAfterNextSave().size(); };
    // The count stays at 2, but the win is still queued to be told. Level 40 then goes from 0 to
    // its 1 required win, and level 7, which is no task of the match, changes nothing and queues
    // nothing. Taking the queue empties it, so each size covers one win only.
    event.ActivityPKLevel_FinishLevel(23);
    EXPECT_EQ(toldAfterSave(), 1u);
    EXPECT_EQ(counts(), (std::array{2, 0, 0}));
    event.ActivityPKLevel_FinishLevel(40);
    EXPECT_EQ(toldAfterSave(), 1u);
    EXPECT_EQ(counts(), (std::array{2, 1, 0}));
    event.ActivityPKLevel_FinishLevel(7);
    EXPECT_EQ(toldAfterSave(), 0u);

    int stored[3];
    EXPECT_FALSE(event.IsHasCurrentTaskMyProgress("other", stored[0], stored[1], stored[2]));
    EXPECT_EQ(ActivitySystem_PKLevel::LastFinishPKLevelIndex, -1);
}

// The levels know the event's levels only through the answers that it gives as the program starts: a level of the match
// in progress is the event's, with its save apart, and any other is an ordinary level.
TEST_F(VersusEvent, TheLevelsOfItsMatchInProgressAreTheEventsForTheLevels) {
    ActivitySystem_PKLevel& event = *ActivitySystem_PKLevel::Instance();
    // Raised by hand in place of the event's start-up, so that the match state below is what
    // decides the answers.
    event.isInitSystem = event.InitRemoteConfigSuccess = event.InitFirstoreSuccess = true;
    event.InitOpenDateSuccess = event.InOpenDate = true;
    event.activityState = ActivityState::InProgress;
    event.matchState = ActivityMatchState::InProgress;
    ActivitySystem_PKLevel::currentPKLevelIndexList = std::vector{23, 40};
    const VersusLevels& levels = VersusLevels::Get();
    EXPECT_TRUE(levels.Plays(23));
    EXPECT_TRUE(levels.Plays(40));
    EXPECT_FALSE(levels.Plays(7));
    EXPECT_FALSE(levels.InPlay()) << "no level is loaded";
    // The same VersusLevels reference now answers otherwise for level 23, with the list of levels
    // unchanged: the answer follows the match's state at the moment of asking.
    event.matchState = ActivityMatchState::NoMatch;
    EXPECT_FALSE(levels.Plays(23)) << "without a match the event has no level";
    ActivitySystem_PKLevel::currentPKLevelIndexList.reset();
}

// A match that the opponent left is over, whether its time is up or not, so that the player can search for the next
// one as the skip's popup asks: the panel had shown it running, with wins that counted for nothing and no search.
TEST_F(VersusEvent, AMatchTheOpponentLeftIsOverAtOnce) {
    MatchedEventSystem& event = Versus();
    event.activityDateTime.startDateTime = kTuesday.AddDays(-1);
    // The order matters. The matches start at 05:00 and 09:00, and the result notice passes only a
    // start later than the last one shown, so the other way round the second pass would fail on
    // the guard. Neither side has finished its tasks, so in the match with 3 hours left only the
    // skip can end it.
    for (const int hoursLeft : {-1, 3}) {
        Competition_MatchTask match;
        match.startTime = kTuesday.AddHours(hoursLeft - 4);
        match.endTime = kTuesday.AddHours(hoursLeft);
        match.taskList = {{{"Wood_2", 3}, {"Stone_2", 2}}};
        match.myselfProgress = {{1, 0}};
        match.opponentProgress = {{2, 1}};
        event.currentMatchTask = match;
        event.currentMatchID = "m";
        event.matchState = ActivityMatchState::InProgress;
        // Set after the copy into currentMatchTask, so that only the server's version knows of the
        // skip and RefreshCloudData has to find it there.
        match.isSkip = true;
        event.cloudMatchTask = match;
        event.RefreshCloudData(false);
        EXPECT_EQ(event.matchState, ActivityMatchState::NoMatch) << hoursLeft << " hours left";
        // No loss was told for it.
        EXPECT_TRUE(event.TryShowMatchResult(match.startTime)) << hoursLeft << " hours left";
    }
}

TEST_F(VersusEvent, ARefusedMatchInfoChangesNothing) {
    MatchedEventSystem& event = Versus();
    event.cloudMatchTask.taskList = {{{"Wood_2", 3}}};
    event.currentMatchID = "m";
    // One refusal carries an empty data object and the other none. Neither may be read as a match
    // without tasks, which would wipe the task and the match ID held here.
    event.ParseMatchInfo(Json::Parse(R"({"result":"fail","data":{},"message":"not joined"})"));
    event.ParseMatchInfo(Json::Parse(R"({"result":"error","code":"OFFLINE"})"));
    EXPECT_EQ(event.cloudMatchTask.TaskCount(), 1);
    EXPECT_EQ(event.currentMatchID, "m");
}

} // namespace

namespace {

// The versus event against the stand-in server: start-up, matchmaking, and a match played to a win.
TEST_F(VersusEvent, PlaysAMatchAgainstTheServer) {
    // The functions are registered and the player signed in before the event starts, and the
    // frames stepped after each part let the answers arrive.
    CloudFunctionDispatcher::OnRegistCloudFunction();
    ZentaSdk::Instance()->SignIn();
    Engine::StepFrames(10);
    ActivitySystem_Competition& event = *ActivitySystem_Competition::Instance();
    event.InitSystem();
    Engine::StepFrames(30);
    ASSERT_TRUE(event.InitSuccess()) << errors;
    ASSERT_TRUE(event.OpenActivityNow());
    EXPECT_EQ(event.activityDateTime.eventKey, "pk_20261228");
    EXPECT_EQ(event.activityState, ActivityState::InProgress);

    event.CloudFunction_ActiveMatch(true);
    Engine::StepFrames(10);
    ASSERT_TRUE(event.IsActiveMatch);
    // The first request goes out on the ninth second, and pairs on the one after it; each goes with the save of the
    // set that it asks for.
    for (int second = 0; second < 30 && event.matchState == ActivityMatchState::NoMatch; ++second) {
        // The search counts seconds on the test's clock, which moves only here. The limit of 30
        // passes ends the loop with a failed check below if no opponent is ever paired.
        now = now.AddSeconds(1);
        event.StartSearchMatch();
        // Runs both halves of each queued piece of work: the outer call stands for the save
        // beginning, and the call on its result for the save having reached the disk. Without it
        // the search request would stay in the queue.
        for (const SaveSet::SaveBegun& begun : SaveSet::TakeAfterNextSave())
            begun()();
        Engine::StepFrames(5);
    }
    ASSERT_EQ(event.matchState, ActivityMatchState::InProgress) << errors;
    ASSERT_EQ(event.currentMatchTask.TaskCount(), 3);
    EXPECT_EQ(event.totalMatch, 1);
    EXPECT_THAT(event.currentMatchTask.matchPlayer_opponent.profile, testing::StartsWith("Profile_picture_"));

    // A minute of play makes every task's objects.
    now = now.AddMinutes(1);
    // A copy, since the updates in the loop complete the match, and the event's own list need not
    // outlast it.
    const auto tasks = *event.currentMatchTask.taskList;
    for (int task = 0; task < 3; ++task)
        event.CloudFunction_UpdateTask(task, tasks[task].second);
    Engine::StepFrames(10);
    // The answers to the three full counts end the match as a win, which moves score and streak
    // from 0 to 1 and gives the player a leaderboard.
    EXPECT_EQ(event.matchState, ActivityMatchState::NoMatch);
    EXPECT_EQ(event.CurrentScore, 1);
    EXPECT_EQ(event.CurrentWinTimes, 1);
    EXPECT_FALSE(event.leaderBoardID.empty());
}

} // namespace
