/*
 * Drives the running game with short scripts passed to Play and then checks what the HUD's panel
 * shows against the game's own state. A typical test sets up a camp or level, lets frames pass
 * with "wait" or "settle" so that the HUD can catch up, and reads labels, badges and visibility
 * through Panel(). Some tests write straight into shared managers and definitions instead, such as
 * won levels, daily goals and race dates, to reach states that would take long to play to. ASSERT
 * lines mostly guard these set-ups, so that a later EXPECT can't pass or fail for the wrong
 * reason.
 */
#include "HudInPlay.h"
#include "game/core/time/TimeSystem.h"
#include "game/economy/currency/CurrencyCheats.h"
#include "game/economy/shop/ShopPurchase.h"
#include "game/events/versus/ActivitySystem_Competition.h"
#include "game/events/versus/ActivitySystem_PKLevel.h"

namespace {

TEST_F(HudInPlay, EveryButtonOfTheHudAnswersInTheCampAndInALevel) {
    Play("give gems 500\n give emblems 500\n give stone 500\n fill Dreamflower_2 4\n settle");
    // An empty area makes the script no more than "settle", so the first round tests the place
    // where the game already stands, and the second enters the level from there.
    for (const std::string area : {"", "enter Level_2_1"}) {
        Play(area + "\n settle");
        ExpectEveryHudButtonAnswers();
    }
}

// A grown camp shows more of the HUD, and a day away changes what its entries hold.
TEST_F(HudInPlay, EveryButtonOfTheHudAnswersInAGrownCampTheDayAfter) {
    LevelDataManager::Find("Level_1_1")->TimesWon = 1;
    Play("give gems 500\n give emblems 500\n give stone 500\n unfog\n clear");
    // Each round adds one dragon and waits, so that the total can take it in before it is read
    // again. The loop stops at the first total of 60 or more.
    while (DrawnObject::TotalDragonPower < 60)
        Play("fill Dragon_Cosmos_4_Root 1\n wait 1");
    // 90000 seconds are 25 hours, an hour more than a day, so the date has changed on return
    // whatever the time at the start.
    Play("skip-tutorial\n wait 2\n away 90000\n wait 2\n settle");
    CloseSelfOpeningOffers();
    ExpectEveryHudButtonAnswers();
}

// The entries that wait on the first levels, and the HUD's reset on coming home from a level.
TEST_F(HudInPlay, EveryButtonOfTheHudAnswersForAPlayerPastTheFirstLevels) {
    for (const char* level : {"Level_1_1", "Level_1_2", "Level_1_3"})
        LevelDataManager::Find(level)->TimesWon = 1;
    Play("give gems 500\n give emblems 500\n give stone 500\n put Dragon_Grass_4_Root 8 22\n"
         "put Dragon_Grass_4_Root 8 21\n wait 1\n skip-tutorial");
    ASSERT_GE(DrawnObject::TotalDragonPower, 70);
    // The order matters: Level_Home comes last so that the camp is tested again after a level,
    // while the first round sees it before any level was entered.
    for (const std::string area : {"", "enter Level_2_1", "enter Level_Home"}) {
        Play(area + "\n settle");
        ExpectEveryHudButtonAnswers();
    }
}

TEST_F(HudInPlay, ATappedCoinReachesItsBarAndTheBarCountsUp) {
    // From a balance of zero, the figure on the bar at the end comes from the one coin alone.
    CurrencyCheats::Set(CurrencyID::Emblems, 0);
    Play("clear\n put Magic_Coin_4_Root 7 25\n wait 2");
    const Ref<DrawnObject> coin = DrawnObject::GetDefObject("Magic_Coin_4_Root").at(0);
    // The icon's place is turned into world coordinates, since the coin's own position, which it
    // is compared with below, is in the world.
    const Vec2 bar = GuiManager::GetWorldPositionOfGUI(Panel()->Bar_Coins->m_iconSprite->Object()).XY();
    Play("tap 7 25");
    // A set keeps each count once, so its size tells how many different figures the bar went
    // through. A bar that jumped from 0 to 42 would leave only two.
    std::set<int> shown;
    Vec2 lastSeen;
    for (int frame = 0; frame < 300; ++frame) {
        shown.insert(Panel()->Bar_Coins->currentSelfCount);
        // The reference turns false once the coin is gone, and from then on the last position is
        // kept: the spot where the coin vanished, which must lie at the bar.
        lastSeen = coin ? coin->Position2D() : lastSeen;
        session.StepFrames(1);
    }
    EXPECT_FALSE(coin);
    EXPECT_LT(Vec2::Distance(lastSeen, bar), 0.6f);
    EXPECT_GT(shown.size(), 4);
    EXPECT_THAT(Panel()->Bar_Coins->m_valueLabel->GetText(), testing::StartsWith("42"));
}

TEST_F(HudInPlay, FlyingIconsHoldTheirBarOnlyWhileTheyExist) {
    const auto bar = Panel()->Bar_Coins;
    EffectManager::CreateMainFaceFlyingEffect(CurrencyID::Emblems);
    Play("wait 0.1");
    EXPECT_TRUE(bar->PauseCurrentShowCount);
    Play("wait 5");
    EXPECT_FALSE(bar->PauseCurrentShowCount);

    // The second flight is cut short: the icons are destroyed before they arrive, and the bar must
    // still be let go. Otherwise its count would stay paused with nothing left to release it.
    EffectManager::CreateMainFaceFlyingEffect(CurrencyID::Emblems);
    Play("wait 0.1");
    for (const auto& icon : Scenes::FindComponents<EffectFlyCurrencyBar>())
        Destroy(icon->Object());
    Play("wait 0.1");
    EXPECT_FALSE(bar->PauseCurrentShowCount);
}

// The camera that shows an effect over the HUD must be the one that shows the HUD, in the camp and in a level, whose
// world camera stands elsewhere.
TEST_F(HudInPlay, AnEffectOverAHudButtonShowsOnThatButton) {
    for (const std::string area : {"", "enter Level_2_1"}) {
        Play(area + "\n settle");
        const Ref<SceneObject> button = Panel()->Object()->Find("LeftPin/Goals/GoalContainer");
        ASSERT_TRUE(button);
        const Ref<SceneObject> effect = Globals::CreateUIParticles("ParticleRoot_GoalCompleteUI", button);
        Play("wait 0.1");
        ASSERT_TRUE(effect);
        // Each object is projected by the camera that draws it, so the comparison is made in
        // screen pixels. Equal world positions would prove nothing if the two cameras stood apart.
        const Vec3 seen = Camera::Of(effect)->WorldToScreenPoint(effect->Position());
        const Vec3 wanted = Camera::Of(button)->WorldToScreenPoint(button->Position());
        EXPECT_LT(Vec2::Distance(seen.XY(), wanted.XY()), 1.f) << area;
    }
}

TEST_F(HudInPlay, TheShopOfALevelSellsOnlyAtTheFullPrice) {
    Play("enter Level_2_1\n heal\n clear");
    const auto chest = Component_Kivo_ShopMenu::GetCandidateShopItemDefinitions(ShopButtonID::ChestShop).at(0);
    // The price is set to be paid in emblems, the balance that the rounds below set and check.
    chest->CurrencyType = CurrencyID::Emblems;
    const int price = chest->GetCurrentCost();
    // The refused purchase must come first, because the board carries over between rounds. One
    // emblem short leaves the balance whole and no chest; the exact price then leaves 0 emblems
    // and one chest. The other way round, the sold chest would still be counted when none is
    // expected.
    for (const auto& [coins, left, bought] : {std::tuple(price - 1, price - 1, 0), std::tuple(price, 0, 1)}) {
        CurrencyCheats::Set(CurrencyID::Emblems, coins);
        Panel()->CompletePurchase_LevelUberShop(chest);
        Play(Format("wait 2\n expect /counts/{0} {1}\n expect /balances/emblems {2}", chest->PrefabName(), bought,
                    left));
    }
}

TEST_F(HudInPlay, TheShopOfALevelKeepsToPurchaseLimits) {
    Play("enter Level_1_4_Challenge\n press Start\n wait 7");
    const auto orb = Component_Kivo_ShopMenu::GetCandidateShopItemDefinitions(ShopButtonID::ChestShop).at(0);
    orb->Limit = 1;
    ASSERT_TRUE(Panel()->topRightUberShop_Items[0]->IsActiveSelf());
    // Both purchases are asked for with no frame between them, so the limit has to hold at once
    // and not only after the button has been hidden.
    Panel()->CompletePurchase_LevelUberShop(orb);
    Panel()->CompletePurchase_LevelUberShop(orb);
    Play(Format("wait 2\n expect /counts/{0} 1", orb->PrefabName()));
    EXPECT_FALSE(Panel()->topRightUberShop_Items[0]->IsActiveSelf());
}

TEST_F(HudInPlay, TheDailyTaskButtonMarksWhatIsLeftToDoOrToCollect) {
    LevelDataManager::Find("Level_1_1")->TimesWon = 1;
    Play("put Dragon_Grass_4_Root 8 22\n wait 1\n skip-tutorial");
    Shared<DailyGoalDefinition> flowers;
    ASSERT_TRUE(DailyGoalDefinition::TryGetDefinition("Daily_Flowers", flowers));
    struct Task {
        bool done, collected;
    };
    // One row of the table: the tasks of the day, how often today's step was claimed, and the two
    // marks expected. The pip stands for a task still to do, the shine for something to collect,
    // be it a finished task or the day's step.
    struct Case {
        const char* name;
        std::vector<Task> tasks;
        int todaysStepClaims;
        bool pip, shine;
    };
    // Collected tasks alone don't end the shine: with 0 claims of today's step it stays on, with 1
    // it goes out. An empty list shows neither mark, although its step is unclaimed too.
    const Case cases[] = {
        {"one to do", {{false, false}, {true, true}}, 0, true, false},
        {"one to collect", {{true, false}, {true, true}}, 0, false, true},
        {"all collected but the day's step", {{true, true}}, 0, false, true},
        {"all collected with the day's step", {{true, true}}, 1, false, false},
        {"no tasks yet", {}, 0, false, false},
    };
    const auto tasks = DailyGoalsManager::Instance();
    for (const Case& c : cases) {
        // The goals are built anew for each row, so nothing carries over from the row before. A
        // done task gets the full count that its definition asks for, any other gets 0.
        tasks->TodayGoals = Lists::Select(c.tasks, [&](const Task& task) {
            const auto goal = MakeShared<DailyGoals>(flowers);
            goal->TimesDoneSoFar = task.done ? goal->TimesToComplete() : 0;
            goal->m_received = task.collected;
            return goal;
        });
        // Yesterday's step is long claimed; only the step of today counts.
        tasks->PermanentCircle = {{.m_receivedTimes = 1}, {.m_receivedTimes = c.todaysStepClaims, .m_today = true}};
        // The marks are refreshed by a direct call and read without a frame in between, so the
        // game gets no chance to change the lists that were just written.
        Panel()->ShowOrHideDailyTask(true);
        ASSERT_TRUE(Panel()->btn_DailyTaskContainer->IsActiveSelf()) << c.name;
        EXPECT_EQ(Panel()->dailyTask_Pip->IsActiveSelf(), c.pip) << c.name;
        EXPECT_EQ(Panel()->dailyTask_shine->IsActiveSelf(), c.shine) << c.name;
    }
}

TEST_F(HudInPlay, GemsSpentInAShopShowOnTheHudAtOnce) {
    Play("press UberShopButton\n wait 1\n press TabChests\n press Dragon_Grass_Nest\n wait 1\n press Confirm\n wait 1");
    ASSERT_EQ(Currencies::GetCurrencyAmount(CurrencyID::Premium), 88);
    // Counts the gem bars that were checked. Without it the test would pass on a HUD that has
    // none, as the loop would compare nothing.
    int shown = 0;
    for (const auto& bar : Panel()->Object()->GetComponentsInChildren<Component_CurrencyBar>())
        if (bar->m_currencyType == CurrencyID::Premium) {
            EXPECT_EQ(bar->m_valueLabel->GetText(), "88") << bar->Object()->Path();
            ++shown;
        }
    EXPECT_GT(shown, 0);
}

// The book's badge counts the merges waiting on the board, as they come and go.
TEST_F(HudInPlay, TheBookBadgeFollowsTheMergesOnTheBoard) {
    // Folds visibility and text into one value, so a stale number on a hidden badge reads as
    // "hidden".
    const auto badge = [] {
        return Panel()->DragonBook_Pip->IsActiveSelf() ? Panel()->Label_DragonBook_PipCount->GetText() : "hidden";
    };
    // The badge counts whole groups of three: two pieces show nothing, the third makes 1, and
    // three more make six pieces and 2.
    Play("clear\n put Dragon_Grass_0 6 25\n put Dragon_Grass_0 7 24\n wait 1");
    EXPECT_EQ(badge(), "hidden");
    Play("put Dragon_Grass_0 7 26\n wait 1");
    EXPECT_EQ(badge(), "1");
    Play("fill Dragon_Grass_0 3\n wait 1");
    EXPECT_EQ(badge(), "2");
    Play("merge-all Dragon_Grass_0 3\n settle");
    EXPECT_EQ(badge(), "hidden");
}

// The shop's badge counts what the player can afford, so it follows every spend and every gain.
TEST_F(HudInPlay, TheShopBadgeFollowsPurchasesAndIncome) {
    const auto badge = [] { return std::stoi(Panel()->UberShopButton->Button_PipCount->GetText()); };
    const int atStart = badge();
    // With nothing affordable at the start, the badge could not fall after spending, and the next
    // check would have no meaning.
    ASSERT_GT(atStart, 0);
    Play("press UberShopButton\n settle\n press Dragon_Grass_0/Foot/Buy\n settle\n wait 1\n press "
         "Dragon_Grass_0/Foot/Buy\n"
         "settle\n press Close\n settle");
    const int afterSpending = badge();
    EXPECT_LT(afterSpending, atStart);
    Play("clear\n put Magic_Coin_4_Root 8 24\n wait 1\n tap 8 24\n settle\n wait 3");
    EXPECT_GT(badge(), afterSpending);
}

// Back in the camp from a won level, the tally counts the stars just earned.
TEST_F(HudInPlay, TheStarTallyCountsTheStarsOfAWonLevelOnTheWayHome) {
    EXPECT_FALSE(Panel()->StarTally_Obj->IsActiveSelf());
    Play("enter Level_1_1\n press GuidedControl\n wait 1\n merge-all PlainGrass 3\n"
         "merge-all ElderStatue_Broken_Root 3\n wait 30\n touch 640 650\n settle\n wait 3\n settle");
    ASSERT_EQ(DescribeGame(session)["area"].ToString(), "Level_Home");
    EXPECT_TRUE(Panel()->StarTally_Obj->IsActiveSelf());
    // The label is compared with the total, and the next line pins that total to 3, so the two
    // can't agree on a wrong number.
    EXPECT_EQ(Panel()->StarTally_Label->GetText(), ToText(LevelDataManager::TotalStarsEarned()));
    EXPECT_EQ(LevelDataManager::TotalStarsEarned(), 3);
}

// Energy comes back while the game is away, and its bar shows it on return.
TEST_F(HudInPlay, TheEnergyBarShowsWhatCameBackWhileAway) {
    const auto shown = [] { return Panel()->ChooseLevel_Bar_Energy->m_valueLabel->GetText(); };
    const auto balance = [] {
        return Format("{0}/{1}", Currencies::Energy(), Currencies::GetCurrencyCaps(CurrencyID::Energy));
    };
    // Gives the difference to 2, which is negative when the player holds more: from 10 it gives
    // -8. This leaves room for energy to come back.
    Play(Format("give energy {0}\n settle\n wait 3", 2 - Currencies::Energy()));
    ASSERT_EQ(Currencies::Energy(), 2);
    EXPECT_EQ(shown(), balance());
    Play("away 7200\n wait 3");
    EXPECT_GT(Currencies::Energy(), 2);
    EXPECT_EQ(shown(), balance());
}

TEST_F(HudInPlay, TheShopBadgeCountsOnlyWhatTheShopsTabsShow) {
    using Shop = Component_Kivo_UberShop;
    // Works out the expected badge on its own by adding up the counts of the shop's tabs.
    const auto offered = [] {
        int count = 0;
        for (int tab = 0; tab < Shop::kTabCount; ++tab)
            count += Shop::GetPipCountAtIndex(tab);
        return count;
    };
    const auto badge = [&] {
        const Ref<Component_Kivo_ShopButton> button = Panel()->UberShopButton;
        return button->Button_Pip->IsActiveSelf() ? button->Button_PipCount->GetText() : "none";
    };
    // A camp too small for the daily market, which rolls its offer on a new day all the same.
    Play("fill Dragon_Grass_2_Root 2\n give gems 500\n settle\n away 90000\n wait 3");
    // These three checks set the trap: the market holds offers and counts some as affordable, yet
    // its tab can't be opened. A badge that added that count would promise more than the shop
    // shows.
    ASSERT_FALSE(Component_Kivo_TimedShopMenu::smartTimedShopIds.empty());
    ASSERT_GT(Component_Kivo_TimedShopMenu::TimedShopCanAffordCount, 0);
    ASSERT_FALSE(Shop::GetCanActiveAtIndex(Shop::kTimedTab));
    EXPECT_EQ(badge(), offered() > 0 ? std::to_string(offered()) : "none");
    Play("press UberShopButton\n settle");
    EXPECT_EQ(badge(), offered() > 0 ? std::to_string(offered()) : "none");
}

// The camp race and the level race share one entry, which opens the camp race while it is open and else the level
// race. On the day that one race ends and the other's notice runs, the entry tells of the race that it opens: "Ended"
// over the camp race's results, the time to its start over its notice.
TEST_F(HudInPlay, TheRacesSharedEntryTellsOfTheRaceThatItOpens) {
    for (const auto& [id, level] : LevelDataManager::LevelData)
        if (level->IsPassLevel() && !level->IsChallenge)
            level->TimesWon = 1;
    Play("skip-tutorial\n wait 1");
    // Held through their common base, both races can be prepared by the same loop below.
    MatchedEventSystem& camp = *ActivitySystem_Competition::Instance();
    MatchedEventSystem& levels = *ActivitySystem_PKLevel::Instance();
    for (MatchedEventSystem* race : {&camp, &levels}) {
        race->isInitSystem = race->InitOpenDateSuccess = race->InOpenDate = true;
        race->InitRemoteConfigSuccess = race->InitFirstoreSuccess = true;
        race->hasClaimedLeaderBoardRewared = true;
        race->matchPlayer_me.tumlinPower = 100;
    }
    // The time is read once, so both schedules are measured from the same moment.
    const DateTime now = TimeSystem::ServerUtcNow();
    // The four times run in order: the notice begins, the race starts, the race ends, the results
    // close. Here the race ended an hour ago and its results stay for 23 more hours; in the next
    // schedule the notice began an hour ago and the start is 15 hours away.
    const Competition_ActivityDate ended{"", now.AddDays(-8), now.AddDays(-7), now.AddHours(-1), now.AddHours(23)};
    const Competition_ActivityDate notice{"", now.AddHours(-1), now.AddHours(15), now.AddDays(6), now.AddDays(7)};
    const auto label = [] { return Panel()->lbl_Activity_Competition->GetText(); };

    camp.activityDateTime = ended;
    levels.activityDateTime = notice;
    Play("wait 2");
    ASSERT_TRUE(camp.OpenActivityNow());
    ASSERT_EQ(levels.activityState, ActivityState::WarmUp);
    EXPECT_EQ(label(), ScriptLocalization::Get("Script/Event_end"));

    // The schedules change places. The camp race is still the one that opens, now in its notice,
    // so the entry must count down and not tell of the level race's results.
    camp.activityDateTime = notice;
    levels.activityDateTime = ended;
    Play("wait 2");
    ASSERT_TRUE(camp.OpenActivityNow());
    ASSERT_EQ(levels.activityState, ActivityState::ShowResult);
    // The start was set 15 hours ahead and the waits have used up a few seconds, so the time left
    // begins with 14h 59m. The seconds are left open.
    EXPECT_THAT(label(), testing::StartsWith("14h 59m"));
}

} // namespace

// A watched ad pays one energy to the wallet.
TEST_F(HudInPlay, AWatchedAdPaysOneEnergy) {
    Play(Format("give energy {0}\n settle", 2 - Currencies::Energy()));
    ASSERT_EQ(Currencies::Energy(), 2);
    // The claim is made directly and the balance read at once, so the payment can't depend on a
    // later frame.
    ShopPurchase::ClaimAdEnergy();
    EXPECT_EQ(Currencies::Energy(), 3);
}
