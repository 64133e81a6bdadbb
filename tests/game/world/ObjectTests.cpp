#include "game/app/Game.h"
#include "game/core/data/CurrencyID.h"
#include "game/core/data/IntVector2.h"
#include "game/core/data/ObjectEnums.h"
#include "game/core/random/RangeI.h"
#include "game/creatures/behaviour/Monster.h"
#include "game/creatures/behaviour/MonsterDefinition.h"
#include "game/creatures/camp/DrawnTouchObject.h"
#include "game/creatures/enemies/Component_ProjectileLauncher.h"
#include "game/creatures/enemies/Enemy.h"
#include "game/creatures/homes/Component_MonsterHome.h"
#include "game/devtools/ConsoleCommands.h"
#include "game/economy/currency/Currencies.h"
#include "game/events/collections/CollectCardSystem_Tumlins.h"
#include "game/goals/guide/GuideBoard.h"
#include "game/goals/tutorial/TutorStep.h"
#include "game/goals/tutorial/UI_TutorManager.h"
#include "game/hud/controller/CommonUISystem.h"
#include "game/hud/panel/UIPanel_MainPanel.h"
#include "game/level/Level.h"
#include "game/level/LevelDataManager.h"
#include "game/level/input/CameraManager.h"
#include "game/level/input/InputManager.h"
#include "game/persistence/binary/ZoBinaryReader.h"
#include "game/persistence/binary/ZoBinaryWriter.h"
#include "game/persistence/records/objects/ComponentRecords.h"
#include "game/persistence/records/objects/SaveData_DrawnObject.h"
#include "game/presentation/motion/Component_RotatesWithMovement.h"
#include "game/services/analytics/LevelUtils.h"
#include "game/ui/dialogs/UIPanel_LevelComplete.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/rewards/UIPanelData_RewardsPanel.h"
#include "game/ui/text/Toast.h"
#include "game/world/board/Board.h"
#include "game/world/board/Cell.h"
#include "game/world/definitions/CategoryID.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/definitions/MatchRecipe.h"
#include "game/world/definitions/Sheets.h"
#include "game/world/discovery/ItemDiscoveries.h"
#include "game/world/globals/Globals.h"
#include "game/world/land/Component_FilledDeathColor.h"
#include "game/world/land/Component_FilledWithDeath.h"
#include "game/world/loot/LootBundle.h"
#include "game/world/loot/LootOrb.h"
#include "game/world/loot/LootTable.h"
#include "game/world/mover/MasterObjectMover.h"
#include "game/world/objects/DrawnObject.h"
#include "game/world/objects/MetaCell.h"
#include "game/world/taps/Component_OnTapBehavior.h"
#include "game/world/taps/CustomCalls.h"
#include "game/world/templates/PartMotion.h"
#include "game/world/tidying/Organize_PropsManager.h"
#include "game/world/tidying/VorivHelpPanelSystem.h"
#include "support/GameFixture.h"

namespace {

// The starting camp, emptied: 27 cells round 7 24.
class Objects : public GameTest {
protected:
    Objects() { Play("skip-tutorial\n clear"); }

    static Ref<DrawnObject> At(int x, int y) { return Board::Instance()->GetCell(x, y)->Occupant(); }

    void LeaveAndReturn() { Play("save\n enter Level_Home"); }
};

TEST_F(Objects, EveryKindThatIsSavedComesBackAndCanBeTapped) {
    for (const auto& [name, definition] : MatchObjectDefinition::Definitions) {
        // Cases and build sites are nothing without what they were made for.
        if (!definition->Saves || definition.As<BeingDefinition>() || name.starts_with("ProgressionDupe_") ||
            name.starts_with("Build_Site_") || name.starts_with("Temporary_Object_") || name.starts_with("Fog_"))
            continue;
        SCOPED_TRACE(name);
        Play("fill " + name + " 1");
        const std::vector<Ref<DrawnObject>> made = DrawnObject::GetDefObject(name);
        ASSERT_FALSE(made.empty());
        const Shared<SaveData_DrawnObject> record = made.back()->GetSaveDataObject();
        Play("clear");
        const Ref<DrawnObject> object = DrawnObject::LoadFromSave_Entity(record, true);
        ASSERT_TRUE(object);
        EXPECT_EQ(object->Definition, definition);
        object->SetRootPosition(Board::MapGridToWorld(7, 23));
        Globals::SwoopDropToFreeMetaCell(object);
        Play("wait 0.5");
        if (object)
            object->ConfirmedTap();
        Play("wait 1");
        UIManager::Instance()->CloseAllUI();
        Play("clear");
        ASSERT_THAT(session.Errors(), testing::IsEmpty());
    }
}

// Quick drags that catch objects in mid-air, on a crowded board. A key is worth three of the tier below, and only
// the bonus of a five adds to the total.
// The features of the objects that the rows describe say what a kind, a part and a point stand for.
TEST_F(Objects, ATemplateRowGetsTheClassLayerPartsAndPointsOfItsFeature) {
    struct Case {
        std::string name;
        std::string layer;
        std::function<bool(const SceneObject& self)> holds;
    };
    const std::vector<Case> cases = {
        {"Dragon_Grass_1_Root", "Flying",
         [](const SceneObject& self) {
             return self.GetComponent<Monster>() && self.GetComponent<Component_RotatesWithMovement>() &&
                    self.Find("launcher")->GetComponent<Component_ProjectileLauncher>();
         }},
        {"Zarorod_1_Root", "Flying",
         [](const SceneObject& self) {
             const Ref<Enemy> enemy = self.GetComponent<Enemy>();
             return enemy && self.GetComponent<Component_RotatesWithMovement>() && enemy->m_EyesEvil &&
                    !enemy->m_EyesEvil->IsActiveSelf();
         }},
        {"SceneWorld_Treasureboat", "Default",
         [](const SceneObject& self) { return static_cast<bool>(self.GetComponent<DrawnTouchObject>()); }},
        {"MonsterHouse_1", "Default",
         [](const SceneObject& self) {
             const Ref<Component_MonsterHome> home = self.GetComponent<Component_MonsterHome>();
             return home && home->m_doorLocator == self.Find("door") && home->m_chimneyLocator == self.Find("chimney");
         }},
        {"Projectile_Spark", "Particles", [](const SceneObject&) { return true; }},
        {"Life_Particle_1_Root", "Particles", [](const SceneObject&) { return true; }},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        const Ref<SceneObject> root = Templates::InstantiateInactive(row.name);
        ASSERT_TRUE(root);
        const Ref<DrawnObject> object = root->GetComponentInChildren<DrawnObject>(true);
        ASSERT_TRUE(object);
        EXPECT_EQ(object->Object()->Find("Body")->GetComponent<SpriteRenderer>()->SortingLayer(), row.layer);
        EXPECT_TRUE(row.holds(*object->Object()));
        DestroyImmediate(root);
    }
}

// A name that nothing answers to is read as no function at all, and the object silently does nothing.
TEST_F(Objects, EveryTapFunctionAndHookThatTheObjectSheetsNameIsFound) {
    const std::array<const char*, 3> sheets{"Object_Definitions", "Object_Definitions_Event",
                                            "Object_Definitions_Season"};
    const std::pair<const char*, bool (*)(const std::string&)> columns[] = {
        {"TapCustomFunc",
         [](const std::string& name) { return Component_OnTapBehavior::FindTapFunction(name) != nullptr; }},
        {"CreatedCustomFunc", [](const std::string& name) { return CustomCalls::FindObjectHook(name) != nullptr; }},
        {"AdjacentTileRestoredCallback",
         [](const std::string& name) { return CustomCalls::FindObjectHook(name) != nullptr; }},
        {"DestroyedCustomFunc",
         [](const std::string& name) { return CustomCalls::FindDestroyedHook(name) != nullptr; }},
    };
    std::vector<std::string> unanswered;
    int named = 0;
    for (const ConfigRow& row : Sheets::Join(sheets)) {
        for (const auto& [column, found] : columns) {
            const std::string name = row.GetString(column);
            if (name.empty())
                continue;
            ++named;
            if (!found(name))
                unanswered.push_back(Concat(column, " ", name));
        }
    }
    EXPECT_GT(named, 0);
    EXPECT_THAT(unanswered, testing::IsEmpty());
}

TEST_F(Objects, HastyDragsNeitherLoseObjectsNorLeaveTwoInACell) {
    const std::vector<Ref<Cell>> cells = Board::Cells(Board::Instance()->EmptyLivingCells);
    const Vec2 middle = Board::MapGridToWorld(7, 24);
    const auto worth = [] {
        int total = 0;
        const auto add = [&](const std::string& name) {
            if (name.starts_with("Key_") || name.starts_with("MonsterHouse_"))
                total += static_cast<int>(std::pow(3, name.back() - '1'));
        };
        for (const Ref<DrawnObject> object : DrawnObject::GetAllDrawnObjects()) {
            if (object->IsIcon)
                continue;
            add(object->GetPrefabName());
            if (object->HasCustomLoot())
                for (const auto& held : object->CustomLootBundle()->Definitions())
                    add(held->PrefabName);
        }
        return total;
    };
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        Play("clear\n fill MonsterHouse_5 2\n fill Boulder 1\n fill Key_2 5\n fill Key_1 10");
        const int before = worth();
        for (int drag = 0; drag < 25; ++drag) {
            const auto pixel = [&] {
                return CameraManager::Camera()->WorldToScreenPoint(Globals::RandomElement(cells)->Center()).XY();
            };
            // A press that misses flings the view away.
            CameraManager::Instance()->CenterAt(middle.x, middle.y);
            Vec2 at = pixel();
            Input::Push({InputEvent::Kind::MouseDown, at});
            for (int moves = Globals::RandomInt(0, 3); moves > 0; --moves) {
                session.StepFrames(Globals::RandomInt(1, 8));
                Input::Push({InputEvent::Kind::MouseMove, at = pixel()});
            }
            session.StepFrames(Globals::RandomInt(1, 8));
            Input::Push({InputEvent::Kind::MouseUp, at});
            session.StepFrames(Globals::RandomInt(1, 10));
            UIManager::Instance()->CloseAllUI();
        }
        MasterObjectMover::Instance()->DeselectActiveObject();
        Play("wait 2\n settle");

        EXPECT_GE(worth(), before);
        for (const Ref<DrawnObject> object : DrawnObject::GetAllDrawnObjects()) {
            if (object->IsIcon || object->IsFogArea || !object->RequiresCellPlacement() || object->InFog())
                continue;
            ASSERT_TRUE(object->Idle() && object->m_metaCell) << object->ToString() << EnumName(object->State());
            EXPECT_TRUE(object->m_metaCell->IsFullyOccupiedBy(object, true)) << object->ToString();
            EXPECT_FALSE(object->m_metaCell->IsOverlapObject(object)) << object->ToString();
            EXPECT_LT(Vec2::Distance(object->Position2D(), object->m_metaCell->Center), 0.05f) << object->ToString();
        }
    }
    EXPECT_GT(LevelUtils::Stats().movesCount, 80);
}

// A plant's swaying part rests while its owner shows withered and sways again in the next frame once it no longer
// does, by each way that the owner withers and revives; in the last ones the component of its look is destroyed
// without a word to the owner.
TEST_F(Objects, APlantsPartRestsWhileItShowsWitheredAndSwaysAgainAfter) {
    Play("fill Dreamflower_1 1\n wait 0.5");
    const Ref<DrawnObject> plant = DrawnObject::GetDefObject("Dreamflower_1").front();
    const Ref<SceneObject> part = plant->GetComponentInChildren<PartMotion>()->Object();
    const auto sways = [&] {
        const float before = part->LocalRotation();
        session.StepFrames(1);
        return part->LocalRotation() != before;
    };
    const auto cell = [&] { return Board::Instance()->GetCell(plant->X(), plant->Y()); };
    const auto landRevives = [&] {
        const Ref<Component_FilledWithDeath> land = cell()->DeathComponent();
        cell()->CellReturnedToLife();
        Destroy(land);
    };
    const struct {
        const char* way;
        std::function<void()> wither, revive;
        // Before it shows alive: a component destroyed at the end of the frame goes then.
        int frames = 0;
    } kWays[] = {
        {"its land withers and comes back to life", [&] { cell()->MakeDead(1); }, landRevives},
        {"it takes the withered colour and loses it", [&] { plant->TryAddFillDeathColor(); },
         [&] { plant->TryRemoveFillDeathColor(); }},
        {"its colour destroyed now", [&] { plant->TryAddFillDeathColor(); },
         [&] { DestroyImmediate(plant->FillDeathColor); }},
        {"its colour destroyed at the end of the frame", [&] { plant->TryAddFillDeathColor(); },
         [&] { Destroy(plant->FillDeathColor); }, 1},
        {"its withering destroyed now", [&] { cell()->MakeDead(1); },
         [&] {
             DestroyImmediate(plant->DeathComponent);
             landRevives();
         }},
    };
    for (const auto& [way, wither, revive, frames] : kWays) {
        SCOPED_TRACE(way);
        ASSERT_TRUE(sways());
        wither();
        ASSERT_TRUE(plant->ShowDead());
        EXPECT_FALSE(sways());
        EXPECT_FALSE(sways());
        revive();
        session.StepFrames(frames);
        ASSERT_FALSE(plant->ShowDead());
        EXPECT_TRUE(sways());
        Play("wait 1");
    }
}

// Rests at each turn, its watch taking in the part's pose, as an arrow kept clear of the HUD does.
class BobWatcher : public Component {
public:
    static constexpr bool kRests = true;
    void LateUpdate() override {
        ++turns;
        PartMotion::TakeIn(watch);
        Rest();
    }
    int watch = PartMotion::kNoWatch;
    int turns = 0;
};

// A bob's watch gives the heights between which the bob moves the part, and wakes its watcher for none of its moves
// over nearly three rounds, but as anything else changes the part's pose (its scale); no heights once it stops.
TEST_F(Objects, ABobsWatchGivesTheBobsHeightsAndWakesItsWatcherOnlyAsThePartIsMovedOtherwise) {
    const Ref<SceneObject> arrow = Templates::Instantiate("TapArrow_Root");
    session.StepFrames(1);
    const Ref<SceneObject> part = arrow->Find("Arrow");
    ASSERT_TRUE(part);
    const Ref<BobWatcher> watcher = arrow->AddComponent<BobWatcher>();
    watcher->watch = PartMotion::WatchBob(*part, *watcher);
    ASSERT_NE(watcher->watch, PartMotion::kNoWatch);
    const std::optional<std::array<float, 2>> heights = PartMotion::BobHeights(watcher->watch, *part);
    ASSERT_TRUE(heights);
    session.StepFrames(1);
    const int turns = watcher->turns;
    float low = part->LocalPosition().y;
    float high = low;
    for (int frame = 0; frame < 150; ++frame) {
        session.StepFrames(1);
        const float height = part->LocalPosition().y;
        EXPECT_TRUE(height >= (*heights)[0] && height <= (*heights)[1]) << frame;
        low = std::min(low, height);
        high = std::max(high, height);
    }
    EXPECT_EQ(watcher->turns, turns) << "woken by the bob";
    EXPECT_GT(high - low, 0.11f) << "the bob's whole height";
    part->SetLocalScale(part->LocalScale() * 2);
    session.StepFrames(1);
    EXPECT_EQ(watcher->turns, turns + 1) << "its scale changed";
    part->SetActive(false);
    EXPECT_FALSE(PartMotion::BobHeights(watcher->watch, *part));
    PartMotion::Unwatch(watcher->watch);
    DestroyImmediate(arrow);
}

// Parts sway while their objects and motions run, whichever of the others stop or go meanwhile, stand still while
// theirs are off and go on from where they stood once they run again.
TEST_F(Objects, APartSwaysWhileItsMotionRunsAndGoesOnFromWhereItStood) {
    Play("fill Dreamflower_1 8\n wait 0.5");
    const std::vector<Ref<DrawnObject>> plants = DrawnObject::GetDefObject("Dreamflower_1");
    ASSERT_EQ(plants.size(), 8u);
    std::vector<Ref<PartMotion>> motions;
    for (const Ref<DrawnObject>& plant : plants)
        motions.push_back(plant->GetComponentInChildren<PartMotion>());
    const auto part = [&](size_t i) { return motions[i] ? motions[i]->Object() : plants[i]->Object()->Find("Body"); };
    // Each way of stopping a motion, some of them twice, so that the motions left take the places of those gone.
    const struct {
        const char* way;
        std::function<void(size_t, bool)> turn;
    } kWays[] = {
        {"its part turned off and on", [&](size_t i, bool on) { part(i)->SetActive(on); }},
        {"its plant turned off and on", [&](size_t i, bool on) { plants[i]->Object()->SetActive(on); }},
        {"the motion disabled and enabled", [&](size_t i, bool on) { motions[i]->SetEnabled(on); }},
    };
    const size_t kStopped[] = {0, 3, 7, 5, 1};
    std::map<size_t, float> stoodAt;
    for (size_t k = 0; k < std::size(kStopped); ++k) {
        kWays[k % 3].turn(kStopped[k], false);
        stoodAt[kStopped[k]] = part(kStopped[k])->LocalRotation();
    }
    // The plant destroyed now, and a motion alone at the end of the frame, after which its part stands still.
    DestroyImmediate(plants[2]->Object());
    Destroy(motions[6]);
    session.StepFrames(1);
    ASSERT_FALSE(motions[6]);
    stoodAt[6] = part(6)->LocalRotation();
    const auto check = [&] {
        std::map<size_t, float> before;
        for (const size_t i : {0, 1, 3, 4, 5, 6, 7})
            before[i] = part(i)->LocalRotation();
        session.StepFrames(1);
        for (const auto& [i, rotation] : before)
            EXPECT_EQ(part(i)->LocalRotation() != rotation, !stoodAt.contains(i)) << i;
    };
    for (int frame = 0; frame < 30; ++frame)
        check();
    for (size_t k = 0; k < std::size(kStopped); ++k) {
        SCOPED_TRACE(kWays[k % 3].way);
        const size_t i = kStopped[k];
        EXPECT_EQ(part(i)->LocalRotation(), stoodAt[i]);
        kWays[k % 3].turn(i, true);
        session.StepFrames(1);
        // A frame's step of its wave from where it stood: 1.6 degrees at most, a round in 3.6 seconds.
        EXPECT_NEAR(part(i)->LocalRotation(), stoodAt[i], 0.05f);
        stoodAt.erase(i);
        check();
    }
}

TEST_F(Objects, AMergeWithAnUnknownOutputKeepsItsInputs) {
    MatchObjectDefinition::GetDefinition("Key_1")->MatchRecipe->m_defaultOutput =
        MakeShared<MatchOutput>("NoSuchThing", RangeI(1, 1));
    Play(R"(put Key_1 7 24
            put Key_1 8 24
            put Key_1 6 22
            drag 6 22 7 24
            settle
            expect-error NoSuchThing
            expect /counts/Key_1 3
            expect /at/7,24 Key_1
            expect /at/8,24 Key_1)");
    EXPECT_EQ(Board::Instance()->EmptyLivingCells.size(), 24u);
}

TEST_F(Objects, WithSwappingOnAClickOnAnotherObjectSwapsOrMerges) {
    MasterObjectMover::AllowTapTapToSwapObjects = true;
    MasterObjectMover::MouseDownOnNewObjectAlwaysSelectsNewObject = false;
    Play(R"(put Key_1 6 22
            put Bush_1 8 24
            put Key_1 8 22
            put Key_1 9 22
            tap 6 22
            wait 0.6
            tap 8 24
            settle
            expect /at/8,24 Key_1
            expect /at/6,22 Bush_1
            wait 1
            tap 8 24
            wait 0.6
            tap 8 22
            settle
            expect /counts/Key_1 0
            expect /at/8,22 Key_2)");
}

// The camp's tappable scenery has no kind of its own, so the mover must not ask it whether it can be dragged or
// swapped.
TEST_F(Objects, ATappedPieceOfSceneryIsLetGoByTheNextTapElsewhere) {
    struct Case {
        bool swapByTaps;
        const char* nextTap;
        const char* selectedAfter;
    };
    Play("put Key_1 8 24");
    for (const auto& [swapByTaps, nextTap, selectedAfter] :
         {Case{false, "7 24", ""}, Case{true, "8 24", "Key_1"}, Case{true, "7 24", ""}}) {
        SCOPED_TRACE(Concat(swapByTaps ? "swapping by taps, " : "", "then a tap on ", nextTap));
        MasterObjectMover::AllowTapTapToSwapObjects = swapByTaps;
        MasterObjectMover::MouseDownOnNewObjectAlwaysSelectsNewObject = !swapByTaps;
        Play("tap-object TumlinsTree\n wait 1\n press UIPanel_TumlinsTreeInfo/Container/Sheet/Close\n settle");
        ASSERT_TRUE(MasterObjectMover::Instance()->m_activeObject.As<DrawnTouchObject>());
        Play(Concat("tap ", nextTap, "\n wait 1"));
        const Ref<DrawnObject> selected = MasterObjectMover::Instance()->m_activeObject;
        EXPECT_EQ(selected ? selected->GetPrefabName() : "", selectedAfter);
        EXPECT_THAT(session.Errors(), testing::IsEmpty());
        MasterObjectMover::Instance()->DeselectActiveObject();
    }
}

TEST_F(Objects, TheMergeSettingsHoldMergesBack) {
    Game::CampAllowChainReactions = false;
    Game::CampVorivRequiresOverlapToInitiate = true;
    Play(R"(put Key_1 7 24
            put Key_1 8 24
            put Key_2 7 23
            put Key_2 7 22
            put Key_1 5 24
            drag 5 24 6 24
            settle
            expect /counts/Key_1 3
            drag 6 24 7 24
            settle
            expect /counts/Key_1 0
            expect /counts/Key_2 3)");
}

TEST_F(Objects, ALargeOutputWithoutRoomWaitsInAnOrbThatSurvivesASave) {
    Play(R"(put MonsterHouse_4 7 24
            put MonsterHouse_4 8 24
            put MonsterHouse_4 6 24
            fill Boulder 24
            drag 6 24 7 24
            settle
            expect /counts/MonsterHouse_4 0
            expect /counts/MonsterHouse_5 0)");
    LeaveAndReturn();
    const std::vector<Ref<LootOrb>> orbs = Scenes::FindComponents<LootOrb>();
    ASSERT_EQ(orbs.size(), 1u);
    const Ref<DrawnObject> orb = orbs[0]->m_drawnObject;
    orb->TriggerTapBehavior();
    Play("settle\n expect /counts/MonsterHouse_5 0\n wait 1");
    ASSERT_TRUE(orb);

    for (const Ref<DrawnObject> boulder : DrawnObject::GetDefObject("Boulder"))
        boulder->DestroyDrawnObject_Immediate();
    orb->TriggerTapBehavior();
    Play("settle\n wait 1\n expect /counts/MonsterHouse_5 1");
    EXPECT_FALSE(orb);
}

// On a camp with no cell left, what is dropped neither piles up on one spot nor stands over other objects: it gathers
// in one loot orb, which gives it all back once there is room.
TEST_F(Objects, DropsThatFindNoCellGatherInOneOrbInsteadOfPilingUp) {
    const auto drop = [this](int count) {
        for (int i = 0; i < count; ++i) {
            const Ref<DrawnObject> glimmer = DrawnObject::Create("Life_Essence_Root");
            glimmer->SetRootPosition(Board::MapGridToWorld(7.5f, 24.5f));
            Globals::SwoopDropToFreeMetaCell(glimmer);
        }
        Play("wait 1");
    };
    const auto inNoCell = [] {
        return Lists::CountIf(DrawnObject::GetAllDrawnObjects(), [](Ref<DrawnObject> object) {
            return !object->IsIcon && !object->IsDying() && object->RequiresCellPlacement() && !object->m_metaCell;
        });
    };
    const auto orbs = [] { return Scenes::FindComponents<LootOrb>(); };
    Play("fill Boulder 27");
    ASSERT_TRUE(Board::Instance()->BoardTooFullFor("Life_Essence_Root"));
    drop(3);
    EXPECT_TRUE(DrawnObject::GetDefObject("Life_Essence_Root").empty());
    ASSERT_EQ(orbs().size(), 1u);
    EXPECT_EQ(orbs()[0]->m_drawnObject->CustomLootBundle()->Count(), 3);
    drop(2);
    ASSERT_EQ(orbs().size(), 1u);
    EXPECT_EQ(orbs()[0]->m_drawnObject->CustomLootBundle()->Count(), 5);
    EXPECT_EQ(inNoCell(), 0);

    // With room again, the orb gives back every drop.
    for (const Ref<DrawnObject> boulder : DrawnObject::GetDefObject("Boulder"))
        boulder->DestroyDrawnObject_Immediate();
    orbs()[0]->m_drawnObject->TriggerTapBehavior();
    Play("settle\n wait 1");
    EXPECT_TRUE(orbs().empty());
    EXPECT_EQ(DrawnObject::GetDefObject("Life_Essence_Root").size(), 5u);
    ASSERT_THAT(session.Errors(), testing::IsEmpty());
}

// The season's card packs that a chest drops open together, counted, in one panel, which in a camp whose album is
// still hidden pays them as coins.
TEST_F(Objects, TheCardPacksThatAChestDropsOpenTogetherInOnePanel) {
    Play("put Treasure_Chest_1 7 24");
    const auto bundle = MakeShared<LootBundle>();
    for (const char* pack : {"Season_Pack1", "Season_Pack1", "Season_Pack3"})
        bundle->AddLoot(pack);
    At(7, 24)->m_customLootBundle = bundle;
    At(7, 24)->TriggerTapBehavior();
    Play("settle\n wait 1\n expect /panels/0 Kivo/UIPanel_RewardsPanel");
}

// The camp's power is its world's: the next start of the game in one process, a new player's, begins with a camp of
// none, so that its album stays hidden and a chest's card packs pay as coins.
TEST_F(Objects, ANewStartsAlbumIsHiddenHoweverTheLastStartsCampGrew) {
    Play("unfog");
    while (DrawnObject::TotalDragonPower < 60)
        Play("fill Dragon_Cosmos_4_Root 1\n wait 1");
    Engine::EndWorld();

    LaunchOptions options;
    options.dataFolder = Application::DataFolder() / "again";
    std::filesystem::create_directories(options.dataFolder);
    options.Apply();
    Session again(options, 1, std::nullopt);
    again.Settle();
    std::string paid;
    EXPECT_TRUE(CollectCardSystem_Tumlins::Instance()->NeedChangeCardPackageItem("Season_Pack1", paid));
    EXPECT_THAT(again.Errors(), testing::IsEmpty());
}

// The camp is left and entered again, as after a restart, with an orb of each kind of level lying in it.
TEST_F(Objects, AnOrbOfALevelsRewardsComesBackAsLargeAsItWasMade) {
    for (const char* level : {"Level_1_1", "Level_Event_VorivStone"}) {
        SCOPED_TRACE(level);
        Play("clear\n put Key_1 7 24");
        const Shared<SaveData_DrawnObject> reward = At(7, 24)->GetSaveDataObject();
        Play("clear");
        Game::Instance()->CurrentLevel->BringHomeItems_Drop({reward}, level);
        Play("settle");
        const auto orb = [] { return Scenes::FindComponent<LootOrb>()->m_drawnObject; };
        const Vec3 made = orb()->Object()->LocalScale();
        ASSERT_FLOAT_EQ(made.x, Level::kLevelLootOrbScale * orb()->m_originalScale.x);
        LeaveAndReturn();
        EXPECT_EQ(orb()->Object()->LocalScale(), made);
    }
}

TEST_F(Objects, ALoadedBundleKeepsTheNamesThatBecomeRecords) {
    Play("put Key_1 7 24");
    const auto saved = MakeShared<SaveData_LootBundle>();
    saved->m_lootPrefabNames = std::vector<std::string>{"Magic_Coin_Overflow", "Key_2"};
    saved->m_instanceLoot = {At(7, 24)->GetSaveDataObject()};
    const LootBundle bundle(saved);
    EXPECT_THAT(bundle.PrefabLoot, testing::ElementsAre("Key_2"));
    EXPECT_EQ(bundle.InstanceLoot.size(), 2u);
}

TEST_F(Objects, ALevelLootTableThatIsMissingDropsNothing) {
    EXPECT_FALSE(LootTable::GetLoot_CreateIfNecessary("#LevelLoot_Nothing")->Drop());
    Play("expect-error \"Could not find level loot table\"");
}

TEST_F(Objects, SellingPaysAsksAboutValuablesAndSparesTheLastHome) {
    LevelDataManager::Find("Level_1_1")->TimesWon = 1;
    Play(R"(put Bush_3 5 24
            put Living_Stone_4 7 23
            put MonsterHouse_1 9 22
            give emblems -95
            tap 5 24
            wait 2
            press Sell
            wait 2
            expect /counts/Bush_3 0)");
    EXPECT_EQ(Currencies::Emblems(), MatchObjectDefinition::GetDefinition("Bush_3")->GetSellValue(false));
    Play(R"(tap 7 23
            press Sell
            settle
            back
            settle
            expect /counts/Living_Stone_4 1
            tap 9 22)");
    EXPECT_THROW(Play("press Sell"), Error);
}

TEST_F(Objects, AutoSortGathersEachKindWithoutMergingIt) {
    Play(R"(put Key_1 4 24
            put Key_1 9 21
            put Key_1 8 26
            put Bush_1 6 22
            put Bush_1 9 25
            put Element_Organize_1 7 24
            tap 7 24
            settle
            press Continue
            wait 2
            open Kivo/UIPanel_AutoSort
            press Sort
            wait 6
            expect /counts/Key_1 3)");
    const std::vector<Ref<DrawnObject>> keys = DrawnObject::GetDefObject("Key_1");
    for (const Ref<DrawnObject> key : keys)
        EXPECT_LT(Vec2::Distance(key->Position2D(), keys[0]->Position2D()), 2.6f);
}

TEST_F(Objects, CreaturesStandStillWhileTheBoardIsSortedAndGoOnAfter) {
    Play("put Key_1 4 24\n put Key_1 9 21\n put Dragon_Grass_1_Root 6 22\n settle");
    Game::Instance()->StartRoutine(Globals::DrawnObjectAutoSort());
    Play("wait 0.2");
    EXPECT_TRUE(Monster::PausedByGuide);
    Play("wait 6");
    EXPECT_FALSE(Monster::PausedByGuide);
}

// After the tutorial, the first coin taken up leads on to the item store's lesson while it is still to be shown.
TEST_F(Objects, ACoinTakenUpLeadsOnToTheItemStoresLesson) {
    Play("put Magic_Coin_1_Root 7 24\n settle");
    UI_TutorManager::UpdateTutorState(TutorStep::Tip_ItemStore, true);
    PlayState::TutorialOn = false;
    ASSERT_FALSE(UI_TutorManager::Instance()->IsTutoring());
    At(7, 24)->Select();
    Play("wait 0.1");
    EXPECT_TRUE(UI_TutorManager::Instance()->IsRunning(TutorStep::Tip_ItemStore));
}

TEST_F(Objects, OnlyAsManyHarvestersAsThereAreSlotsCanReserveAnObject) {
    Play("put Dragon_Grass_1_Root 5 24\n put Dragon_Rock_1_Root 9 24\n put Dreamflower_3 7 24");
    EXPECT_TRUE(At(7, 24)->TryReserveForHarvest(Monster::Monsters.at(0), AutonomyLevelID::Autonomous));
    EXPECT_FALSE(At(7, 24)->TryReserveForHarvest(Monster::Monsters.at(1), AutonomyLevelID::Autonomous));
}

TEST_F(Objects, ALockedChestOpensOnceItIsPaidFor) {
    Play(R"(put Egg_Chest_1 7 24
            tap 7 24
            settle
            press Close
            settle
            expect /balances/gems 100
                        expect /counts/Egg_Chest_1 1
            wait 1
            # The first tap only ends the selection.
            tap 7 24
            wait 1
            tap 7 24
            settle
            press Confirm
            settle
            expect /balances/gems 80)");
    LeaveAndReturn();
    Play(R"(tap 7 24
            settle
            wait 1
            expect /balances/gems 80
            expect /counts/Egg_Chest_1 0)");
    EXPECT_FALSE(DrawnObject::GetDrawnObjectsByCategoryID(CategoryID::Eggs).empty());
}

TEST_F(Objects, AnUpgradeCanBeTriedAgainAfterTheGemsWentElsewhere) {
    Play(R"(put Temple_1 7 23
            tap 7 23
            wait 1
            press Upgrade
            settle
            press Confirm
            give gems -90
            wait 3
            expect /counts/Temple_1 1
                        give gems 90
            tap 7 23
            wait 1
            tap 7 23
            wait 1
            press Upgrade
            settle
                        press Confirm
            wait 4
            expect /counts/Temple_2 1
            expect /balances/gems 40)");
}

TEST_F(Objects, ANewDiscoveryPaysOnce) {
    Play(R"(put Key_1 7 24
            put Key_1 8 24
            put Key_1 6 22
            drag 6 22 6 24
            settle
            wait 1
            tap 6 24
            press ObjectInfoBar/Info
            settle
            wait 1
            press Card2/Face
            wait 3)");
    EXPECT_EQ(MatchObjectDefinition::GetDefinition("Key_2")->m_discoveryState, DiscoveryItemStateID::Discovered);
    const int gems = Currencies::Premium();
    EXPECT_GT(gems, 100);
    Play("press Card2/Face\n wait 3");
    EXPECT_EQ(Currencies::Premium(), gems);
}

TEST_F(Objects, AutoMergeSpendsAPropAndGivesTheSettingsBack) {
    Play("put Monument_3 9 21\n put Monument_3 4 24\n fill Key_1 12\n put Key_2 9 25");
    Organize_PropsManager::Instance()->AddAmount(1);
    Play(R"(open Kivo/UIPanel_AutoSort
            press Tab1
            wait 0.5
            press MergeFives
            wait 4
            settle
            expect /counts/Key_1 2
            expect /counts/Key_2 5)");
    EXPECT_EQ(Organize_PropsManager::Instance()->Amount(), 0);
    EXPECT_TRUE(Game::CampAllowChainReactions);
    // Meanwhile a camp this strong has met the newbie event's welcome.
    Play("press TipNext\n open Kivo/UIPanel_AutoSort\n press Tab1");
    EXPECT_THROW(Play("press MergeThrees"), Error);
}

// Glimmer drops and the like, falling into the camp, pile up when the player leaves them. A pile shows both ways to
// gather it: its drops flash, brightening towards white and back so that the player sees it, and the tidying button,
// whose helper merges them, counts the merges that its "3 into 1" would make. A few drops, or a heap of what the player
// grows, such as grass, show neither; the helper's run, or taking the drops, puts them out. The drops took the
// tutorial's flash of eggs, a tenth off their blue, which cannot be told on a drop.
TEST_F(Objects, APileOfDropsFlashesAndTheTidyingButtonCountsItsMerges) {
    // A camp strong enough to be offered the helper, past the lessons and offers that its strength brings.
    Play("unfog\n heal\n fill Dragon_Grass_3_Root 12\n wait 3\n skip-tutorial\n wait 2");
    CloseSelfOpeningOffers();
    const Ref<UIPanel_MainPanel> hud = CommonUISystem::MainPanel();
    ASSERT_TRUE(hud->Obj_AutoSortButton->IsActiveInHierarchy());
    // How far a sprite's look stands from plain: its tint off white, or its flash towards white.
    const auto lit = [](const Ref<SpriteRenderer>& sprite) {
        const Color tint = sprite->GetColor();
        return std::max({1 - tint.r, 1 - tint.g, 1 - tint.b, sprite->GetShading().flash});
    };
    // How many of a kind flash, told by their look over a little more than half a second, each of them by as much as
    // the eye tells apart.
    const auto flashing = [&](const std::string& kind) {
        std::vector<std::pair<Ref<SpriteRenderer>, std::pair<float, float>>> seen;
        for (const Ref<DrawnObject>& object : DrawnObject::GetDefObject(kind)) {
            const Ref<SpriteRenderer> sprite = object->GetComponentInChildren<SpriteRenderer>();
            seen.emplace_back(sprite, std::pair(lit(sprite), lit(sprite)));
        }
        for (int step = 0; step < 12; ++step) {
            Play("wait 0.05");
            for (auto& [sprite, range] : seen)
                range = {std::min(range.first, lit(sprite)), std::max(range.second, lit(sprite))};
        }
        constexpr float kSeen = 0.2f;
        return Lists::CountIf(seen, [](const auto& one) { return one.second.second - one.second.first >= kSeen; });
    };
    const auto badge = [&] {
        return hud->AutoSortPip->IsActiveInHierarchy() ? hud->Label_AutoSortPipCount->GetText() : std::string();
    };
    struct Case {
        std::string camp;
        std::string kind;
        int flashing;
        std::string badge;
    };
    for (const Case& with : std::vector<Case>{{"fill Life_Essence_Root 4", "Life_Essence_Root", 0, ""},
                                              {"fill PlainGrass 12", "PlainGrass", 0, ""},
                                              {"fill Life_Essence_Root 45", "Life_Essence_Root", 45, "15"},
                                              {"fill Magic_Coin_1_Root 7", "Magic_Coin_1_Root", 7, "2"}}) {
        SCOPED_TRACE(with.camp);
        Play("clear\n " + with.camp + "\n wait 1.5");
        EXPECT_EQ(flashing(with.kind), with.flashing);
        EXPECT_EQ(badge(), with.badge);
    }

    // The helper's "3 into 1" takes the pile; its fifteen orbs are a pile of their own, of five merges.
    Play("clear\n fill Life_Essence_Root 45\n wait 1.5");
    Organize_PropsManager::Instance()->AddAmount(1);
    Play("open Kivo/UIPanel_AutoSort\n press Tab1\n wait 0.5\n press MergeThrees\n wait 1\n settle\n wait 1.5");
    EXPECT_EQ(DrawnObject::GetDefObject("Life_Essence_Root").size(), 0u);
    EXPECT_EQ(DrawnObject::GetDefObject("Life_Orb_1_Root").size(), 15u);
    EXPECT_EQ(badge(), "5");
    // Drops taken one by one, down to fewer than a pile, flash no more.
    Play("clear\n fill Life_Essence_Root 6\n wait 1.5");
    EXPECT_EQ(flashing("Life_Essence_Root"), 6);
    Play("tap-each Life_Essence_Root 0.3\n wait 1.5");
    EXPECT_EQ(flashing("Life_Essence_Root"), 0);
    EXPECT_EQ(badge(), "");
    EXPECT_THAT(session.Errors(), testing::IsEmpty());
}

// A look for piles asks a few drops a frame whether they are free to merge, so that a camp crowded with them costs no
// frame much; the pile flashes once all of its drops have been asked, and a drop taken meanwhile is left out.
TEST_F(Objects, ALookForPilesAsksAFewDropsAFrameAndShowsThePilesOnceItHasAskedThemAll) {
    Play("unfog\n heal\n fill Magic_Coin_1_Root 150\n wait 1.5");
    const std::vector<Ref<DrawnObject>> coins = DrawnObject::GetDefObject("Magic_Coin_1_Root");
    ASSERT_GE(coins.size(), 150u);
    const int crowd = Lists::Count(coins);
    const auto flashing = [&] {
        return Lists::CountIf(coins,
                              [](const Ref<DrawnObject>& coin) { return coin && Tweens::Count(coin->Object()) > 0; });
    };
    ASSERT_EQ(flashing(), crowd);
    for (const Ref<DrawnObject>& coin : coins)
        coin->FlashAsPartOfAPile(false);
    VorivHelpPanelSystem& helper = *VorivHelpPanelSystem::Instance();
    helper.ShowPiles();
    // At most 64 drops are asked in a frame.
    const int frames = (crowd + 63) / 64;
    for (int frame = 1; frame < frames; ++frame) {
        helper.LookOnForPiles();
        EXPECT_EQ(flashing(), 0) << frame;
    }
    DestroyImmediate(coins.back()->Object());
    helper.LookOnForPiles();
    EXPECT_EQ(flashing(), crowd - 1);

    // A look that an auto merge began after shows no piles, as a look begun during it would not, and puts out theirs.
    helper.ShowPiles();
    helper.IsAutoMerging = true;
    for (int frame = 0; frame < frames; ++frame)
        helper.LookOnForPiles();
    helper.IsAutoMerging = false;
    EXPECT_EQ(flashing(), 0);
}

// Drops that begin to flash in different frames flash each in its own time, as a tween made in the same frame with
// the flash's half a second, ease and ping-pong shows it, to the bit; one whose flash something else stops stands as
// it was while the others go on, and starts afresh when asked again. Each drop's object counts its flash as a tween.
TEST_F(Objects, DropsFlashEachInTheTimeItsFlashBeganAndOneStoppedStandsStill) {
    Play("fill Magic_Coin_1_Root 3\n wait 1");
    const std::vector<Ref<DrawnObject>> coins = DrawnObject::GetDefObject("Magic_Coin_1_Root");
    ASSERT_EQ(coins.size(), 3u);
    const auto sprite = [](const Ref<DrawnObject>& coin) { return coin->GetComponentInChildren<SpriteRenderer>(); };
    std::vector<float> expected(coins.size(), 0);
    std::vector<TweenHandle> references;
    // Starts a coin's flash and a tween beside it that shows what the flash should be.
    const auto start = [&](size_t coin) {
        coins[coin]->FlashAsPartOfAPile(true);
        references.push_back(
            Tweens::Value({}, 0, 0.5f, 0.5f, [&expected, coin](float flash) { expected[coin] = flash; })
                .SetEase(Ease::InOutSine)
                .SetLoops(LoopType::PingPong));
    };
    const auto expectEach = [&](int frames, const std::vector<bool>& moving) {
        for (int frame = 0; frame < frames; ++frame) {
            std::vector<float> before;
            for (const Ref<DrawnObject>& coin : coins)
                before.push_back(sprite(coin)->GetShading().flash);
            session.StepFrames(1);
            for (size_t coin = 0; coin < coins.size(); ++coin) {
                SCOPED_TRACE(testing::Message() << "coin " << coin << ", frame " << frame);
                EXPECT_EQ(std::bit_cast<uint32_t>(sprite(coins[coin])->GetShading().flash),
                          std::bit_cast<uint32_t>(moving[coin] ? expected[coin] : before[coin]));
            }
        }
    };
    start(0);
    start(1);
    expectEach(7, {true, true, false});
    start(2);
    expectEach(11, {true, true, true});
    for (const Ref<DrawnObject>& coin : coins)
        EXPECT_EQ(Tweens::Count(coin->Object()), 1);
    EXPECT_GT(sprite(coins[1])->GetShading().flash, 0);

    Tweens::Stop(coins[1]->Object());
    EXPECT_EQ(Tweens::Count(coins[1]->Object()), 0);
    expectEach(9, {true, false, true});
    references[1].Kill();
    start(1);
    expectEach(13, {true, true, true});
    coins[0]->FlashAsPartOfAPile(false);
    EXPECT_EQ(sprite(coins[0])->GetShading().flash, 0);
    EXPECT_EQ(Tweens::Count(coins[0]->Object()), 0);
    expectEach(5, {false, true, true});
    for (const TweenHandle& reference : references)
        reference.Kill();
    EXPECT_THAT(session.Errors(), testing::IsEmpty());
}

// Drops that flash as one, a picture of one and then most of them destroyed outright while the flash runs: the one
// left goes on flashing, and the flash reads nothing of those gone (the sanitizer build tells of a call on a
// destroyed object).
TEST_F(Objects, DropsFlashingAsOneGoOnAsTheOthersAreDestroyedOutright) {
    Play("fill Magic_Coin_1_Root 12\n wait 1");
    const std::vector<Ref<DrawnObject>> coins = DrawnObject::GetDefObject("Magic_Coin_1_Root");
    ASSERT_EQ(coins.size(), 12u);
    for (const Ref<DrawnObject>& coin : coins)
        coin->FlashAsPartOfAPile(true);
    session.StepFrames(3);
    // A picture of a drop that goes on flashing, destroyed with its part: its pile is never dropped.
    const Ref<SpriteRenderer> last = coins.back()->GetComponentInChildren<SpriteRenderer>();
    ASSERT_NE(last->Object(), coins.back()->Object());
    DestroyImmediate(last->Object());
    session.StepFrames(3);
    for (size_t coin = 1; coin + 1 < coins.size(); ++coin)
        DestroyImmediate(coins[coin]->Object());
    const Ref<SpriteRenderer> sprite = coins[0]->GetComponentInChildren<SpriteRenderer>();
    const float before = sprite->GetShading().flash;
    session.StepFrames(3);
    EXPECT_NE(sprite->GetShading().flash, before);
    EXPECT_EQ(Tweens::Count(coins[0]->Object()), 1);
    EXPECT_THAT(session.Errors(), testing::IsEmpty());
}

// What an object that listens for the pointer on its collider hears, without the frames in which the press is held or
// the pointer rests over it.
class PointerLog : public Component, public IGameObjectInputListener {
public:
    std::vector<std::string> heard;
    int held = 0;
    int hovered = 0;
    void On_GameObject_Tapped() override { heard.push_back("tapped"); }
    void On_GameObject_DoubleTapped() override { heard.push_back("double-tapped"); }
    void On_GameObject_Held() override { ++held; }
    void On_GameObject_Released() override { heard.push_back("released"); }
    void On_GameObject_Hovered() override { ++hovered; }
};

// An object that listens for the pointer hears a tap, a press held and a double tap on it, and the pointer resting
// over it, and nothing of a press that begins elsewhere nor of the pointer resting there.
TEST_F(Objects, AnObjectThatListensForThePointerHearsATapAHoldAndADoubleTap) {
    Play("put Monument_3 7 24\n put Monument_3 9 21\n wait 1");
    const Ref<PointerLog> log = At(7, 24)->Object()->AddComponent<PointerLog>();
    struct Case {
        std::string play;
        std::vector<std::string> heard;
        bool held;
        bool hovered;
    };
    for (const Case& with : std::vector<Case>{
             {"tap 7 24", {"released", "tapped"}, false, true},
             {"hold 7 24 1.5", {"released"}, true, true},
             {"wait 1\n doubletap 7 24", {"released", "tapped", "released", "double-tapped"}, false, true},
             {"wait 1\n tap 9 21\n hold 9 21 1", {}, false, true}}) {
        SCOPED_TRACE(with.play);
        log->heard.clear();
        log->held = 0;
        log->hovered = 0;
        Play(with.play + "\n wait 1");
        EXPECT_EQ(log->heard, with.heard);
        EXPECT_EQ(log->held > 20, with.held);
        EXPECT_EQ(log->hovered > 20, with.hovered);
    }
    // The pointer rests over the other monument now.
    log->hovered = 0;
    Play("wait 1");
    EXPECT_EQ(log->hovered, 0);
    EXPECT_THAT(session.Errors(), testing::IsEmpty());
}

// Leaving the camp ends a run between two merges; the next run must not be refused, nor the player's setting lost.
TEST_F(Objects, AnAutoMergeCutShortGivesTheSettingsBack) {
    Game::CampAllowChainReactions = false;
    Organize_PropsManager::Instance()->AddAmount(2);
    const std::string run = "open Kivo/UIPanel_AutoSort\n press Tab1\n wait 0.5\n press MergeThrees\n";
    Play("put Monument_3 9 21\n put Monument_3 4 24\n fill Key_1 12\n" + run + "wait 0.1\n enter Level_1_1");
    EXPECT_FALSE(VorivHelpPanelSystem::Instance()->IsAutoMerging);
    EXPECT_FALSE(Game::CampAllowChainReactions);
    Play("enter Level_Home\n fill Key_1 3\n" + run + "wait 1\n settle\n expect /counts/Key_1 0");
    EXPECT_FALSE(Game::CampAllowChainReactions);
}

TEST_F(Objects, ACopyInACaseBurstsInTimeUnlessItIsBought) {
    ConsoleCommands::TEST_ALWAYS_PROGRESSION_DUPE = true;
    const std::string merge = R"(clear
                                 put Water_4 7 24
                                 put Water_4 8 24
                                 put Water_4 6 22
                                 drag 6 22 6 24
                                 settle
                                 wait 1
                                 expect /counts/ProgressionDupe_Case_1x1 1)";
    Play(merge);
    Play("away 90000\n wait 3\n expect /counts/ProgressionDupe_Case_1x1 0");

    Play(merge);
    LeaveAndReturn();
    const IntVector2 cell = Board::MapWorldToCell(DrawnObject::ProgressionDupeList.at(0)->Position2D());
    Play(Format("tap {0} {1}\n settle\n wait 0.5", cell.x, cell.y));
    Play("press Confirm\n wait 2");
    Play("press Confirm\n wait 3\n expect /counts/Water_5 2\n expect /balances/gems 87");
}

// Eggs that stood in the camp from the start were never announced: merging them is when the player meets their kind,
// which then waits in the book beside what the merge made.
TEST_F(Objects, MergingAKindThatStoodThereFromTheStartFindsIt) {
    Play("unfog\nclear\nput Dragon_Grass_0 7 27\nput Dragon_Grass_0 8 27\nput Dragon_Grass_0 8 28\nwait 0.5");
    const Shared<MatchObjectDefinition> egg = MatchObjectDefinition::GetDefinition("Dragon_Grass_0");
    egg->m_discoveryState = DiscoveryItemStateID::Undiscovered;
    Lists::Remove(ItemDiscoveries::NewDiscoveryList, egg);
    Play("drag 7 27 8 27\nwait 3\nexpect /counts/Dragon_Grass_0 0");
    EXPECT_EQ(egg->m_discoveryState, DiscoveryItemStateID::JustDiscoveredAndUnlockable);
    EXPECT_TRUE(Lists::Contains(ItemDiscoveries::NewDiscoveryList, egg));
}

// A saved object takes its footprint from its template's definition, whatever its record stored; a spawner's record
// read without its charges takes them from the definition; a record of an unknown template has no definition.
TEST_F(Objects, ARecordTakesItsFootprintAndSpawnChargesFromItsTemplatesDefinition) {
    Shared<MatchObjectDefinition> wide, spawner;
    for (const auto& [name, definition] : MatchObjectDefinition::GetMap()) {
        if (!wide && definition->WidthInTiles > 1 && !definition->IsAMonsterDef())
            wide = definition;
        if (!spawner && definition->LimitedSpawnCharges().value_or(0) > 1)
            spawner = definition;
    }
    ASSERT_TRUE(wide && spawner);

    const auto shrunk = MakeShared<SaveData_DrawnObject>();
    shrunk->m_prefabName = wide->PrefabName;
    shrunk->m_widthInTiles = shrunk->m_heightInTiles = 1;
    const Ref<DrawnObject> object = DrawnObject::LoadFromSave_Entity(shrunk, true);
    ASSERT_TRUE(object);
    EXPECT_EQ(object->WidthCell, wide->WidthInTiles);
    EXPECT_EQ(object->HeightCell, wide->HeightInTiles);

    SaveData_DrawnObject written;
    written.m_prefabName = spawner->PrefabName;
    ZoBinaryWriter writer;
    written.Write(writer);
    SaveData_DrawnObject read;
    ZoBinaryReader reader(writer.Bytes());
    read.Read(reader);
    EXPECT_EQ(read.m_spawnChargesLeft, *spawner->LimitedSpawnCharges());

    SaveData_DrawnObject unknown;
    unknown.m_prefabName = "NoSuchTemplate";
    EXPECT_FALSE(unknown.Definition());
    EXPECT_FALSE(unknown.IsValid());
}

} // namespace
