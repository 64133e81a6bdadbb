/*
 * Checks the league event from its plain rules up to its panels and its effect on the world. The
 * first tests hand JSON or numbers to the time, activity and save types and to static rule
 * functions, without the game fixture. The later ones run under it: panel and world tests play a
 * session, write the LeagueSystem singleton's fields directly, and then read widgets, objects or
 * the analytics log. OpenLeagueEventIn has to run before checks that depend on an open event.
 * CloseLeagueEvent undoes only part of that state and does not touch currentEventData, the
 * activity state or the points.
 */
#include "engine/scene/Scenes.h"
#include "engine/widgets/Label.h"
#include "game/app/Game.h"
#include "game/core/config/Consts.h"
#include "game/core/data/FogGroupID.h"
#include "game/core/time/TimeSystem.h"
#include "game/events/league_event/panels/LeagueEventWidgets.h"
#include "game/goals/level/Goal.h"
#include "game/hud/area/InLevel_UIEventHandler.h"
#include "game/level/LevelData.h"
#include "game/social/league/LeagueSystem.h"
#include "game/social/league/panels/UIPanel_League.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/objects/DrawnObject.h"
#include "game/world/objects/EventLevelRules.h"
#include "support/GameFixture.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

// Builds the smallest schedule that ToInfo reads in these tests: one salon_event entry with one
// dates object holding all four moments. The strings go in unchanged, so the caller must supply a
// date form the parser accepts, as At does.
std::string Schedule(const std::string& notice, const std::string& start, const std::string& end,
                     const std::string& close) {
    return Json::Object(
               {{"salon_event",
                 Json::Array({Json::Object(
                     {{"event_id", "event_salon"},
                      {"open_version", "1.0.0"},
                      {"dates", Json::Array({Json::Object(
                                    {{"notice", notice}, {"start", start}, {"end", end}, {"close", close}})})}})})}})
        .Dump();
}

// Writes whole seconds only, so a fraction of a second in the time is dropped. The Z marks the
// text as UTC, which matches the UtcDateTime it was made from.
std::string At(DateTimeOffset time) {
    return time.UtcDateTime().ToString("yyyy-MM-dd HH:mm:ss") + "Z";
}

} // namespace

// An instance id is yyMMddHHmm in UTC, so 2405061030 is 6 May 2024, 10:30. The conversion must
// also run back to the same ten digits.
TEST(LeagueEventData, InstanceIdsAreTenDigitsOfTheStart) {
    DateTimeOffset date;
    ASSERT_TRUE(LeagueActivityTimeInfo::ConvertIDToDate("2405061030", date));
    EXPECT_EQ(date, DateTimeOffset(2024, 5, 6, 10, 30, 0, TimeSpan()));
    EXPECT_EQ(LeagueActivityTimeInfo::ConvertDateToID(date), "2405061030");
    // Nine digits, no digits, eleven digits and a month 13 are all refused. The first refusal
    // shows that a failure also resets the output to the default date, since it still held the
    // 2024 date before that call.
    for (const char* bad : {"240506103", "", "24050610300", "2413061030"}) {
        EXPECT_FALSE(LeagueActivityTimeInfo::ConvertIDToDate(bad, date)) << bad;
        EXPECT_EQ(date, DateTimeOffset());
    }
}

TEST(LeagueEventData, TheLastEntryAndDatesOfTheScheduleWin) {
    // The second entry spreads its dates over two objects, the start in one and the end in the
    // other. Both must survive, so a later dates object overwrites just the members it carries.
    // The two dates also differ in form, one with a space and one with a T between day and time.
    const Json two = Json::Object(
        {{"salon_event",
          Json::Array({Json::Object({{"event_id", "first"},
                                     {"dates", Json::Array({Json::Object({{"start", "2024-01-01 00:00:00Z"}})})}}),
                       Json::Object({{"event_id", "second"},
                                     {"open_version", "2"},
                                     {"dates", Json::Array({Json::Object({{"start", "2024-01-08 00:00:00Z"}}),
                                                            Json::Object({{"end", "2024-01-14T12:00:00Z"}})})}})})}});
    const auto info = LeagueActivityTimeInfo::ToInfo(two.Dump());
    ASSERT_TRUE(info);
    EXPECT_EQ(info->Event_ID, "second");
    EXPECT_EQ(info->Event_version, "2");
    EXPECT_EQ(info->StartDate, DateTimeOffset(2024, 1, 8, 0, 0, 0, TimeSpan()));
    EXPECT_EQ(info->EndDate, DateTimeOffset(2024, 1, 14, 12, 0, 0, TimeSpan()));
    // An object without the schedule and text that is not JSON both give a null result, so callers
    // have to test the pointer before use.
    EXPECT_FALSE(LeagueActivityTimeInfo::ToInfo("{}"));
    EXPECT_FALSE(LeagueActivityTimeInfo::ToInfo("no json"));
}

TEST(LeagueEventData, InitKeepsKnownMembersAndRefreshReplacesThem) {
    const std::string user =
        R"({"is_collect":"false","league_event_id":"event_salon_2401010000","league_id":"club_1"})";
    const std::string event = R"({"league_id":"club_1","league_event_id":"event_salon_2401010000","members":{
        "me":{"point":40,"wish_well":2},"npc_1":{"point":100,"wish_well":1},"npc_2":{"point":7}}})";
    LeagueActivityData data;
    // StartDate is checked against the ten digits that end the event id, 2401010000, which is
    // midnight on 1 January 2024; the date passed here is a different one, 7 January.
    ASSERT_TRUE(data.InitLeagueActivityData(user, event, "me", DateTimeOffset(2024, 1, 7, 12, 0, 0, TimeSpan())));
    EXPECT_EQ(data.StartDate, DateTimeOffset(2024, 1, 1, 0, 0, 0, TimeSpan()));
    // Only "me" and "npc_1" have both numbers, so two members count and the total is 40 + 100 =
    // 140. The 7 points of npc_2 are left out of it as well.
    EXPECT_EQ(data.EventPointsDataDict.Count(), 2); // npc_2 lacks its coins
    EXPECT_EQ(data.EventPoints_LeagueTotal.eventPoint, 140);
    EXPECT_EQ(data.EventPoints_Myself->wishWellPoint, 2);

    // A second init does not update a member it knows; a refresh does.
    const std::string higher = R"({"league_id":"club_1","league_event_id":"event_salon_2401010000","members":{
        "me":{"point":90,"wish_well":3}}})";
    // The call succeeds although it leaves the known member at 40 points; a true result therefore
    // does not mean that the new numbers were taken.
    ASSERT_TRUE(data.InitLeagueActivityData(user, higher, "me", data.EndDate));
    EXPECT_EQ(data.EventPoints_Myself->eventPoint, 40);
    ASSERT_TRUE(data.UpdateLeaguActivityMemberstData(Concat(R"({"event":)", higher, "}")));
    EXPECT_EQ(data.EventPoints_Myself->eventPoint, 90);
    // The refresh lists "me" alone, so npc_1's 100 points leave the total: it is 90, not 190. A
    // refresh replaces the whole set of members and does not merge into it.
    EXPECT_EQ(data.EventPoints_LeagueTotal.eventPoint, 90);

    // Another club's or instance's refresh, or a member that is no object of numbers, changes nothing.
    EXPECT_FALSE(data.UpdateLeaguActivityMemberstData(
        R"({"event":{"league_id":"club_2","league_event_id":"event_salon_2401010000","members":{}}})"));
    EXPECT_FALSE(data.UpdateLeaguActivityMemberstData(
        R"({"event":{"league_id":"club_1","league_event_id":"event_salon_2401010000","members":{"x":null}}})"));
    // The total is still 90 after both refusals, so a refresh that returns false must not have
    // cleared or partly filled the members first.
    EXPECT_EQ(data.EventPoints_LeagueTotal.eventPoint, 90);
}

// The club's totals are 32-bit numbers: members whose points or coins add up past them give the most they hold.
TEST(LeagueEventData, TheClubsTotalsStopAtTheMostTheyHold) {
    const std::string user =
        R"({"is_collect":"false","league_event_id":"event_salon_2401010000","league_id":"club_1"})";
    const std::string event = R"({"league_id":"club_1","league_event_id":"event_salon_2401010000","members":{
        "liar":{"point":2147483647,"wish_well":2147483647},"me":{"point":1327,"wish_well":3},
        "npc_1":{"point":-5,"wish_well":1}}})";
    LeagueActivityData data;
    // The exact sums are 2147483647 + 1327 - 5 = 2147484969 points and 2147483647 + 3 + 1 =
    // 2147483651 coins, both past the 32-bit limit of 2147483647. Added up in 32 bits they would
    // overflow. The player's own 1327 must stay as it is, because only the totals are limited.
    ASSERT_TRUE(data.InitLeagueActivityData(user, event, "me", DateTimeOffset(2024, 1, 7, 12, 0, 0, TimeSpan())));
    EXPECT_EQ(data.EventPoints_LeagueTotal.eventPoint, 2147483647);
    EXPECT_EQ(data.EventPoints_LeagueTotal.wishWellPoint, 2147483647);
    EXPECT_EQ(data.EventPoints_Myself->eventPoint, 1327);
}

TEST(LeagueEventData, TheSaveRecordKeepsItsOrderAndReadsOnlyVersionOne) {
    LeagueEventSaveData record;
    record.eventID = "event_salon_2401010000";
    record.selfScore = 321;
    record.LeagueEvent_ChoosingPet_2 = "Obj/Chain/Water&Water_1,Water_2";
    record.lastCollectFreeDate = 638400000000000000;
    const Json json = record.ToJson();
    // The stored text depends on the order of the keys, so the first, the last and the count are
    // pinned. A new field must be added between the two ends and raises the count of 23.
    EXPECT_EQ(json.Keys().front(), "dataVersion");
    EXPECT_EQ(json.Keys().back(), "freeCardWatchADCount");
    EXPECT_EQ(json.Size(), 23);
    // A target that was not set is still written, as null, so the key is present in each stored
    // record and the count of keys does not vary with it.
    EXPECT_TRUE(json["LeagueWishTarget"].IsNull());

    LeagueEventSaveData read;
    ASSERT_TRUE(read.ReadStored(json.Dump()));
    EXPECT_EQ(read.selfScore, 321);
    // This tick count is far beyond 32 bits and also beyond the 2^53 up to which a double holds
    // every integer, so it guards the number's way through the text.
    EXPECT_EQ(read.lastCollectFreeDate, 638400000000000000);
    EXPECT_EQ(read.LeagueEvent_ChoosingPet_2, record.LeagueEvent_ChoosingPet_2);

    LeagueEventSaveData untouched;
    // Each variant changes a copy, because the json built above is needed again with its version
    // and eventID intact.
    EXPECT_FALSE(untouched.ReadStored(Json(json).Set("dataVersion", 2).Dump()));
    Json noId = json;
    noId.Remove("eventID");
    EXPECT_FALSE(untouched.ReadStored(noId.Dump()));
    // The refused records carried a selfScore of 321. Zero here means that the version and the
    // eventID are checked before any of this is copied into the record.
    EXPECT_EQ(untouched.selfScore, 0);
    // A member that does not read leaves its field.
    ASSERT_TRUE(untouched.ReadStored(Json(json).Set("selfCoin", "many").Set("IsLeagueWish", "TRUE").Dump()));
    // "many" is no number, so selfCoin keeps its 0 while the read as a whole succeeds. The text
    // "TRUE" does count as a boolean, in capitals too.
    EXPECT_EQ(untouched.selfCoin, 0);
    EXPECT_TRUE(untouched.IsLeagueWish);
}

TEST(LeagueEventRules, PointsAndWishMultipliersFollowTheObjectLevel) {
    const LeagueEventLevelController controller;
    MatchObjectDefinition definition;
    // The rows cover the flat ends of both tables. Level 0 gives the same as level 1; the points
    // stop growing at level 10 with 1110, and the multiplier stops at level 8 with 24. Level 12
    // shows that a level past the table takes the last value and does not read beyond it.
    const struct {
        int level, points, multiplier;
    } cases[] = {{0, 1, 5},    {1, 1, 5},    {2, 1, 6},      {3, 5, 9},     {4, 10, 12},
                 {8, 275, 24}, {9, 550, 24}, {10, 1110, 24}, {12, 1110, 24}};
    for (const auto& c : cases) {
        definition.ItemLevel = c.level;
        EXPECT_EQ(controller.GetEventPoint(definition), c.points) << c.level;
        EXPECT_EQ(controller.WishMultiplier(c.level), c.multiplier) << c.level;
    }
}

TEST(LeagueEventRules, TheWishTableSpellsOutItsRangesInOrder) {
    const auto row = [](const char* chain) {
        const std::vector<std::string>* names = LeagueEventLevelController::WishTableRow(chain);
        return names ? *names : std::vector<std::string>{"<none>"};
    };
    // FruitBush_Seeds stands twice, once after the third bush and once at the end. The row is an
    // ordered list with repeats, so turning it into a set or sorting it would break this.
    EXPECT_THAT(row("Fruit Trees"), ElementsAre("FruitBush_1", "FruitBush_2", "FruitBush_3", "FruitBush_Seeds",
                                                "FruitBush_4", "FruitBush_5", "FruitBush_6", "FruitBush_7",
                                                "FruitBush_8", "FruitBush_9", "FruitBush_Seeds"));
    // The ninth place holds "Mushroom_+" where a plain count from 1 to 10 would give "Mushroom_9",
    // so the names cannot be generated from one unbroken range.
    EXPECT_THAT(row("Mushrooms"),
                ElementsAre("Mushroom_1", "Mushroom_2", "Mushroom_3", "Mushroom_4", "Mushroom_5", "Mushroom_6",
                            "Mushroom_7", "Mushroom_8", "Mushroom_+", "Mushroom_10", "Mushroom_Caps"));
    EXPECT_THAT(row("Salon_Panda"), ElementsAre("Salon_PandaEgg", "Salon_Panda1", "Salon_Panda2"));
    const std::vector<std::string> flowers = row("Life Flowers");
    ASSERT_EQ(flowers.size(), 16u);
    EXPECT_EQ(flowers.front(), "FairyFlower_1");
    EXPECT_EQ(flowers.back(), "FairyFlower_16");
    // "Any" is a coin target but no chain with a row of its own, so whoever looks it up must
    // handle the null.
    EXPECT_EQ(LeagueEventLevelController::WishTableRow("Any"), nullptr);
}

TEST(LeagueEventRules, TheCoinDrawsAgainOverAllButTheLastAfterAny) {
    // The draw gives the highest index it may.
    const auto highest = [](int below) { return below - 1; };
    // The draw is passed in as a function that gets the number of choices and returns an index
    // below it, which makes the random choice repeatable here.
    const auto first = [](int) { return 0; };
    // The first draw takes index 0, which is Any. The second draw runs over all but the last
    // entry, here just index 0, and takes Any again. The redraw happens once, so Any can still be
    // the answer.
    EXPECT_EQ(LeagueEventLevelController::DrawCoinTarget({"SalonEvent/Any", "Obj/Chain/Water"}, nullptr, first),
              "SalonEvent/Any");
    // The highest index of two is 1, which is Any. The redraw then has one choice left, index 0,
    // and gives Grass.
    EXPECT_EQ(LeagueEventLevelController::DrawCoinTarget({"Obj/Chain/Grass", "SalonEvent/Any"}, nullptr, highest),
              "Obj/Chain/Grass");
    // With no candidates and no configuration there is still a target, the fixed Fruit Trees. With
    // a configuration, as in the next case, the target comes from its blocks.
    EXPECT_EQ(LeagueEventLevelController::DrawCoinTarget({}, nullptr, first), "Obj/Chain/Fruit Trees");
    LeagueEventConfig config;
    config.blocks = {{"Obj/Chain/Hills"}};
    EXPECT_EQ(LeagueEventLevelController::DrawCoinTarget({}, &config, first), "Obj/Chain/Hills");
}

TEST(LeagueEventRules, EveryReachedClubTierPays) {
    LeagueEventConfig config;
    // Club tiers are absolute scores, not steps that add up: 950 is past 100 and 500 but short of
    // 1000, so two rewards are paid. If the steps were summed, the second tier would need 600 and
    // the third 1600.
    config.league_point = {100, 500, 1000, 2000};
    config.league_rewards = {{"Treasure_Chest_1", 1}, {"Treasure_Chest_2", 2}, {"Treasure_Chest_3", 1}, {"", 0}};
    std::vector<std::string> paid;
    for (const RewardPackItem& reward : LeagueSystem::ReachedLeagueTierRewards(config, 950))
        paid.push_back(Concat(reward.Name, "x", reward.Num));
    EXPECT_THAT(paid, ElementsAre("Treasure_Chest_1x1", "Treasure_Chest_2x2"));
    EXPECT_TRUE(LeagueSystem::ReachedLeagueTierRewards(config, 99).empty());
}

TEST(LeagueEventPanels, TheTabsLadderScoresAndBlocksCountAsTheRulesSay) {
    const std::vector<int> ladder = {1000, 5000, 20000};
    // The step is the first rung that is not below the score: exactly 1000 is still step 0 and
    // 1001 moves on to step 1. A score above the last rung stays on that rung, and an empty ladder
    // gives 0, so callers cannot use the result as an index without looking at the size.
    EXPECT_EQ(UIPanel_League::LadderStep(ladder, 1000), 0);
    EXPECT_EQ(UIPanel_League::LadderStep(ladder, 1001), 1);
    EXPECT_EQ(UIPanel_League::LadderStep(ladder, 25000), 2);
    EXPECT_EQ(UIPanel_League::LadderStep({}, 25000), 0);
    EXPECT_EQ(LeagueEventWidgets::GroupedScore(1234567), "1,234,567");
    EXPECT_EQ(LeagueEventWidgets::GroupedScore(999), "999");
    EXPECT_EQ(LeagueEventWidgets::GroupedScore(1000), "1,000");
}

class LeagueEventSchedule : public GameTest {};

// One reading of the server clock serves all the rows, and each moment lies at least an hour from
// it, so the time the test takes cannot move a case into another phase. The notice began ten hours
// ago throughout; the start, end and close then decide which one flag is on, and after the close
// none is.
TEST_F(LeagueEventSchedule, PhasesFollowTheServerClockAtTheirEdges) {
    const DateTimeOffset now = TimeSystem::ServerDateTimeOffsetNow();
    const struct {
        TimeSpan startFromNow, endFromNow, closeFromNow;
        bool notice, open, close;
    } cases[] = {
        {TimeSpan::FromHours(1), TimeSpan::FromHours(5), TimeSpan::FromHours(6), true, false, false},
        {-TimeSpan::FromHours(1), TimeSpan::FromHours(5), TimeSpan::FromHours(6), false, true, false},
        {-TimeSpan::FromHours(5), -TimeSpan::FromHours(1), TimeSpan::FromHours(6), false, false, true},
        {-TimeSpan::FromHours(5), -TimeSpan::FromHours(2), -TimeSpan::FromHours(1), false, false, false},
    };
    for (const auto& c : cases) {
        const auto info =
            LeagueActivityTimeInfo::ToInfo(Schedule(At(now - TimeSpan::FromHours(10)), At(now + c.startFromNow),
                                                    At(now + c.endFromNow), At(now + c.closeFromNow)));
        ASSERT_TRUE(info);
        info->RefreshOpenInfo();
        EXPECT_EQ(info->IsNotice, c.notice);
        EXPECT_EQ(info->IsOpen, c.open);
        EXPECT_EQ(info->IsClose, c.close);
    }
    // A start that is not before the end opens nothing.
    const auto backwards =
        LeagueActivityTimeInfo::ToInfo(Schedule(At(now - TimeSpan::FromHours(2)), At(now - TimeSpan::FromHours(1)),
                                                At(now - TimeSpan::FromHours(1)), At(now + TimeSpan::FromHours(1))));
    // The start and the end are both an hour ago and the close is an hour ahead. By the close
    // alone this would look like the third row above, so it is the order of start and end that
    // keeps IsClose off.
    backwards->RefreshOpenInfo();
    EXPECT_FALSE(backwards->IsNotice || backwards->IsOpen || backwards->IsClose);
}

namespace {

// Lets the league take the area the player stands in, or another, for its event level.
void OpenLeagueEventIn(const std::string& levelName) {
    // Writes the singleton's state directly, so no schedule or server answer is needed. An
    // existing save record is kept and only a missing one is created; a test that needs certain
    // values in it has to set them itself.
    const auto league = LeagueSystem::Instance();
    league->LeagueID = "club_1";
    league->isInitSystem = league->isOpenEvent = true;
    league->nowLeagueEventLevelName = levelName;
    if (!league->leagueEventSaveData)
        league->leagueEventSaveData = MakeShared<LeagueEventSaveData>();
}

void CloseLeagueEvent() {
    // Takes back the club, the open flag and the level name. isInitSystem and the save record stay
    // as they are, and so does any event data that the test put in.
    const auto league = LeagueSystem::Instance();
    league->LeagueID.clear();
    league->isOpenEvent = false;
    league->nowLeagueEventLevelName.clear();
}

} // namespace

// The event's rules name the living stones as its content does, and the game's stones carry other names. The timed
// merge event's boulders lead to the first three stones too, which must not hide them from these rules.
class LeagueEventObjects : public GameTest {};

TEST_F(LeagueEventObjects, LivingStonesGiveTheirSheltersUnderTheGamesNames) {
    // The living stones fall into three bands: 1 to 4 give the first shelter, 5 to 8 the second,
    // and 9 and the wonder stone the third. An empty second name stands for an object that gives
    // no shelter, which the check gets by turning the missing value into an empty string.
    const std::pair<const char*, const char*> kStones[] = {{"Living_Stone_1", "Salon_Shelter1"},
                                                           {"Living_Stone_3", "Salon_Shelter1"},
                                                           {"Living_Stone_4", "Salon_Shelter1"},
                                                           {"Living_Stone_5", "Salon_Shelter2"},
                                                           {"Living_Stone_8", "Salon_Shelter2"},
                                                           {"Living_Stone_9", "Salon_Shelter3"},
                                                           {"Wonder_Stone", "Salon_Shelter3"},
                                                           {"Dreamflower_1", ""},
                                                           {"Salon_Shelter1", ""}};
    for (const auto& [stone, shelter] : kStones)
        EXPECT_EQ(LeagueEventLevelController::StoneShelter(stone).value_or(""), shelter) << stone;
}

// A wish's points stay until its wish-ended panel shows them: the wish may end in the event level, where the panel
// queues at once, or away from it, where the panel waits for the next entry.
class LeagueEventWishEnd : public GameTest {};

TEST_F(LeagueEventWishEnd, TheEndedPanelShowsTheWishsPoints) {
    Play("skip-tutorial\nsettle");
    OpenLeagueEventIn("Level_Event_Salon");
    const auto league = LeagueSystem::Instance();
    LeagueEventSaveData& record = *league->leagueEventSaveData;
    const Shared<LeagueEventLevelController> level = league->eventLevelController;
    // Reads the panel through the scene and not through a pointer, so the same call tells both
    // what is shown and whether anything is shown. It depends on the label's object being named
    // "Points".
    const auto shownPoints = [] {
        for (const Ref<Label>& label : Scenes::FindComponents<Label>()) {
            if (label->Object()->Name() == "Points")
                return label->GetText();
        }
        return std::string("no panel");
    };
    // The controller and the save record each hold the wish flag and the points, and both are set
    // so that they agree, as the checks below read the points from both.
    const auto startWish = [&](int points) {
        level->isWish = record.IsLeagueWish = true;
        level->nowEventWishTarget = "Obj/Chain/Water";
        level->wishPointCount = record.LeagueEvent_wishPointCount = points;
    };
    const std::string label = ScriptLocalization::Get("SalonEvent/Tips52");

    // Ended away from the event level: nothing shows yet and the points are kept for the entry.
    startWish(37);
    // The player stands in another level than Level_Event_Salon. The wish therefore ends at once
    // in the record, but isNeedOpenWishEndPanel is raised and the 37 points are left in place.
    level->EndWish();
    Play("settle");
    EXPECT_EQ(shownPoints(), "no panel");
    EXPECT_TRUE(record.isNeedOpenWishEndPanel);
    EXPECT_FALSE(record.IsLeagueWish);
    EXPECT_EQ(record.LeagueEvent_wishPointCount, 37);

    // The entry shows them, and the next wish counts from nothing.
    league->nowLeagueEventLevelName = Game::CurrentLevelID();
    level->WishTimeOver();
    Play("settle");
    EXPECT_EQ(shownPoints(), Concat(label, 37));
    EXPECT_FALSE(record.isNeedOpenWishEndPanel);
    // Both counts are cleared only once the panel has its text. If they were cleared when the wish
    // ended, the panel would show 0.
    EXPECT_EQ(record.LeagueEvent_wishPointCount, 0);
    EXPECT_EQ(level->wishPointCount, 0);
    // The panel goes away by itself within these seconds. It has to be gone before the next wish,
    // or its old label could be taken for the new one.
    Play("wait 5\nsettle");
    EXPECT_EQ(shownPoints(), "no panel");

    // Ended in the event level: the panel shows at once, with the points.
    startWish(12);
    level->EndWish();
    Play("settle");
    EXPECT_EQ(shownPoints(), Concat(label, 12));
    EXPECT_EQ(record.LeagueEvent_wishPointCount, 0);

    CloseLeagueEvent();
}

// The wish's gift panel: points per level on its first page, the target blocks and the league's progress on its
// second, turned by its arrows.
class LeagueEventGiftPanel : public GameTest {};

TEST_F(LeagueEventGiftPanel, PagesShowTheRatesTheBlocksAndTheLeaguesProgress) {
    Play("skip-tutorial\nsettle");
    OpenLeagueEventIn("Level_Event_Salon");
    const auto league = LeagueSystem::Instance();
    const auto config = MakeShared<LeagueEventConfig>();
    // The blocks have two, one and two chains, so the rows cover both a filled and an empty second
    // column.
    config->blocks = {
        {"Obj/Chain/Water", "Obj/Chain/Hills"}, {"Obj/Chain/Bushes"}, {"Obj/Chain/Grass", "Obj/Chain/Mushrooms"}};
    // These are the points each block takes, not running totals. The blocks open at 100, 300 and
    // 600, and the whole bar is 600.
    config->point = {100, 200, 300};
    league->currentEventData = MakeShared<LeagueActivityData>();
    league->currentEventData->nowEventConfig = config;
    league->leagueActivityState = LeagueActivityState::InProgress;
    league->eventLevelController->pointTimesArray = {1, 2, 3, 4, 5, 6, 7, 8};

    // With 250 points the first block is open and the second, at 300, is not; the bar stands at
    // 250 / 600, about 0.417. At 700 the label turns to "600+/600" and the slider stops at 1.
    const struct {
        int points;
        std::string label;
        float slider;
        bool unlocked[3];
    } cases[] = {{250, "250/600", 250.f / 600, {true, false, false}},
                 {600, "600/600", 1, {true, true, true}},
                 {700, "600+/600", 1, {true, true, true}},
                 {0, "0/600", 0, {false, false, false}}};
    for (const auto& c : cases) {
        // The points are set before the panel opens, and the panel is closed after each case, so
        // each case checks a newly opened panel.
        league->SaveData_LeagueEventPoints = c.points;
        UIManager::Instance()->OpenUIPanel(Consts::UIPanel_GiftOfWishWell, UIShowLayer::Popup);
        Play("settle");
        const Ref<UIPanel_GiftOfWishWell> panel = Scenes::FindComponent<UIPanel_GiftOfWishWell>();
        ASSERT_TRUE(panel) << c.points;
        EXPECT_EQ(panel->titleLabel->GetText(), ScriptLocalization::Get("SalonEvent/Tips14"));

        const UIPanel_ScoreRate& rates = *panel->uIPanel_ScoreRate;
        EXPECT_TRUE(rates.Object()->IsActiveInHierarchy());
        ASSERT_EQ(rates.levelAndScoreRateList.size(), 8u);
        for (size_t i = 0; i < 8; ++i) {
            EXPECT_EQ(rates.levelAndScoreRateList[i]->levelLabel->GetText(), std::to_string(i + 1));
            EXPECT_EQ(rates.levelAndScoreRateList[i]->scoreRateLabel->GetText(), std::to_string(i + 1));
            // Every second row has a background, beginning with the second one, and the target
            // rows below follow the same rule.
            EXPECT_EQ(rates.levelAndScoreRateList[i]->itemBg->IsActiveSelf(), i % 2 == 1) << i;
        }

        const UIPanel_TargetProgress& targets = *panel->uIPanel_TargetProgress;
        EXPECT_FALSE(targets.Object()->IsActiveInHierarchy());
        Play("press Right\nsettle");
        EXPECT_FALSE(rates.Object()->IsActiveInHierarchy());
        EXPECT_TRUE(targets.Object()->IsActiveInHierarchy());
        EXPECT_EQ(targets.progressLabel->GetText(), c.label);
        EXPECT_NEAR(targets.progressSlider->Value(), c.slider, 0.001f);
        ASSERT_EQ(targets.vorivTargetStateList.size(), 3u);
        const char* required[] = {"100", "200", "300"};
        for (size_t j = 0; j < 3; ++j) {
            const UI_VorivTargetState_Item& row = *targets.vorivTargetStateList[j];
            // The row shows the block's own price, so the third reads 300 although it opens at a
            // total of 600.
            EXPECT_EQ(row.unlockRequiredLabel->GetText(), required[j]);
            EXPECT_EQ(row.lock1->IsActiveSelf(), !c.unlocked[j]) << c.points << " " << j;
            EXPECT_EQ(row.checkMark1->IsActiveSelf(), c.unlocked[j]) << c.points << " " << j;
            EXPECT_EQ(row.targetStateBg->IsActiveSelf(), j % 2 == 1);
        }
        // A block of one chain shows neither a lock nor a check mark in its second column.
        const UI_VorivTargetState_Item& single = *targets.vorivTargetStateList[1];
        EXPECT_EQ(single.vorivTargetLabel1->GetText(), ScriptLocalization::Get("Obj/Chain/Bushes"));
        // The empty column holds a single space and not an empty text, so a check for emptiness
        // would fail on it.
        EXPECT_EQ(single.vorivTargetLabel2->GetText(), " ");
        EXPECT_FALSE(single.lock2->IsActiveSelf() || single.checkMark2->IsActiveSelf());
        // In a block of two chains the second column shows exactly one of lock and check mark,
        // whichever the points call for.
        EXPECT_NE(targets.vorivTargetStateList[0]->lock2->IsActiveSelf(),
                  targets.vorivTargetStateList[0]->checkMark2->IsActiveSelf());

        const UIPanel_TargetDescription& description = *panel->uIPanel_TargetDescription;
        Play("press Right\nsettle");
        EXPECT_TRUE(description.Object()->IsActiveInHierarchy());
        EXPECT_FALSE(targets.Object()->IsActiveInHierarchy());
        Play("press Left\nsettle");
        EXPECT_TRUE(targets.Object()->IsActiveInHierarchy());
        Play("press Left\nsettle");
        EXPECT_TRUE(rates.Object()->IsActiveInHierarchy());
        panel->ClosePanel();
        Play("settle");
    }
    // CloseLeagueEvent does not reset the event data and the state, so they are taken back here
    // before it is called.
    league->currentEventData = nullptr;
    league->leagueActivityState = LeagueActivityState::None;
    CloseLeagueEvent();
}

// The event's track, opened in the camp as the league window's event page opens it once the event is over: the tiers
// that the points reach are lit, though the event level, which keeps its own count of them, was not entered in this
// run. The same count of tiers is what the tier rule of the event level gives.
class LeagueEventPass : public GameTest {};

TEST_F(LeagueEventPass, TheTrackLightsTheTiersThatThePointsReachOutsideTheEventLevel) {
    Play("skip-tutorial\nsettle");
    OpenLeagueEventIn("Level_Event_Salon");
    const auto league = LeagueSystem::Instance();
    const auto config = MakeShared<LeagueEventConfig>();
    config->blocks = {{"Obj/Chain/Water"}, {"Obj/Chain/Bushes"}, {"Obj/Chain/Grass"}};
    // Again prices per tier: the tiers are reached at 60, 60 + 120 = 180 and 180 + 180 = 360
    // points.
    config->point = {60, 120, 180};
    config->rewards = config->goldRewards = std::vector<GiftReward>(3);
    league->currentEventData = MakeShared<LeagueActivityData>();
    league->currentEventData->nowEventConfig = config;
    // Sets the event level's own count to "no tier reached". A panel that relied on it would light
    // nothing, so the lit tiers below have to come from the points.
    league->eventLevelController->nowEventUnlockIndex = -1;

    const struct {
        int points;
        int reached;
    } cases[] = {{0, -1}, {59, -1}, {60, 0}, {89, 0}, {180, 1}, {359, 1}, {360, 2}, {5000, 2}};
    for (const auto& c : cases) {
        // The rule gives the index of the highest tier reached, or -1 for none. 359 points stay at
        // tier 1 and 360 reach tier 2, and any more cannot go past the last tier.
        EXPECT_EQ(LeagueEventLevelController::HighestTierReached(*config, c.points), c.reached) << c.points;
        league->SaveData_LeagueEventPoints = c.points;
        UIManager::Instance()->OpenUIPanel("Kivo/UIPanel_LeagueBattlePass", UIShowLayer::Normal);
        Play("settle");
        const Ref<UIPanel_LeagueBattlePass> panel = Scenes::FindComponent<UIPanel_LeagueBattlePass>();
        ASSERT_TRUE(panel) << c.points;
        const std::vector<Ref<UIPanel_LeagueBattlePassLevelSlot>> slots =
            panel->tiers->GetComponentsInChildren<UIPanel_LeagueBattlePassLevelSlot>(false);
        ASSERT_EQ(slots.size(), 3u);
        for (int tier = 0; tier < 3; ++tier) {
            // Green and grey are opposites on each slot. With -1 the comparison makes all three
            // grey without a special case.
            EXPECT_EQ(slots[tier]->greenSprites->IsActiveSelf(), tier <= c.reached) << c.points << " " << tier;
            EXPECT_EQ(slots[tier]->greySprites->IsActiveSelf(), tier > c.reached) << c.points << " " << tier;
        }
        panel->ClickCloseBtnEvent();
        Play("settle");
    }
    // Opening the track must not write to the event level's count either, so it is still the -1
    // set above.
    EXPECT_EQ(league->eventLevelController->nowEventUnlockIndex, -1);
    league->currentEventData = nullptr;
    league->SaveData_LeagueEventPoints = 0;
    CloseLeagueEvent();
}

// The event's rules name the tops of the chains and the wind's seeds as its content does: each must lead to an object
// of the game, or the rule holds for nothing. The elder trees are the one chain the game does not have.
TEST_F(LeagueEventObjects, TheBlockedTopsAndTheWindSeedsAreTheGamesObjects) {
    Play("skip-tutorial\nsettle");
    // The current level is named as the event's level, so the rules are asked as if the player
    // stood in it.
    OpenLeagueEventIn(Game::CurrentLevelID());
    const LeagueEventLevelController& level = *LeagueSystem::Instance()->eventLevelController;
    for (const char* top :
         {"Gold_Tree_4", "Wonder_Tree", "Meadow_5", "Wonder_Bloom", "Bush_5", "Hill_5", "Wonder_Stone", "Wonder_Water"})
        EXPECT_TRUE(level.IsBlockTobeWonderItem(top)) << top;
    // Objects lower in a chain stay free, and Living_Stone_9 is one of them although Wonder_Stone
    // is blocked.
    for (const char* free : {"Meadow_4", "Water_5", "Living_Stone_9", "Green_Tree_6", "Fruit_Tree_5"})
        EXPECT_FALSE(level.IsBlockTobeWonderItem(free)) << free;
    // The comparison works both ways: each name must have a definition, except Elder_Tree_10,
    // which must have none. A misspelt name in the list fails here where it would otherwise just
    // block nothing.
    for (const std::string& rule : level.blockWonderList)
        EXPECT_EQ(MatchObjectDefinition::GetDefinition(rule) == nullptr, rule == "Elder_Tree_10") << rule;
    // A seed must exist and also belong to the Seeds category. The existence check stops the test
    // first, because the category is read through the pointer.
    for (const auto& [chain, seed] : level.windSeeds) {
        const Shared<MatchObjectDefinition> definition = MatchObjectDefinition::GetDefinition(seed);
        ASSERT_TRUE(definition) << chain;
        EXPECT_TRUE(Lists::Contains(definition->Categories, CategoryID::Seeds)) << chain;
    }
    CloseLeagueEvent();
}

// In the event's level the world's objects follow the event: a coin comes as the event's own, the tops of the chains
// may not become wonder items, and a keyed cloud costs what the event's configuration asks. Outside it they do not.
TEST_F(LeagueEventObjects, TheWorldsObjectsFollowTheEventInItsLevelOnly) {
    Play("skip-tutorial\nsettle");
    const auto league = LeagueSystem::Instance();
    league->currentEventData = MakeShared<LeagueActivityData>();
    league->currentEventData->nowEventConfig = MakeShared<LeagueEventConfig>();
    league->currentEventData->nowEventConfig->key_gems["B"] = 30;
    // The order matters: the second pass is outside the event only because the first one closed it
    // at its end. The event data with its price of 30 stays set in both, so the differing results
    // come from the level and not from missing data.
    for (const bool inTheEvent : {true, false}) {
        SCOPED_TRACE(inTheEvent ? "in the event's level" : "outside it");
        if (inTheEvent)
            OpenLeagueEventIn(Game::CurrentLevelID());
        const Ref<DrawnObject> coin = DrawnObject::Create("Magic_Coin_1_Root");
        EXPECT_EQ(coin->GetPrefabName(), inTheEvent ? "Salon_Magiccoin1" : "Magic_Coin_1_Root");
        EXPECT_EQ(EventLevelRules::KeepsFromWonders("Bush_5"), inTheEvent);
        // Outside the event's level the price is 0, which tells that the event asks nothing for
        // this cloud.
        EXPECT_EQ(EventLevelRules::CloudGemPrice(FogGroupID::B), inTheEvent ? 30 : 0);
        // Removes the coin right away so that it is not left in the world for the second pass.
        coin->DestroyDrawnObject_Immediate();
        CloseLeagueEvent();
    }
    league->currentEventData = nullptr;
}

// The event level whose goals are all met is reported by the level's name as the label's value, where a generic
// report folded the name into the field's key and set it to 1.
class LeagueEventGoals : public GameTest {};

TEST_F(LeagueEventGoals, AllMetAreReportedByTheLevelsName) {
    Play("skip-tutorial\nsettle");
    OpenLeagueEventIn("Level_Event_Salon");
    const auto league = LeagueSystem::Instance();
    league->currentEventData = MakeShared<LeagueActivityData>();
    league->currentEventData->nowEventConfig = MakeShared<LeagueEventConfig>();
    // The event has to be opened for this level before the level is entered; the next check
    // confirms that the game then counts it as the event's level.
    Play("enter Level_Event_Salon\nsettle");
    ASSERT_TRUE(league->IsInLeagueEventLevel());
    const Shared<LevelData> level = Game::CurrentLevelData();
    // Without goals the loop below would complete nothing, and the report would not depend on
    // them.
    ASSERT_GT(level->GoalChainTotalCount(), 0);
    for (const auto& [chain, goals] : level->ChainGoals)
        for (const Shared<Goal>& goal : goals)
            goal->ForceComplete();
    // Completing the goals by force is followed by an explicit update of the progress, after which
    // the report is looked for.
    InLevel_UIEventHandler::Instance()->UpdateMissionProgress();
    // A missing log reads as empty text and so fails the match. The expected piece ends with the
    // comma after the level's name, leaving the fields that follow it open.
    EXPECT_THAT(Files::Read(Application::DataFolder() / "analytics.log").value_or(""),
                testing::HasSubstr(R"(trackEvent ["league_event_finish_goals","label,Level_Event_Salon,"])"));
    CloseLeagueEvent();
}
