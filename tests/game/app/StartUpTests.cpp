#include "engine/widgets/ScrollView.h"
#include "game/app/Game.h"
#include "game/app/loader/FatalFailurePopup.h"
#include "game/app/loader/GameLoader.h"
#include "game/core/play/PlaySession.h"
#include "game/core/services/IStartupLogging.h"
#include "game/core/services/ZoServices.h"
#include "game/devtools/ConsoleCommands.h"
#include "game/economy/catalog/CatalogItem.h"
#include "game/economy/catalog/PlayerUtils.h"
#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/economy/gifts/DailyChestDefinition.h"
#include "game/economy/shop/Component_Kivo_BuildMenu.h"
#include "game/economy/shop/Component_Kivo_ShopMenu.h"
#include "game/economy/shop/Component_Kivo_TimedShopMenu.h"
#include "game/goals/quest/DailyQuestManager.h"
#include "game/goals/tips/TomeTip.h"
#include "game/hud/settings/Modal_Battery.h"
#include "game/hud/settings/Modal_Settings.h"
#include "game/level/Level.h"
#include "game/level/LevelDataManager.h"
#include "game/services/analytics/InnerMetrics.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/definitions/ProjectileDefinition.h"
#include "game/world/discovery/DiscoveryChain.h"
#include "game/world/loot/LootListDefinition.h"
#include "game/world/loot/LootTable.h"
#include "game/world/objects/DrawnObject.h"
#include "game/world/objects/TapArrowBehindLessons.h"
#include "support/GameFixture.h"

#include <fstream>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

TEST_F(GameTest, ANewPlayerReachesTheCampWithinTwoSecondsOfFrames) {
    Play("expect /area Level_Home");
    EXPECT_LE(Time::FrameCount(), 120);
}

// The features below the application object reach it only through what it registers as it is made.
TEST_F(GameTest, TheFeaturesReachTheRunningGameThroughWhatItRegisters) {
    Play("expect /area Level_Home");
    const Ref<Game> game = Game::Instance();
    EXPECT_TRUE(PlaySession::Current() == game);
    ASSERT_TRUE(game->CurrentLevel);
    EXPECT_EQ(PlayLevel::ActiveLevel(), game->CurrentLevel);
    EXPECT_EQ(DrawnObject::CurrentLevel(), game->CurrentLevel);
    EXPECT_EQ(DrawnObject::CurrentLevelData(), game->CurrentLevel->Data);
    ASSERT_TRUE(game->DailyQuestManager);
    EXPECT_EQ(DailyQuestManager::Current(), game->DailyQuestManager);

    EXPECT_FALSE(PlayState::AndroidBackButtonOrESCPressed());
    ConsoleCommands::TEST_SimulateAndroidBackButtonPress = true;
    EXPECT_TRUE(PlayState::AndroidBackButtonOrESCPressed());
    ConsoleCommands::TEST_SimulateAndroidBackButtonPress = false;
}

TEST_F(GameTest, ChildModeTakesOnlyTheSpelledCode) {
    Play("skip-tutorial\n press Settings\n settle\n wait 3\n wheel -3\n wait 1\n press ChildMode\n settle\n press "
         "Toggle\n settle");
    Play("press Digits\n type 12345\n press Confirm");
    EXPECT_TRUE(Game::CanMakePurchase());

    std::string code = Scenes::Find("Code")->GetComponent<Label>()->GetText();
    for (int digit = 0; digit < 10; ++digit)
        code = Text::Replace(code, ScriptLocalization::Get(Concat("Script/Number_", digit)), ToText(digit));
    Play("press Digits\n type \"" + code + "\"\n press Confirm");
    EXPECT_FALSE(Game::CanMakePurchase());
}

// The first time, the settings list peeks down to show that there is more, and then settles at its top.
TEST_F(GameTest, TheSettingsListPeeksDownOnceAndSettlesAtItsTop) {
    Play("skip-tutorial\n press Settings\n wait 0.8");
    const Ref<ScrollView> list = Scenes::Find("ScrollView")->GetComponent<ScrollView>();
    EXPECT_GT(list->Offset(), 0);
    Play("wait 3");
    EXPECT_NEAR(list->Offset(), 0, 1);
}

// On a computer there is no games account to hold achievements and a leaderboard, and no sharing app: the settings
// show none of their buttons, which would only say that they are not there, in whatever language.
TEST_F(GameTest, TheSettingsShowNoButtonWhoseFeatureTheComputerLacks) {
    Play("skip-tutorial\n press Settings\n settle");
    const Ref<Modal_Settings> settings = Scenes::FindComponent<Modal_Settings>();
    ASSERT_TRUE(settings);
    const auto shown = [&settings](const char* name) {
        const Ref<SceneObject> button = settings->Object()->Find(name);
        return button && button->IsActiveInHierarchy();
    };
    EXPECT_TRUE(shown("Language"));
    EXPECT_TRUE(shown("ContactUs"));
    for (const char* name : {"Achievements", "Leaderboard", "Share"})
        EXPECT_FALSE(shown(name)) << name;
}

// The settings list opens at its top with whole rows only: every option and button stands either wholly inside its
// window or wholly below it, never as a sliver at the edge, and the rest is still reached by scrolling. So too with
// the rewarded-ads row that a paying player's list has besides.
TEST_F(GameTest, TheSettingsListOpensWithWholeRowsOnly) {
    Play("skip-tutorial");
    for (const bool paying : {false, true}) {
        InnerMetrics::SetNumPurchasesMade(paying ? 1 : 0);
        InnerMetrics::SetTotalPurchasePrice(paying ? 4.99f : 0);
        Play("press Settings\n settle");
        const Ref<ScrollView> view = Scenes::Find("ScrollView")->GetComponent<ScrollView>();
        ASSERT_TRUE(view);
        view->ResetPosition();
        view->LayOutNow();
        const Rect window = view->ScreenRect();
        int whole = 0;
        for (const char* grid : {"Options", "Buttons"})
            for (const Ref<SceneObject>& item : view->content->Object()->Find(grid)->Children()) {
                if (!item->IsActiveInHierarchy())
                    continue;
                const Rect drawn = item->GetComponent<Widget>()->ScreenRect();
                // Pixels that grow upwards.
                const bool inside = drawn.min.y >= window.min.y - 0.5f, below = drawn.max.y <= window.min.y + 0.5f;
                EXPECT_TRUE(inside || below) << item->Name() << (paying ? " for a paying player" : "");
                whole += inside;
            }
        EXPECT_GE(whole, 12);
        EXPECT_GT(view->MaxOffset(), 0);
        UIManager::Instance()->CloseAllUI();
        Play("settle");
    }
}

TEST_F(GameTest, TheBatteryChoiceShowsItsDashesAndOnlyOkayKeepsIt) {
    const auto bars = [] {
        return Scenes::Find("BatteryBar")->GetComponent<Label>()->GetText() + " " +
               Scenes::Find("FrameRateBar")->GetComponent<Label>()->GetText();
    };
    // A new install starts by saving the battery.
    Play("skip-tutorial\n open Kivo/UIPanel_Battery\n settle");
    EXPECT_EQ(bars(), "--------- ------");
    Play("press Performance\n settle");
    EXPECT_EQ(bars(), "------ ---------");
    Play("back\n settle\n open Kivo/UIPanel_Battery\n settle");
    EXPECT_FALSE(Modal_Battery::IsHighPerformance);
    EXPECT_EQ(bars(), "--------- ------");
    Play("press Performance\n press Okay\n settle");
    EXPECT_TRUE(Modal_Battery::IsHighPerformance);
}

// Launches on a copy of the content in which that file is garbage, and gives what the fatal popup says.
std::string FatalReasonWithBroken(const std::string& file) {
    LaunchOptions options;
    options.Apply();
    const std::filesystem::path content = Application::DataFolder() / "content";
    std::filesystem::copy(Assets::Folder(), content, std::filesystem::copy_options::recursive);
    std::ofstream(content / file) << "<garbage";
    Assets::SetFolder(content);

    Session session(options, 1, std::nullopt);
    session.Wait(5);
    const auto popup = Scenes::FindComponent<FatalFailurePopup>();
    return popup ? popup->Object()->Find("Reason")->GetComponent<Label>()->GetText() : "no popup";
}

TEST(StartUp, ABadConfigurationShowsTheFatalPopup) {
    EXPECT_THAT(FatalReasonWithBroken("tables/net_config.json"), testing::HasSubstr("net_config.json"));
}

TEST(StartUp, ACampThatCannotBeBuiltShowsTheFatalPopup) {
    EXPECT_THAT(FatalReasonWithBroken("maps/Level_Homev5.tmx"), testing::HasSubstr("Level_Homev5"));
}

// How much the loading of a start of the game filled, table by table, and how many times the camp has been entered.
std::map<std::string, int> WhatTheStartLoaded() {
    const auto sum = [](const auto& table, const auto& count) {
        int total = 0;
        for (const auto& [key, value] : table)
            total += count(value);
        return total;
    };
    const auto size = [](const auto& list) { return Lists::Count(list); };
    using Timed = Component_Kivo_TimedShopMenu;
    return {
        {"object definitions", MatchObjectDefinition::Definitions.Count()},
        {"object codes", MatchObjectDefinition::ObjCodeDict.Count()},
        {"objects by category", sum(MatchObjectDefinition::CategoryObjects, size)},
        {"places in discovery chains",
         sum(DiscoveryChain::DiscoveryChains, [](const auto& chain) { return chain->ChainSize; })},
        {"market prices", MarketUtils::Prices.Count()},
        {"projectiles", ProjectileDefinition::Definitions.Count()},
        {"loot tables", LootTable::LootTables.Count()},
        {"loot lists", LootListDefinition::Definitions.Count()},
        {"tips", TomeTip::Tips.Count()},
        {"tip codes", TomeTip::tipCodeDict.Count()},
        {"levels", LevelDataManager::LevelData.Count()},
        {"stars of the levels", LevelDataManager::TotalLevelStarsPossible},
        {"stars of the camp", LevelDataManager::TotalHomeStarsPossible},
        {"build catalogue rows", size(Component_Kivo_BuildMenu::MenuItemDefinitions)},
        {"shop rows by tag", sum(Component_Kivo_ShopMenu::MenuItemDefinitionsPerTag, size)},
        {"timed shop rows", size(Timed::Slot1MenuItemDefinitions) + size(Timed::Slot2MenuItemDefinitions) +
                                size(Timed::Slot3MenuItemDefinitions) + size(Timed::SlotMysteryMenuItemDefinitions)},
        {"daily chests", size(DailyChestDefinition::Definitions)},
        {"gem packs", PremiumCurrencyPackDefinition::DefinitionMap.Count()},
        {"camp entries", PlayState::m_numOfTimesPlayerEnteredCamp},
    };
}

// A game started after another in one process, as a test run after others is, loads its content into empty tables
// and starts from a new game's state of play: the first game's last area does not take the second's first frames.
// The first game's definitions go with their tables, those in merge chains as well.
TEST(StartUp, ASecondGameInTheProcessLoadsAndStartsAsTheFirstDid) {
    std::map<std::string, int> first;
    std::vector<std::string> firstErrors;
    std::map<std::string, std::weak_ptr<MatchObjectDefinition>> firstDefinitions;
    {
        LaunchOptions options;
        options.Apply();
        Session session(options, 1, std::nullopt);
        session.Settle();
        first = WhatTheStartLoaded();
        firstErrors = session.Errors();
        for (const auto& [name, definition] : MatchObjectDefinition::Definitions)
            firstDefinitions[name] = definition.Pointer();
    }
    EXPECT_THAT(firstErrors, testing::IsEmpty());
    Engine::EndWorld();

    LaunchOptions options;
    options.dataFolder = Application::DataFolder() / "second";
    std::filesystem::create_directories(options.dataFolder);
    options.Apply();
    Session session(options, 1, std::nullopt);
    session.Settle();
    EXPECT_EQ(WhatTheStartLoaded(), first);
    EXPECT_THAT(session.Errors(), testing::IsEmpty());
    std::vector<std::string> stillHeld;
    for (const auto& [name, definition] : firstDefinitions)
        if (!definition.expired())
            stillHeld.push_back(name);
    EXPECT_THAT(stillHeld, testing::IsEmpty());
}

// The analytics that are sent after a game's world has ended, as by the services of a test or of a start that follows,
// read nothing of that game: its managers and objects went with it.
TEST(StartUp, AnalyticsAfterAGameHasEndedReadNothingOfIt) {
    {
        LaunchOptions options;
        options.Apply();
        Session session(options, 1, std::nullopt);
        session.Settle();
    }
    Engine::EndWorld();
    std::string errors;
    Log::AddSink([&](Log::Severity severity, const std::string& message) {
        if (severity == Log::Severity::Error)
            errors += message + '\n';
    });
    ZoAnalyticsHelper::Level_Start(1, "L1");
    EXPECT_EQ(errors, "");
}

// Nor do the frames of a world after a game, which holds none of its objects, make any of them again.
class EndedGame : public GameTest {};

TEST_F(EndedGame, ItsArrowsMakeNothingInTheFramesOfTheNextWorld) {
    Play("skip-tutorial\n enter Level_Event_Moon\n settle");
    ASSERT_FALSE(Scenes::FindComponents<TapArrowBehindLessons>().empty());
    Engine::EndWorld();
    Engine::StepFrames(2);
    EXPECT_EQ(Scenes::ObjectCount(), 0);
}

// While the loader shows, the start-up code writes its diagnostics lines through the start-up logging service, which
// the loader gives to the services as the program starts: the lines land in the loader's three labels.
// The lock and the log are the data folder's own files: a link at either name, or a second name of a file elsewhere,
// leaves what is elsewhere as it was, neither made, locked nor written. A link at the log laid before the start is
// kept aside, so one is put there once the game runs.
TEST(StartUp, TheLockAndTheLogChangeNothingElsewhere) {
    const std::filesystem::path root = Application::DataFolder();
    const std::filesystem::path elsewhere = root / "elsewhere";
    enum Laid { Link, SecondName, LinkWhileRunning };
    const struct {
        const char* what;
        const char* name;
        Laid laid;
        bool there;
    } cases[] = {
        {"a link at the lock to a file not there", "lock", Link, false},
        {"a link at the lock", "lock", Link, true},
        {"a second name at the lock", "lock", SecondName, true},
        {"a second name at the log", "game.log", SecondName, true},
        {"a link at the log while the game runs", "game.log", LinkWhileRunning, true},
    };
    int played = 0;
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        LaunchOptions options;
        options.dataFolder = root / ToText(++played);
        std::filesystem::create_directories(options.dataFolder);
        const std::filesystem::path target = elsewhere / ToText(played);
        std::filesystem::create_directories(elsewhere);
        if (test.there)
            ASSERT_TRUE(Files::WriteAtomic(target, "elsewhere"));
        const std::filesystem::path laid = options.dataFolder / test.name;
        if (test.laid == Link)
            std::filesystem::create_symlink(target, laid);
        else if (test.laid == SecondName)
            std::filesystem::create_hard_link(target, laid);
        options.Apply();
        if (test.laid == LinkWhileRunning) {
            std::filesystem::remove(laid);
            std::filesystem::create_symlink(target, laid);
        }
        Log::Warning("a line of the log");
        EXPECT_EQ(Files::Exists(target), test.there);
        if (test.there) {
            EXPECT_EQ(Files::Read(target), "elsewhere");
            const int opened = open(target.c_str(), O_RDONLY | O_CLOEXEC);
            EXPECT_EQ(flock(opened, LOCK_EX | LOCK_NB), 0) << "the file elsewhere is not locked";
            close(opened);
        }
    }
}

TEST(StartUp, TheStartUpLogWritesItsLinesOnTheLoader) {
    LaunchOptions options;
    options.Apply();
    Session session(options, 1, std::nullopt);
    for (int frame = 0; frame < 600 && !(GameLoader::Instance() && ZoServices::isReady()); ++frame)
        session.StepFrames(1);
    ASSERT_TRUE(ZoServices::isReady());
    const Ref<GameLoader> loader = GameLoader::Instance();
    ASSERT_TRUE(loader);

    const Shared<IStartupLogging> log = ZoServices::GetStartupLogging();
    ASSERT_TRUE(log);
    log->Log("Tables read");
    log->DisplayUserId("player-17");
    log->DisplayAppVersion("2.4.1");
    EXPECT_EQ(loader->LogLabel->GetText(), "Tables read");
    EXPECT_EQ(loader->UserIdLabel->GetText(), "player-17");
    EXPECT_EQ(loader->VersionLabel->GetText(), "2.4.1");
    EXPECT_THAT(session.Errors(), testing::IsEmpty());
}

} // namespace
