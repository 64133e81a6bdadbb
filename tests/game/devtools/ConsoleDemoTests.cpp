/*
 * Drives the demo components by hand, calling OnStart and Step directly so that frame times are
 * exact, and checks the label text, state and log lines that result. LogLines gathers the log for
 * the tests that expect a complaint. A last test compares the sample activity configuration with a
 * fixed table.
 */
#include "engine/render/SpriteRenderer.h"
#include "engine/widgets/Label.h"
#include "game/core/debug/DebugSetting.h"
#include "game/devtools/demo/ConsoleDemo.h"
#include "game/devtools/samples/ActivitySamples.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The lines logged while it lives.
class LogLines {
public:
    // The sink captures this, so it must be removed before the object goes; the destructor does
    // that with the number kept in m_sink.
    LogLines() {
        m_sink = Log::AddSink([this](Log::Severity, const std::string& message) { lines.push_back(message); });
    }
    ~LogLines() { Log::RemoveSink(m_sink); }
    std::vector<std::string> lines;

private:
    int m_sink;
};

TEST(Component_ShowTargetFPS, ShowsTheMeanRateOfEachHalfSecond) {
    const Ref<SceneObject> managers = SceneObject::Create("Managers");
    managers->AddComponent<DebugSetting>();
    const Ref<SceneObject> object = SceneObject::Create("FrameRate");
    const Ref<Label> label = object->AddComponent<Label>();
    const Ref<Component_ShowTargetFPS> counter = object->AddComponent<Component_ShowTargetFPS>();
    counter->OnStart();

    // 29 frames of 1/60 s make about 0.483 s, just short of the half second, so the label is still
    // empty. The 30th frame completes it.
    for (int frame = 0; frame < 29; ++frame)
        counter->Step(1.f / 60, 1);
    EXPECT_EQ(label->GetText(), "");
    counter->Step(1.f / 60, 1);
    EXPECT_EQ(label->GetText(), "60.00 FPS");
    // The next interval starts afresh: slow frames at half speed.
    for (int frame = 0; frame < 20; ++frame)
        counter->Step(1.f / 40, 0.5f);
    // Twenty frames of 1/40 s fill the half second by unscaled time, while the rate shown is
    // scaled by the second argument: 0.5 / (1/40) = 20, not 40.
    EXPECT_EQ(label->GetText(), "20.00 FPS");
    Destroy(managers);
}

TEST(Component_ShowTargetFPS, SwitchesItselfOffWithoutALabel) {
    // Created before the component so that lines from its creation would be caught too;
    // ElementsAre then allows the one message and no other.
    LogLines log;
    const Ref<Component_ShowTargetFPS> counter = SceneObject::Create("Bare")->AddComponent<Component_ShowTargetFPS>();
    counter->OnStart();
    EXPECT_FALSE(counter->IsEnabled());
    EXPECT_THAT(log.lines, ElementsAre("UtilityFramesPerSecond needs a Text component!"));
}

TEST(ExampleObject, ChangesItsLookByExactNameAndListsTheNamesOtherwise) {
    // The object stays inactive until its renderer and materials are in place, so that activation
    // finds them and starts with the first entry, White.
    const Ref<SceneObject> object = SceneObject::CreateInactive("Capsule");
    const Ref<SpriteRenderer> look = SpriteRenderer::Create("Look", object, Picture("Key_1"));
    const Ref<ExampleObject> demo = object->AddComponent<ExampleObject>();
    demo->materials = {{"White", Color(1, 1, 1, 1)}, {"Green", Color(0, 1, 0, 1)}};
    object->SetActive(true);
    EXPECT_EQ(demo->GetCurrentMaterial(), "White");

    demo->SetMaterial("Green");
    EXPECT_EQ(demo->GetCurrentMaterial(), "Green");
    EXPECT_EQ(look->GetColor(), Color(0, 1, 0, 1));

    // Collecting starts after the successful change, so the list holds what the failed one logs.
    LogLines log;
    // Names match by case as well. A miss keeps the current material and logs the valid names in
    // list order.
    demo->SetMaterial("green");
    EXPECT_EQ(demo->GetCurrentMaterial(), "Green");
    EXPECT_THAT(log.lines, ElementsAre("Could not find a material named green in the materials list of the Example "
                                       "Object Capsule. Valid names: White, Green"));

    // Setting a speed of 90 leaves the object rotating, so the single toggle that follows must
    // stop it.
    demo->SetRotatingSpeed(90);
    EXPECT_TRUE(demo->IsRotating());
    demo->ToggleRotation();
    EXPECT_FALSE(demo->IsRotating());
}

TEST(ExampleObject, SaysWhenItHasNoLooks) {
    LogLines log;
    const Ref<ExampleObject> demo = SceneObject::Create("Cube")->AddComponent<ExampleObject>();
    EXPECT_EQ(demo->GetCurrentMaterial(), "");
    EXPECT_THAT(log.lines, ElementsAre("ExampleObject has no materials set"));
}

} // namespace

namespace {

TEST(CustomActivitySystemConfig, ListsTheFourSampleActivitiesInTheirCollection) {
    const std::vector<ActivityConfigKey> configs = Oxa::Activity::Sample::CustomActivitySystemConfig().Configs();
    // Must stop the test on a mismatch: the loop runs to configs.size() and would read past the
    // four expected rows if there were more.
    ASSERT_EQ(configs.size(), 4u);
    const std::pair<ActivityType, const char*> expected[] = {{ActivityType::SignIn, "activity_sign_in"},
                                                             {ActivityType::CrossPromotion, "activity_cross_promotion"},
                                                             {ActivityType::TaskPass, "activity_task_pass"},
                                                             {ActivityType::CycleGift, "activity_cycle_gift"}};
    for (size_t i = 0; i < configs.size(); ++i) {
        EXPECT_EQ(configs[i].activityType, expected[i].first);
        EXPECT_EQ(configs[i].remoteConfigKey, expected[i].second);
        EXPECT_EQ(configs[i].cloudDataCollection, "activities");
    }
    // The collection is shared by the four activities, so an entry also carries a key of its own
    // within it.
    EXPECT_EQ(configs[3].cloudDataKey, "cycle_gift");
}

} // namespace
