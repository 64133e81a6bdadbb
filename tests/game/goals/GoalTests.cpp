#include "GameState.h"
#include "game/app/AdHooks.h"
#include "game/app/Game.h"
#include "game/core/time/TimeSystem.h"
#include "game/economy/currency/Currencies.h"
#include "game/economy/currency/CurrencyCheats.h"
#include "game/economy/rewards/RewardPackItem.h"
#include "game/events/passes/DivoShipBattlePassManager.h"
#include "game/goals/achievements/GoogleAchievementManager.h"
#include "game/goals/actions/GameActionHandler.h"
#include "game/goals/actions/GameActionTypeID.h"
#include "game/goals/daily/DailyGoalDefinition.h"
#include "game/goals/daily/DailyGoals.h"
#include "game/goals/daily/DailyGoalsManager.h"
#include "game/goals/level/GoalManager.h"
#include "game/goals/quest/Component_DailyQuest_Ship.h"
#include "game/goals/quest/DailyQuestManager.h"
#include "game/goals/tips/BouncingArrow.h"
#include "game/goals/tips/TomeTip.h"
#include "game/goals/trade/Cargo.h"
#include "game/goals/trade/FarmPanelData.h"
#include "game/goals/trade/FarmPanelManager.h"
#include "game/goals/trade/LevelRefreshManager.h"
#include "game/goals/trade/panels/UIPanel_FarmPanel.h"
#include "game/goals/tutorial/TutorStep.h"
#include "game/goals/tutorial/UI_TutorManager.h"
#include "game/hud/controller/Hud.h"
#include "game/level/Level.h"
#include "game/level/LevelData.h"
#include "game/level/LevelDataManager.h"
#include "game/level/input/CameraManager.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/stores/MMUtils.h"
#include "game/services/ads/AdManager.h"
#include "game/ui/text/LanguageManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/text/TermTables.h"
#include "game/world/board/Board.h"
#include "game/world/board/Cell.h"
#include "game/world/fog/Component_FogArea.h"
#include "game/world/objects/DrawnObject.h"
#include "support/GameFixture.h"

namespace {

using testing::ElementsAre;

class Goals : public GameTest {
protected:
    Goals() { Play("skip-tutorial\n unfog\n clear"); }

    // Puts creatures in the camp until it has that power.
    void GrowCampTo(int power) {
        while (DrawnObject::TotalDragonPower < power)
            Play("fill Dragon_Cosmos_4_Root 1\n wait 1");
        Play("skip-tutorial\n wait 2");
    }

    // An object of that name stands on withered land.
    void PutOnDeadLand(const std::string& name) {
        const auto cell = Lists::Find(Board::Instance()->DeadCells, [](const auto& dead) { return !dead->Occupied(); });
        Play(Format("put {0} {1} {2}", name, cell->XIndex(), cell->YIndex()));
    }
};

class DailyTasks : public Goals {
protected:
    DailyTasks() {
        LevelDataManager::Find("Level_1_1")->TimesWon = 1;
        GrowCampTo(15);
        CloseSelfOpeningOffers();
    }

    static std::vector<int> Claims() {
        return Lists::Select(Tasks()->GetPermanentCircle(), [](const auto& step) { return step.m_receivedTimes; });
    }
    static Ref<DailyGoalsManager> Tasks() { return DailyGoalsManager::Instance(); }
};

TEST_F(DailyTasks, CountWhatTheyAskForPayOnceAndSurviveAReload) {
    Shared<DailyGoalDefinition> flowers;
    ASSERT_TRUE(DailyGoalDefinition::TryGetDefinition("Daily_Flowers", flowers));
    flowers->Count = 1;
    Tasks()->TodayGoals = {MakeShared<DailyGoals>(flowers)};
    CurrencyCheats::Set(CurrencyID::Emblems, 0);

    // The merges are made wherever the camp's creatures leave room, as they walk where they will.
    Play("clear\n fill Meadow_1 3\n merge-all Meadow_1 3\n settle\n expect /counts/Meadow_2 1");
    EXPECT_FALSE(Tasks()->FinishDailyGoals("Daily_Flowers", {}));
    Play("clear\n fill PlainGrass 3\n merge-all PlainGrass 3\n settle\n expect /counts/Dreamflower_1 1\n"
         "press DailyTask\n settle\n press ClaimTask\n wait 3\n expect /balances/emblems 25");
    // The claim is reported by the task's id.
    EXPECT_THAT(Files::Read(Application::DataFolder() / "analytics.log").value_or(""),
                testing::HasSubstr(R"(trackEvent ["daily_task","goal_id,Daily_Flowers,"])"));

    Tasks()->TodayGoals.clear();
    Tasks()->Reload();
    ASSERT_EQ(Tasks()->Count(), 1);
    EXPECT_TRUE(Tasks()->TodayGoals[0]->Complete());
    EXPECT_FALSE(Tasks()->FinishDailyGoals("Daily_Flowers", {}));
}

// The ads are wired again each time the game object stands up; a watched ad still counts once.
TEST_F(DailyTasks, AWatchedAdCountsOnceTowardATaskOfWatchingAds) {
    Shared<DailyGoalDefinition> flowers;
    ASSERT_TRUE(DailyGoalDefinition::TryGetDefinition("Daily_Flowers", flowers));
    const auto watching = MakeShared<DailyGoalDefinition>(*flowers);
    watching->ObjectiveType = GameActionTypeID::WatchAD;
    watching->Count = 3;
    Tasks()->TodayGoals = {MakeShared<DailyGoals>(watching)};

    AdHooks::Install();
    Play("sdk ad finish");
    AdManager::PlayAd(ADTag::Default, [] {});
    Play("wait 1");
    EXPECT_EQ(Tasks()->TodayGoals[0]->TimesDoneSoFar, 1);
}

TEST_F(DailyTasks, TheCircleMovesOnOnlyAfterADayWhosePrizeWasClaimed) {
    const auto nextDay = [this] {
        Play("away 86400");
        Tasks()->Reload();
    };
    nextDay();
    EXPECT_EQ(Tasks()->CurentPermanentIndex, 0);
    EXPECT_EQ(Tasks()->Count(), 6);

    for (int day = 0; day < 4; ++day) {
        Tasks()->FinishCompleteDaily({});
        nextDay();
    }
    Tasks()->PayGemsAgainCompleteDaily(1, {});
    EXPECT_THAT(Claims(), ElementsAre(1, 2, 1, 1, 0));
    Tasks()->FinishCompleteDaily({});
    nextDay();
    EXPECT_THAT(Claims(), ElementsAre(0, 0, 0, 0, 0));
}

// A player back the next day finds that day's tasks, and the task panel stays open for them.
TEST_F(DailyTasks, ANewDayIsTakenUpOnReturnFromAway) {
    Shared<DailyGoalDefinition> flowers;
    ASSERT_TRUE(DailyGoalDefinition::TryGetDefinition("Daily_Flowers", flowers));
    Tasks()->TodayGoals = {MakeShared<DailyGoals>(flowers)};
    Tasks()->Save();

    Play("away 90000\n wait 1");
    CloseSelfOpeningOffers();
    EXPECT_FALSE(Tasks()->IsStampChange());
    EXPECT_EQ(Tasks()->Count(), 6) << "yesterday's single task is still set";
    Play("press DailyTask\n wait 3\n expect /panels/0 Kivo/UIPanel_DailyTask");

    // A panel left open over the night closes with its day rather than offer that day's rows.
    Play("away 90000\n wait 3");
    EXPECT_FALSE(Tasks()->IsStampChange());
    EXPECT_EQ(DescribeGame(session)["panels"].ToString(), "[]");
}

class Trade : public Goals {
protected:
    Trade() {
        GrowCampTo(60);
        Board()->farmPanelData->isGuided = true;
        Board()->farmPanelData->slots[0].order = FarmEventBaseData{.Quest_ID = "Test",
                                                                   .Requested_Item_ID = "Wood_2",
                                                                   .Reward_ID = "Gems",
                                                                   .Reward_Amount = 7,
                                                                   .Requested_Amount = 2};
        CurrencyCheats::Set(CurrencyID::Premium, 0);
    }

    static Ref<FarmPanelManager> Board() { return FarmPanelManager::Instance(); }
};

TEST_F(Trade, GoodsOnWitheredLandAreNeitherCountedNorTaken) {
    PutOnDeadLand("Wood_2");
    Play("put Wood_2 7 25");
    EXPECT_EQ(Cargo::Available("Wood_2"), 1);
    Play("put Wood_2 9 25\n open KIVO/UIPanel_FarmPanel\n settle\n press Order1/Card/Open/Buttons/Trade\n wait 5\n"
         "expect /balances/gems 7\n expect /counts/Wood_2 1");
    EXPECT_TRUE(DrawnObject::GetDefObject("Wood_2").at(0)->Dead());
}

TEST_F(Trade, GoodsInFlightArePaidForWhenTheCampIsLeft) {
    Play("put Wood_2 7 25\n put Wood_2 9 25\n open KIVO/UIPanel_FarmPanel\n settle\n"
         "press Order1/Card/Open/Buttons/Trade");
    ASSERT_FALSE(Board()->IsCompleted());
    Play("enter Level_2_1\n wait 3\n expect /panels []\n enter Level_Home\n wait 3\n"
         "expect /balances/gems 7\n expect /counts/Wood_2 0");
    EXPECT_TRUE(Board()->farmPanelData->slots[0].isTraded);
}

TEST_F(Trade, TheOrderThatEarnsABonusPaysEvenWhenThePackIsMissing) {
    Board()->farmPanelData->completeTaskNum = FarmPanelManager::k_ordersPerBonus - 1;
    Board()->rewrds_json.clear();
    Board()->FinishExchange(RewardPackItem("Gems", 7), 0);
    Play("wait 3\n expect /balances/gems 7");
}

TEST_F(Trade, TheBoardIsKeptUntilItsWeekEndsAndADamagedOneStartsAfresh) {
    Board()->FinishExchange(RewardPackItem("Gems", 7), 0);
    const std::string saved = Board()->farmPanelData->ToJson().Dump();
    Board()->farmPanelData = nullptr;
    Board()->ReInfo();
    EXPECT_EQ(Board()->farmPanelData->ToJson().Dump(), saved);

    Play("away 604800\n wait 3");
    EXPECT_EQ(Board()->farmPanelData->completeTaskNum, 0);
    EXPECT_GT(Board()->LeftSecondTime(), TimeSpan());

    CampKeys::SetString(FarmPanelManager::SaveID, "{\"startId\": ");
    Board()->ReInfo();
    Board()->ReInfo();
    Play("expect-error FarmPanelManager");
    EXPECT_TRUE(Board()->isInfoSuccess);
    EXPECT_TRUE(Board()->farmPanelData->slots[0].order);
}

TEST_F(Trade, ALockedPlaceIsBoughtOnceAndATradedOneIsDrawnAgainAfterItsWait) {
    CurrencyCheats::Set(CurrencyID::Premium, 85);
    Board()->farmPanelData->slots[0].order->Requested_Item_ID = "Gems";
    Play("open KIVO/UIPanel_FarmPanel\n settle\n press Order5/Card/Locked/Unlock\n settle\n press Main\n settle\n"
         "expect /balances/gems 5");
    EXPECT_TRUE(Board()->farmPanelData->slots[4].isBought);

    Play("press Order1/Card/Open/Buttons/Trade\n wait 55\n expect /balances/gems 10");
    EXPECT_TRUE(Board()->farmPanelData->slots[0].isTraded);
    Play("press UIPanel_RewardsPanel/BgMaskContainer/BgMask\n wait 8");
    EXPECT_FALSE(Board()->farmPanelData->slots[0].isTraded);
    EXPECT_EQ(Board()->farmPanelData->slots[0].leftRefreshTimes, 9);
}

// The clock to the board's end counts down by the second while the panel is open, a second behind at most.
TEST_F(Trade, TheClockToTheBoardsEndCountsDownByTheSecond) {
    Board()->endTime = TimeSystem::ServerDateTimeOffsetNow() + TimeSpan::FromSeconds(90);
    Play("open KIVO/UIPanel_FarmPanel\n settle");
    const Ref<UIPanel_FarmPanel> panel = UIPanel_FarmPanel::FindOpen();
    ASSERT_TRUE(panel);
    const Ref<SceneObject> clock = panel->Object()->Find("Container/Sheet/Body/Orders/Front/Footer/Clock/TimeLeft");
    ASSERT_TRUE(clock);
    const Ref<Label> label = clock->GetComponent<Label>();
    ASSERT_TRUE(label);
    std::string before = label->GetText();
    for (int second = 0; second < 3; ++second) {
        Play("wait 1.1");
        const std::string now = label->GetText();
        const TimeSpan left = Board()->LeftSecondTime();
        EXPECT_NE(now, before);
        EXPECT_THAT(now, testing::AnyOf(Hud::ThreeUnits(left), Hud::ThreeUnits(left + TimeSpan::FromSeconds(1))));
        before = now;
    }
}

// The foot of the orders holds the clock to the board's end, the new orders' button and the marks of healed land side
// by side: in every language the button's word keeps clear of both, where the French word ran over
// the clock's minutes.
TEST_F(Trade, TheNewOrdersButtonKeepsClearOfTheClockAndTheMarksInEveryLanguage) {
    Play("open KIVO/UIPanel_FarmPanel\n settle");
    const Ref<UIPanel_FarmPanel> panel = UIPanel_FarmPanel::FindOpen();
    ASSERT_TRUE(panel);
    const Ref<SceneObject> footer = panel->Object()->Find("Container/Sheet/Body/Orders/Front/Footer");
    ASSERT_TRUE(footer);
    const Ref<Button> refresh = footer->Find("Refresh1")->GetComponent<Button>();
    for (const TermTables::Language& language : TermTables::Languages()) {
        LanguageManager::SetCurrentLangaugeCode(language.code);
        panel->OnRefresh();
        Play("wait 0.2");
        const Rect button = refresh->GetComponent<Widget>()->ScreenRect();
        const Rect clock = footer->Find("Clock")->GetComponent<Widget>()->ScreenRect();
        const Rect marks = footer->Find("HealedLand")->GetComponent<Widget>()->ScreenRect();
        const Ref<Widget> foot = footer->GetComponent<Widget>();
        const float unit = foot->ScreenRect().Width() / foot->Width();
        const std::string where = Format("{0}: {1}", language.code, refresh->Caption()->GetText());
        EXPECT_GE((button.min.x - clock.max.x) / unit, 8) << where << " runs over the clock";
        EXPECT_GE((marks.min.x - button.max.x) / unit, 8) << where << " runs over the marks";
    }
    LanguageManager::SetCurrentLangaugeCode("en");
}

// A camp that has not yet been shown its goals: they come with the tip that tells of them, when its fog is opened.
TEST_F(GameTest, TheCampGoalsComeWithTheirTipWhenTheLastFogOfTheFirstAreaOpens) {
    Play("skip-tutorial\n fill Dragon_Grass_3_Root 6\n wait 1");
    Game::CurrentLevelData()->ActiveStarGoals.clear();
    GoalManager::SetLevelGoalsTextAndState({}, Level::LevelHomeID);
    UI_TutorManager::UpdateTutorState(TutorStep::Tip_HomeLevelGoal, true);
    ASSERT_FALSE(GoalManager::AreSlotsShown());
    Play("tap 14 23\n wait 0.5");
    EXPECT_TRUE(UI_TutorManager::Instance()->IsRunning(TutorStep::Tip_HomeLevelGoal));
    EXPECT_TRUE(GoalManager::AreSlotsShown());
    // The open goals show pictures of what they ask for, and only a finished one turns into a star: so says the tip.
    EXPECT_THAT(ScriptLocalization::Get("Tips/Tip_HomeLevelGoal_1"), testing::StartsWith("The pictures on the left"));
}

// Before the view was ever dragged, the first fog that the tutorial sees go points to the scroll lock.
TEST_F(GameTest, AFogGoneInTheTutorialPointsToTheScrollLock) {
    Play("skip-tutorial\n fill Dragon_Grass_3_Root 6\n wait 1");
    PlayState::TutorialOn = true;
    TomeTip::ResetAllProgress();
    const auto lockArrowShows = [] {
        return Lists::Any(BouncingArrow::Arrows, [](Ref<BouncingArrow> arrow) {
            return arrow && arrow->ArrowType == HelpArrowTypeID::ScrollLock && arrow->ArrowObj->IsActiveSelf();
        });
    };
    ASSERT_FALSE(lockArrowShows());
    Play("tap 14 23\n wait 1");
    Component_FogArea::FinishClearing();
    Play("wait 1");
    EXPECT_TRUE(lockArrowShows());
}

TEST_F(Goals, ABottlePaysForAnAdAndStaysAwayForTenMinutes) {
    const auto bottle = [] { return LevelRefreshManager::Instance()->BottlePoint->GetComponentInChildren<Collider>(); };
    Play("sdk ad finish\n wait 65");
    ASSERT_TRUE(bottle());
    const Vec3 place = bottle()->Object()->Position();
    CameraManager::Instance()->CenterAt(place.x, place.y);
    Play("wait 1");
    const Vec3 pixel = Camera::Main()->WorldToScreenPoint(place + Vec3(0, 1.6));
    Play(Format("touch {0:0} {1:0}\n settle\n press Watch\n wait 6\n expect /counts/Premium_1_Root 1", pixel.x,
                Screen::Height() - pixel.y));
    Play("away 400\n wait 61");
    EXPECT_FALSE(bottle());
    Play("away 200\n wait 61");
    EXPECT_TRUE(bottle());
}

// A bottle's arrow looks like the one that leads the lessons, which never points at an ad: it shows only once the
// lessons have led a new player to the levels. What can be tapped is what shows: the bottle's picture, and its arrow
// only while that is there to be seen.
TEST_F(GameTest, ABottlesArrowWaitsUntilTheLessonsHaveLedToTheLevels) {
    const auto shown = [](const char* name) {
        const auto refresh = LevelRefreshManager::Instance();
        int bottles = 0, arrows = 0;
        for (const Ref<SceneObject>& point : {refresh->BottlePoint, refresh->BottlePoint2}) {
            const auto tapAreas = point->GetComponentsInChildren<Collider>();
            bottles += tapAreas.size();
            bool arrowShows = false;
            for (const Ref<SpriteRenderer>& sprite : point->GetComponentsInChildren<SpriteRenderer>())
                if (sprite->Object()->Name() == "Arrow" && sprite->Object()->IsActiveInHierarchy())
                    arrowShows = true, ++arrows;
            const Ref<SpriteRenderer> body =
                Lists::Find(point->GetComponentsInChildren<SpriteRenderer>(),
                            [](const auto& sprite) { return sprite->Object()->Name() == "Body"; });
            if (tapAreas.empty() || !body)
                continue;
            const Rect picture = body->WorldBounds().ToRect();
            const Vec2 aboveThePicture(picture.Center().x, picture.max.y + 0.8f);
            EXPECT_EQ(tapAreas.front()->Contains(aboveThePicture), arrowShows) << name << ", " << point->Name();
            EXPECT_TRUE(tapAreas.front()->Contains(picture.Center())) << name << ", " << point->Name();
        }
        EXPECT_GT(bottles, 0) << name;
        return arrows;
    };
    Play("wait 65");
    EXPECT_EQ(shown("in the first lesson"), 0);
    Play("skip-tutorial\n wait 2");
    EXPECT_GT(shown("after the lessons"), 0);
}

TEST_F(Goals, AnAchievementIsReportedAtOnceWhenReachedAndOtherwiseOnlyNowAndThen) {
    const auto achievements = GoogleAchievementManager::Instance();
    const auto reports = [] {
        const auto lines = Text::Split(Files::Read(Application::DataFolder() / "analytics.log").value_or(""), '\n');
        return Lists::Where(lines, [](const auto& line) { return Text::Contains(line, "\"five_10\""); });
    };
    for (int merge = 0; merge < 12; ++merge) {
        GameActionHandler::RegisterAction(GameActionTypeID::Match5Plus, nullptr);
        achievements->Info();
    }
    EXPECT_THAT(reports(), ElementsAre(testing::EndsWith(",10]"), testing::EndsWith(",100]")));
    EXPECT_EQ(achievements->googleAchievementData.vorivCount, 12);
}

TEST_F(Goals, TheQuestShipIgnoresASecondGiveWhileGoodsAreFlying) {
    DivoShipBattlePassManager::Instance()->isInfoed = DivoShipBattlePassManager::Instance()->isInfoSuccess = true;
    GrowCampTo(DailyQuestManager::k_powerToOpen);
    const auto ship = Game::Instance()->DailyQuestManager;
    const auto request = ship->ChooseNewQuest();
    request->requestedItemId = "Wood_2";
    request->requestedItemCount = 3;
    Play("put Wood_2 7 25\n put Wood_2 9 25");
    ship->CollectAvailableItemsFromCamp();
    Play("put Wood_2 8 27\n put Wood_2 6 27");
    ship->CollectAvailableItemsFromCamp();
    Play("wait 3\n expect /counts/Wood_2 2");
    EXPECT_EQ(ship->GetCollectedItemCount(), 2);

    // The third finishes the exchange: the pass unlocks its row and the ship asks afresh.
    const int rows = DivoShipBattlePassManager::Instance()->battlePassData.unLockCount;
    ship->CollectAvailableItemsFromCamp();
    Play("wait 3\n expect /counts/Wood_2 1");
    EXPECT_EQ(DivoShipBattlePassManager::Instance()->battlePassData.unLockCount, rows + 1);
    EXPECT_NE(ship->quest->activeQuestInfo, request);
}

// The ship's lesson asks for a tap on the ship, so a camp too weak to open it keeps the lesson waiting, neither shown
// nor spent; once the camp is strong enough, the lesson comes.
TEST_F(Goals, TheQuestShipsLessonWaitsUntilTheShipCanBeOpened) {
    DivoShipBattlePassManager::Instance()->isInfoed = DivoShipBattlePassManager::Instance()->isInfoSuccess = true;
    const auto quests = Game::Instance()->DailyQuestManager;
    quests->ChooseNewQuest();
    UI_TutorManager::UpdateTutorState(TutorStep::Tip_QuestGiver, true);
    quests->SpawnShip();
    Play("wait 1");
    ASSERT_TRUE(quests->GetShip());
    ASSERT_LT(DrawnObject::TotalDragonPower, DailyQuestManager::k_powerToOpen);
    const auto ship = quests->GetShip()->GetComponent<Component_DailyQuest_Ship>();
    ASSERT_TRUE(ship);

    ship->ShowGuide();
    Play("wait 5");
    EXPECT_FALSE(UI_TutorManager::Instance()->IsTutoring());
    EXPECT_TRUE(Hud::IsPending(TutorStep::Tip_QuestGiver));

    while (DrawnObject::TotalDragonPower < DailyQuestManager::k_powerToOpen)
        Play("fill Dragon_Cosmos_4_Root 1\n wait 1");
    ASSERT_TRUE(quests->CanOpenEvent());
    ship->ShowGuide();
    Play("wait 5");
    EXPECT_TRUE(UI_TutorManager::Instance()->IsTutoring());
}

// What the counts of play heard, and what the level's own goals heard.
std::vector<GameActionTypeID> g_counted;
int g_heardByTheLevel = 0;

void HearAsACount(GameActionTypeID action, Ref<DrawnObject>) {
    g_counted.push_back(action);
}

void HearAsTheLevel(GameActionTypeID, Ref<DrawnObject>) {
    ++g_heardByTheLevel;
}

// What the counts of play hear of a creation (the passes, the first week's tasks, the daily goals, the holiday party,
// the club's chest, the events): nothing of what a start brings back from the saves or builds again with its area, nor
// of a kind that is never saved, such as the seeds that the wind blows in after every start; an object that play makes,
// and any merge, they hear. The level's own goals hear every creation, as its rules count them.
TEST_F(Goals, TheCountsOfPlayHearOnlyWhatPlayMakes) {
    struct Creation {
        const char* name;
        const char* kind;
        bool fromSaves;
        bool withArea;
        bool counted;
    };
    const Creation kCreations[] = {
        {"brought back from the saves", "Dreamflower_2", true, false, false},
        {"built again with the area", "Dreamflower_2", false, true, false},
        {"blown in by the wind", "Tree_Seed", false, false, false},
        {"made in play", "Dreamflower_2", false, false, true},
    };
    using enum GameActionTypeID;
    for (const Creation& each : kCreations) {
        const Ref<DrawnObject> object = DrawnObject::Create(each.kind);
        ASSERT_TRUE(object) << each.name;
        object->LoadedFromSave = each.fromSaves;
        object->CreatedDuringAreaLoad = each.withArea;
        g_counted.clear();
        g_heardByTheLevel = 0;
        GameActionHandler::OnAction.Add(&HearAsACount);
        GameActionHandler::OnEveryAction.Add(&HearAsTheLevel);
        GameActionHandler::RegisterAction(Create, object);
        GameActionHandler::RegisterAction(Match, object);
        GameActionHandler::OnAction.Remove(&HearAsACount);
        GameActionHandler::OnEveryAction.Remove(&HearAsTheLevel);
        const std::vector<GameActionTypeID> expected = each.counted ? std::vector{Create, Match} : std::vector{Match};
        EXPECT_EQ(g_counted, expected) << each.name;
        EXPECT_EQ(g_heardByTheLevel, 2) << each.name;
    }
}

} // namespace
