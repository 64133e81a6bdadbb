#include "game/core/data/ConfigRow.h"
#include "game/core/data/EnemyDirectorStates.h"
#include "game/core/data/ObjectEnums.h"
#include "game/creatures/behaviour/Monster.h"
#include "game/creatures/behaviour/MonsterStateID.h"
#include "game/creatures/behaviour/Shouts.h"
#include "game/creatures/camp/Component_FirstDragonAnimation.h"
#include "game/creatures/enemies/Enemy.h"
#include "game/creatures/enemies/EnemyDefinition.h"
#include "game/creatures/enemies/EnemyDirector.h"
#include "game/goals/tutorial/TutorStep.h"
#include "game/goals/tutorial/UI_TutorManager.h"
#include "game/level/LevelData.h"
#include "game/level/LevelDataManager.h"
#include "game/level/input/CameraManager.h"
#include "game/persistence/records/level/SaveData_EnemyDirector.h"
#include "game/persistence/records/objects/SaveData_DrawnObject.h"
#include "game/persistence/service/SaveSet.h"
#include "game/presentation/effects/FloatingText.h"
#include "game/world/board/Board.h"
#include "game/world/board/Cell.h"
#include "game/world/components/WorkableOn.h"
#include "game/world/definitions/CategoryID.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/fog/Component_FogArea.h"
#include "game/world/fog/FogMap.h"
#include "game/world/globals/Globals.h"
#include "game/world/loot/LootBundle.h"
#include "game/world/loot/LootOrb.h"
#include "game/world/objects/DrawnObject.h"
#include "support/GameFixture.h"

namespace {

class CreatureTest : public GameTest {
protected:
    void OpenCamp() { Play("skip-tutorial\nunfog\nheal\nclear\nput MonsterHouse_4 9 22"); }

    // Ten seconds of the lesson that shows its world mask now, in which no creature stands on the ground it lights.
    void ExpectNoCreatureOnTheLessonsGround(const Rect& ground) {
        for (int sample = 0; sample < 100; ++sample) {
            ASSERT_TRUE(UI_TutorManager::Instance()->IsCurrentRunningShowWorldMaskStep()) << "sample " << sample;
            for (const Ref<Monster> creature : Monster::Monsters) {
                const Vec2 grid = Board::MapWorldToGrid(creature->Position2D());
                ASSERT_FALSE(ground.Contains(grid)) << "at " << grid.x << "," << grid.y << ", sample " << sample;
            }
            Play("wait 0.1");
        }
    }
};

// A creature that stands on a drop hides it in part: a press on the drop takes the drop, a press on the creature above
// it the creature, and a creature that only walks in front of an object is still the creature.
TEST_F(CreatureTest, APressOnADropThatACreatureStandsOnTakesTheDrop) {
    OpenCamp();
    Play("put Life_Essence_Root 7 24\nput Bush_3 7 25\nput Dragon_Grass_1_Root 9 30\nwait 0.1");
    const Ref<DrawnObject> drop = Board::Instance()->GetCell(7, 24)->Occupant();
    const Ref<DrawnObject> bush = Board::Instance()->GetCell(7, 25)->Occupant();
    const Ref<Monster> creature = Monster::Monsters.back();
    const auto under = [](Vec2 world) {
        const Vec3 pixel = CameraManager::Camera()->WorldToScreenPoint(Vec3(world));
        return Globals::GetObjectUnderScreenPoint(pixel.x, pixel.y);
    };
    const auto covers = [&](Vec2 point) {
        return Lists::Any(Collider::AllAt(point),
                          [&](Ref<Collider> hit) { return hit->GetComponent<DrawnObject>() == creature; });
    };

    creature->SetRootPosition(drop->RootPosition());
    creature->UpdateZ(true);
    const Vec2 onDrop = drop->DrawnCenter().XY();
    ASSERT_TRUE(covers(onDrop));
    EXPECT_EQ(under(onDrop), drop);
    const Rect body = Globals::GetTotalColliderBounds(creature->Object()).ToRect();
    const Vec2 head(body.Center().x, body.max.y - 0.05f * body.Height());
    ASSERT_FALSE(
        Lists::Any(Collider::AllAt(head), [&](Ref<Collider> hit) { return hit->GetComponent<DrawnObject>() == drop; }));
    EXPECT_EQ(under(head), creature);

    // Its feet in the cell below the bush, the creature stands in front of it.
    const Vec2 onBush = bush->DrawnCenter().XY();
    if (covers(onBush))
        EXPECT_EQ(under(onBush), creature);
    ASSERT_THAT(session.Errors(), testing::IsEmpty());
}

TEST_F(CreatureTest, AnUndefendedLevelIsOverrunUntilDefendersCome) {
    Play("skip-tutorial\nenter Level_3_9");
    for (const Ref<Monster> defender : std::vector(Monster::Monsters))
        defender->DestroyDrawnObject(DeathReasonID::Sold);
    // The defenders are taken away by hand, and saved gone as a sale would save them.
    SaveSet::Request();
    const size_t deadAtFirst = Board::Instance()->DeadCells.size();
    const int enemiesAtFirst = Enemy::GetNumLivingEnemies();

    Play("wait 90");
    EXPECT_GT(Enemy::GetNumLivingEnemies(), enemiesAtFirst);
    EXPECT_GT(Board::Instance()->DeadCells.size(), deadAtFirst);

    Play(R"(fill Dragon_Crimson_3_Root 2
            wait 120
            expect /creatures/enemies 0
            expect /counts/Zarorod_Cave_1 0
            expect /creatures/orphaned_reservations 0)");
}

TEST_F(CreatureTest, ACreatureLetsGoOfATargetThatMergesAway) {
    OpenCamp();
    Play(R"(put Dragon_Grass_1_Root 9 30
            put Dreamflower_3 6 24
            wait 0.1
            doubletap 6 24
            wait 0.2
            expect /creatures/doing/Harvest 1
            put Dreamflower_3 7 24
            put Dreamflower_3 8 22
            drag 8 22 8 24
            settle
            expect /counts/Dreamflower_4 1
            expect /creatures/orphaned_reservations 0)");
}

TEST_F(CreatureTest, ResettingCapacityReleasesReservations) {
    OpenCamp();
    Play("put Dragon_Grass_1_Root 9 30\nput Dreamflower_3 6 24\nwait 0.1\ndoubletap 6 24\nexpect "
         "/creatures/doing/Harvest 1");
    Monster::ResetAllMonsterCapacity();
    Play("expect /creatures/orphaned_reservations 0");
}

// A slow new player must not find the camp asleep in the middle of its lessons: the nap is what ends them.
TEST_F(CreatureTest, InANewCampNobodyNapsBeforeItsLessonsAreOver) {
    Play("skip-tutorial\nput Dragon_Grass_1_Root 8 24\nput Dreamflower_3 6 24\nput Dreamflower_3 9 23\nwait 0.1");
    UI_TutorManager::UpdateTutorState(TutorStep::Tip_HomeLevelGoal, true);
    const Ref<Monster> creature = Monster::Monsters.front();
    creature->m_workCapacityLeft = 1;
    Play("doubletap 6 24\nwait 20\nexpect /creatures/doing/Sleep 0");
    EXPECT_EQ(creature->m_workCapacityLeft, 1);

    LevelDataManager::Find("Level_1_1")->TimesWon = 1;
    creature->m_workCapacityLeft = 1;
    Play("doubletap 9 23\nwait 20\nexpect /creatures/doing/Sleep 1");
}

// The info bar counts the jobs left against the kind's capacity, also for a Tumlin that has more left than that.
TEST_F(CreatureTest, TheInfoBarCountsTheJobsLeftAgainstTheKindsCapacity) {
    OpenCamp();
    Play("put Dragon_Grass_1_Root 9 30\nwait 0.1");
    const Ref<Monster> creature = Monster::Monsters.front();
    const int kind = creature->MonsterDef()->WorkCapacity;
    for (const int extra : {0, 4}) {
        creature->RefreshWorkCapacity(extra);
        EXPECT_THAT(creature->GetDescriptionForInfoBar(),
                    testing::StartsWith(Format("{0} of {1} ", kind + extra, kind)))
            << extra << " more than the kind's";
    }
}

TEST_F(CreatureTest, ACreatureBuildsWhatWasBought) {
    OpenCamp();
    Play(R"(fill Dragon_Rock_1_Root 1
            press UberShopButton
            settle
            press TabBuild
            settle
            press CoinStorage_1/Buy
            wait 1
            expect /counts/Build_Site_1x1 1
            press Close
            wait 40
            expect /counts/Build_Site_1x1 0
            expect /counts/CoinStorage_1 1)");
}

TEST_F(CreatureTest, WhatIsBeingCarriedSurvivesLeavingTheCamp) {
    OpenCamp();
    Play("put Dragon_Grass_1_Root 7 26\nput Dreamflower_3 6 24\nwait 0.1\ndoubletap 6 24");
    for (int frame = 0; frame < 1200 && !Monster::Monsters.front()->m_carryObject; ++frame)
        session.StepFrames(1);
    const std::string load = Monster::Monsters.front()->m_carryObject->GetPrefabName();

    Play("enter Level_1_4\nenter Level_Home");
    ASSERT_EQ(Monster::NumMonsters(), 1);
    EXPECT_EQ(DrawnObject::GetDefObject(load).size(), 1u);
    Play("wait 5\nexpect /counts/" + load + " 1");
}

// With nowhere left to put it down, what a creature carries goes into a loot orb when it must let go, whether it is
// picked up or sold.
TEST_F(CreatureTest, WhatACreatureCarriesOnAFullBoardGoesIntoAnOrb) {
    for (const bool sold : {false, true}) {
        SCOPED_TRACE(sold ? "sold" : "picked up");
        OpenCamp();
        Play("put Dragon_Grass_1_Root 7 26\nwait 0.1");
        const Ref<Monster> creature = Monster::Monsters.back();
        creature->CarryAndDrop(DrawnObject::Create("Tree_Seed"));
        Play("fill Rock_1 " + ToText(Board::Instance()->EmptyLivingCells.size()));
        ASSERT_TRUE(Board::Instance()->EmptyLivingCells.empty());
        const size_t orbs = Scenes::FindComponents<LootOrb>().size();
        if (sold)
            creature->DestroyDrawnObject(DeathReasonID::Sold);
        else
            EXPECT_TRUE(creature->SetToIdleIfInterruptible(true));
        Play("wait 0.1");
        EXPECT_EQ(Scenes::FindComponents<LootOrb>().size(), orbs + 1);
        EXPECT_EQ(DrawnObject::GetDefObject("Tree_Seed").size(), 0u);
    }
}

// The orb of what a creature lets go of with no room for it comes down from where the item was held: onto the cell
// left free beside the creature, or at the creature's feet when no cell is left.
TEST_F(CreatureTest, TheOrbOfWhatACreatureLetsGoOfComesDownToTheGround) {
    for (const bool aCellLeft : {false, true}) {
        SCOPED_TRACE(aCellLeft ? "a cell left" : "no cell left");
        OpenCamp();
        Play("put Dragon_Grass_1_Root 7 26\nwait 0.1");
        const Ref<Monster> creature = Monster::Monsters.back();
        // Too large for a single free cell.
        creature->CarryAndDrop(DrawnObject::Create("Wonder_Stone"));
        const Ref<Board> board = Board::Instance();
        Play("fill Rock_1 " + ToText(board->EmptyLivingCells.size()));
        ASSERT_TRUE(board->EmptyLivingCells.empty());
        const Vec2 feet = creature->Position2D();
        std::optional<IntVector2> freed;
        if (aCellLeft) {
            std::vector<Ref<DrawnObject>> rocks = Lists::Where(DrawnObject::GetDefObject("Rock_1"), [&](auto rock) {
                return Vec2::Distance(rock->Position2D(), feet) > 2;
            });
            Lists::SortBy(rocks, [&](auto rock) { return Vec2::Distance(rock->Position2D(), feet); });
            ASSERT_FALSE(rocks.empty());
            freed = Board::MapWorldToCell(rocks.front()->Position2D());
            rocks.front()->DestroyDrawnObject_Immediate();
        }
        ASSERT_GT(Vec2::Distance(creature->m_carryObject->Position2D(), feet), 0.5f);
        const std::vector<Ref<DrawnObject>> before = DrawnObject::GetDefObject("Loot_Orb_1_Root");
        EXPECT_TRUE(creature->SetToIdleIfInterruptible(true));
        Play("wait 2");
        // The camp's own drops go into orbs too on a full board.
        const std::vector<Ref<DrawnObject>> made =
            Lists::Where(DrawnObject::GetDefObject("Loot_Orb_1_Root"), [&](Ref<DrawnObject> orb) {
                if (Lists::Contains(before, orb))
                    return false;
                const std::vector<Shared<SaveData_DrawnObject>>& held = orb->CustomLootBundle()->InstanceLoot;
                return held.size() == 1 && held.front()->m_prefabName == "Wonder_Stone";
            });
        ASSERT_EQ(made.size(), 1u);
        const Ref<DrawnObject> orb = made.front();
        EXPECT_TRUE(orb->IsInState({MatchStateID::Idle})) << int(orb->MatchState());
        if (freed)
            EXPECT_EQ(Board::MapWorldToCell(orb->Position2D()), *freed) << orb->X() << "," << orb->Y();
        else
            EXPECT_LT(Vec2::Distance(orb->Position2D(), feet), 0.1f) << orb->X() << "," << orb->Y();
        EXPECT_EQ(DrawnObject::GetDefObject("Wonder_Stone").size(), 0u);
    }
}

TEST_F(CreatureTest, APortalBringsACopyAndLeavesTheCampsCreatureAtHome) {
    OpenCamp();
    Play("fill Dragon_Rock_2_Root 1\nwait 1\nenter Level_2_5");
    // A portal that no merge made brings nobody.
    Play("put DragonPortal_2 4 0\n wait 2\n expect /counts/Dragon_Rock_2_Root 0");
    Play(R"(put DragonPortal_1 3 2
            put DragonPortal_1 4 2
            put DragonPortal_1 3 0
            drag 3 0 3 1
            wait 2
            expect /counts/Dragon_Rock_2_Root 1
            enter Level_Home
            expect /counts/Dragon_Rock_2_Root 1
            expect /power 4)");
}

TEST_F(CreatureTest, SleepersOfOneHomeWakeOneAfterAnother) {
    Play("skip-tutorial\nunfog\nheal\nclear\nput MonsterHouse_1 9 22\nfill Dragon_Grass_1_Root 2\nwait 1");
    for (const Ref<Monster> creature : Monster::Monsters)
        creature->m_workCapacityLeft = 0;
    Play(R"(wait 25
            expect /creatures/doing/Sleep 2
            enter Level_1_4
            away 320
            enter Level_Home
            wait 1
            expect /creatures/doing/Sleep 1
            away 300
            wait 1
            expect /creatures/doing/Sleep 0)");
    EXPECT_FALSE(DrawnObject::GetDefObject("MonsterHouse_1").front()->HasProgressMeter());
}

// The player keeps collecting what is harvested, and now and then drags something that a creature is after.
TEST_F(CreatureTest, AfterAnHourInABusyCampNobodyIsStuck) {
    OpenCamp();
    Play(R"(fill MonsterHouse_3 4
            fill Dreamflower_3 5
            fill Green_Tree_4 2
            fill Living_Stone_3 3
            fill Dragon_Grass_1_Root 2
            fill Dragon_Grass_2_Root 2
            fill Dragon_Rock_1_Root 2
            fill Dragon_Rock_2_Root 2
            fill Dragon_Crimson_1_Root 2
            wait 1)");
    using Snapshot = std::tuple<MonsterStateID, int, float, float>;
    std::map<uint64_t, Snapshot> before;
    for (int minute = 0; minute < 60; ++minute) {
        for (const Ref<DrawnObject> object : DrawnObject::GetAllDrawnObjects()) {
            if (object->HasCategory(CategoryID::LifeOrbs) && object->Idle())
                object->DestroyDrawnObject(DeathReasonID::Sold);
            else if (object->HasUsers() && object->Idle() && object->m_metaCell)
                object->UpdateDragOrClickTargetCell(Board::Instance()->GetNearestEmptyMetaCell(
                    object->Position2D(), object->Definition->WidthInTiles, object->Definition->HeightInTiles));
        }
        // Long frames keep the test quick; the wall clock, which homes go by, is moved on to match.
        Time::SetScale(5);
        Play("wait 12\naway 48\nexpect /creatures/orphaned_reservations 0");
        for (const Ref<Monster> creature : Monster::Monsters) {
            const Snapshot now{creature->MonsterState, creature->m_workCapacityLeft, creature->X(), creature->Y()};
            const bool unchanged = std::exchange(before[creature->GUID()], now) == now;
            ASSERT_FALSE(unchanged && !creature->HomeCurrentlyInside)
                << EnumName(creature->MonsterState) << " in minute " << minute;
        }
    }
}

// Each evil action reads its own columns, and an enemy does only those whose weight its row gives.
TEST(EnemySheet, EachEvilActionReadsItsOwnColumns) {
    EnemyDefinition enemy;
    enemy.ParseFromEnemyJson(ConfigRow::FromJson(Json::Object({{"Break Obj: Weight", "2"},
                                                               {"Break Obj: Up to Level", "3"},
                                                               {"Kill Tile: Death Level", "4"},
                                                               {"Steal: Weight", "0.5"},
                                                               {"Steal: Up To Level", "6"}})));
    EXPECT_TRUE(enemy.Breaks);
    EXPECT_FLOAT_EQ(enemy.Weight_Break, 2);
    EXPECT_EQ(enemy.Break_UpToLevel, 3);
    EXPECT_FALSE(enemy.KillsTiles);
    EXPECT_EQ(enemy.KillTile_UpToLevel, 4);
    EXPECT_TRUE(enemy.Steals);
    EXPECT_FLOAT_EQ(enemy.Weight_Steal, 0.5f);
    EXPECT_EQ(enemy.Steal_UpToLevel, 6);
}

TEST_F(CreatureTest, AnOnslaughtComesInAWaveAndTheNextIsRememberedAcrossAVisitHome) {
    Play("skip-tutorial\nenter Level_4_6\npress ToWinPanel/Card\nwait 1");
    const auto director = [] { return EnemyDirector::Instance()->GetSaveDataObject(); };
    const int enemiesAtFirst = Enemy::GetNumLivingEnemies();
    for (const Ref<Monster> defender : std::vector(Monster::Monsters))
        defender->DestroyDrawnObject(DeathReasonID::Sold);
    // The defenders are taken away by hand, and saved gone as a sale would save them.
    SaveSet::Request();
    const int waveSize = director()->m_numToSpawnThisOnslaught;
    EnemyDirector::Instance()->ForceNextOnslaught();
    for (int second = 0; second < 20 && director()->m_onslaughtWave == 1; ++second)
        Play("wait 1");
    Play("wait 4");
    EXPECT_GE(Enemy::GetNumLivingEnemies(), enemiesAtFirst + waveSize);

    Play("save\nenter Level_Home\nenter Level_4_6\nwait 1");
    EXPECT_EQ(director()->m_onslaughtWave, 2);
    EXPECT_EQ(director()->m_onslaughtState, OnslaughtStateID::BetweenWaves);

    // A restored state saves as it was saved, its clocks with it, however far the director has gone on since.
    const Shared<SaveData_EnemyDirector> record = director();
    const std::string saved = record->Export().WriteToJson();
    Play("wait 5");
    ASSERT_NE(director()->Export().WriteToJson(), saved);
    EnemyDirector::Instance()->InitFromSaveData(record);
    EXPECT_EQ(director()->Export().WriteToJson(), saved);
}

TEST_F(CreatureTest, AWorkerStopsWhenItsMonumentNoLongerTakesWork) {
    OpenCamp();
    Play("put Dragon_Grass_1_Root 7 26\nput Monument_2 6 24\nwait 1");
    const Ref<DrawnObject> monument = DrawnObject::GetDefObject("Monument_2").front();
    Monster::SendAllAvailableToWorkOn(monument);
    Play("wait 4\nexpect /creatures/doing/WorkOn 1");
    monument->WorkableComponent = {};
    Play("wait 1\nexpect /creatures/doing/WorkOn 0\nexpect /creatures/orphaned_reservations 0");
}

TEST_F(CreatureTest, TheFirstCreaturesAnimationCallsBackOnceAtItsEnd) {
    Play("skip-tutorial");
    const Ref<SceneObject> animation = Templates::Instantiate("FirstDragonAnimation");
    int calls = 0;
    animation->GetComponent<Component_FirstDragonAnimation>()->Show([&] { ++calls; });
    Play("wait 1");
    EXPECT_EQ(calls, 0);
    Play("wait 5");
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(animation->IsActiveSelf());
}

// A press lands a moment after the player aimed, so the ground that a walking creature has just left still takes hold
// of it, and ground farther off does not.
TEST_F(CreatureTest, APressJustBehindAWalkingCreatureTakesHoldOfIt) {
    OpenCamp();
    Play("put Dragon_Grass_1_Root 9 30\nwait 0.5");
    const Ref<Monster> creature = Monster::Monsters.front();
    const Rect body = Globals::GetTotalColliderBounds(creature->Object()).ToRect();
    const float reach = creature->BeingDef()->FastSpeed * 0.3f;
    const auto pickedAt = [](Vec2 world) {
        const Vec2 pixel = CameraManager::Camera()->WorldToScreenPoint(world).XY();
        return Globals::GetObjectUnderScreenPoint(pixel.x, pixel.y);
    };
    EXPECT_EQ(pickedAt(body.Center()), creature);
    EXPECT_EQ(pickedAt({body.min.x - reach / 2, body.Center().y}), creature);
    EXPECT_EQ(pickedAt({body.max.x + reach / 2, body.Center().y}), creature);
    EXPECT_NE(pickedAt({body.max.x + reach * 3, body.Center().y}), creature);
}

// Ground that is built and clear of fog a fifth of a cell around a point: where a creature's feet are seen on land.
bool OnOpenLand(Vec2 point) {
    const Vec2 grid = Board::MapWorldToGrid(point);
    for (const float dx : {-0.2f, 0.2f})
        for (const float dy : {-0.2f, 0.2f})
            if (!Board::Instance()->InBounds(grid.x + dx, grid.y + dy, true))
                return false;
    return true;
}

// The open cells at the edge of the land, beside the sky or the fog.
std::vector<Ref<Cell>> EdgeCells() {
    std::vector<Ref<Cell>> edge;
    const Ref<Board> board = Board::Instance();
    for (const Ref<Cell> cell : board->LivingCells) {
        const int x = cell->XIndex();
        const int y = cell->YIndex();
        if (cell->EmptyAndAlive() && !(board->InBounds(x - 1, y, true) && board->InBounds(x + 1, y, true) &&
                                       board->InBounds(x, y - 1, true) && board->InBounds(x, y + 1, true)))
            edge.push_back(cell);
    }
    return edge;
}

// Creatures with nothing to do stroll, near their home or anywhere, and never over the sky beyond the cliffs or into
// the fog: they are set down at the very edge of the land.
TEST_F(CreatureTest, StrollersWalkOnlyOnOpenLand) {
    OpenCamp();
    const std::vector<Ref<Cell>> edge = EdgeCells();
    ASSERT_GE(edge.size(), 4u);
    for (size_t i = 0; i < 4; ++i)
        Play(Concat("put Dragon_Grass_1_Root ", edge[i * edge.size() / 4]->XIndex(), " ",
                    edge[i * edge.size() / 4]->YIndex()));
    Play("wait 3");
    Time::SetScale(2);
    int strolling = 0;
    for (int sample = 0; sample < 1500; ++sample) {
        Play("wait 0.1");
        for (const Ref<Monster> creature : Monster::Monsters) {
            if (creature->MonsterState != MonsterStateID::Wander)
                continue;
            ++strolling;
            const Vec2 grid = Board::MapWorldToGrid(creature->Position2D());
            ASSERT_TRUE(OnOpenLand(creature->Position2D()))
                << "at " << grid.x << "," << grid.y << ", sample " << sample;
        }
    }
    EXPECT_GT(strolling, 1000);
}

// What is made off the grid, such as a creature hatched from eggs, stands on the free cell it was given, not in the
// fog or over the sky beside it.
TEST_F(CreatureTest, WhatIsSetDownOffTheGridStandsOnItsCell) {
    Play("skip-tutorial\nclear");
    const std::vector<Ref<Cell>> edge = EdgeCells();
    ASSERT_FALSE(edge.empty());
    for (const Ref<Cell> cell : edge) {
        for (int draw = 0; draw < 40; ++draw) {
            const Vec2 point = Board::Instance()->GetEmptyWorldPointNear(cell->Center());
            const Vec2 grid = Board::MapWorldToGrid(point);
            ASSERT_TRUE(OnOpenLand(point))
                << "near " << cell->XIndex() << "," << cell->YIndex() << " at " << grid.x << "," << grid.y;
        }
    }
}

// A creature that speaks just under a fog's sign keeps the sign readable: its bubble goes under its feet.
TEST_F(CreatureTest, ASpeechBubbleKeepsClearOfTheFogsSigns) {
    Play("skip-tutorial\nclear\nput Dragon_Grass_1_Root 6 25\nwait 5");
    Ref<SceneObject> sign;
    for (const Ref<Component_FogArea>& area : Board::Instance()->m_fogMap->AllAreas())
        if (area && area->Sign && area->Sign->IsActiveInHierarchy() && !sign)
            sign = area->Sign;
    ASSERT_TRUE(sign);
    const Rect signDrawn = Globals::GetTotalBounds(sign).ToRect();
    const Ref<Monster> creature = Monster::Monsters.front();
    creature->SetRootPosition(
        Vec2(signDrawn.Center().x, signDrawn.min.y - (creature->PositionTopCenter().y - creature->Y()) - 0.05f));
    Shouts::Shout("\"That tickles!\"", ShoutPrefabID::FloatingTextPro_ShoutYelloPurple, creature);
    Play("wait 1");
    const auto bubbles = creature->Root()->GetComponentsInChildren<FloatingText>();
    ASSERT_EQ(bubbles.size(), 1u);
    const Rect bubble = Globals::GetTotalBounds(bubbles.front()->Object()).ToRect();
    EXPECT_FALSE(bubble.Overlaps(signDrawn));
    EXPECT_LT(bubble.max.y, creature->Y());
}

// While a merge lesson shows its pieces, no creature stands in front of them: those on its ground, or at work there,
// walk off it, and none comes back to it until the lesson is over.
TEST_F(CreatureTest, CreaturesKeepOffAMergeLessonsGroundWhileItShows) {
    Play(R"(skip-tutorial
            unfog
            heal
            clear
            put Dragon_Crimson_0 4 28
            put Dragon_Crimson_0 5 29
            put Dragon_Crimson_0 6 29
            put Dreamflower_2 6 28
            put Dragon_Grass_1_Root 5 28
            put Dragon_Grass_1_Root 7 28
            wait 1)");
    UI_TutorManager::UpdateTutorState(TutorStep::SD_VorivStep3, true);
    UI_TutorManager::Instance()->RunTutorWithTutorStep(TutorStep::SD_VorivStep3);
    Play("wait 1.5\n press TipNext\n wait 3");
    ExpectNoCreatureOnTheLessonsGround({{4, 28}, {7, 30}});
    if (HasFatalFailure())
        return;
    Play("drag 4 28 4 29\n settle\n wait 1");
    EXPECT_FALSE(UI_TutorManager::Instance()->IsTutoring());
}

// The coin lesson lights the coin's cell for a tap: no creature stands in front of it either while it shows, even with
// a flower to harvest beside it, and the coin is tapped as the lesson asks.
TEST_F(CreatureTest, CreaturesKeepOffTheCoinLessonsGroundWhileItShows) {
    Play(R"(skip-tutorial
            unfog
            heal
            clear
            put Magic_Coin_1_Root 6 28
            put Dreamflower_2 6 27
            put Dreamflower_2 7 28
            put Dragon_Grass_1_Root 5 28
            put Dragon_Grass_1_Root 7 29
            wait 1)");
    UI_TutorManager::UpdateTutorState(TutorStep::Tip_TapCoin, true);
    UI_TutorManager::Instance()->RunTutorWithTutorStep(TutorStep::Tip_TapCoin);
    Play("wait 3");
    ExpectNoCreatureOnTheLessonsGround({{6, 28}, {7, 29}});
    if (HasFatalFailure())
        return;
    Play("tap 6 28\n wait 2");
    EXPECT_FALSE(UI_TutorManager::Instance()->IsCurrentRunningShowWorldMaskStep());
}

// A drop goes beside its like, and a creature that carries one while a merge lesson shows sets it down off the
// lesson's cells even when the only free cell beside its like is the lesson's target: the lesson can still be played.
TEST_F(CreatureTest, WhatACreatureCarriesIsSetDownOffAMergeLessonsCells) {
    Play(R"(skip-tutorial
            unfog
            heal
            clear
            put Dragon_Crimson_0 4 28
            put Dragon_Crimson_0 5 29
            put Dragon_Crimson_0 6 29
            put Life_Essence_Root 3 29
            put Bush_2 2 28
            put Bush_2 3 28
            put Bush_2 2 29
            put Bush_2 2 30
            put Bush_2 3 30
            put Bush_2 4 30
            put Dragon_Grass_1_Root 9 22
            put Life_Essence_Root 10 22
            wait 0.5)");
    UI_TutorManager::UpdateTutorState(TutorStep::SD_VorivStep3, true);
    UI_TutorManager::Instance()->RunTutorWithTutorStep(TutorStep::SD_VorivStep3);
    Play("wait 1.5\n press TipNext\n wait 0.2");
    ASSERT_TRUE(UI_TutorManager::Instance()->IsCurrentRunningShowWorldMaskStep());
    const Ref<DrawnObject> drop = Board::Instance()->GetCell(10, 22)->Occupant();
    ASSERT_TRUE(drop);
    ASSERT_EQ(Monster::Monsters.size(), 1u);
    const Vec2 pickedUp = drop->Position2D();
    Monster::Monsters.front()->CarryAndDrop(drop);
    // Carried at a walk from the far side of the camp.
    const auto setDownElsewhere = [&] {
        return !drop->IsInState({MatchStateID::BeingCarried}) && Vec2::Distance(drop->Position2D(), pickedUp) > 1;
    };
    for (int wait = 0; wait < 80 && drop && !setDownElsewhere(); ++wait)
        Play("wait 0.5");
    ASSERT_TRUE(drop);
    ASSERT_TRUE(setDownElsewhere());
    for (int x = 4; x <= 6; ++x)
        for (int y = 28; y <= 29; ++y)
            EXPECT_NE(Board::Instance()->GetCell(x, y)->Occupant(), drop) << "on the lesson's " << x << "," << y;
    EXPECT_FALSE(Board::Instance()->GetCell(4, 29)->Occupant());
    Play("drag 4 28 4 29\n settle\n wait 1\n expect /counts/Dragon_Crimson_0 0");
}

} // namespace
