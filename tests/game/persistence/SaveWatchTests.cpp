#include "engine/app/Application.h"
#include "game/core/play/PlaySession.h"
#include "game/creatures/behaviour/Monster.h"
#include "game/creatures/homes/Component_MonsterHome.h"
#include "game/devtools/DeveloperConsole.h"
#include "game/economy/catalog/ShopSaveManager.h"
#include "game/events/passes/BattlePassActivity.h"
#include "game/goals/level/Goal.h"
#include "game/goals/level/GoalManager.h"
#include "game/hud/settings/Modal_Battery.h"
#include "game/level/Level.h"
#include "game/level/PlayLevel.h"
#include "game/persistence/records/files/SaveData_CampKeys.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/service/SaveSet.h"
#include "game/persistence/service/SaveWatch.h"
#include "game/persistence/service/ZoSaveLoad.h"
#include "game/persistence/stores/MMUtils.h"
#include "game/persistence/stores/StoreGate.h"
#include "game/persistence/sync/ZoSyncManager.h"
#include "game/services/analytics/InnerMetrics.h"
#include "game/world/board/Board.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/fog/Component_FogArea.h"
#include "game/world/fog/FogMap.h"
#include "game/world/globals/Globals.h"
#include "game/world/objects/DrawnObject.h"
#include "game/world/objects/MetaCell.h"
#include "support/GameFixture.h"

void PrintTo(const SaveWatch::Change& change, std::ostream* out) {
    *out << change.file << " " << change.key;
}

namespace {

// The watch looks at the camp as a test plays it, and names what it finds without stopping the test.
class SaveWatchInPlay : public GameTest {
protected:
    SaveWatchInPlay() {
        SaveWatch::SetOn(true, false);
        Play("skip-tutorial\n unfog\n wait 3");
    }
    ~SaveWatchInPlay() override { SaveWatch::SetOn({}, {}); }
};

struct PlantedChange {
    const char* what;
    std::function<void()> change;
    SaveWatch::Change named;
};

// A value of the set changed with no save asked for it is named, by its file and its key, once it has stood unsaved
// for the grace; the same change with a save asked for is saved and named by nothing.
TEST_F(SaveWatchInPlay, AChangeWithNoSaveAskedIsNamedByFileAndKeyAndOneWithASaveIsNot) {
    const std::vector<PlantedChange> planted{
        {"a field of the player record",
         [] { PlaySession::Current()->ShowingObjectInfoBar = !PlaySession::Current()->ShowingObjectInfoBar; },
         {ZoSaveLoad::PLAYER, "/0"}},
        {"a field of a feature's record",
         [] { BattlePassActivity::Instance()->nextLevelTimesDoneSoFar += 3; },
         {ZoSaveLoad::Activity_BattlePass, "/6"}},
    };
    for (const PlantedChange& plant : planted) {
        SCOPED_TRACE(plant.what);
        ASSERT_TRUE(SaveSet::SaveNow());
        Play("wait 1");
        ASSERT_THAT(SaveWatch::Differences(), testing::IsEmpty()) << "the camp was not as saved before the change";

        // Asked for, the change is saved within the delay of a request and is never named.
        plant.change();
        SaveSet::Request();
        Play("wait 5");
        EXPECT_THAT(SaveWatch::Named(), testing::Not(testing::Contains(plant.named)));
        EXPECT_THAT(SaveWatch::Differences(), testing::IsEmpty());

        plant.change();
        Play("wait 1.5");
        EXPECT_THAT(SaveWatch::Differences(), testing::Contains(plant.named));
        EXPECT_THAT(SaveWatch::Named(), testing::Not(testing::Contains(plant.named))) << "named within the grace";
        Play("wait 2");
        EXPECT_THAT(SaveWatch::Named(), testing::Contains(plant.named));
    }
    // Nothing else in the camp was named.
    EXPECT_THAT(SaveWatch::Named(), testing::ElementsAre(planted[0].named, planted[1].named));
}

// The watch sees what a save would write, also where the save brings a record up from the area first: a creature's
// record follows the creature, so a name changed with no save asked is named. Renamed in the book, the creature asks
// for the save that holds its new name, and nothing is named.
TEST_F(SaveWatchInPlay, ACreaturesNameIsWatchedAndARenameInTheBookAsksForItsSave) {
    Play("clear\n fill Dragon_Grass_1_Root 1\n wait 1");
    const Ref<Monster> creature = DrawnObject::GetDefObject("Dragon_Grass_1_Root").front()->AsMonster();
    ASSERT_TRUE(SaveSet::SaveNow());
    Play("wait 1");
    ASSERT_THAT(SaveWatch::Differences(), testing::IsEmpty());

    creature->FirstName = "Planted";
    const SaveWatch::Change named{ZoSaveLoad::MONSTERS, Concat("/0/", creature->GUID(), "/15/4")};
    Play("wait 1.5");
    EXPECT_THAT(SaveWatch::Differences(), testing::ElementsAre(named));
    Play("wait 2");
    EXPECT_THAT(SaveWatch::Named(), testing::ElementsAre(named));

    ASSERT_TRUE(SaveSet::SaveNow());
    Play("open Kivo/UIPanel_TumlinsBook\n settle\n press Card1/Rename\n settle\n press Name\n type Bo\n press OK\n"
         " settle\n back\n settle\n wait 5");
    EXPECT_EQ(creature->FirstName, "\"PlantedBo\"");
    EXPECT_THAT(SaveWatch::Differences(), testing::IsEmpty());
    EXPECT_THAT(SaveWatch::Named(), testing::ElementsAre(named));
    EXPECT_THAT(ZoSyncManager::Instance()->GameStateFile(ZoSaveLoad::MONSTERS).Json(), testing::HasSubstr("PlantedBo"));
}

// The switch knows three modes; any other word is refused with its name, never taken as the watch off, and an empty
// one leaves the build's own choice.
TEST(SaveWatch, TheSwitchTakesItsThreeModesAndRefusesAnyOther) {
    EXPECT_EQ(SaveWatch::ParseMode("1"), SaveWatch::Mode::Stops);
    EXPECT_EQ(SaveWatch::ParseMode(" log "), SaveWatch::Mode::Logs);
    EXPECT_EQ(SaveWatch::ParseMode("0"), SaveWatch::Mode::Off);
    EXPECT_EQ(SaveWatch::ParseMode(""), std::nullopt);
    for (const char* unknown : {"stop", "on", "off", "LOG", "2", "true"}) {
        SCOPED_TRACE(unknown);
        EXPECT_THAT([&] { SaveWatch::ParseMode(unknown); }, testing::ThrowsMessage<std::exception>(testing::HasSubstr(
                                                                Concat("TUMLINS_CHECK_SAVES is \"", unknown, "\""))));
    }
}

// A key of the camp that changes asks for a save of the set by itself, so that no feature has to: it is saved and never
// named. Setting the text that it holds asks for nothing.
TEST_F(SaveWatchInPlay, AKeyOfTheCampThatChangesAsksForItsSave) {
    CampKeys::SetInt("watched_key", 1);
    ASSERT_TRUE(SaveSet::SaveNow());
    CampKeys::SetInt("watched_key", 1);
    EXPECT_FALSE(SaveSet::IsRequested());
    CampKeys::SetInt("watched_key", 2);
    EXPECT_TRUE(SaveSet::IsRequested());
    Play("wait 5");
    EXPECT_THAT(SaveWatch::Differences(), testing::IsEmpty());
    EXPECT_THAT(SaveWatch::Named(), testing::IsEmpty());
}

// A record of the set that changes outside play's steps asks for its save as it changes: a metric, and a key of the
// camp that is read once from where an older version kept it. Setting what a record holds asks for nothing.
TEST_F(SaveWatchInPlay, ARecordThatChangesAsksForItsSave) {
    const struct {
        const char* what;
        std::function<void()> keep;
        std::function<void()> change;
    } cases[] = {
        {"a metric", [] { InnerMetrics::SetNumAdsWatched(InnerMetrics::NumAdsWatched()); },
         [] { InnerMetrics::SetNumAdsWatched(InnerMetrics::NumAdsWatched() + 1); }},
        {"a key read once from the key/value store",
         [] { CampKeys::GetInt("watched_old_key", 0, CampKeys::From::Nowhere); },
         [] {
             {
                 const StoreGate::Unwatched olderVersion("the stores as an older version left them");
                 MMUtils::SetInt("watched_old_key", 7);
             }
             EXPECT_EQ(CampKeys::GetInt("watched_old_key", 0, CampKeys::From::KeyValueStore), 7);
         }},
    };
    for (const auto& [what, keep, change] : cases) {
        SCOPED_TRACE(what);
        ASSERT_TRUE(SaveSet::SaveNow());
        keep();
        EXPECT_FALSE(SaveSet::IsRequested());
        change();
        EXPECT_TRUE(SaveSet::IsRequested());
        Play("wait 3");
        EXPECT_THAT(SaveWatch::Named(), testing::IsEmpty());
    }
}

// A fog opened by any way (a tap, the premium land, a key in a cloud dungeon's keyhole) asks for the save that finds
// its area open, and the watch names nothing once it has cleared.
TEST_F(GameTest, AFogOpenedByAnyWayAsksForItsSave) {
    SaveWatch::SetOn(true, false);
    Play("skip-tutorial\n wait 3");
    Ref<Component_FogArea> fogged;
    for (const Ref<Component_FogArea>& area : Board::Instance()->m_fogMap->AllAreas())
        if (area && area->IsFogAreaVisibility() && !fogged)
            fogged = area;
    ASSERT_TRUE(fogged);
    ASSERT_TRUE(SaveSet::SaveNow());
    fogged->Unfog();
    EXPECT_TRUE(SaveSet::IsRequested());
    Play("wait 10");
    EXPECT_THAT(SaveWatch::Named(), testing::IsEmpty());
    SaveWatch::SetOn({}, {});
}

// The driver's clear removes the camp's objects by hand, and asks for the save that finds them gone: the watch finds
// the camp as saved once the grace has passed. The camp's fogs stay, as a fog that clears asks for a save by itself.
TEST_F(GameTest, TheDriversClearAsksForTheSaveThatFindsTheCampCleared) {
    SaveWatch::SetOn(true, false);
    Play("skip-tutorial\n wait 3");
    ASSERT_TRUE(SaveSet::SaveNow());
    ASSERT_FALSE(SaveSet::IsRequested());
    const size_t freeCells = Board::Instance()->EmptyLivingCells.size();
    Play("clear");
    ASSERT_GT(Board::Instance()->EmptyLivingCells.size(), freeCells) << "nothing was cleared";
    Play("wait 4");
    EXPECT_THAT(SaveWatch::Differences(), testing::IsEmpty());
    EXPECT_THAT(SaveWatch::Named(), testing::IsEmpty());
    SaveWatch::SetOn({}, {});
}

struct StepOfPlay {
    const char* what;
    const char* camp;
    std::function<void()> play;
};

// Steps of play that change what the camp holds with no merge, no tap and no purchase ask for their save all the same:
// the watch finds the camp as saved once the grace has passed, and names nothing.
TEST_F(SaveWatchInPlay, StepsOfPlayThatMoveOrYieldAreSavedWithinTheGrace) {
    const std::vector<StepOfPlay> steps{
        {"an object dragged to an empty cell", "put Dreamflower_2 8 26", [this] { Play("drag 8 26 11 24"); }},
        {"a yield that a creature picks up and sets down", "put Dragon_Grass_1_Root 7 26\n put Dreamflower_2 8 26",
         [this] {
             const auto harvested = [this] { return DescribeGame(session)["counts"]["Life_Essence_Root"].AsInt(); };
             for (int frame = 0; frame < 3600 && harvested() == 0; ++frame)
                 Play("wait 0.02");
             ASSERT_EQ(harvested(), 1) << "no harvest in a minute";
         }},
        // Its name shows while it is selected, which is the screen's and no holding. A level's record holds its
        // creatures.
        {"a creature selected and let go in a level", "enter Level_2_1\n clear\n fill Dragon_Grass_1_Root 1",
         [this] {
             const Ref<DrawnObject> creature = DrawnObject::GetDefObject("Dragon_Grass_1_Root").front();
             creature->Select();
             Play("wait 3");
             creature->Deselect();
         }},
    };
    for (const StepOfPlay& step : steps) {
        SCOPED_TRACE(step.what);
        Play(Concat("clear\n ", step.camp, "\n wait 1"));
        ASSERT_TRUE(SaveSet::SaveNow());
        step.play();
        Play("wait 5");
        EXPECT_THAT(SaveWatch::Differences(), testing::IsEmpty());
        EXPECT_THAT(SaveWatch::Named(), testing::IsEmpty());
    }
}

// An object that comes to rest in the camp asks for its save however it gets there, also when nothing announces it:
// one that a record brings back (the content of an orb, a reward, a creature's load) is no creation, and a jump ends no
// swoop. The watch finds the camp as saved once the grace has passed.
TEST_F(SaveWatchInPlay, AnObjectThatComesToRestByAnyWayAsksForItsSave) {
    const auto fromARecord = [](const char* name) {
        const Ref<DrawnObject> object = DrawnObject::LoadFromSave_Entity(
            DrawnObject::Create_SaveData(MatchObjectDefinition::GetDefinition(name)), true);
        object->SetRootPosition(Board::MapGridToWorld(8, 26));
        return object;
    };
    // A board with no free cell, where what comes next goes into one orb.
    const auto full = [&] {
        Play(Concat("fill PlainGrass ", Board::Instance()->EmptyLivingCells.size()));
        Globals::JumpDropToFreeMetaCell(fromARecord("Life_Essence_Root"));
        Play("wait 3");
    };
    const struct {
        const char* what;
        std::function<void()> camp;
        std::function<void()> bring;
    } ways[] = {
        {"jumped onto a free cell", {}, [&] { Globals::JumpDropToFreeMetaCell(fromARecord("Life_Essence_Root")); }},
        {"set on a cell",
         {},
         [&] {
             const Ref<DrawnObject> object = fromARecord("Life_Essence_Root");
             object->OccupyMetaCell(Board::Instance()->GetNearestEmptyMetaCell(object->Position2D(), 1, 1));
         }},
        {"jumped to a free place off the grid",
         {},
         [&] { Globals::JumpDropToFreeMetaCell(fromARecord("Loot_Orb_1_Root")); }},
        {"swooped onto a free cell", {}, [&] { Globals::SwoopDropToFreeMetaCell(fromARecord("Life_Essence_Root")); }},
        {"piled into the orb of those that found no cell", full,
         [&] { Globals::JumpDropToFreeMetaCell(fromARecord("Life_Essence_Root")); }},
    };
    for (const auto& [what, camp, bring] : ways) {
        SCOPED_TRACE(what);
        Play("clear\n wait 1");
        if (camp)
            camp();
        ASSERT_TRUE(SaveSet::SaveNow());
        Play("wait 1");
        ASSERT_THAT(SaveWatch::Differences(), testing::IsEmpty());
        const size_t namedBefore = SaveWatch::Named().size();
        bring();
        Play("wait 5");
        EXPECT_THAT(SaveWatch::Differences(), testing::IsEmpty());
        const std::vector<SaveWatch::Change> named = SaveWatch::Named();
        EXPECT_THAT(std::vector(named.begin() + long(namedBefore), named.end()), testing::IsEmpty());
    }
}

// Steps of play whose own request is the only save that they ask for: the watch names nothing that they change.
// Without its request a step's change would stand unsaved past the grace.
TEST_F(SaveWatchInPlay, StepsWithARequestOfTheirOwnAreSaved) {
    const auto first = [](const char* name) { return DrawnObject::GetDefObject(name).front(); };
    const struct {
        const char* what;
        std::function<void()> before;
        std::function<void()> step;
    } steps[] = {
        {"a line of the developer's console",
         [] {
             Application::SetDeveloperMode(true);
             DeveloperConsole::Install();
             DeveloperConsole::Instance()->AddCommands(
                 "Watched",
                 {{"fliplock", {}, false, [](const std::vector<ConsoleValue>&) -> std::optional<std::string> {
                       PlaySession::Current()->ScrollLock_SavedState = !PlaySession::Current()->ScrollLock_SavedState;
                       return std::nullopt;
                   }}});
         },
         [this] {
             Play("key backquote\n wait 1");
             DeveloperConsole::Instance()->SetInput("fliplock");
             Play("key return\n key backquote");
         }},
        {"the info bar shown or hidden", [this] { Play("put Dreamflower_2 8 26\n tap 8 26\n wait 1"); },
         [this] { Play("press Arrow"); }},
        {"a loot orb dropped off the grid",
         [&] {
             const Ref<DrawnObject> orb = DrawnObject::LoadFromSave_Entity(
                 DrawnObject::Create_SaveData(MatchObjectDefinition::GetDefinition("Loot_Orb_1_Root")), true);
             orb->SetRootPosition(Board::MapGridToWorld(8, 26));
             Globals::JumpDropToFreeMetaCell(orb);
             Play("wait 3");
         },
         // Carried by the hand to another spot and let go there, where it rests.
         [&] {
             const Ref<DrawnObject> orb = first("Loot_Orb_1_Root");
             orb->SetRootPosition(orb->Position2D() + Vec2(1.5f, 0.5f));
             orb->PlayerDroppedFromDrag();
         }},
        // As a start puts a sleeper back in its home: the home then sets its wake time.
        {"a sleeper's wake time", [this] { Play("put MonsterHouse_1 9 22\n put Dragon_Grass_1_Root 7 26\n wait 3"); },
         [&] {
             first("MonsterHouse_1")
                 ->Home()
                 ->EnterHome(first("Dragon_Grass_1_Root")->AsMonster(), HomeEnterReasonID::Sleep, true);
         }},
        // Lifted, it leaves the area for the creature's record.
        {"a yield that a creature picks up",
         [this] { Play("put Life_Essence_Root 8 26\n put Dragon_Grass_1_Root 7 26"); },
         [&] { first("Dragon_Grass_1_Root")->AsMonster()->CarryAndDrop(first("Life_Essence_Root")); }},
        // The sale saves at once; the creature shrinks for a moment after it, and only then leaves the camp's power,
        // which the camp's statistics and its goals of power hold.
        {"the camp's power lowered by a creature sold", [this] { Play("put Dragon_Grass_1_Root 7 26\n wait 3"); },
         [&] { first("Dragon_Grass_1_Root")->TrySell(true); }},
        {"a level marked to leave the disk", [this] { Play("enter Level_2_1\n clear\n wait 1"); },
         [] { PlayLevel::ActiveLevel()->BringHomeMenuDone(); }},
        // The toggle stands beside the mail's button, and a change of it is held in the player record.
        {"an option of the settings", [this] { Play("press Settings\n wait 2"); },
         [this] { Play("press CampVorivOverlapToggle\n wait 3\n back"); }},
        // The battery's choice, taken with its Okay while the settings stay open under it.
        {"the battery's setting", [this] { Play("press Settings\n wait 1\n press Battery\n wait 1"); },
         [this] { Play("press Performance\n press Okay\n wait 1"); }},
        // And back, from high performance to battery saving, with the settings still open from the step above.
        {"the battery's setting turned off",
         [this] {
             Modal_Battery::IsHighPerformance = true;
             Play("press Battery\n wait 1");
         },
         [this] { Play("press Performance\n press Okay\n wait 1"); }},
        // As the egg shop's ready card records it when tapped; the unlock is the player's for good.
        {"a shop item's unlock that the player taps", [] {},
         [] { ShopSaveManager::NewUnlockActivated("egg_crimson"); }},
    };
    for (const auto& [what, before, step] : steps) {
        SCOPED_TRACE(what);
        Play("clear\n wait 1");
        before();
        ASSERT_TRUE(SaveSet::SaveNow());
        Play("wait 1");
        const size_t namedBefore = SaveWatch::Named().size();
        step();
        Play("wait 5");
        const std::vector<SaveWatch::Change> named = SaveWatch::Named();
        EXPECT_THAT(std::vector(named.begin() + long(namedBefore), named.end()), testing::IsEmpty());
    }
    Application::SetDeveloperMode(false);
}

// A camp whose goal of power stands in its slots: a sold creature takes its power out of the goal's count as well as
// out of the camp's statistics, and the saves hold both.
TEST_F(GameTest, ACreatureSoldUnderAGoalOfPowerLeavesTheGoalsCountSaved) {
    Play("skip-tutorial\n clear\n fill Dragon_Grass_1_Root 2\n wait 3");
    const auto goalOfPower = [] {
        return Lists::Find(GoalManager::StarGoals(),
                           [](const Shared<Goal>& goal) { return goal->GoalType == GameActionTypeID::DragonPower; });
    };
    // The chain that holds one comes to it by skipping the goals before it.
    for (int skipped = 0; !goalOfPower() && skipped < 8; ++skipped) {
        const Shared<Goal> before = Lists::Find(GoalManager::StarGoals(), [](const Shared<Goal>& goal) {
            return goal->ChainID == GoalChainID::C && !goal->Complete();
        });
        ASSERT_TRUE(before) << "the chain of the camp's power is not shown";
        before->Skip();
        Play("wait 3");
    }
    const Shared<Goal> goal = goalOfPower();
    ASSERT_TRUE(goal);
    ASSERT_FALSE(goal->Complete());
    SaveWatch::SetOn(true, false);
    ASSERT_TRUE(SaveSet::SaveNow());
    Play("wait 1");
    const int counted = goal->TimesDoneSoFar;
    DrawnObject::GetDefObject("Dragon_Grass_1_Root").front()->TrySell(true);
    Play("wait 5");
    EXPECT_LT(goal->TimesDoneSoFar, counted);
    EXPECT_THAT(SaveWatch::Named(), testing::IsEmpty());
    SaveWatch::SetOn({}, {});
}

// What a save's own build sets off (a record that counts something as it is made, and asks for a save) comes after
// the values that the save took: it is saved by the save after it, not left with its request answered.
TEST_F(SaveWatchInPlay, AChangeThatASavesBuildSetsOffIsSavedByTheNext) {
    bool counted = false;
    SaveSet::Add("built_while_saving", [&counted]() -> Shared<IBinarySerialization> {
        if (!std::exchange(counted, true)) {
            CampKeys::SetInt("counted_while_saving", 1);
            SaveSet::Request();
        }
        return MakeShared<SaveData_CampKeys>();
    });
    ASSERT_TRUE(SaveSet::SaveNow());
    SaveSet::Add("built_while_saving", nullptr);
    EXPECT_TRUE(SaveSet::IsRequested());
    Play("wait 5");
    EXPECT_THAT(SaveWatch::Named(), testing::IsEmpty());
    EXPECT_THAT(SaveWatch::Differences(), testing::IsEmpty());
}

} // namespace
