/*
 * Exercises small developer components one at a time, each on a scene object made for the test,
 * without the game fixture. Frame times, positions and XML are handed in directly, so the results
 * depend on the given numbers and not on a running game. The expected values pin down rounding,
 * averaging and what happens to input that does not parse.
 */
#include "game/devtools/aids/DeveloperAids.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

// Step takes the frame's time in seconds, so 1/60 stands for 60 frames a second. The loop count
// goes 1, 2, 3 steps, holds at 3, then falls to 2 after a single slow frame, although three fast
// ones came before it.
TEST(LowFramerateSimulator, AddsBusyWorkUntilTheRateIsNearItsTargetAndNeverGoesBelowNone) {
    const Ref<SceneObject> object = SceneObject::Create("Throttle");
    const Ref<LowFramerateSimulator> throttle = object->AddComponent<LowFramerateSimulator>();

    // Far faster than the target: every frame adds one step of busy work.
    for (int frame = 1; frame <= 3; ++frame) {
        throttle->Step(1.f / 60);
        EXPECT_EQ(throttle->NumWasterLoops(), frame * LowFramerateSimulator::K_LOOP_DELTA);
    }
    // Within 3 % of the target it holds; slower than the target it takes a step back.
    throttle->Step(1.f / 5.1f);
    EXPECT_EQ(throttle->NumWasterLoops(), 3 * LowFramerateSimulator::K_LOOP_DELTA);
    throttle->Step(1.f / 2);
    EXPECT_EQ(throttle->NumWasterLoops(), 2 * LowFramerateSimulator::K_LOOP_DELTA);

    // A fresh simulator has no busy work to take away, so two frames of a whole second must leave
    // the count at 0 and not below it.
    const Ref<LowFramerateSimulator> slow = SceneObject::Create("Slow")->AddComponent<LowFramerateSimulator>();
    slow->Step(1);
    slow->Step(1);
    EXPECT_EQ(slow->NumWasterLoops(), 0);
    EXPECT_FLOAT_EQ(slow->CurrentFrameRate(), 1);
}

TEST(LowFramerateSimulator, AveragesTheLastTenFrames) {
    const Ref<LowFramerateSimulator> throttle = SceneObject::Create("Throttle")->AddComponent<LowFramerateSimulator>();
    // Far above the rates fed in below, so the simulator has no reason to add busy work while the
    // average is measured.
    throttle->m_targetFPS = 1000;
    for (int frame = 0; frame < 10; ++frame)
        throttle->Step(0.5f);
    EXPECT_FLOAT_EQ(throttle->AverageFrameRate(), 2);
    // Ten fast frames push the slow ones out of the window.
    for (int frame = 0; frame < 10; ++frame)
        throttle->Step(0.1f);
    // Ten frames of 0.1 s give 10. Were the slow ones still counted, 20 frames in 6 s would give
    // about 3.3.
    EXPECT_FLOAT_EQ(throttle->AverageFrameRate(), 10);
}

TEST(PerfTest_LoadScene, NamesTheNextSceneWithoutItsPrefix) {
    EXPECT_EQ(PerfTest_LoadScene::ShortName("perftest_Home"), "Home");
    EXPECT_EQ(PerfTest_LoadScene::ShortName("Scene_Level"), "Scene_Level");

    const Ref<PerfTest_LoadScene> stopwatch = SceneObject::Create("Stopwatch")->AddComponent<PerfTest_LoadScene>();
    // The first entry is the one that OnStart puts on the button, without its prefix; the old
    // stopwatch text must be cleared by the same call.
    stopwatch->_sceneList = {"perftest_Home", "perftest_Level"};
    stopwatch->_textStopwatch = "old";
    stopwatch->OnStart();
    EXPECT_EQ(stopwatch->_textButton, "Home");
    EXPECT_EQ(stopwatch->_textStopwatch, "");
}

// An even count rounds to the nearest whole number, and the ties 2.5 and -2.5 go to 2 and -2,
// where rounding away from zero would give 3 and -3. An odd count takes the middle of the tile the
// point lies in, so -0.1 belongs to the tile from -1 to 0 and gives -0.5; cutting off the fraction
// would wrongly give 0.5.
TEST(StagingTool_CenterOnGridScript, SnapsToTileMiddlesForOddCountsAndToWholeNumbersForEven) {
    struct Case {
        float grid;
        int tiles;
        float snapped;
    };
    const Case cases[] = {
        {2.7f, 2, 3},   {2.7f, 1, 2.5f},   {2.2f, 4, 2},    {2.5f, 2, 2},      {-2.5f, 2, -2},
        {-2.7f, 2, -3}, {-2.7f, 3, -2.5f}, {0.1f, 1, 0.5f}, {-0.1f, 1, -0.5f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(StagingTool_CenterOnGridScript::Snap(c.grid, c.tiles), c.snapped) << c.grid << " " << c.tiles;
}

TEST(StagingTool_CenterOnGridScript, MapsThroughTheSkewedGridAndKeepsDepth) {
    using Grid = StagingTool_CenterOnGridScript;
    const Ref<SceneObject> object = SceneObject::Create("Tree");
    const Ref<Grid> snap = object->AddComponent<Grid>();
    // Width and depth snap by their own counts: 2.7 with two tiles becomes 3, and 1.2 with one
    // tile becomes 1.5.
    snap->m_tilesWide = 2;
    snap->m_tilesDeep = 1;
    // Grid (2.7, 1.2) in world space.
    object->SetPosition({2.7f * Grid::A + 1.2f * Grid::B, 2.7f * Grid::C + 1.2f * Grid::D, 4});
    snap->SnapToGrid();
    const Vec3 snapped = object->Position();
    // The position goes into grid space and back in floating point, hence the tolerance; the depth
    // takes no part in that and must match exactly.
    EXPECT_NEAR(snapped.x, 3 * Grid::A + 1.5f * Grid::B, 1e-4f);
    EXPECT_NEAR(snapped.y, 3 * Grid::C + 1.5f * Grid::D, 1e-4f);
    EXPECT_EQ(snapped.z, 4);
}

TEST(WorldMap_PlaceZ, SetsDepthFromHeightWithinItsRange) {
    const Ref<SceneObject> object = SceneObject::Create("House");
    const Ref<WorldMap_PlaceZ> place = object->AddComponent<WorldMap_PlaceZ>();
    // The depth of 9 is there to be overwritten, so an Update that left it alone would be noticed.
    object->SetPosition({3, 21.5f, 9});
    place->Update();
    EXPECT_FLOAT_EQ(object->Position().z, 0.5f);
    place->InvertSort = true;
    place->AdditionalZPush = 2;
    object->SetPosition({3, 18, 9});
    place->Update();
    // The result of the inverted order and the extra push together, at height 18.
    EXPECT_FLOAT_EQ(object->Position().z, 3);
    EXPECT_EQ(object->Position().x, 3);
}

TEST(Note, WritesAndReadsItsXmlAndKeepsFieldsWhoseAttributesDoNotParse) {
    const Ref<SceneObject> object = SceneObject::Create("Well");
    const Ref<Note> note = object->AddComponent<Note>();
    note->isPrefab = true;
    note->text = "Move <this> later";
    note->tags = {"art", "todo"};
    note->height = 120;
    note->scrollPos = {4, 8};
    EXPECT_EQ(note->title(), "Prefab: Well");

    // Going through text and back proves that the angle brackets in the note survive the escaping.
    const Xml written = Xml::Parse(note->GetNode().Dump());
    EXPECT_EQ(written.Name(), "Note");
    EXPECT_EQ(written.Attribute("tags"), "art;todo");
    EXPECT_EQ(written.Attribute("id"), ToText(note->instanceID()));

    const Ref<Note> copy = SceneObject::Create("Copy")->AddComponent<Note>();
    copy->SetNode(written);
    EXPECT_EQ(copy->text, "Move <this> later");
    EXPECT_EQ(copy->height, 120);
    EXPECT_EQ(copy->scrollPos.y, 8);
    EXPECT_THAT(copy->tags, ElementsAre("art", "todo"));
    // The attribute joins tags with a bare semicolon, but the text for display puts a blank after
    // it.
    EXPECT_EQ(copy->tagsStr, "art; todo");

    // An attribute that is present but unreadable leaves its field as it was, so the height stays
    // 120. A missing tags attribute is different: it empties the list. A new icon path also drops
    // the loaded mark, so that the old picture is not taken for the new one.
    Xml broken("Note");
    broken.SetAttribute("height", "tall");
    broken.SetAttribute("wordWrap", "maybe");
    broken.SetAttribute("icon", "Notes/Star.png");
    copy->iconLoaded = true;
    copy->SetNode(broken);
    EXPECT_EQ(copy->height, 120);
    EXPECT_FALSE(copy->wordWrap);
    EXPECT_EQ(copy->iconPath, "Notes/Star.png");
    EXPECT_FALSE(copy->iconLoaded);
    EXPECT_TRUE(copy->tags.empty());
}

} // namespace
